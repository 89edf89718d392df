// A set of assets loaded at run time from a download, from bytes in memory
// or from an uncompressed bundle file. Assets are found by their path in the
// bundle (case-insensitively) and by type; a bundle stays loaded, with its
// files, until it is unloaded.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public sealed class AssetBundle : Object
    {
        // Only the engine makes bundles.
        private AssetBundle()
        {
        }

        // Decodes and loads the bundle over the coming frames.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AssetBundleCreateRequest CreateFromMemory(byte[] binary);

        // Null, with the reason logged, when the bytes are not a usable bundle.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AssetBundle CreateFromMemoryImmediate(byte[] binary);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AssetBundle CreateFromFile(string path);

        public extern Object mainAsset
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool Contains(string name);

        public Object Load(string name)
        {
            return Load(name, typeof(Object));
        }

        // The first asset of that path whose type is type (or a component of
        // that type on a game object asset); null when there is none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object Load(string name, Type type);

        // Reads the asset's objects (for an empty name the main asset's) on
        // the loading thread; the request's asset is Load of the name and
        // type, cheap once the request is done.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AssetBundleRequest LoadAsync(string name, Type type);

        public Object[] LoadAll()
        {
            return LoadAll(typeof(Object));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object[] LoadAll(Type type);

        // Lets the bundle's files go; with unloadAllLoadedObjects every
        // object loaded from them is destroyed too.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Unload(bool unloadAllLoadedObjects);
    }

    // The operation of AssetBundle.CreateFromMemory.
    public sealed class AssetBundleCreateRequest : AsyncOperation
    {
        private AssetBundleCreateRequest()
        {
        }

        // Null until the request is done, and when the bundle could not be made.
        public extern AssetBundle assetBundle
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void DisableCompatibilityChecks();
    }

    // The operation of AssetBundle.LoadAsync. The engine makes it and fills
    // in the bundle, the name and the type.
    [StructLayout(LayoutKind.Sequential)]
    public sealed class AssetBundleRequest : AsyncOperation
    {
        internal AssetBundle m_AssetBundle;
        internal string m_Path;
        internal Type m_Type;

        private AssetBundleRequest()
        {
        }

        public Object asset
        {
            get { return m_AssetBundle.Load(m_Path, m_Type); }
        }
    }
}
