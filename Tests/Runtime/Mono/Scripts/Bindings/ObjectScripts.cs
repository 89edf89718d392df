// Script-side callers of the Object API for the native Object tests; each
// returns what it saw as plain values or text.
using System;
using NuvraEngine;
using Object = NuvraEngine.Object;

namespace NuvraTests
{
    // Remembers where its transform was when it awoke.
    public class AwakePosition : MonoBehaviour
    {
        static string s_Seen = "";
        public static string Seen() { return s_Seen; }
        void Awake() { s_Seen = transform.position.x + "," + transform.position.y + "," + transform.position.z; }
    }

    public static class ObjectCalls
    {
        public static int SetHideFlags(Object target, int flags)
        {
            target.hideFlags = (HideFlags)flags;
            return (int)target.hideFlags;
        }

        public static string Rename(Object target, string name)
        {
            target.name = name;
            return target.name;
        }

        public static string Text(Object target)
        {
            return target.ToString();
        }

        public static string NameOf(Object target)
        {
            return target.name;
        }

        // "equalsNull|equalsString|bool" of a reference.
        public static string NullTests(Object target)
        {
            return (target == null) + "|" + target.Equals("not an engine object") + "|" + (target ? "alive" : "dead");
        }

        public static string FindNames(Type type, bool includingAssets)
        {
            Object[] found = includingAssets ? Object.FindObjectsOfTypeIncludingAssets(type) : Object.FindObjectsOfType(type);
            if (found == null)
                return "null";
            string text = "";
            foreach (Object o in found)
                text += o.name + ";";
            return text;
        }

        public static string FindGeneric()
        {
            GameObject[] found = Object.FindObjectsOfType<GameObject>();
            GameObject first = Object.FindObjectOfType<GameObject>();
            return found.Length + ":" + (first != null ? first.name : "none");
        }

        public static void KeepOverLoad(Object target)
        {
            Object.DontDestroyOnLoad(target);
        }

        public static Object Copy(Object original)
        {
            return Object.Instantiate(original);
        }

        public static Object CopyAt(Object original, float x, float y, float z)
        {
            return Object.Instantiate(original, new Vector3(x, y, z), Quaternion.identity);
        }

        // "name|class|same" of a scriptable object's copy.
        public static string CopyScriptable()
        {
            PlainScriptable original = ScriptableObject.CreateInstance<PlainScriptable>();
            original.name = "Settings";
            PlainScriptable copy = (PlainScriptable)Object.Instantiate(original);
            return copy.name + "|" + copy.GetType().Name + "|" + ReferenceEquals(copy, original) + "|" + copy;
        }

        public static void InstantiateNull()
        {
            Object.Instantiate(null);
        }
    }
}

namespace NuvraTests
{
    using System.Runtime.CompilerServices;

    // Test-only internal calls that run the binding helpers from managed
    // code, so the pending-exception path is seen as scripts see it.
    public static class BindingProbe
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string ResolveGameObjectName(Object target);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void RaiseLongNuvraException(int length);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int ThrowNativeException();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void ReadStructure(object wrapper);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void RaiseTwice();

        // "ExceptionClass:Message" of what body threw, or "ok:" and its result.
        private static string Outcome(Func<object> body)
        {
            try
            {
                object result = body();
                return "ok:" + result;
            }
            catch (Exception e)
            {
                return e.GetType().FullName + ":" + e.Message;
            }
        }

        // Sets an undefined tag count times; each raises an engine exception.
        public static int RaiseUndefinedTags(GameObject target, int count)
        {
            int caught = 0;
            for (int i = 0; i < count; ++i)
            {
                try { target.tag = "NoSuchTag"; }
                catch (NuvraException) { ++caught; }
            }
            return caught;
        }

        public static string Resolve(Object target)
        {
            return Outcome(() => ResolveGameObjectName(target));
        }

        public static string RaiseLong(int length)
        {
            return Outcome(() => { RaiseLongNuvraException(length); return null; });
        }

        public static string NativeThrow()
        {
            return Outcome(() => ThrowNativeException());
        }

        public static string Structure(object wrapper)
        {
            return Outcome(() => { ReadStructure(wrapper); return null; });
        }

        public static string FirstRaiseWins()
        {
            return Outcome(() => { RaiseTwice(); return null; });
        }

        public static string AsyncOperationMembersOf(AsyncOperation operation)
        {
            return Outcome(() => operation.isDone);
        }
    }
}
