// Builds a batch of two textured, vertex-coloured quads the way a UI toolkit
// does: a dynamic mesh filled stream by stream, a material made from a shader
// found by name, and a small texture painted with SetPixels32. The quads
// face the main camera; each frame after the first rebuilds the batch with
// the same vertex count, which must keep the bounds and the channels.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleMeshProbe : MonoBehaviour
    {
        private Mesh mesh;
        private int frames;

        void Start()
        {
            mesh = new Mesh();
            mesh.name = "Batch";
            mesh.MarkDynamic();
            Fill(mesh);
            Log("built", mesh);

            Shader shader = Shader.Find("Sprites/Default");
            Debug.Log("SampleMeshProbe shader " + (shader != null ? shader.name : "none")
                + " missing " + (Shader.Find("No Such Shader") == null));

            // White with a green top row; the quads' vertex colours tint it.
            Texture2D texture = new Texture2D(4, 4);
            Color32[] pixels = new Color32[16];
            for (int i = 0; i < pixels.Length; ++i)
                pixels[i] = i < 12 ? new Color32(255, 255, 255, 255) : new Color32(0, 255, 0, 255);
            texture.SetPixels32(pixels);
            texture.SetPixels32(new Color32[1], 3);
            texture.Apply();
            Debug.Log("SampleMeshProbe texture " + texture.width + "x" + texture.height + " pixel "
                + Format(texture.GetPixel(0, 3).r) + " " + Format(texture.GetPixel(0, 0).r));

            Material material = new Material(shader);
            material.name = "Batch Material";
            material.mainTexture = texture;
            material.color = new Color(1, 1, 1, 1);
            Debug.Log("SampleMeshProbe material " + material.name + " texture " + (material.mainTexture == texture)
                + " color " + Format(material.color.g) + " has " + material.HasProperty("_MainTex")
                + " " + material.HasProperty("_Nothing"));

            // The renderer starts without materials: its own material is then
            // the default one, in a new first slot.
            MeshRenderer meshRenderer = GetComponent<MeshRenderer>();
            Material fallback = meshRenderer.material;
            Debug.Log("SampleMeshProbe empty " + (fallback != null) + " slot " + (meshRenderer.sharedMaterial == fallback));
            meshRenderer.sharedMaterial = material;
            Material own = meshRenderer.material;
            Debug.Log("SampleMeshProbe renderer " + own.name + " again " + (meshRenderer.material == own)
                + " shared " + (meshRenderer.sharedMaterial == own));
            meshRenderer.sortingOrder = 70000;
            Debug.Log("SampleMeshProbe sorting " + meshRenderer.sortingOrder);
            meshRenderer.sortingOrder = 0;
            Debug.Log("SampleMeshProbe layer '" + meshRenderer.sortingLayerName + "' " + meshRenderer.sortingLayerID);

            // Every slot at once: the shared list as given, then copies of the
            // renderer's own; the drawn slot keeps the batch material.
            meshRenderer.sharedMaterials = new Material[] { material, null, material };
            Material[] shared = meshRenderer.sharedMaterials;
            Material[] instances = meshRenderer.materials;
            Debug.Log("SampleMeshProbe slots " + shared.Length + " " + (shared[0] == material) + " " + (shared[1] == null)
                + " " + instances[2].name + " " + (meshRenderer.sharedMaterials[2] == instances[2]));
            meshRenderer.sharedMaterials = new Material[] { own };

            // Lightmap indices past 255 and negative ones other than -1 mean none.
            meshRenderer.lightmapIndex = 300;
            int above = meshRenderer.lightmapIndex;
            meshRenderer.lightmapIndex = -2;
            int below = meshRenderer.lightmapIndex;
            meshRenderer.lightmapIndex = 3;
            int kept = meshRenderer.lightmapIndex;
            meshRenderer.lightmapIndex = -1;
            meshRenderer.lightmapTilingOffset = new Vector4(0.5f, 0.5f, 0.25f, 0);
            Debug.Log("SampleMeshProbe lightmap " + above + " " + below + " " + kept + " " + Format(meshRenderer.lightmapTilingOffset.z));
            meshRenderer.lightmapTilingOffset = new Vector4(1, 1, 0, 0);

            meshRenderer.SetSubsetIndex(-1, 0);
            meshRenderer.staticBatchRootTransform = transform;
            bool root = meshRenderer.staticBatchRootTransform == transform;
            meshRenderer.staticBatchRootTransform = null;
            Debug.Log("SampleMeshProbe batch root " + root + " then " + (meshRenderer.staticBatchRootTransform == null)
                + " slots " + meshRenderer.sharedMaterials.Length);

            Refusals();

            MeshFilter filter = GetComponent<MeshFilter>();
            filter.mesh = mesh;
            Debug.Log("SampleMeshProbe filter " + (filter.sharedMesh == mesh));
            Bounds world = GetComponent<MeshRenderer>().bounds;
            Debug.Log("SampleMeshProbe renderer bounds center " + Format(world.center.y) + " extents " + Format(world.extents.x)
                + " " + Format(world.extents.y));
        }

        void Update()
        {
            if (++frames != 2)
                return;
            Fill(mesh);
            Log("rebuilt", mesh);
            mesh.Clear();
            Log("cleared", mesh);
            Fill(mesh);
        }

        // What a mesh and a material refuse, each leaving the object as it was.
        private static void Refusals()
        {
            Mesh scratch = new Mesh();
            scratch.vertices = new Vector3[65536];
            Debug.Log("SampleMeshProbe limit " + scratch.vertexCount);
            scratch.vertices = new Vector3[65535];
            Debug.Log("SampleMeshProbe largest " + scratch.vertexCount);
            scratch.vertices = new Vector3[3];
            scratch.triangles = new int[] { 0, 1 };
            Debug.Log("SampleMeshProbe odd " + scratch.triangles.Length);
            scratch.triangles = new int[] { 0, 1, 3 };
            Debug.Log("SampleMeshProbe outside " + scratch.triangles.Length);
            try
            {
                scratch.triangles = null;
            }
            catch (System.NullReferenceException e)
            {
                Debug.Log("SampleMeshProbe null triangles " + e.Message);
            }
            try
            {
                new Material((Shader)null);
            }
            catch (System.NullReferenceException)
            {
                Debug.Log("SampleMeshProbe null shader refused");
            }
        }

        private static void Fill(Mesh target)
        {
            // Two quads side by side in the camera's view, one red-tinted.
            Vector3[] vertices = new Vector3[8];
            Vector2[] uv = new Vector2[8];
            Color32[] colors = new Color32[8];
            int[] triangles = new int[12];
            for (int q = 0; q < 2; ++q)
            {
                float left = q == 0 ? -1.6f : 0.1f;
                float right = left + 1.5f;
                int v = q * 4;
                vertices[v] = new Vector3(left, 0.2f, -1.5f);
                vertices[v + 1] = new Vector3(left, 1.7f, -1.5f);
                vertices[v + 2] = new Vector3(right, 1.7f, -1.5f);
                vertices[v + 3] = new Vector3(right, 0.2f, -1.5f);
                uv[v] = new Vector2(0, 0);
                uv[v + 1] = new Vector2(0, 1);
                uv[v + 2] = new Vector2(1, 1);
                uv[v + 3] = new Vector2(1, 0);
                Color32 tint = q == 0 ? new Color32(255, 255, 255, 255) : new Color32(255, 0, 0, 255);
                for (int k = 0; k < 4; ++k)
                    colors[v + k] = tint;
                int t = q * 6;
                triangles[t] = v;
                triangles[t + 1] = v + 1;
                triangles[t + 2] = v + 2;
                triangles[t + 3] = v;
                triangles[t + 4] = v + 2;
                triangles[t + 5] = v + 3;
            }
            target.vertices = vertices;
            target.uv = uv;
            target.colors32 = colors;
            target.triangles = triangles;
            target.RecalculateBounds();
        }

        private static void Log(string what, Mesh target)
        {
            Bounds box = target.bounds;
            Debug.Log("SampleMeshProbe " + what + " vertices " + target.vertexCount + " indices " + target.triangles.Length
                + " submeshes " + target.subMeshCount + " center " + Format(box.center.x) + " " + Format(box.center.y)
                + " extents " + Format(box.extents.x) + " " + Format(box.extents.y) + " readable " + target.isReadable);
        }

        private static string Format(float value)
        {
            return value.ToString("0.00", CultureInfo.InvariantCulture);
        }
    }
}
