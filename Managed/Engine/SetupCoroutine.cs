// Late-bound calls of a script method by name with one optional argument,
// called by name from native code (messages, coroutines started by name).
// Failures reach the caller as the runtime raises them.
using System.Reflection;

namespace NuvraEngine
{
    internal class SetupCoroutine
    {
        private const BindingFlags InstanceFlags =
            BindingFlags.InvokeMethod | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance;
        private const BindingFlags StaticFlags =
            BindingFlags.InvokeMethod | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static;

        public static object InvokeMember(object behaviour, string name, object variable)
        {
            object[] arguments = null;
            if (variable != null)
                arguments = new object[] { variable };
            return behaviour.GetType().InvokeMember(name, InstanceFlags, null, behaviour, arguments, null, null, null);
        }

        public static object InvokeStatic(System.Type klass, string name, object variable)
        {
            object[] arguments = null;
            if (variable != null)
                arguments = new object[] { variable };
            return klass.InvokeMember(name, StaticFlags, null, null, arguments, null, null, null);
        }
    }
}
