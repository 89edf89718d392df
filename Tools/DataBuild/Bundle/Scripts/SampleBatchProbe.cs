// Three quads under this object, each with its own mesh, filter and
// renderer sharing one material, drawn first as they are and then, from
// the third frame on, as one static batch under this object; beside them a
// fourth quad baked from two half quads by CombineMeshes. Each quad's
// vertex colour tints the shared white texture, so the frame shows the same
// four colours batched or not.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleBatchProbe : MonoBehaviour
    {
        private int frames;
        private MeshRenderer[] quads = new MeshRenderer[3];
        private Material material;

        void Start()
        {
            Texture2D white = new Texture2D(2, 2);
            white.SetPixels32(new Color32[] { Opaque(255, 255, 255), Opaque(255, 255, 255), Opaque(255, 255, 255),
                Opaque(255, 255, 255) });
            white.Apply();
            material = new Material(Shader.Find("Sprites/Default"));
            material.mainTexture = white;

            Color32[] tints = { Opaque(255, 255, 255), Opaque(255, 0, 0), Opaque(0, 255, 0) };
            for (int i = 0; i < 3; ++i)
            {
                // Placed by the transform; the mesh is centred on its origin.
                GameObject go = new GameObject("Quad" + i);
                go.transform.parent = transform;
                go.transform.position = new Vector3(-0.63f + 0.42f * i, 0.95f, -1.5f);
                go.AddComponent<MeshFilter>().sharedMesh = Quad(0.35f, 0.7f, tints[i]);
                quads[i] = go.AddComponent<MeshRenderer>();
                quads[i].sharedMaterial = material;
            }

            // Two halves, the lower one placed by a mirroring matrix: its
            // winding is reversed so it still faces the camera.
            Mesh half = Quad(0.35f, 0.35f, Opaque(0, 0, 255));
            CombineInstance[] parts = new CombineInstance[2];
            parts[0].mesh = half;
            parts[0].transform = Matrix4x4.TRS(new Vector3(0.63f, 1.125f, -1.5f), Quaternion.identity, Vector3.one);
            parts[1].mesh = half;
            parts[1].transform = Matrix4x4.TRS(new Vector3(0.63f, 0.775f, -1.5f), Quaternion.identity, new Vector3(-1, 1, 1));
            Mesh baked = new Mesh();
            baked.name = "Baked";
            baked.CombineMeshes(parts);
            GameObject bakedObject = new GameObject("Baked");
            bakedObject.AddComponent<MeshFilter>().sharedMesh = baked;
            bakedObject.AddComponent<MeshRenderer>().sharedMaterial = material;
            int[] triangles = baked.triangles;
            Debug.Log("SampleBatchProbe combined vertices " + baked.vertexCount + " submeshes " + baked.subMeshCount
                + " triangles " + triangles.Length + " mirrored " + triangles[6] + "," + triangles[7] + "," + triangles[8]
                + " default instance " + (new CombineInstance().mesh == null) + " part " + (parts[1].mesh == half));
        }

        void Update()
        {
            if (++frames != 2)
                return;
            // One material too many for a one-submesh quad: trimmed with a warning.
            quads[2].sharedMaterials = new Material[] { material, material };
            StaticBatchingUtility.Combine(gameObject);
            Mesh merged = quads[0].GetComponent<MeshFilter>().sharedMesh;
            bool shared = quads[1].GetComponent<MeshFilter>().sharedMesh == merged
                && quads[2].GetComponent<MeshFilter>().sharedMesh == merged;
            Debug.Log("SampleBatchProbe batched '" + merged.name + "' shared " + shared + " readable " + merged.isReadable
                + " submeshes " + merged.subMeshCount + " part " + quads[2].isPartOfStaticBatch
                + " root " + (quads[0].staticBatchRootTransform == transform) + " materials " + quads[2].sharedMaterials.Length);
            StaticBatchingUtility.Combine(gameObject);
            // Renderers cast and receive shadows until told otherwise.
            quads[1].castShadows = false;
            quads[1].receiveShadows = false;
            Debug.Log("SampleBatchProbe shadows " + quads[0].castShadows + " " + quads[0].receiveShadows + " "
                + quads[1].castShadows + " " + quads[1].receiveShadows);
            Debug.Log("SampleBatchProbe again '" + quads[0].GetComponent<MeshFilter>().sharedMesh.name + "'");
        }

        private static Color32 Opaque(byte r, byte g, byte b)
        {
            return new Color32(r, g, b, 255);
        }

        // A w x h quad around the origin, wound to face the camera.
        private static Mesh Quad(float w, float h, Color32 tint)
        {
            Mesh mesh = new Mesh();
            float x = w / 2, y = h / 2;
            mesh.vertices = new Vector3[] { new Vector3(-x, -y, 0), new Vector3(-x, y, 0), new Vector3(x, y, 0),
                new Vector3(x, -y, 0) };
            mesh.uv = new Vector2[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 1), new Vector2(1, 0) };
            mesh.colors32 = new Color32[] { tint, tint, tint, tint };
            mesh.triangles = new int[] { 0, 1, 2, 0, 2, 3 };
            mesh.RecalculateBounds();
            return mesh;
        }
    }
}
