// Scripts that use asset bundles through the scripting API: a bundle opened
// from its file and searched by path and type, and a creation request whose
// bundle is read once the request is done.
using NuvraEngine;

namespace NuvraBundleTests
{
    public static class BundleCalls
    {
        public static string FromFile(string path)
        {
            AssetBundle bundle = AssetBundle.CreateFromFile(path);
            if (bundle == null)
                return "null";
            Object main = bundle.mainAsset;
            GameObject cube = bundle.Load("Assets/Cube.PREFAB", typeof(GameObject)) as GameObject;
            Transform transform = bundle.Load("assets/cube.prefab", typeof(Transform)) as Transform;
            string result = (main != null ? main.name : "none") + "|" + bundle.Contains("assets/NOTES.txt") + "|"
                + (cube != null ? cube.name : "none") + "|" + (transform != null && transform.gameObject == cube) + "|"
                + (bundle.Load("assets/missing") == null);
            bundle.Unload(true);
            return result;
        }

        public static AssetBundleCreateRequest Request(byte[] bytes)
        {
            return AssetBundle.CreateFromMemory(bytes);
        }

        public static string Finish(AssetBundleCreateRequest request)
        {
            AssetBundle bundle = request.assetBundle;
            if (!request.isDone || bundle == null)
                return "not done";
            string result = bundle.name + "|" + bundle.LoadAll(typeof(GameObject)).Length;
            bundle.Unload(true);
            return result;
        }
    }
}
