// Managed callers of the SkinnedMeshRenderer API on a renderer added from
// script: each call returns its answers joined into one text.
using NuvraEngine;

namespace NuvraTests
{
    public static class SkinnedMeshCalls
    {
        static string V(Vector3 v) { return v.x + "," + v.y + "," + v.z; }

        // bones length and nulls | root bone | quality | mesh | bounds |
        // offscreen | weight of a missing channel | legacy flag
        public static string Members()
        {
            GameObject go = new GameObject("skinned");
            SkinnedMeshRenderer r = go.AddComponent<SkinnedMeshRenderer>();
            Transform bone = new GameObject("bone").transform;
            r.bones = new Transform[] { bone, null };
            Transform[] back = r.bones;
            string bones = back.Length + ":" + (back[0] == bone) + ":" + (back[1] == null);
            r.rootBone = bone;
            r.quality = SkinQuality.Bones4;
            Mesh mesh = new Mesh();
            r.sharedMesh = mesh;
            r.localBounds = new Bounds(new Vector3(1, 2, 3), new Vector3(2, 2, 2));
            r.updateWhenOffscreen = true;
            bool offscreen = r.updateWhenOffscreen;
            r.updateWhenOffscreen = false;
            string result = bones + "|" + (r.rootBone == bone) + "|" + (int)r.quality + "|" + (r.sharedMesh == mesh) +
                "|" + V(r.localBounds.center) + ";" + V(r.localBounds.extents) + "|" + offscreen + "|" +
                r.GetBlendShapeWeight(0) + "|" + r.legacyFlag;
            r.bones = null;
            return result + "|" + r.bones.Length;
        }

        // The out-of-bounds weight is refused (logged); baking into null throws.
        public static string Refusals()
        {
            SkinnedMeshRenderer r = new GameObject("skinned").AddComponent<SkinnedMeshRenderer>();
            r.SetBlendShapeWeight(0, 1.0f);
            try
            {
                r.BakeMesh(null);
                return "no exception";
            }
            catch (System.NullReferenceException)
            {
                return "null";
            }
        }
    }
}
