// How a kind of control looks and how much room it takes: per-state
// backgrounds and text colours, the offsets around its content, the text's
// alignment and optional fixed sizes. Styles are found by name in the current
// skin; drawing one hands the rectangle and content to the engine's GUI
// renderer.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public enum TextAnchor
    {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    }

    // What a style shows in one state of its control.
    public sealed class GUIStyleState
    {
        public Texture2D background;
        public Color textColor = Color.black;
    }

    [StructLayout(LayoutKind.Sequential)]
    public sealed class GUIStyle
    {
        // The engine's record of the style; the first field, read by the
        // engine in place.
        internal IntPtr m_Ptr;

        // The height of one line of text until the GUI's fonts measure it.
        internal const float LineHeight = 16f;
        // The width of one character of text until the GUI's fonts measure it.
        internal const float CharacterWidth = 7f;

        public GUIStyleState normal = new GUIStyleState();
        public GUIStyleState hover = new GUIStyleState();
        public GUIStyleState active = new GUIStyleState();
        public GUIStyleState focused = new GUIStyleState();
        public GUIStyleState onNormal = new GUIStyleState();
        public GUIStyleState onHover = new GUIStyleState();
        public GUIStyleState onActive = new GUIStyleState();
        public GUIStyleState onFocused = new GUIStyleState();

        public RectOffset border = new RectOffset();
        public RectOffset padding = new RectOffset();
        public RectOffset margin = new RectOffset();
        public RectOffset overflow = new RectOffset();

        public TextAnchor alignment;
        public bool wordWrap;
        public Vector2 contentOffset;
        // Zero: the size comes from the content.
        public float fixedWidth;
        public float fixedHeight;

        public GUIStyle()
        {
            Init();
        }

        ~GUIStyle()
        {
            Cleanup();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Cleanup();

        // A new string each time it is read; null is stored as "".
        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static GUIStyle none { get { return new GUIStyle(); } }

        // The room the content takes with the padding around it, fixed sizes
        // taking precedence. Text is measured as one line.
        internal Vector2 CalcSize(string text, Texture image)
        {
            float width = 0f;
            float height = 0f;
            if (image != null)
            {
                width = image.width;
                height = image.height;
            }
            if (!string.IsNullOrEmpty(text))
            {
                width += text.Length * CharacterWidth;
                height = Math.Max(height, LineHeight);
            }
            return new Vector2(fixedWidth > 0f ? fixedWidth : width + padding.horizontal,
                fixedHeight > 0f ? fixedHeight : height + padding.vertical);
        }

        // Hands one drawing of the style to the GUI renderer: the rectangle,
        // the content and the GUI colour it is tinted with.
        internal void Draw(Rect position, string text, Texture image)
        {
            Color color = GUI.color;
            INTERNAL_CALL_Internal_Draw(this, ref position, text, image, ref color);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_Draw(GUIStyle self, ref Rect position, string text, Texture image,
            ref Color color);

        public override string ToString()
        {
            return StringFormatHelper.Format("GUIStyle '{0}'", name);
        }

        // The current skin's style of that name.
        public static implicit operator GUIStyle(string name)
        {
            if (GUISkin.current == null)
            {
                Debug.LogError("A GUI style was asked for by name outside a GUI pass: there is no current skin.");
                return GUISkin.error;
            }
            return GUISkin.current.GetStyle(name);
        }
    }
}
