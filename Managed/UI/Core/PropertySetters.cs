// Compare, assign and report: the setters of the package's components react
// only when a value really changes, because code and data restore call them
// freely with the value already held.
namespace NuvraEngine.UI
{
    public static class PropertySetters
    {
        public static bool AssignColor(ref Color current, Color value)
        {
            if (current.r == value.r && current.g == value.g && current.b == value.b && current.a == value.a)
                return false;
            current = value;
            return true;
        }

        public static bool AssignValue<T>(ref T current, T value) where T : struct
        {
            if (current.Equals(value))
                return false;
            current = value;
            return true;
        }

        public static bool AssignReference<T>(ref T current, T value) where T : class
        {
            if ((current == null && value == null) || (current != null && current.Equals(value)))
                return false;
            current = value;
            return true;
        }
    }
}
