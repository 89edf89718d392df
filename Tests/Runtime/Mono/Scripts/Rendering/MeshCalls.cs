// Meshes as scripts fill and read them, for the rendering tests: the vertex
// channels written and read back, colour conversions, submeshes, index lists
// and topologies, strips, the skin, blend shape names, the readable flag and
// bone weight equality. Each method answers one line of results.
using System.Collections.Generic;
using NuvraEngine;

namespace NuvraTests
{
    public static class MeshCalls
    {
        static string F(float v)
        {
            return v.ToString("0.#######", System.Globalization.CultureInfo.InvariantCulture);
        }

        static string Join(int[] values)
        {
            List<string> parts = new List<string>();
            foreach (int v in values) parts.Add(v.ToString());
            return string.Join(" ", parts.ToArray());
        }

        static Mesh Triangle()
        {
            Mesh mesh = new Mesh();
            mesh.name = "tri";
            mesh.vertices = new[] { new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(0, 1, 0) };
            mesh.triangles = new[] { 0, 1, 2 };
            return mesh;
        }

        // "normal and uv2|colour bytes|colours|uv after null|tangent w"
        public static string Channels()
        {
            Mesh mesh = Triangle();
            mesh.normals = new[] { Vector3.forward, Vector3.up, Vector3.right };
            mesh.uv2 = new[] { new Vector2(0.25f, 0.5f), Vector2.zero, Vector2.one };
            mesh.colors = new[] { new Color(1.5f, -0.2f, 0.5f, 1f), Color.white, Color.black };
            mesh.tangents = new[] { new Vector4(1, 0, 0, -1), Vector4.zero, Vector4.zero };
            mesh.uv = new[] { Vector2.zero, Vector2.zero, Vector2.zero };
            mesh.uv = null;
            Color32 c = mesh.colors32[0];
            Color f = mesh.colors[0];
            return F(mesh.normals[1].y) + "," + F(mesh.uv1[0].x) + "," + F(mesh.uv2[0].y) + "|" +
                c.r + " " + c.g + " " + c.b + " " + c.a + "|" +
                F(f.r) + " " + F(f.g) + " " + F(f.b) + " " + F(f.a) + "|" + mesh.uv.Length + "|" + F(mesh.tangents[0].w);
        }

        // "triangles over three submeshes|set into a missing submesh|after raising the count|negative count|
        //  topology of -1|quads|their indices|triangles of the quads submesh"
        public static string Submeshes()
        {
            Mesh mesh = new Mesh();
            mesh.vertices = new[] { Vector3.zero, Vector3.right, Vector3.up, Vector3.one };
            mesh.subMeshCount = 3;
            mesh.triangles = new[] { 0, 1, 2 };
            string result = mesh.subMeshCount + "|";
            mesh.SetTriangles(new[] { 1, 2, 3 }, 1);
            result += Join(mesh.GetTriangles(0)) + "|";
            mesh.subMeshCount = 2;
            mesh.SetTriangles(new[] { 1, 2, 3 }, 1);
            result += Join(mesh.GetTriangles(1)) + "|";
            mesh.subMeshCount = -1;
            result += mesh.subMeshCount + "|" + (int)mesh.GetTopology(-1) + "|";
            mesh.SetIndices(new[] { 0, 1, 3, 2 }, MeshTopology.Quads, 1);
            result += mesh.GetTopology(1) + "|" + Join(mesh.GetIndices(1)) + "|" + mesh.GetTriangles(1).Length;
            return result;
        }

        // "strip of a quad|triangles back from a strip|strip of three triangles on one edge"
        public static string Strips()
        {
            Mesh mesh = new Mesh();
            mesh.vertices = new[] { Vector3.zero, Vector3.right, Vector3.up, Vector3.one, Vector3.forward };
            mesh.triangles = new[] { 0, 1, 2, 2, 1, 3 };
            string result = mesh.GetTriangleStrip(0).Length + "|";
            mesh.SetTriangleStrip(new[] { 0, 1, 2, 3 }, 0);
            result += mesh.GetTriangles(0).Length / 3 + "|";
            mesh.triangles = new[] { 0, 1, 2, 1, 0, 3, 0, 1, 4 };
            return result + mesh.GetTriangleStrip(0).Length;
        }

        // "bone weights read back|wrong count kept|bind poses|blend shapes|bounds set|uploaded: vertices, skin, dynamic"
        public static string SkinShapesAndUpload()
        {
            Mesh mesh = Triangle();
            BoneWeight w = new BoneWeight();
            w.boneIndex0 = 2;
            w.weight0 = 0.75f;
            w.boneIndex1 = 1;
            w.weight1 = 0.25f;
            mesh.boneWeights = new[] { w, w, w };
            BoneWeight back = mesh.boneWeights[2];
            string result = back.boneIndex0 + " " + F(back.weight0) + " " + back.boneIndex1 + " " + F(back.weight1) + "|";
            mesh.boneWeights = new[] { w };
            result += mesh.boneWeights.Length + "|";
            Matrix4x4 pose = Matrix4x4.identity;
            pose[0, 3] = 5f;
            mesh.bindposes = new[] { pose, Matrix4x4.identity };
            result += mesh.bindposes.Length + " " + F(mesh.bindposes[0][0, 3]) + "|";
            result += mesh.blendShapeCount + " " + mesh.GetBlendShapeIndex("smile") + " ";
            try
            {
                mesh.GetBlendShapeName(0);
                result += "no exception|";
            }
            catch (System.ArgumentException e)
            {
                result += e.Message + "|";
            }
            mesh.bounds = new Bounds(new Vector3(1, 2, 3), new Vector3(2, 2, 2));
            result += F(mesh.bounds.center.y) + " " + F(mesh.bounds.extents.x) + "|";
            mesh.UploadMeshData(true);
            mesh.MarkDynamic();
            result += mesh.isReadable + " " + mesh.vertices.Length + " " + mesh.boneWeights.Length + " " + mesh.bindposes.Length;
            return result;
        }

        // "== within tolerance|Equals exact|other bones|hash of equal values"
        public static string BoneWeights()
        {
            BoneWeight a = new BoneWeight();
            a.boneIndex0 = 3;
            a.weight0 = 0.5f;
            BoneWeight b = a;
            b.weight0 = 0.5f + 1e-6f;
            BoneWeight c = a;
            c.boneIndex1 = 1;
            BoneWeight d = a;
            return (a == b) + "|" + a.Equals(b) + "|" + (a != c) + "|" + (a.GetHashCode() == d.GetHashCode() && a.Equals(d));
        }
    }
}
