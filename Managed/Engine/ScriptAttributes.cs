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
