// Scripts that use asset bundles through the scripting API: a bundle opened
// from its file and searched by path and type, and a creation request whose
// bundle is read once the request is done, and asynchronous asset loads
// whose requests hand out the asset once the loading thread has read it.
using NullReferenceException = System.NullReferenceException;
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
    
        static AssetBundle s_Bundle;
        static AssetBundleRequest[] s_Loads;

        // Starts loads of the game object, of its transform (a component of
        // the asset) and of a name the bundle lacks; reports which are done.
        public static string StartLoads(string path)
        {
            s_Bundle = AssetBundle.CreateFromFile(path);
            if (s_Bundle == null)
                return "null";
            s_Loads = new AssetBundleRequest[] {
                s_Bundle.LoadAsync("Assets/Cube.PREFAB", typeof(GameObject)),
                s_Bundle.LoadAsync("assets/cube.prefab", typeof(Transform)),
                s_Bundle.LoadAsync("assets/missing", typeof(Object)),
            };
            return s_Loads[0].isDone + "|" + s_Loads[2].isDone + "|" + s_Loads[2].progress + "|" + (s_Loads[2].asset == null);
        }

        // The loads' assets; then the bundle is unloaded and a request of the
        // gone bundle is read again.
        public static string FinishLoads()
        {
            GameObject cube = s_Loads[0].asset as GameObject;
            Transform transform = s_Loads[1].asset as Transform;
            string result = s_Loads[0].isDone + "|" + s_Loads[0].progress + "|" + (cube != null ? cube.name : "none") + "|"
                + (transform != null && transform.gameObject == cube);
            s_Bundle.Unload(true);
            try
            {
                result += "|" + (s_Loads[0].asset == null);
            }
            catch (NullReferenceException)
            {
                result += "|raised";
            }
            s_Loads = null;
            s_Bundle = null;
            return result;
        }

        static AssetBundleRequest s_Pending;

        // Unloads the bundle, objects and all, while a load of it is in
        // flight, then unloads it a second time.
        public static string UnloadDuringLoad(string path)
        {
            AssetBundle bundle = AssetBundle.CreateFromFile(path);
            if (bundle == null)
                return "null";
            s_Pending = bundle.LoadAsync("Assets/Cube.PREFAB", typeof(GameObject));
            bundle.Unload(true);
            bundle.Unload(true);
            return "unloaded";
        }

        // Whether the load in flight ended, and whether it still hands out an
        // object of the gone bundle.
        public static string PendingLoad()
        {
            string result = s_Pending.isDone + "|";
            try
            {
                result += (s_Pending.asset == null) ? "no asset" : "asset";
            }
            catch (NullReferenceException)
            {
                result += "no asset";
            }
            s_Pending = null;
            return result + "|" + (Object.FindObjectOfType(typeof(GameObject)) == null);
        }
    }
}

namespace NuvraBundleTests
{
    // Loads by path and type from the resources and from bundles, each
    // answered as "Class:name" items joined by ','.
    public static class LoadRuleCalls
    {
        static System.Type TypeNamed(string name)
        {
            switch (name)
            {
                case "GameObject": return typeof(GameObject);
                case "Transform": return typeof(Transform);
                case "TextAsset": return typeof(TextAsset);
                case "Component": return typeof(Component);
                default: return typeof(Object);
            }
        }

        static string Describe(Object found)
        {
            return found == null ? "null" : found.GetType().Name + ":" + found.name;
        }

        static string Describe(Object[] found)
        {
            string[] items = new string[found.Length];
            for (int i = 0; i < found.Length; ++i)
                items[i] = Describe(found[i]);
            return string.Join(",", items);
        }

        public static string Load(string path, string type) { return Describe(Resources.Load(path, TypeNamed(type))); }
        public static string LoadAll(string path, string type) { return Describe(Resources.LoadAll(path, TypeNamed(type))); }
        public static string BundleLoad(AssetBundle bundle, string name, string type) { return Describe(bundle.Load(name, TypeNamed(type))); }
        public static string BundleLoadAll(AssetBundle bundle, string type) { return Describe(bundle.LoadAll(TypeNamed(type))); }

        static ResourceRequest s_Request;

        // Load<T>, LoadAll<T> and the start of LoadAsync<T>.
        public static string Generic()
        {
            Transform button = Resources.Load<Transform>("ui/button");
            Transform[] transforms = Resources.LoadAll<Transform>("UI");
            s_Request = Resources.LoadAsync<TextAsset>("ui");
            return Describe(button) + "|" + transforms.GetType().Name + "|" + Describe(transforms);
        }

        public static string GenericRequest()
        {
            string result = s_Request.isDone + "|" + Describe(s_Request.asset);
            s_Request = null;
            return result;
        }

        static string Raised(System.Func<object> load)
        {
            try
            {
                load();
                return "none";
            }
            catch (System.NullReferenceException e)
            {
                return e.Message;
            }
        }

        // A null type in the four loaders, on a bundle whose native object
        // is gone, so that the type is seen to be checked first.
        public static string NullTypes(string path)
        {
            AssetBundle bundle = AssetBundle.CreateFromFile(path);
            bundle.Unload(true);
            return Raised(() => Resources.Load("ui", null)) + "|" + Raised(() => Resources.LoadAll("ui", null)) + "|"
                + Raised(() => bundle.Load("assets/cube.prefab", null)) + "|" + Raised(() => bundle.LoadAll(null));
        }

        public static string FromNullMemory()
        {
            return (AssetBundle.CreateFromMemory(null) == null) + "|" + (AssetBundle.CreateFromMemoryImmediate(null) == null);
        }
    }
}
