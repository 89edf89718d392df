// Scripts that hold engine assets where only the managed heap can see them:
// a stored field, static fields (a plain one, one inside a struct, an array
// element), and a running coroutine's local variable.
using System.Collections;
using NuvraEngine;

namespace NuvraTests
{
    public struct AssetBox
    {
        public int count;
        public Object inner;
    }

    public class AssetHolder : MonoBehaviour
    {
        public TextAsset held;
        public static Object s_Static;
        public static AssetBox s_Box;
        public static object[] s_Array;
        public static string s_Name = "holder";

        public static void Keep(Object plain, Object boxed, Object element)
        {
            s_Static = plain;
            s_Box.count = 1;
            s_Box.inner = boxed;
            s_Array = new object[] { "first", 2, element };
        }

        // A style held only by a static field.
        public static GUIStyle s_Style;

        public static GUIStyle KeepStyle()
        {
            s_Style = new GUIStyle();
            return s_Style;
        }

        public static void Forget()
        {
            s_Style = null;
            s_Static = null;
            s_Box.inner = null;
            s_Array = null;
        }

        public void KeepWhileRunning(Object asset)
        {
            StartCoroutine(Hold(asset));
        }

        IEnumerator Hold(Object asset)
        {
            Object local = asset;
            while (local != null)
                yield return null;
        }
    }
}

namespace NuvraTests
{
    // The resource calls as a script makes them.
    public static class ResourceCalls
    {
        public static string LoadName(string path)
        {
            Object found = Resources.Load(path, typeof(TextAsset));
            return found == null ? "null" : found.name;
        }

        public static int LoadAllCount(string path)
        {
            return Resources.LoadAll(path).Length;
        }

        public static ResourceRequest Begin(string path)
        {
            return Resources.LoadAsync(path, typeof(TextAsset));
        }

        public static string RequestedName(ResourceRequest request)
        {
            return request.isDone && request.asset != null ? request.asset.name : "none";
        }

        public static string EmptyBuiltinPath()
        {
            try
            {
                Resources.GetBuiltinResource(typeof(TextAsset), "");
                return "no exception";
            }
            catch (System.ArgumentException exception)
            {
                return exception.Message;
            }
        }

        public static AsyncOperation Unload()
        {
            return Resources.UnloadUnusedAssets();
        }
    }
}
