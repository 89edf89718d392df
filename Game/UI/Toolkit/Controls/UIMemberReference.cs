// Names one public field or property of a component and reads or writes its
// value, converting between text, whole numbers and floats on the way. The
// look-up stops at the script base class: members the engine's own classes
// declare (enabled, name, hideFlags and the like) are never reached by a
// name from data.
using System;
using System.Globalization;
using System.Reflection;
using NuvraEngine;

[Serializable]
public class UIMemberReference
{
    private const string MissingMemberSuffix = ".<none>";
    private const string NullText = "(null)";
    private static readonly int sharedHash = "UIMemberReference".GetHashCode();

    [SerializeField] private Component mOwner;
    [SerializeField] private string mMemberName;
    [NonSerialized] private FieldInfo fieldLookup;
    [NonSerialized] private PropertyInfo propertyLookup;

    public UIMemberReference() { }

    public UIMemberReference(Component owner, string memberName)
    {
        mOwner = owner;
        mMemberName = memberName;
    }

    public Component owner
    {
        get { return mOwner; }
        set
        {
            mOwner = value;
            ForgetLookup();
        }
    }

    public string memberName
    {
        get { return mMemberName; }
        set
        {
            mMemberName = value;
            ForgetLookup();
        }
    }

    public bool isResolvable { get { return mOwner != null && !string.IsNullOrEmpty(mMemberName); } }

    public bool isOwnerEnabled
    {
        get
        {
            if (mOwner == null) return false;
            MonoBehaviour mb = mOwner as MonoBehaviour;
            return mb == null || mb.enabled;
        }
    }

    private bool isCached { get { return fieldLookup != null || propertyLookup != null; } }

    public Type GetMemberType()
    {
        if (!isCached && isResolvable) Lookup();
        if (propertyLookup != null) return propertyLookup.PropertyType;
        if (fieldLookup != null) return fieldLookup.FieldType;
        return typeof(void);
    }

    public override bool Equals(object other)
    {
        if (other == null) return !isResolvable;
        UIMemberReference r = other as UIMemberReference;
        if (r == null) return false;
        return mOwner == r.mOwner && string.Equals(mMemberName, r.mMemberName, StringComparison.Ordinal);
    }

    public override int GetHashCode() { return sharedHash; }

    public void Assign(Component owner, string memberName)
    {
        mOwner = owner;
        mMemberName = memberName;
    }

    public void Clear()
    {
        mOwner = null;
        mMemberName = null;
    }

    public void ForgetLookup()
    {
        fieldLookup = null;
        propertyLookup = null;
    }

    public override string ToString() { return Describe(mOwner, mMemberName); }

    public static string Describe(Component owner, string memberName)
    {
        if (owner == null) return null;
        string type = owner.GetType().ToString();
        int dot = type.LastIndexOf('.');
        if (dot > 0) type = type.Substring(dot + 1);
        return string.IsNullOrEmpty(memberName) ? type + MissingMemberSuffix : type + "." + memberName;
    }

    // Members declared by the script base class or the engine classes above
    // it are out of reach.
    private static bool IsEngineBase(Type declaring)
    {
        return declaring == typeof(MonoBehaviour) || typeof(MonoBehaviour).IsSubclassOf(declaring);
    }

    public bool Lookup()
    {
        fieldLookup = null;
        propertyLookup = null;
        if (mOwner == null || string.IsNullOrEmpty(mMemberName)) return false;
        const BindingFlags flags = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static;
        Type type = mOwner.GetType();
        FieldInfo f = type.GetField(mMemberName, flags);
        if (f != null && !IsEngineBase(f.DeclaringType)) fieldLookup = f;
        PropertyInfo p = null;
        try { p = type.GetProperty(mMemberName, flags); }
        catch (AmbiguousMatchException) { p = null; }
        if (p != null && !IsEngineBase(p.DeclaringType)) propertyLookup = p;
        return isCached;
    }

    public object GetValue()
    {
        if (!isCached && isResolvable) Lookup();
        if (propertyLookup != null)
            return propertyLookup.CanRead && propertyLookup.GetIndexParameters().Length == 0 ? propertyLookup.GetValue(mOwner, null) : null;
        if (fieldLookup != null) return fieldLookup.GetValue(mOwner);
        return null;
    }

    public bool SetValue(object value)
    {
        if (!isCached && isResolvable) Lookup();
        if (!isCached) return false;
        if (value == null)
        {
            try
            {
                if (propertyLookup != null) propertyLookup.SetValue(mOwner, null, null);
                else fieldLookup.SetValue(mOwner, null);
            }
            catch (Exception)
            {
                return false;
            }
        }
        if (!ConvertValue(ref value))
        {
            if (Application.isPlaying)
                Debug.LogError("Unable to convert " + (value != null ? value.GetType().ToString() : "") + " to " + GetMemberType());
            return false;
        }
        if (fieldLookup != null)
        {
            fieldLookup.SetValue(mOwner, value);
            return true;
        }
        if (propertyLookup.CanWrite)
        {
            propertyLookup.SetValue(mOwner, value, null);
            return true;
        }
        return false;
    }

    public bool ConvertValue(ref object value)
    {
        if (mOwner == null) return false;
        Type to = GetMemberType();
        Type from;
        if (value == null)
        {
            if (!to.IsClass || to.IsInterface || to.IsValueType) return false;
            from = to;
        }
        else from = value.GetType();
        return ConvertValue(ref value, from, to);
    }

    // Numbers are written and read as text in the invariant culture, the
    // same way on every machine, so a value a binding writes as text reads
    // back as the same number under any locale.
    public static bool ConvertValue(ref object value, Type from, Type to)
    {
        if (to.IsAssignableFrom(from)) return true;
        if (to == typeof(string))
        {
            IFormattable formattable = value as IFormattable;
            value = formattable != null ? formattable.ToString(null, CultureInfo.InvariantCulture)
                  : value != null ? value.ToString() : NullText;
            return true;
        }
        if (value == null) return false;
        if (to == typeof(int))
        {
            if (from == typeof(string))
            {
                int i;
                if (!int.TryParse((string)value, NumberStyles.Integer, CultureInfo.InvariantCulture, out i)) return false;
                value = i;
                return true;
            }
            if (from == typeof(float))
            {
                value = (int)Math.Round((float)value, MidpointRounding.ToEven);
                return true;
            }
            return false;
        }
        if (to == typeof(float) && from == typeof(string))
        {
            float f;
            if (!float.TryParse((string)value, NumberStyles.Float, CultureInfo.InvariantCulture, out f)) return false;
            value = f;
            return true;
        }
        return false;
    }

    public static bool CanConvert(Type from, Type to)
    {
        object value = null;
        return ConvertValue(ref value, from, to);
    }

    public static bool CanConvert(object value, Type to)
    {
        object copy = value;
        return ConvertValue(ref copy, value != null ? value.GetType() : to, to);
    }
}
