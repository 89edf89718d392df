// One draw call of the toolkit: a mesh on an object of its own holding the
// geometry of a run of consecutive widgets of one panel that share material,
// texture and shader. The batch builds the mesh from the streams the widgets
// wrote into it, makes its own material copy with the shader variant that
// clips for the clipping panels above it, and feeds it the clip rectangles
// before each render. Batches are pooled in two static lists.
using System.Collections.Generic;
using NuvraEngine;

public class UIRenderBatch : MonoBehaviour
{
    // The toolkit's shaders and their clip variants: a variant for n clipping
    // panels is "UIToolkit/Clipped <name> n".
    public const string DefaultShaderName = "UIToolkit/Colored";
    private const string ClipPrefix = "Hidden/";
    private const string ClipSeparator = " ";
    private const string SoftClipSuffix = " (SoftClip)";
    private const string NameFragment = "UIToolkit/Clipped ";
    private const string NameReplacement = "UIToolkit/";
    private const string LegacySoftnessName = "_ClipSharpness";
    private const string DefaultMeshName = "UIRenderBatch";
    // The largest vertex count a batch draws.
    public const int MaxVertices = 65000;

    private static readonly UIBufferList<UIRenderBatch> mActiveList = new UIBufferList<UIRenderBatch>();
    private static readonly UIBufferList<UIRenderBatch> mInactiveList = new UIBufferList<UIRenderBatch>();
    private static readonly List<int[]> indexCache = new List<int[]>(10);
    private static readonly string[] clipRangeNames = { "_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3" };
    private static readonly string[] clipArgsNames = { "_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3" };

    [System.NonSerialized] public UIPanel manager;
    [System.NonSerialized] public UIPanel panel;
    [System.NonSerialized] public UIBufferList<Vector3> verts = new UIBufferList<Vector3>();
    [System.NonSerialized] public UIBufferList<Vector3> norms = new UIBufferList<Vector3>();
    [System.NonSerialized] public UIBufferList<Vector4> tans = new UIBufferList<Vector4>();
    [System.NonSerialized] public UIBufferList<Vector2> uvs = new UIBufferList<Vector2>();
    [System.NonSerialized] public UIBufferList<Color32> cols = new UIBufferList<Color32>();

    private Material mBaseMaterial;
    private Texture mMainTexture;
    private Shader mShader;
    private Transform mTrans;
    private Mesh mMesh;
    private MeshFilter mFilter;
    private MeshRenderer mRenderer;
    private Material mDynamicMat;
    private int[] mIndices;

    [System.NonSerialized] public int depthStart = int.MaxValue;
    [System.NonSerialized] public int depthEnd = int.MinValue;
    [System.NonSerialized] public bool alwaysOnScreen = false;
    private int mClipCount = 0;
    private bool mRebuildMat = true;
    private bool mLegacyShader = false;
    private int mRenderQueue = 3000;
    private int mTriangles = 0;
    [System.NonSerialized] public bool isDirty = false;

    public static UIBufferList<UIRenderBatch> list { get { return mActiveList; } }
    public static UIBufferList<UIRenderBatch> activeList { get { return mActiveList; } }
    public static UIBufferList<UIRenderBatch> inactiveList { get { return mInactiveList; } }

    public int renderQueue
    {
        get { return mRenderQueue; }
        set
        {
            if (mRenderQueue == value) return;
            mRenderQueue = value;
            if (mDynamicMat != null) mDynamicMat.renderQueue = value;
        }
    }

    public int finalRenderQueue
    {
        get { return mDynamicMat != null ? mDynamicMat.renderQueue : mRenderQueue; }
    }

    public int sortingOrder
    {
        get { return mRenderer != null ? mRenderer.sortingOrder : 0; }
        set
        {
            if (mRenderer != null && mRenderer.sortingOrder != value) mRenderer.sortingOrder = value;
        }
    }

    public Transform cachedTransform
    {
        get
        {
            if (mTrans == null) mTrans = transform;
            return mTrans;
        }
    }

    public Material baseMaterial
    {
        get { return mBaseMaterial; }
        set
        {
            if (mBaseMaterial == value) return;
            mBaseMaterial = value;
            mRebuildMat = true;
        }
    }

    public Material dynamicMaterial { get { return mDynamicMat; } }

    public Texture mainTexture
    {
        get { return mMainTexture; }
        set
        {
            mMainTexture = value;
            if (mDynamicMat != null) mDynamicMat.mainTexture = value;
        }
    }

    public Shader shader
    {
        get { return mShader; }
        set
        {
            if (mShader == value) return;
            mShader = value;
            mRebuildMat = true;
        }
    }

    public int triangles { get { return mMesh != null ? mTriangles : 0; } }

    public bool isClipped { get { return mClipCount != 0; } }

    private void CreateMaterial()
    {
        mLegacyShader = false;
        mClipCount = UIPanel.GetClipCount(panel);
        string shaderName = mShader != null ? mShader.name
                          : mBaseMaterial != null ? mBaseMaterial.shader.name
                          : DefaultShaderName;
        shaderName = NormaliseShaderName(shaderName);

        if (mClipCount == 0)
        {
            shader = Shader.Find(shaderName);
        }
        else
        {
            shader = Shader.Find(ClipPrefix + shaderName + ClipSeparator + mClipCount);
            if (mShader == null) shader = Shader.Find(shaderName + ClipSeparator + mClipCount);
            if (mShader == null && mClipCount == 1)
            {
                mLegacyShader = true;
                shader = Shader.Find(shaderName + SoftClipSuffix);
            }
        }

        if (mBaseMaterial != null)
        {
            mDynamicMat = new Material(mBaseMaterial);
            mDynamicMat.hideFlags = HideFlags.DontSave | HideFlags.NotEditable;
            if (mShader != null) mDynamicMat.shader = mShader;
            else if (mClipCount != 0)
                Debug.LogError(shaderName + " has no clipping variant for " + mClipCount + " clipping panels");
        }
        else
        {
            mDynamicMat = new Material(mShader);
            mDynamicMat.hideFlags = HideFlags.DontSave | HideFlags.NotEditable;
        }
    }

    // The base name of a shader, without clip affixes and numbered copies.
    public static string NormaliseShaderName(string name)
    {
        name = name.Replace(NameFragment, NameReplacement);
        if (name.Length > 2 && name[name.Length - 2] == ' ')
        {
            char last = name[name.Length - 1];
            if (last >= '1' && last <= '9') name = name.Substring(0, name.Length - 2);
        }
        if (name.StartsWith(ClipPrefix, System.StringComparison.Ordinal)) name = name.Substring(ClipPrefix.Length);
        return name.Replace(SoftClipSuffix, "");
    }

    private Material RebuildMaterial()
    {
        UIToolkitUtil.Destroy(mDynamicMat);
        CreateMaterial();
        mDynamicMat.renderQueue = mRenderQueue;
        if (mMainTexture != null) mDynamicMat.mainTexture = mMainTexture;
        if (mRenderer != null) mRenderer.sharedMaterial = mDynamicMat;
        return mDynamicMat;
    }

    private void UpdateMaterials()
    {
        if (mRebuildMat || mDynamicMat == null || mClipCount != UIPanel.GetClipCount(panel))
        {
            RebuildMaterial();
            mRebuildMat = false;
        }
        else if (mRenderer.sharedMaterial != mDynamicMat)
        {
            mRenderer.sharedMaterial = mDynamicMat;
        }
    }

    // Builds the mesh from the streams, then empties them (keeping their
    // storage).
    public void UpdateGeometry()
    {
        int count = verts.size;
        bool valid = count > 0 && count == uvs.size && count == cols.size && count % 4 == 0;
        if (!valid)
        {
            if (mFilter != null && mFilter.mesh != null) mFilter.mesh.Clear();
            Debug.LogError("UIRenderBatch: the widgets wrote an unusable vertex count: " + count);
        }
        else
        {
            if (mFilter == null) mFilter = gameObject.GetComponent<MeshFilter>();
            if (mFilter == null) mFilter = gameObject.AddComponent<MeshFilter>();
            if (count >= MaxVertices)
            {
                mTriangles = 0;
                if (mFilter.mesh != null) mFilter.mesh.Clear();
                Debug.LogError("UIRenderBatch: too many vertices in one batch: " + count);
            }
            else UploadMesh(count);
            if (mRenderer == null) mRenderer = gameObject.GetComponent<MeshRenderer>();
            if (mRenderer == null) mRenderer = gameObject.AddComponent<MeshRenderer>();
            UpdateMaterials();
        }
        verts.Clear();
        uvs.Clear();
        cols.Clear();
        norms.Clear();
        tans.Clear();
    }

    private void UploadMesh(int count)
    {
        int indexCount = (count >> 1) * 3;
        bool rebuildIndices = mIndices == null || mIndices.Length != indexCount;
        if (mMesh == null)
        {
            mMesh = new Mesh();
            mMesh.hideFlags = HideFlags.DontSave;
            mMesh.name = mBaseMaterial != null ? mBaseMaterial.name : DefaultMeshName;
            mMesh.MarkDynamic();
            rebuildIndices = true;
        }

        int length = verts.buffer.Length;
        bool trim = uvs.buffer.Length != length || cols.buffer.Length != length ||
                    (norms.buffer != null && norms.buffer.Length != length) ||
                    (tans.buffer != null && tans.buffer.Length != length);
        if (!trim && panel != null && panel.queueMode != UIPanelQueueMode.Chained)
            trim = mMesh == null || mMesh.vertexCount != length;
        if (!trim && (count << 1) < length) trim = true;
        mTriangles = count >> 1;

        if (trim || length > MaxVertices)
        {
            if (trim || mMesh.vertexCount != count)
            {
                mMesh.Clear();
                rebuildIndices = true;
            }
            mMesh.vertices = verts.ToArray();
            mMesh.uv = uvs.ToArray();
            mMesh.colors32 = cols.ToArray();
            mMesh.normals = norms.ToArray();
            mMesh.tangents = tans.ToArray();
        }
        else
        {
            if (mMesh.vertexCount != length)
            {
                mMesh.Clear();
                rebuildIndices = true;
            }
            mMesh.vertices = verts.buffer;
            mMesh.uv = uvs.buffer;
            mMesh.colors32 = cols.buffer;
            mMesh.normals = norms.buffer;
            mMesh.tangents = tans.buffer;
        }

        if (rebuildIndices)
        {
            mIndices = GenerateCachedIndexBuffer(count, indexCount);
            mMesh.triangles = mIndices;
        }
        if (trim || !alwaysOnScreen) mMesh.RecalculateBounds();
        mFilter.mesh = mMesh;
    }

    // Two triangles per quad: i, i+1, i+2, i+2, i+3, i. Arrays of the same
    // length are shared through a small cache.
    public int[] GenerateCachedIndexBuffer(int vertexCount, int indexCount)
    {
        for (int i = 0, n = indexCache.Count; i < n; ++i)
            if (indexCache[i].Length == indexCount) return indexCache[i];

        int[] rv = new int[indexCount];
        int index = 0;
        for (int i = 0; i < vertexCount; i += 4)
        {
            rv[index++] = i;
            rv[index++] = i + 1;
            rv[index++] = i + 2;
            rv[index++] = i + 2;
            rv[index++] = i + 3;
            rv[index++] = i;
        }
        if (indexCache.Count > 10) indexCache.RemoveAt(0);
        indexCache.Add(rv);
        return rv;
    }

    private void OnWillRenderObject()
    {
        UpdateMaterials();
        if (mDynamicMat == null || mClipCount == 0) return;

        if (!mLegacyShader)
        {
            UIPanel current = panel;
            for (int k = 0; current != null;)
            {
                if (current.clipMode == UIPanelClipMode.ShaderClip)
                {
                    Vector4 cr = current.batchClipRange;
                    float angle = 0f;
                    if (current != panel)
                    {
                        Vector3 q = current.cachedTransform.InverseTransformPoint(panel.cachedTransform.position);
                        cr.x -= q.x;
                        cr.y -= q.y;
                        Vector3 v0 = current.cachedTransform.rotation.eulerAngles;
                        Vector3 v1 = panel.cachedTransform.rotation.eulerAngles;
                        Vector3 diff = v0 - v1;
                        diff.x = UIMathUtil.WrapAngle(diff.x);
                        diff.y = UIMathUtil.WrapAngle(diff.y);
                        diff.z = UIMathUtil.WrapAngle(diff.z);
                        if (Mathf.Abs(diff.x) > 0.001f || Mathf.Abs(diff.y) > 0.001f)
                            Debug.LogWarning("Nested clipping panels are only clipped along their z rotation", panel);
                        angle = diff.z;
                    }
                    SetClipping(k++, cr, current.edgeSoftness, angle);
                }
                current = current.enclosingPanel;
            }
        }
        else
        {
            Vector4 cr = panel.batchClipRange;
            Vector2 soft = panel.edgeSoftness;
            Vector2 sharpness = new Vector2(1000f, 1000f);
            if (soft.x > 0f) sharpness.x = cr.z / soft.x;
            if (soft.y > 0f) sharpness.y = cr.w / soft.y;
            mDynamicMat.mainTextureOffset = new Vector2(-cr.x / cr.z, -cr.y / cr.w);
            mDynamicMat.mainTextureScale = new Vector2(1f / cr.z, 1f / cr.w);
            mDynamicMat.SetVector(LegacySoftnessName, new Vector4(sharpness.x, sharpness.y, 0f, 0f));
        }
    }

    private void SetClipping(int index, Vector4 cr, Vector2 soft, float angle)
    {
        angle *= -0.017453292f;
        Vector2 sharpness = new Vector2(1000f, 1000f);
        if (soft.x > 0f) sharpness.x = cr.z / soft.x;
        if (soft.y > 0f) sharpness.y = cr.w / soft.y;
        if (index < clipRangeNames.Length)
        {
            mDynamicMat.SetVector(clipRangeNames[index], new Vector4(-cr.x / cr.z, -cr.y / cr.w, 1f / cr.z, 1f / cr.w));
            mDynamicMat.SetVector(clipArgsNames[index], new Vector4(sharpness.x, sharpness.y, Mathf.Sin(angle), Mathf.Cos(angle)));
        }
    }

    private void OnEnable()
    {
        mRebuildMat = true;
    }

    private void OnDisable()
    {
        depthStart = int.MaxValue;
        depthEnd = int.MinValue;
        panel = null;
        manager = null;
        mBaseMaterial = null;
        mMainTexture = null;
        UIToolkitUtil.Destroy(mDynamicMat);
        mDynamicMat = null;
    }

    private void OnDestroy()
    {
        UIToolkitUtil.Destroy(mMesh);
    }

    public static UIRenderBatch Create(UIPanel panel, Material mat, Texture tex, Shader shader)
    {
        return Create(null, panel, mat, tex, shader);
    }

    public static UIRenderBatch Create(string name, UIPanel pan, Material mat, Texture tex, Shader shader)
    {
        UIRenderBatch dc;
        if (mInactiveList.size > 0)
        {
            dc = mInactiveList.Pop();
            mActiveList.Add(dc);
            if (name != null) dc.name = name;
            UIToolkitUtil.SetObjectActive(dc.gameObject, true);
        }
        else
        {
            GameObject go = new GameObject(name);
            DontDestroyOnLoad(go);
            dc = go.AddComponent<UIRenderBatch>();
            mActiveList.Add(dc);
        }
        dc.gameObject.layer = pan.cachedGameObject.layer;
        dc.baseMaterial = mat;
        dc.mainTexture = tex;
        dc.shader = shader;
        dc.renderQueue = pan.queueStart;
        dc.sortingOrder = pan.sortingOrder;
        dc.manager = pan;
        return dc;
    }

    public static void ClearAll()
    {
        bool playing = Application.isPlaying;
        for (int i = mActiveList.size; i > 0;)
        {
            UIRenderBatch dc = mActiveList[--i];
            if (!dc) continue;
            if (playing) UIToolkitUtil.SetObjectActive(dc.gameObject, false);
            else UIToolkitUtil.Destroy(dc.gameObject);
        }
        mActiveList.Clear();
    }

    public static void ReleaseAll()
    {
        ClearAll();
        ReleaseInactive();
    }

    public static void ReleaseInactive()
    {
        for (int i = mInactiveList.size; i > 0;)
        {
            UIRenderBatch dc = mInactiveList[--i];
            if (dc) UIToolkitUtil.Destroy(dc.gameObject);
        }
        mInactiveList.Clear();
    }

    public static int Count(UIPanel panel)
    {
        int count = 0;
        for (int i = 0; i < mActiveList.size; ++i)
            if (mActiveList[i].manager == panel) ++count;
        return count;
    }

    public static void Destroy(UIRenderBatch dc)
    {
        if (!dc) return;
        if (Application.isPlaying)
        {
            if (mActiveList.Remove(dc))
            {
                UIToolkitUtil.SetObjectActive(dc.gameObject, false);
                mInactiveList.Add(dc);
            }
        }
        else
        {
            mActiveList.Remove(dc);
            UIToolkitUtil.Destroy(dc.gameObject);
        }
    }
}
