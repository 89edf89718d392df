// Volume textures: a stack of equal slices, filled from scripts.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Texture3D : Texture
    {
        internal Texture3D()
        {
        }

        public Texture3D(int width, int height, int depth, TextureFormat format, bool mipmap)
        {
            Internal_Create(this, width, height, depth, format, mipmap);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_Create(Texture3D mono, int width, int height, int depth,
            TextureFormat format, bool mipmap);

        public extern int depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern TextureFormat format
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public Color[] GetPixels()
        {
            return GetPixels(0);
        }

        // Slice after slice, each row by row from the bottom.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Color[] GetPixels(int miplevel);

        public void SetPixels(Color[] colors)
        {
            SetPixels(colors, 0);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetPixels(Color[] colors, int miplevel);

        public void Apply()
        {
            Apply(true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Apply(bool updateMipmaps);
    }
}
