// A line and a trail made by a script: a red line across the view, set up
// through every call of the line's scripting API (its bad counts and indices
// included), a one-point line that is never drawn, and a trail behind an
// object the script moves along x each frame.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleLineProbe : MonoBehaviour
    {
        private LineRenderer line;
        private LineRenderer dot;
        private TrailRenderer trail;
        private int frame;

        void Start()
        {
            Texture2D white = new Texture2D(2, 2);
            Color32 opaque = new Color32(255, 255, 255, 255);
            white.SetPixels32(new Color32[] { opaque, opaque, opaque, opaque });
            white.Apply();
            Material material = new Material(Shader.Find("Sprites/Default"));
            material.mainTexture = white;

            line = new GameObject("Line").AddComponent<LineRenderer>();
            line.sharedMaterial = material;
            line.useWorldSpace = true;
            line.SetVertexCount(-1);
            line.SetVertexCount(2);
            line.SetPosition(2, new Vector3(5, 5, 5));
            line.SetPosition(-1, new Vector3(5, 5, 5));
            line.SetPosition(0, new Vector3(-0.9f, 1.3f, -1.5f));
            line.SetPosition(1, new Vector3(0.9f, 1.3f, -1.5f));
            line.SetWidth(0.08f, 0.08f);
            // Channels beyond 0..1 are clamped: both ends are opaque red.
            line.SetColors(new Color(2f, 0f, -1f, 1f), new Color(1f, 0f, 0f, 3f));

            // In its object's space: the object's place carries the points.
            GameObject holder = new GameObject("Local");
            holder.transform.position = new Vector3(0f, -0.4f, -1.5f);
            LineRenderer local = holder.AddComponent<LineRenderer>();
            local.sharedMaterial = material;
            local.useWorldSpace = false;
            local.SetVertexCount(3);
            local.SetPosition(0, new Vector3(-0.6f, 0f, 0f));
            local.SetPosition(1, new Vector3(0f, 0.2f, 0f));
            local.SetPosition(2, new Vector3(0.6f, 0f, 0f));
            local.SetWidth(0.1f, 0.02f);
            local.SetColors(new Color(0f, 1f, 0f, 1f), new Color(0f, 0f, 1f, 1f));

            dot = new GameObject("Dot").AddComponent<LineRenderer>();
            dot.sharedMaterial = material;
            dot.SetVertexCount(1);
            dot.SetPosition(0, new Vector3(0f, 0.2f, -1.5f));

            GameObject mover = new GameObject("Trail");
            mover.transform.position = new Vector3(-0.9f, 0.6f, -1.5f);
            trail = mover.AddComponent<TrailRenderer>();
            trail.sharedMaterial = material;
            trail.time = 10f;
            trail.startWidth = 0.1f;
            trail.endWidth = 0.1f;
            trail.autodestruct = true;
            trail.autodestruct = false;

            Debug.Log("SampleLineProbe line world " + line.useWorldSpace + " trail " + F(trail.time) + " "
                + F(trail.startWidth) + " " + F(trail.endWidth) + " " + trail.autodestruct);
        }

        void Update()
        {
            ++frame;
            trail.transform.position = trail.transform.position + new Vector3(0.3f, 0f, 0f);
            if (frame != 3)
                return;
            // In the scene by now: the bounds are the points' box.
            Bounds box = line.bounds;
            Debug.Log("SampleLineProbe visible line " + line.isVisible + " dot " + dot.isVisible + " trail "
                + trail.isVisible + " line centre " + F(box.center) + " extents " + F(box.extents));
        }

        private static string F(float value)
        {
            return value.ToString("0.000", CultureInfo.InvariantCulture);
        }

        private static string F(Vector3 v)
        {
            return F(v.x) + " " + F(v.y) + " " + F(v.z);
        }
    }
}
