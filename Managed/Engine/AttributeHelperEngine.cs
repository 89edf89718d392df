// Reflection answers for the script host, called by name from native code:
// which components a script class requires, which class of its base-class
// chain forbids a second instance, and whether it is an editor script. The
// walk up the chain always stops below MonoBehaviour, and only each class's
// own attributes count (not inherited ones).
using System;
using System.Collections.Generic;

namespace NuvraEngine
{
    internal static class AttributeHelperEngine
    {
        // The most basic class of the chain (nearest MonoBehaviour) that
        // carries the attribute, or null.
        public static Type GetParentTypeDisallowingMultipleInclusion(Type type)
        {
            Stack<Type> chain = new Stack<Type>();
            while (type != null && type != typeof(MonoBehaviour))
            {
                chain.Push(type);
                type = type.BaseType;
            }
            while (chain.Count > 0)
            {
                Type candidate = chain.Pop();
                if (candidate.GetCustomAttributes(typeof(DisallowMultipleInclusionAttribute), false).Length != 0)
                    return candidate;
            }
            return null;
        }

        // The required component types of the class and its bases, nearest
        // first; a class directly below MonoBehaviour with a single attribute
        // met first gives that attribute's three slots, nulls included.
        public static Type[] GetRequiredComponents(Type klass)
        {
            List<Type> list = null;
            while (klass != null && klass != typeof(MonoBehaviour))
            {
                object[] attributes = klass.GetCustomAttributes(typeof(RequiredComponentsAttribute), false);
                foreach (RequiredComponentsAttribute attribute in attributes)
                {
                    if (list == null && attributes.Length == 1 && klass.BaseType == typeof(MonoBehaviour))
                        return new Type[] { attribute.requiredType0, attribute.requiredType1, attribute.requiredType2 };
                    if (list == null)
                        list = new List<Type>();
                    if (attribute.requiredType0 != null)
                        list.Add(attribute.requiredType0);
                    if (attribute.requiredType1 != null)
                        list.Add(attribute.requiredType1);
                    if (attribute.requiredType2 != null)
                        list.Add(attribute.requiredType2);
                }
                klass = klass.BaseType;
            }
            return list == null ? null : list.ToArray();
        }

        public static bool CheckIsEditorScript(Type klass)
        {
            while (klass != null && klass != typeof(MonoBehaviour))
            {
                if (klass.GetCustomAttributes(typeof(EditorScriptAttribute), false).Length != 0)
                    return true;
                klass = klass.BaseType;
            }
            return false;
        }
    }
}
