// Attributes scripts may put on their fields, and small lookups of classes
// and methods by name.
using System;
using System.Reflection;

namespace NuvraEngine
{
    public class FieldAttributeBase : Attribute
    {
        private int m_Order;

        public int order
        {
            get { return m_Order; }
            set { m_Order = value; }
        }
    }

    public sealed class ReferencePairFieldAttribute : FieldAttributeBase
    {
        public readonly object first;
        public readonly object second;

        public ReferencePairFieldAttribute(object first, object second)
        {
            this.first = first;
            this.second = second;
        }
    }

    public sealed class ReferenceFieldAttribute : FieldAttributeBase
    {
        public readonly object value;

        public ReferenceFieldAttribute(object value)
        {
            this.value = value;
        }
    }

    public sealed class FloatFieldAttribute : FieldAttributeBase
    {
        public readonly float value;

        public FloatFieldAttribute(float value)
        {
            this.value = value;
        }
    }

    public sealed class SecondReferenceFieldAttribute : FieldAttributeBase
    {
        public readonly object value;

        public SecondReferenceFieldAttribute(object value)
        {
            this.value = value;
        }
    }

    public sealed class FloatPairFieldAttribute : FieldAttributeBase
    {
        public readonly float first;
        public readonly float second;

        public FloatPairFieldAttribute(float first, float second)
        {
            this.first = first;
            this.second = second;
        }
    }

    public sealed class CountFieldAttribute : FieldAttributeBase
    {
        public readonly int value;

        public CountFieldAttribute()
        {
            value = 3;
        }

        public CountFieldAttribute(int value)
        {
            this.value = value;
        }
    }

    public sealed class CountPairFieldAttribute : FieldAttributeBase
    {
        public readonly int first;
        public readonly int second;

        public CountPairFieldAttribute()
        {
            first = 3;
            second = 3;
        }

        public CountPairFieldAttribute(int first, int second)
        {
            this.first = first;
            this.second = second;
        }
    }

    public sealed class EmptyHelperClass
    {
    }

    public static class ReflectionHelpers
    {
        private const string kHelperClass = "NuvraEngine.GUILayoutUtility";
        private const string kHelperAssembly = "NuvraEngine";
        private const string kBytesFormat = "{0:X2}{1:X2}{2:X2}{3:X2}-{4:X2}{5:X2}-{6:X2}{7:X2}";

        // Null when the assembly or the class is missing.
        public static Type FindType(string typeName, string assemblyName)
        {
            try
            {
                return Assembly.Load(assemblyName).GetType(typeName, true);
            }
            catch (Exception)
            {
                return null;
            }
        }

        public static MethodInfo FindMethod(string methodName)
        {
            if (methodName == null)
                throw new ArgumentNullException("methodName");
            Type type = FindType(kHelperClass, kHelperAssembly);
            if (type == null)
                throw new InvalidOperationException("The helper class could not be found.");
            MethodInfo method = type.GetMethod(methodName,
                BindingFlags.Public | BindingFlags.Static | BindingFlags.Instance);
            if (method == null)
                throw new InvalidOperationException("No public method named " + methodName);
            return method;
        }

        // The first eight bytes as text; empty for fewer.
        public static string FormatBytes(byte[] bytes)
        {
            if (bytes == null || bytes.Length < 8)
                return "";
            return string.Format(System.Globalization.CultureInfo.InvariantCulture, kBytesFormat, bytes[0], bytes[1],
                bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
        }

        public static bool Check1(object value) { return false; }
        public static bool Check2(object value) { return false; }
        public static bool Check3(object value) { return false; }
        public static bool Check4(object value) { return true; }
        public static bool Check5(object value) { return true; }
    }
}
