// Access to the engine's loaded assets from scripts.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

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

        // The first asset listed under the path (a path below the build's
        // resource folders, without extension; case does not matter) that is
        // of the type, loaded with what it needs; null when there is none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object Load(string path, Type systemTypeInstance);

        public static Object Load(string path)
        {
            return Load(path, typeof(Object));
        }

        public static T Load<T>(string path) where T : Object
        {
            return (T)Load(path, typeof(T));
        }

        // Every asset of the type at the path or in the folder below it (an
        // empty path: every resource; "ui" takes "ui" and "ui/button", "ui/"
        // only what lies below the folder).
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] LoadAll(string path, Type systemTypeInstance);

        public static Object[] LoadAll(string path)
        {
            return LoadAll(path, typeof(Object));
        }

        public static T[] LoadAll<T>(string path) where T : Object
        {
            return CastObjects<T>(LoadAll(path, typeof(T)));
        }

        // The assets under the path and what they need, read on the loading
        // thread; the request's asset is the first of the type once done.
        public static ResourceRequest LoadAsync(string path, Type type)
        {
            ResourceRequest request = LoadAsyncInternal(path, type);
            if (request != null)
            {
                request.m_Path = path;
                request.m_Type = type;
            }
            return request;
        }

        public static ResourceRequest LoadAsync(string path)
        {
            return LoadAsync(path, typeof(Object));
        }

        public static ResourceRequest LoadAsync<T>(string path) where T : Object
        {
            return LoadAsync(path, typeof(T));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern ResourceRequest LoadAsyncInternal(string path, Type type);

        // An asset the engine itself ships (its built-in resources), by its
        // exact type and name; an empty path raises ArgumentException.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object GetBuiltinResource(Type type, string path);

        public static T GetBuiltinResource<T>(string path) where T : Object
        {
            return (T)GetBuiltinResource(typeof(T), path);
        }

        // Unloads the assets that neither the scene nor scripts refer to any
        // more; done on a later frame.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AsyncOperation UnloadUnusedAssets();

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

    // A resource load on the loading thread.
    [StructLayout(LayoutKind.Sequential)]
    public sealed class ResourceRequest : AsyncOperation
    {
        internal string m_Path;
        internal Type m_Type;

        internal ResourceRequest()
        {
        }

        public Object asset
        {
            get { return Resources.Load(m_Path, m_Type); }
        }
    }
}
