// Sprites as scripts make and read them: a rectangle of a texture with a
// pivot, a scale in pixels per unit, a nine-slice border and the packing
// the sprite's texture rectangle was placed with.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    // Code 1 fits the mesh to the sprite's opaque pixels; any other code
    // gives the rectangle's quad.
    public enum SpriteMeshType
    {
        FullRect = 0,
        Tight = 1
    }

    public enum SpritePackingMode
    {
        Tight = 0,
        Rectangle = 1
    }

    public enum SpritePackingRotation
    {
        None = 0,
        FlipHorizontal = 1,
        FlipVertical = 2,
        Rotate180 = 3,
        Any = 15
    }

    public sealed class Sprite : Object
    {
        public Sprite()
        {
        }

        public static Sprite Create(Texture2D texture, Rect rect, Vector2 pivot)
        {
            return Create(texture, rect, pivot, 100f, 0u, SpriteMeshType.Tight, Vector4.zero);
        }

        public static Sprite Create(Texture2D texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
        {
            return Create(texture, rect, pivot, pixelsPerUnit, 0u, SpriteMeshType.Tight, Vector4.zero);
        }

        public static Sprite Create(Texture2D texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint extrude)
        {
            return Create(texture, rect, pivot, pixelsPerUnit, extrude, SpriteMeshType.Tight, Vector4.zero);
        }

        public static Sprite Create(Texture2D texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint extrude,
            SpriteMeshType meshType)
        {
            return Create(texture, rect, pivot, pixelsPerUnit, extrude, meshType, Vector4.zero);
        }

        // Null for a null texture.
        public static Sprite Create(Texture2D texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint extrude,
            SpriteMeshType meshType, Vector4 border)
        {
            return INTERNAL_CALL_Create(texture, ref rect, ref pivot, pixelsPerUnit, extrude, meshType, ref border);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Sprite INTERNAL_CALL_Create(Texture2D texture, ref Rect rect, ref Vector2 pivot,
            float pixelsPerUnit, uint extrude, SpriteMeshType meshType, ref Vector4 border);

        // Local box: centred on the pivot's opposite, 0.1 deep either side.
        public extern Bounds bounds
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // In texture pixels.
        public extern Rect rect
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float pixelsPerUnit
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern Texture2D texture
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Where the sprite's pixels lie in its texture; a tightly packed
        // sprite has none.
        public extern Rect textureRect
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public Vector2 textureRectOffset
        {
            get
            {
                Vector2 value;
                Internal_GetTextureRectOffset(this, out value);
                return value;
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_GetTextureRectOffset(Sprite sprite, out Vector2 output);

        public extern bool packed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern SpritePackingMode packingMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern SpritePackingRotation packingRotation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Left, bottom, right, top in pixels.
        public extern Vector4 border
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
