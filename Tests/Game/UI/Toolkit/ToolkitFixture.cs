// Plain-runtime helpers for the toolkit's tests: objects made with new are
// not bound to the engine, so anything that reaches an internal call stays
// out of these tests; these helpers put state where the engine would.
using System.Reflection;

public static class ToolkitFixture
{
    // An unbound clock as the toolkit's clock: reads see time 0 and no
    // clock object is made.
    public static void UseDetachedClock()
    {
        typeof(UIUnscaledClock).GetField("instance", BindingFlags.NonPublic | BindingFlags.Static)
            .SetValue(null, new UIUnscaledClock());
    }

    // Element by element within the tolerance.
    public static void AreNear(float[] expected, float[] actual, float tolerance)
    {
        NUnit.Framework.Assert.AreEqual(expected.Length, actual.Length);
        for (int i = 0; i < expected.Length; ++i)
            NUnit.Framework.Assert.AreEqual(expected[i], actual[i], tolerance, "element " + i);
    }

    // Stores a value the way loaded data would, past the setter.
    public static void SetStored(object target, string field, object value)
    {
        FieldInfo f = null;
        for (System.Type t = target.GetType(); f == null && t != null; t = t.BaseType)
            f = t.GetField(field, BindingFlags.NonPublic | BindingFlags.Public | BindingFlags.Instance);
        f.SetValue(target, value);
    }
}
