// Managed callers of the engine's destruction and scriptable-object creation
// calls, so native tests go through the bound internal calls.
using NuvraEngine;

namespace NuvraTests
{
    public class PlainScriptable : ScriptableObject
    {
    }

    public static class DestructionCalls
    {
        public static Object MakeWithNew()
        {
            return new PlainScriptable();
        }

        public static Object MakeByName(string className)
        {
            return ScriptableObject.CreateInstance(className);
        }

        public static Object MakeByType()
        {
            return ScriptableObject.CreateInstance<PlainScriptable>();
        }

        public static void DestroyNow(Object target)
        {
            Object.Destroy(target);
        }

        public static void DestroyLater(Object target, float delay)
        {
            Object.Destroy(target, delay);
        }

        public static void DestroyAtOnce(Object target)
        {
            Object.DestroyImmediate(target);
        }

        public static void Unload(Object target)
        {
            Resources.UnloadAsset(target);
        }
    }
}
