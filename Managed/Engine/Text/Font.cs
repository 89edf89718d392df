// A font asset: the glyph table and texture text is drawn from. Dynamic fonts
// rasterise their glyphs on demand into the font texture; when that texture
// is rebuilt every glyph must be requested again, which the rebuild callback
// tells its listeners.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public enum FontStyle
    {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        BoldAndItalic = 3,
    }

    public enum TextAlignment
    {
        Left = 0,
        Center = 1,
        Right = 2,
    }

    // One glyph of a font. Native code reads and writes it in place: the field
    // order and widths are fixed.
    [StructLayout(LayoutKind.Sequential)]
    public struct CharacterInfo
    {
        // The character code.
        public int index;
        // Where the glyph lies in the font texture.
        public Rect uv;
        // The glyph quad relative to the pen, in pixels.
        public Rect vert;
        // The advance.
        public float width;
        // The size the glyph was requested at (0: the font's own).
        public int size;
        public FontStyle style;
        // The glyph is stored turned in the texture.
        public bool flipped;
    }

    public sealed class Font : Object
    {
        public delegate void FontTextureRebuildCallback();

        private FontTextureRebuildCallback m_TextureRebuildCallback;

        public Font()
        {
            Internal_CreateFont(this, null);
        }

        public Font(string name)
        {
            Internal_CreateFont(this, name);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_CreateFont(Font self, string name);

        // Told once after each rebuild of the font texture. A property over
        // one multicast delegate: += and -= combine and remove (a result of
        // another delegate type raises InvalidCastException and leaves the
        // field as it was), = replaces the whole list.
        public FontTextureRebuildCallback textureRebuildCallback
        {
            get { return m_TextureRebuildCallback; }
            set { m_TextureRebuildCallback = value; }
        }

        // Called by the engine after it rebuilt the font's texture, inside the
        // glyph request that caused the rebuild.
        private static void InvokeFontTextureRebuildCallback_Internal(Font font)
        {
            FontTextureRebuildCallback callback = font.m_TextureRebuildCallback;
            if (callback != null)
                callback();
        }

        // The material the font's text is drawn with.
        public extern Material material
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool HasCharacter(char c);

        // The system fonts a dynamic font draws with, in order of preference.
        public extern string[] fontNames
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // The glyph table, copied out and in whole.
        public extern CharacterInfo[] characterInfo
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // Puts every character of the text into the font texture at that size
        // and style; this is what can rebuild the texture.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RequestCharactersInTexture(string characters, int size, FontStyle style);

        public void RequestCharactersInTexture(string characters, int size)
        {
            RequestCharactersInTexture(characters, size, FontStyle.Normal);
        }

        public void RequestCharactersInTexture(string characters)
        {
            RequestCharactersInTexture(characters, 0, FontStyle.Normal);
        }

        // False when the glyph is not in the texture at that size and style.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool GetCharacterInfo(char ch, out CharacterInfo info, int size, FontStyle style);

        public bool GetCharacterInfo(char ch, out CharacterInfo info, int size)
        {
            return GetCharacterInfo(ch, out info, size, FontStyle.Normal);
        }

        public bool GetCharacterInfo(char ch, out CharacterInfo info)
        {
            return GetCharacterInfo(ch, out info, 0, FontStyle.Normal);
        }

        public extern bool dynamic { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern int fontSize { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static int MaxVerticesForString(string str)
        {
            return str.Length * 4 + 4;
        }
    }
}
