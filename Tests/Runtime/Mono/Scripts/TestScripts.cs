// Scripts the script-hosting tests call from native code: static and
// instance methods of several shapes, an exception thrower, a class
// hierarchy for argument checks and overloads for method look-ups.
using System;
using System.Runtime.CompilerServices;

namespace NuvraTests
{
    public partial class Calls
    {
        public static int s_Counter;

        public static void Increment() { s_Counter++; }
        public static int Add(int a, int b) { return a + b; }
        public static int First(int a) { return a; }
        public static float Half(float value) { return value * 0.5f; }
        public static bool Not(bool value) { return !value; }
        public static bool IsPositive(int value) { return value > 0; }
        public static string Concat(string a, string b) { return a + b; }
        public static int Length(int[] values) { return values == null ? -1 : values.Length; }
        public static int TakesBase(Base value) { return value == null ? 0 : value.Value(); }
        public static bool ThrowsInstead() { throw new InvalidOperationException("thrown on purpose"); }
        public static int ThreadValue() { return 42; }

        public int InstanceValue() { return 7; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int NativeTwice(int value);

        public static int CallNativeTwice(int value) { return NativeTwice(value); }
    }

    public class Base
    {
        public virtual int Value() { return 1; }
        public int OnlyInBase() { return 5; }
    }

    public class Derived : Base
    {
        public override int Value() { return 2; }
    }

    public class Unrelated
    {
    }

    public class Overloads
    {
        public static int Pick(int a) { return a; }
        public static int Pick() { return 2; }
        public int Instance() { return 3; }
        public static int Static() { return 4; }
        public static int OnlyWithParameters(int a) { return a; }
    }

    public interface IThing
    {
    }

    public abstract class AbstractThing
    {
    }

    public class Holder<T>
    {
        public T value;
    }
}

// A class without namespace, for full-name look-ups.
public class GlobalScript
{
    public static int Answer() { return 11; }
}

namespace NuvraTests
{
    public partial class Calls
    {
        public class Nested
        {
        }
    }
}

// Shadows a core-library class of the same name: look-ups prefer the core library.
namespace System
{
    public class Random
    {
    }
}

namespace NuvraTests
{
    public partial class Calls
    {
        // 1 when float sums are evaluated in double precision, 0 in single.
        public static double FloatSumGain(float a, float b) { return (double)(a + b) - (double)a; }
    }
}

namespace NuvraTests
{
    // Its method's signature names a type from an assembly the bundle lacks.
    public class UsesMissing
    {
        public static void Take(NuvraTestsMissing.MissingType value) { }
    }
}
