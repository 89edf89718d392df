// Base class of script objects that live as assets or on their own, without
// a game object. The engine makes their native part (a script object of the
// MonoBehaviour class) and binds it when the instance is created.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class ScriptableObject : Object
    {
        // An instance the engine made is already bound when this runs; one
        // made with `new` gets its native part here (with a warning). Outside
        // the engine (plain managed tests) nothing is bound.
        public ScriptableObject()
        {
            if (hostedByEngine)
                CreateNativePart(this);
        }

        // Kept out of line so the internal call is bound only when needed.
        [MethodImpl(MethodImplOptions.NoInlining)]
        private static void CreateNativePart(ScriptableObject self)
        {
            Internal_CreateScriptableObject(self);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_CreateScriptableObject(ScriptableObject self);

        // Marks the object changed for the editing tools; nothing in the
        // player. A destroyed object raises NullReferenceException.
        public void SetDirty()
        {
            INTERNAL_CALL_SetDirty(this);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_SetDirty(ScriptableObject self);

        // A new instance of the script of that class name; null (with an
        // error) when there is none or it is not a scriptable object.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern ScriptableObject CreateInstance(string className);

        public static ScriptableObject CreateInstance(Type type)
        {
            return CreateInstanceFromType(type);
        }

        public static T CreateInstance<T>() where T : ScriptableObject
        {
            return (T)CreateInstanceFromType(typeof(T));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern ScriptableObject CreateInstanceFromType(Type type);
    }
}
