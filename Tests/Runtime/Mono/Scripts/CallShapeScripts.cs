// Instance methods without parameters in every shape a native call meets:
// those a thunk serves (void, bool and reference results on plain classes)
// and those left to the runtime's generic invoke (value results, parameters,
// value types, methods of generic classes, generic methods).
using System;

namespace NuvraTests
{
    public class CallShapes
    {
        public static int s_Calls;

        public void Nothing() { s_Calls++; }
        public bool Yes() { s_Calls++; return true; }
        public bool No() { s_Calls++; return false; }
        public string Text() { s_Calls++; return "text"; }
        public int Number() { s_Calls++; return 42; }
        public double Real() { s_Calls++; return 2.5; }
        public int Twice(int value) { s_Calls++; return value * 2; }
        public static void Static() { s_Calls++; }
        public void Generic<T>() { s_Calls++; }
        public void Throws() { s_Calls++; throw new InvalidOperationException("shape failed on purpose"); }
        public bool ThrowsBool() { s_Calls++; throw new InvalidOperationException("bool shape failed on purpose"); }
    }

    public class GenericShapes<T>
    {
        public T value;
        public void Nothing() { CallShapes.s_Calls++; }
        public bool Yes() { CallShapes.s_Calls++; return true; }
    }

    public class ClosedShapes : GenericShapes<int>
    {
    }

    public struct ValueShapes
    {
        public int value;
        public void Nothing() { CallShapes.s_Calls++; }
        public bool Yes() { CallShapes.s_Calls++; return value == 0; }
    }
}
