// Textures as scripts hold them: engine objects whose image lives on the
// native side. Scripts get them from the engine (a web request's texture) or
// make readable ones of their own and paint them pixel by pixel.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class Texture : Object
    {
        internal Texture()
        {
        }

        // The size in pixels. Only render textures can be resized.
        public virtual int width
        {
            get { return Internal_GetWidth(this); }
            set { throw new Exception("not implemented"); }
        }

        public virtual int height
        {
            get { return Internal_GetHeight(this); }
            set { throw new Exception("not implemented"); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetWidth(Texture mono);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetHeight(Texture mono);
    }

    public class Texture2D : Texture
    {
        internal Texture2D()
        {
        }

        // An ARGB32 texture with mipmaps, readable until applied otherwise.
        public Texture2D(int width, int height)
        {
            Internal_Create(this, width, height, 5, true, false, IntPtr.Zero);
        }

        // The engine's shared 4 x 4 white texture.
        public static extern Texture2D whiteTexture
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public void SetPixel(int x, int y, Color color)
        {
            INTERNAL_CALL_SetPixel(this, x, y, ref color);
        }

        public void SetPixels32(Color32[] colors)
        {
            SetPixels32(colors, 0);
        }

        // Every pixel of the mip level at once, row by row from the bottom.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetPixels32(Color32[] colors, int miplevel);

        public Color GetPixel(int x, int y)
        {
            Color value;
            INTERNAL_CALL_GetPixel(this, x, y, out value);
            return value;
        }

        // (u, v) in 0..1 across the texture, blended between the four
        // nearest texels.
        public Color GetPixelBilinear(float u, float v)
        {
            Color value;
            INTERNAL_CALL_GetPixelBilinear(this, u, v, out value);
            return value;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_GetPixelBilinear(Texture2D self, float u, float v, out Color value);

        public void Apply(bool updateMipmaps, bool makeNoLongerReadable)
        {
            ApplyImpl(updateMipmaps, makeNoLongerReadable);
        }

        public void Apply()
        {
            Apply(true, false);
        }

        // The rectangle of the screen (or the active render target), in
        // pixels from the bottom left, into the texture at (destX, destY);
        // clipped to both. Apply sends it to the device.
        public void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps)
        {
            INTERNAL_CALL_ReadPixels(this, ref source, destX, destY, recalculateMipMaps);
        }

        public void ReadPixels(Rect source, int destX, int destY)
        {
            ReadPixels(source, destX, destY, true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_ReadPixels(Texture2D self, ref Rect source, int destX, int destY,
            bool recalculateMipMaps);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_Create(Texture2D mono, int width, int height, int format, bool mipmap,
            bool linear, IntPtr nativeTex);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_SetPixel(Texture2D self, int x, int y, ref Color color);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_GetPixel(Texture2D self, int x, int y, out Color value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void ApplyImpl(bool updateMipmaps, bool makeNoLongerReadable);
    }
}
