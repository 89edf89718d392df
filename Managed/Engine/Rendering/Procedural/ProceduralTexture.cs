// One generated output of a procedural material.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class ProceduralTexture : Texture
    {
        internal ProceduralTexture() { }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern ProceduralOutputType GetProceduralOutputType();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern ProceduralMaterial GetProceduralMaterial();

        public extern bool hasAlpha { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool HasBeenGenerated();

        public extern TextureFormat format { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // A block of the retained output pixels; a size of 0 or less counts
        // as 1. Outputs scripts may not read leave the array zeroed.
        public Color32[] GetPixels32(int x, int y, int blockWidth, int blockHeight)
        {
            if (blockWidth < 1) blockWidth = 1;
            if (blockHeight < 1) blockHeight = 1;
            Color32[] pixels = new Color32[blockWidth * blockHeight];
            Internal_GetPixels32(x, y, blockWidth, blockHeight, pixels);
            return pixels;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_GetPixels32(int x, int y, int blockWidth, int blockHeight, Color32[] pixels);
    }
}
