// Textures whose tiles are given memory one at a time on the device.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class SparseTexture : Texture
    {
        internal SparseTexture()
        {
        }

        public SparseTexture(int width, int height, TextureFormat format, int mipCount)
        {
            Internal_Create(this, width, height, format, mipCount, false);
        }

        public SparseTexture(int width, int height, TextureFormat format, int mipCount, bool linear)
        {
            Internal_Create(this, width, height, format, mipCount, linear);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_Create(SparseTexture mono, int width, int height, TextureFormat format,
            int mipCount, bool linear);

        public extern int tileWidth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern int tileHeight
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern bool isCreated
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        // A null array releases the tile's memory.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void UpdateTile(int tileX, int tileY, int miplevel, Color32[] data);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void UpdateTileRaw(int tileX, int tileY, int miplevel, byte[] data);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void UnloadTile(int tileX, int tileY, int miplevel);
    }
}
