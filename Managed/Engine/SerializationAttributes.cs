// Attributes and the callback interface through which scripts steer the
// serialization of their fields; the script host finds them by name.
using System;

namespace NuvraEngine
{
    // A private field that is serialized all the same.
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class SerializeField : Attribute
    {
    }

    // A serialized field that the inspector does not show.
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class HideInInspector : Attribute
    {
    }

    // Every private field of the marked class is serialized.
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class SerializePrivateVariables : Attribute
    {
    }

    // Called before an object's script fields are written and after they
    // have been read.
    public interface ISerializationCallbackReceiver
    {
        void OnBeforeSerialize();
        void OnAfterDeserialize();
    }
}

namespace NuvraEngine.Serialization
{
    // The name under which the marked field was serialized before.
    [AttributeUsage(AttributeTargets.Field, AllowMultiple = true, Inherited = false)]
    public class FormerlySerializedAsAttribute : Attribute
    {
        private string formerName;

        public FormerlySerializedAsAttribute(string oldName)
        {
            formerName = oldName;
        }

        public string oldName
        {
            get { return formerName; }
        }
    }
}
