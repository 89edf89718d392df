// Access to the engine's loaded assets from scripts.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Resources
    {
        // Every loaded object of the type, hidden objects and assets included,
        // in ascending instance id.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfTypeAll(Type type);

        public static T[] FindObjectsOfTypeAll<T>() where T : Object
        {
            return CastObjects<T>(FindObjectsOfTypeAll(typeof(T)));
        }

        // Assets by their project path exist only in the editing tools: always null.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object LoadAssetAtPath(string assetPath, Type type);

        public static T LoadAssetAtPath<T>(string assetPath) where T : Object
        {
            return (T)LoadAssetAtPath(assetPath, typeof(T));
        }

        // Frees the asset from memory; a later reference loads it again from
        // its file.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnloadAsset(Object assetToUnload);

        // A T array of the objects; an object of another type raises InvalidCastException.
        internal static T[] CastObjects<T>(Object[] objects) where T : Object
        {
            if (objects == null)
                return null;
            T[] result = new T[objects.Length];
            for (int i = 0; i < objects.Length; ++i)
                result[i] = (T)objects[i];
            return result;
        }
    }
}
