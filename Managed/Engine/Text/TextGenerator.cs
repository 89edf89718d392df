// Text laid out for scripts: a generator lays a string out with a font and
// settings into vertices, per-character and per-line records, and lays it
// out again only when the string or the settings change.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    // Where a character's pen position lies and how far it advances.
    [StructLayout(LayoutKind.Sequential)]
    public struct UICharInfo
    {
        public Vector2 cursorPos;
        public float charWidth;
    }

    // The first character of a line and the line's height.
    [StructLayout(LayoutKind.Sequential)]
    public struct UILineInfo
    {
        public int startCharIdx;
        public int height;
    }

    public struct TextGenerationSettings
    {
        public Font font;
        public Color color;
        public int fontSize;
        public float lineSpacing;
        public bool richText;
        public FontStyle fontStyle;
        public TextAnchor anchor;
        public bool bestFit;
        public int bestFitMinSize;
        public int bestFitMaxSize;
        public bool computeExtents;
        public int verticalOverflowMode;
        public int horizontalOverflowMode;
        public Vector2 extents;
        public Vector2 pivot;
        public bool generateOutsideExtents;

        static int Byte(float value)
        {
            return (int)(Mathf.Clamp01(value) * 255.0f);
        }

        static bool SameColor(Color a, Color b)
        {
            return Byte(a.r) == Byte(b.r) && Byte(a.g) == Byte(b.g) && Byte(a.b) == Byte(b.b) && Byte(a.a) == Byte(b.a);
        }

        static bool SameVector2(Vector2 a, Vector2 b)
        {
            return Mathf.Approximately(a.x, b.x) && Mathf.Approximately(a.y, b.y);
        }

        // Whether a generation with other would give the same result;
        // generateOutsideExtents takes no part.
        public bool Equals(TextGenerationSettings other)
        {
            return SameColor(color, other.color) && fontSize == other.fontSize &&
                bestFitMinSize == other.bestFitMinSize && bestFitMaxSize == other.bestFitMaxSize &&
                Mathf.Approximately(lineSpacing, other.lineSpacing) && fontStyle == other.fontStyle &&
                richText == other.richText && anchor == other.anchor && bestFit == other.bestFit &&
                computeExtents == other.computeExtents && horizontalOverflowMode == other.horizontalOverflowMode &&
                verticalOverflowMode == other.verticalOverflowMode && SameVector2(extents, other.extents) &&
                SameVector2(pivot, other.pivot) && font == other.font;
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public sealed class TextGenerator : IDisposable
    {
        internal IntPtr m_Ptr;
        private string m_LastString;
        private TextGenerationSettings m_LastSettings;
        private bool m_HasGenerated;
        private bool m_LastValid;
        private readonly List<UIVertex> m_Verts;
        private readonly List<UICharInfo> m_Characters;
        private readonly List<UILineInfo> m_Lines;
        private bool m_CachedVerts;
        private bool m_CachedCharacters;
        private bool m_CachedLines;

        public TextGenerator() : this(50)
        {
        }

        public TextGenerator(int initialCapacity)
        {
            m_Verts = new List<UIVertex>((initialCapacity + 1) * 4);
            m_Characters = new List<UICharInfo>(initialCapacity + 1);
            m_Lines = new List<UILineInfo>(20);
            Init();
        }

        ~TextGenerator()
        {
            Dispose();
        }

        public void Dispose()
        {
            Dispose_cpp();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Dispose_cpp();

        public void Invalidate()
        {
            m_HasGenerated = false;
        }

        public bool Populate(string str, TextGenerationSettings settings)
        {
            if (m_HasGenerated && str == m_LastString && settings.Equals(m_LastSettings))
                return m_LastValid;
            return PopulateAlways(str, settings);
        }

        private bool PopulateAlways(string str, TextGenerationSettings settings)
        {
            m_LastString = str;
            m_HasGenerated = true;
            m_CachedVerts = m_CachedCharacters = m_CachedLines = false;
            m_LastSettings = settings;
            TextGenerationSettings v = ValidatedSettings(settings);
            m_LastValid = Populate_Internal(str, v.font, v.color, v.fontSize, v.lineSpacing, v.fontStyle, v.richText,
                v.bestFit, v.bestFitMinSize, v.bestFitMaxSize, v.verticalOverflowMode, v.horizontalOverflowMode,
                v.computeExtents, v.anchor, v.extents.x, v.extents.y, v.pivot.x, v.pivot.y, v.generateOutsideExtents);
            return m_LastValid;
        }

        private static TextGenerationSettings ValidatedSettings(TextGenerationSettings settings)
        {
            if (settings.font != null && settings.font.dynamic)
                return settings;
            if (settings.fontSize != 0 || settings.fontStyle != FontStyle.Normal)
            {
                Debug.LogWarning("Font size and style overrides are only supported for dynamic fonts.");
                settings.fontSize = 0;
                settings.fontStyle = FontStyle.Normal;
            }
            if (settings.bestFit)
            {
                Debug.LogWarning("Best fit is only supported for dynamic fonts.");
                settings.bestFit = false;
            }
            return settings;
        }

        private bool Populate_Internal(string str, Font font, Color color, int fontSize, float lineSpacing,
            FontStyle style, bool richText, bool resizeTextForBestFit, int resizeTextMinSize, int resizeTextMaxSize,
            int verticalOverflow, int horizontalOverflow, bool updateBounds, TextAnchor anchor, float extentsX,
            float extentsY, float pivotX, float pivotY, bool generateOutOfBounds)
        {
            return INTERNAL_CALL_Populate_Internal_cpp(this, str, font, ref color, fontSize, lineSpacing, style, richText,
                resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, verticalOverflow, horizontalOverflow,
                updateBounds, anchor, extentsX, extentsY, pivotX, pivotY, generateOutOfBounds);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Populate_Internal_cpp(TextGenerator self, string str, Font font,
            ref Color color, int fontSize, float lineSpacing, FontStyle style, bool richText, bool resizeTextForBestFit,
            int resizeTextMinSize, int resizeTextMaxSize, int verticalOverFlow, int horizontalOverflow,
            bool updateBounds, TextAnchor anchor, float extentsX, float extentsY, float pivotX, float pivotY,
            bool generateOutOfBounds);

        public float GetPreferredWidth(string str, TextGenerationSettings settings)
        {
            settings.horizontalOverflowMode = 1;
            settings.verticalOverflowMode = 1;
            settings.computeExtents = true;
            Populate(str, settings);
            return rectExtents.width;
        }

        public float GetPreferredHeight(string str, TextGenerationSettings settings)
        {
            settings.verticalOverflowMode = 1;
            settings.computeExtents = true;
            Populate(str, settings);
            return rectExtents.height;
        }

        public Rect rectExtents
        {
            get { Rect value; INTERNAL_get_rectExtents(out value); return value; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_rectExtents(out Rect value);

        public IList<UIVertex> vertices
        {
            get
            {
                if (!m_CachedVerts)
                {
                    GetVertices(m_Verts);
                    m_CachedVerts = true;
                }
                return m_Verts;
            }
        }

        public IList<UICharInfo> characters
        {
            get
            {
                if (!m_CachedCharacters)
                {
                    GetCharacters(m_Characters);
                    m_CachedCharacters = true;
                }
                return m_Characters;
            }
        }

        public IList<UILineInfo> lines
        {
            get
            {
                if (!m_CachedLines)
                {
                    GetLines(m_Lines);
                    m_CachedLines = true;
                }
                return m_Lines;
            }
        }

        public int visibleCharacterCount
        {
            get { return Mathf.Min(m_LastString.Length, Mathf.Max(0, (vertexCount - 4) / 4)); }
        }

        public extern int vertexCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int characterCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int lineCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int fontSizeUsedForBestFit { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public void GetVertices(List<UIVertex> vertices)
        {
            GetVerticesInternal(vertices);
        }

        public void GetCharacters(List<UICharInfo> characters)
        {
            GetCharactersInternal(characters);
        }

        public void GetLines(List<UILineInfo> lines)
        {
            GetLinesInternal(lines);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void GetVerticesInternal(object vertices);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void GetCharactersInternal(object characters);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void GetLinesInternal(object lines);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern UIVertex[] GetVerticesArray();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern UICharInfo[] GetCharactersArray();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern UILineInfo[] GetLinesArray();
    }
}
