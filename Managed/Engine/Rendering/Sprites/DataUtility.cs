// What UI code needs from a sprite to lay it out: its texture coordinates
// with and without the border, the transparent padding its texture
// rectangle leaves, and the smallest size its border allows.
using System.Runtime.CompilerServices;

namespace NuvraEngine.Sprites
{
    public sealed class DataUtility
    {
        public DataUtility()
        {
        }

        // (min u, min v, max u, max v) inside the border; (0, 0, 1, 1)
        // without a texture.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Vector4 GetInnerUV(Sprite sprite);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Vector4 GetOuterUV(Sprite sprite);

        // Left, bottom, right, top in pixels.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Vector4 GetPadding(Sprite sprite);

        public static Vector2 GetMinSize(Sprite sprite)
        {
            Vector2 value;
            Internal_GetMinSize(sprite, out value);
            return value;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_GetMinSize(Sprite sprite, out Vector2 output);
    }
}
