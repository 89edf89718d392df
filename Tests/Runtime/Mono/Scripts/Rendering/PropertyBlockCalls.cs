// Managed callers of MaterialPropertyBlock.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class PropertyBlockCalls
    {
        public static MaterialPropertyBlock Create() { return new MaterialPropertyBlock(); }

        // "_Color" added twice, then every getter of present and absent
        // names: "<first colour r>|<float>|<absent float>|<absent vector>|
        // <absent matrix is identity>|<absent texture null>|<matrix m23>".
        public static string Reads()
        {
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            block.AddColor("_Color", new Color(0.25f, 0.5f, 0.75f, 1));
            block.AddColor("_Color", new Color(1, 1, 1, 1));
            block.AddFloat("_Shininess", 0.7f);
            Matrix4x4 m = Matrix4x4.identity;
            m[2, 3] = 5;
            block.AddMatrix("_Frame", m);
            Vector4 absent = block.GetVector("_Missing");
            return block.GetVector("_Color").x + "|" + block.GetFloat("_Shininess") + "|" + block.GetFloat("_Missing") + "|"
                + absent.x + "," + absent.y + "," + absent.z + "," + absent.w + "|"
                + (block.GetMatrix("_Missing") == Matrix4x4.identity) + "|" + (block.GetTexture("_Missing") == null) + "|"
                + block.GetMatrix("_Frame")[2, 3];
        }

        public static float StoredRed(MaterialPropertyBlock block, float red)
        {
            block.Clear();
            block.AddColor("_Color", new Color(red, red, red, 1));
            return block.GetVector("_Color").x;
        }

        // Texture entries hold the texture's device id; Clear empties the
        // block: "<texture read back is the one added>|<after Clear>".
        public static string TextureAndClear()
        {
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            Texture2D texture = new Texture2D(2, 2);
            block.AddTexture("_MainTex", texture);
            block.AddFloat("_X", 3);
            bool same = block.GetTexture("_MainTex") == texture;
            block.Clear();
            return same + "|" + (block.GetTexture("_MainTex") == null && block.GetFloat("_X") == 0);
        }

        // A block whose native side is gone: "<null texture>|<float read>".
        public static string WithoutNativeBlock(MaterialPropertyBlock block)
        {
            return ApiOutcome.Of(() => block.AddTexture("_MainTex", null)) + "|" + ApiOutcome.Of(() => block.GetFloat("_X"));
        }

        // Blocks nothing holds, collected and finalized before returning.
        public static void Abandon(int count)
        {
            MakeGarbage(count);
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }

        static void MakeGarbage(int count)
        {
            for (int i = 0; i < count; ++i)
            {
                MaterialPropertyBlock block = new MaterialPropertyBlock();
                block.AddFloat("_X", i);
            }
        }
    
        // Two quads five in front of the origin, left and right, sharing
        // mat (its _Tint red); the left renderer's block makes it green.
        // Returns the left renderer's block read back: "<has _Tint green>".
        public static string TwoRenderersOneBlock(Mesh mesh, Material mat)
        {
            mat.SetColor("_Tint", new Color(1, 0, 0, 1));
            Renderer left = QuadRenderer("Left", mesh, mat, -1.5f);
            QuadRenderer("Right", mesh, mat, 1.5f);
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            block.AddColor("_Tint", new Color(0, 1, 0, 1));
            left.SetPropertyBlock(block);
            block.Clear();
            MaterialPropertyBlock back = new MaterialPropertyBlock();
            left.GetPropertyBlock(back);
            return back.GetVector("_Tint").ToString();
        }

        public static void ClearBlock(string name) { GameObject.Find(name).GetComponent<Renderer>().SetPropertyBlock(null); }

        static Renderer QuadRenderer(string name, Mesh mesh, Material mat, float x)
        {
            GameObject go = new GameObject(name);
            go.transform.position = new Vector3(x, 0, 5);
            MeshRenderer renderer = go.AddComponent<MeshRenderer>();
            renderer.sharedMaterial = mat;
            go.AddComponent<MeshFilter>().sharedMesh = mesh;
            return renderer;
        }
    }
}
