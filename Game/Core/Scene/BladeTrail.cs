// Draws a ribbon behind a moving object: every frame it samples the
// object's position, keeps the samples younger than the life time and
// rebuilds one quad strip from them, its colour and texture coordinate
// running from head to tail. The life time fades towards a target at a
// fixed step per frame, so a trail grows or dies out smoothly.
using System.Collections.Generic;
using NuvraEngine;

public class BladeTrail : MonoBehaviour
{
    public const float FadeStep = 0.033f;
    public const string ColorProperty = "_TintColor";

    [System.NonSerialized] public TrailPoint current;
    [System.NonSerialized] public Mesh mesh;
    [System.NonSerialized] public Vector3[] vertices;
    [System.NonSerialized] public Color[] colors;
    [System.NonSerialized] public Vector2[] uvs;
    [System.NonSerialized] public int[] triangles;
    [System.NonSerialized] public Renderer trailRenderer;
    [System.NonSerialized] public Material material;
    [System.NonSerialized] public List<TrailPoint> points = new List<TrailPoint>();
    public float width = 2.0f;
    public float lifeTime = 2.0f;
    public bool useWorldUp;
    public float minVertexDistance = 0.1f;
    public float fadeSpeed = 1.0f;
    public float targetLifeTime = 2.0f;
    public Color startColor = new Color(1, 1, 1, 1);
    public Color endColor = new Color(1, 1, 1, 0);
    [System.NonSerialized] public Vector3 lastPosition;
    [System.NonSerialized] public float lastTime;
    [System.NonSerialized] public Matrix4x4 worldToLocal = Matrix4x4.identity;
    [System.NonSerialized] public float elapsed;

    public void Start()
    {
        MeshFilter filter = GetComponent<MeshFilter>();
        if (filter != null) mesh = filter.mesh;
        trailRenderer = GetComponent<Renderer>();
        if (trailRenderer != null) material = trailRenderer.material;
    }

    public void Update()
    {
        elapsed += Time.deltaTime;
        float now = Time.time;
        AddPoint(now, transform.position, useWorldUp ? Vector3.up : transform.up);
        worldToLocal = transform.worldToLocalMatrix;
        Rebuild(now, FadeStep);
        if (mesh == null) return;
        mesh.Clear();
        if (vertices == null) return;
        mesh.vertices = vertices;
        Color32[] c = new Color32[colors.Length];
        for (int i = 0; i < c.Length; i++) c[i] = colors[i];
        mesh.colors32 = c;
        mesh.uv = uvs;
        mesh.triangles = triangles;
    }

    public void SetColor(Color color) { if (material != null) material.SetColor(ColorProperty, color); }

    public void FadeTo(float target, float duration)
    {
        targetLifeTime = target;
        if (lifeTime != target) fadeSpeed = System.Math.Abs(target - lifeTime) / duration;
        if (lifeTime <= 0) lifeTime = 0.01f;
    }

    public void SetLifeTime(float life, float target, float speed)
    {
        lifeTime = life;
        targetLifeTime = target;
        fadeSpeed = speed;
        if (life <= 0) Clear();
    }

    public void FadeOut(float duration)
    {
        targetLifeTime = 0;
        if (lifeTime > 0) fadeSpeed = lifeTime / duration;
    }

    public void Clear()
    {
        targetLifeTime = 0;
        lifeTime = 0;
        if (mesh != null) mesh.Clear();
        vertices = null;
        points.Clear();
    }

    // A sample closer to the newest one than the minimum distance is not
    // kept.
    public void AddPoint(float now, Vector3 position, Vector3 up)
    {
        lastPosition = position;
        lastTime = now;
        if (points.Count > 0 && (points[0].position - lastPosition).squaredLength <= minVertexDistance * minVertexDistance) return;
        current = new TrailPoint(lastPosition, lastTime) { up = up };
        points.Insert(0, current);
    }

    // The strip of the live points in local space; none below two points,
    // and then the life time does not fade in this frame.
    public void Rebuild(float now, float step)
    {
        vertices = null;
        while (points.Count > 0 && points[points.Count - 1].time + lifeTime < now) points.RemoveAt(points.Count - 1);
        if (points.Count < 2) return;
        int n = points.Count;
        vertices = new Vector3[2 * n];
        colors = new Color[2 * n];
        uvs = new Vector2[2 * n];
        for (int i = 0; i < n; i++)
        {
            TrailPoint p = points[i];
            float t = i == 0 ? 0 : Mathf.Clamp01((now - p.time) / lifeTime);
            vertices[2 * i] = worldToLocal.TransformPoint(p.position);
            vertices[2 * i + 1] = worldToLocal.TransformPoint(p.position + p.up * width);
            uvs[2 * i] = new Vector2(t, 0);
            uvs[2 * i + 1] = new Vector2(t, 1);
            colors[2 * i] = colors[2 * i + 1] = Color.Lerp(startColor, endColor, t);
        }
        triangles = new int[6 * (n - 1)];
        for (int i = 0; i < n - 1; i++)
        {
            int[] quad = { 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3 };
            System.Array.Copy(quad, 0, triangles, 6 * i, 6);
        }
        if (targetLifeTime < lifeTime) lifeTime = System.Math.Max(lifeTime - step * fadeSpeed, targetLifeTime);
        else if (targetLifeTime > lifeTime) lifeTime = System.Math.Min(lifeTime + step * fadeSpeed, targetLifeTime);
    }
}

// One sample of a trail: where, the ribbon's width direction, and when.
public class TrailPoint
{
    public Vector3 position;
    public Vector3 up;
    public float time;

    public TrailPoint() { }

    public TrailPoint(Vector3 position, float time)
    {
        this.position = position;
        this.time = time;
    }
}
