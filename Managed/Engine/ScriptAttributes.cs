// Attributes that script classes carry for the script host, read through
// AttributeHelperEngine.
using System;

namespace NuvraEngine
{
    // Forbids a second component of the marked script class (or of a class
    // derived from it) on one game object.
    [AttributeUsage(AttributeTargets.Class, Inherited = false)]
    public sealed class DisallowMultipleInclusionAttribute : Attribute
    {
        public DisallowMultipleInclusionAttribute()
        {
        }
    }

    // Component types that must be present on the game object of a script
    // component of the marked class.
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = true)]
    public sealed class RequiredComponentsAttribute : Attribute
    {
        public Type requiredType0;
        public Type requiredType1;
        public Type requiredType2;

        public RequiredComponentsAttribute(Type requiredComponent)
        {
            requiredType0 = requiredComponent;
        }

        public RequiredComponentsAttribute(Type requiredComponent, Type requiredComponent2)
        {
            requiredType0 = requiredComponent;
            requiredType1 = requiredComponent2;
        }

        public RequiredComponentsAttribute(Type requiredComponent, Type requiredComponent2, Type requiredComponent3)
        {
            requiredType0 = requiredComponent;
            requiredType1 = requiredComponent2;
            requiredType2 = requiredComponent3;
        }
    }

    // Marks a script class as an editor script.
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class EditorScriptAttribute : Attribute
    {
        public EditorScriptAttribute()
        {
        }
    }
}

namespace NuvraEngine
{
    // Where the marked component appears in the editor's component menu.
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = false)]
    public sealed class ComponentMenuAttribute : Attribute
    {
        private string m_MenuPath;
        private int m_MenuOrder;

        public ComponentMenuAttribute(string menuPath)
        {
            m_MenuPath = menuPath;
            m_MenuOrder = 0;
        }

        public ComponentMenuAttribute(string menuPath, int order)
        {
            m_MenuPath = menuPath;
            m_MenuOrder = order;
        }

        public string menuPath { get { return m_MenuPath; } }
        public int menuOrder { get { return m_MenuOrder; } }
    }

    // Names an editor action of the marked method.
    [AttributeUsage(AttributeTargets.Method, AllowMultiple = true)]
    public sealed class MenuActionAttribute : Attribute
    {
        private string m_ActionName;

        public MenuActionAttribute(string actionName)
        {
            m_ActionName = actionName;
        }

        public string actionName { get { return m_ActionName; } }
    }

    // A bare marker; nothing in the player reads it.
    [AttributeUsage(AttributeTargets.All)]
    public sealed class MarkerAttribute : Attribute
    {
        public MarkerAttribute()
        {
        }
    }

    // Kinds of text rule that a TextRuleAttribute can name instead of a text.
    public enum TextRuleKind
    {
        None = 0,
    }

    // A rule for the text of the marked field: a text of its own, or the
    // name of a rule kind.
    [AttributeUsage(AttributeTargets.Field | AttributeTargets.Property)]
    public sealed class TextRuleAttribute : Attribute
    {
        private string rule;

        public TextRuleAttribute(TextRuleKind kind)
        {
            rule = kind.ToString();
        }

        public TextRuleAttribute(string rule)
        {
            this.rule = rule;
        }

        public override string ToString()
        {
            return rule;
        }
    }

    // An attribute that carries one value. Equal to another exactly when
    // the values are equal (two null values included).
    [AttributeUsage(AttributeTargets.All, AllowMultiple = true)]
    public sealed class ValueAttribute : Attribute
    {
        private readonly object m_Value;

        public ValueAttribute(object value)
        {
            m_Value = value;
        }

        public object value { get { return m_Value; } }

        public override bool Equals(object o)
        {
            if (o == null || o.GetType() != typeof(ValueAttribute))
                return false;
            ValueAttribute other = (ValueAttribute)o;
            if (m_Value == null)
                return other.m_Value == null;
            return m_Value.Equals(other.m_Value);
        }

        public override int GetHashCode()
        {
            return m_Value != null ? m_Value.GetHashCode() : System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(this);
        }
    }
}
