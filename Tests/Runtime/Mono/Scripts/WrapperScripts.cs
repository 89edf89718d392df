// Scripts the wrapper and exception-reporting tests call from native code.
using System;
using System.Runtime.CompilerServices;
using NuvraEngine;

namespace WrapperTests
{
    public static class Probe
    {
        // The engine's equality as scripts see it.
        public static bool IsNull(NuvraEngine.Object o)
        {
            return o == null;
        }

        public static bool AreEqual(NuvraEngine.Object a, NuvraEngine.Object b)
        {
            return a == b;
        }

        public static bool AsBool(NuvraEngine.Object o)
        {
            return o;
        }
    }

    public static class Thrower
    {
        public static void Throw()
        {
            Inner();
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        private static void Inner()
        {
            throw new InvalidOperationException("broken state"); // throw-line
        }

        public static void ThrowWrapped()
        {
            try
            {
                Inner();
            }
            catch (Exception inner)
            {
                throw new ArgumentException("outer failure", inner);
            }
        }

        public static void ThrowBlank()
        {
            throw new InvalidOperationException("   ");
        }

        // An exception that was never thrown has no stack trace.
        public static Exception Unthrown()
        {
            return new InvalidOperationException("never thrown");
        }
    }

    // Named like a native class: a script object of this class counts as one.
    public class Light : ScriptableObject
    {
    }

    public class PlainScriptable : ScriptableObject
    {
    }

    public class NotAnEngineObject
    {
    }
}

namespace WrapperTests.Behaviours
{
    // Named like a native class, but a script component stays a script component.
    public class Light : MonoBehaviour
    {
    }
}

namespace WrapperTests.Attributes
{
    [RequiredComponents(typeof(Component))]
    public class RequiresOne : MonoBehaviour
    {
    }

    [RequiredComponents(typeof(Component))]
    public class RequiringBase : MonoBehaviour
    {
    }

    [RequiredComponents(typeof(Behaviour))]
    public class RequiringDerived : RequiringBase
    {
    }

    public class RequiresNothing : MonoBehaviour
    {
    }

    [DisallowMultipleInclusion]
    public class SingleBase : MonoBehaviour
    {
    }

    [DisallowMultipleInclusion]
    public class SingleDerived : SingleBase
    {
    }

    [EditorScript]
    public class EditorBase : MonoBehaviour
    {
    }

    public class EditorDerived : EditorBase
    {
    }

    // Overloads told apart by whether an argument is passed at all.
    public class Target
    {
        private string Echo()
        {
            return "none";
        }

        private string Echo(object value)
        {
            return "one:" + value;
        }

        private static string StaticEcho(object value)
        {
            return "static:" + value;
        }
    }
}
