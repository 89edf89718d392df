// The GUI of a pass: its colours, flags, depth, skin, matrix, tooltips and
// control focus (kept by the engine for the running pass), and the controls
// scripts draw with.
using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public partial class GUI
    {
        public delegate void WindowFunction(int id);

        private static float scrollStepSize;
        private static int scrollControlId;
        internal static int hotTextField;
        private static GUISkin s_Skin;
        private static readonly int boxHint;
        private static readonly int repeatButtonHint;
        private static readonly int toggleHint;
        private static readonly int buttonGridHint;
        private static readonly int sliderHint;
        private static readonly int beginGroupHint;
        private static readonly int scrollViewHint;
        internal static Stack scrollViewStates;
        private static DateTime s_NextScrollStepTime;
        private static int s_ScrollTroughSide;

        static GUI()
        {
            scrollStepSize = 10f;
            hotTextField = -1;
            boxHint = "Box".GetHashCode();
            repeatButtonHint = "repeatButton".GetHashCode();
            toggleHint = "Toggle".GetHashCode();
            buttonGridHint = "ButtonGrid".GetHashCode();
            sliderHint = "Slider".GetHashCode();
            beginGroupHint = "BeginGroup".GetHashCode();
            scrollViewHint = "scrollView".GetHashCode();
            scrollViewStates = new Stack();
            s_NextScrollStepTime = DateTime.Now;
        }

        public GUI()
        {
        }

        internal static DateTime nextScrollStepTime
        {
            get { return s_NextScrollStepTime; }
            set { s_NextScrollStepTime = value; }
        }

        internal static int scrollTroughSide
        {
            get { return s_ScrollTroughSide; }
            set { s_ScrollTroughSide = value; }
        }

        public static Color color
        {
            get { Color value; INTERNAL_get_color(out value); return value; }
            set { INTERNAL_set_color(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_get_color(out Color value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_set_color(ref Color value);

        public static Color backgroundColor
        {
            get { Color value; INTERNAL_get_backgroundColor(out value); return value; }
            set { INTERNAL_set_backgroundColor(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_get_backgroundColor(out Color value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_set_backgroundColor(ref Color value);

        public static Color contentColor
        {
            get { Color value; INTERNAL_get_contentColor(out value); return value; }
            set { INTERNAL_set_contentColor(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_get_contentColor(out Color value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_set_contentColor(ref Color value);

        public static extern bool changed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern int depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Only inside a GUI pass. Null or a destroyed skin selects the
        // default skin.
        public static GUISkin skin
        {
            get
            {
                GUIUtility.CheckOnGUI();
                return s_Skin;
            }
            set
            {
                GUIUtility.CheckOnGUI();
                if (value == null)
                    value = GUIUtility.GetDefaultSkin();
                s_Skin = value;
                value.MakeCurrent();
            }
        }

        public static Matrix4x4 matrix
        {
            get { return GUIClip.GetMatrix(); }
            set { GUIClip.SetMatrix(value); }
        }

        // "" when there is none.
        public static string tooltip
        {
            get
            {
                string text = Internal_GetTooltip();
                return text ?? "";
            }
            set { Internal_SetTooltip(value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetTooltip();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_SetTooltip(string value);

        // Null when there is none.
        protected static string mouseTooltip
        {
            get { return Internal_GetMouseTooltip(); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string Internal_GetMouseTooltip();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InitializeGUIClipTexture();

        internal static extern Material blendMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        internal static extern Material blitMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetNextControlName(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string GetNameOfFocusedControl();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void FocusControl(string name);

        // The engine's own label, button and toggle.
        internal static void DoLabel(Rect position, GUIContent content, IntPtr style)
        {
            INTERNAL_CALL_DoLabel(ref position, content, style);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_DoLabel(ref Rect position, GUIContent content, IntPtr style);

        internal static bool DoButton(Rect position, GUIContent content, IntPtr style)
        {
            return INTERNAL_CALL_DoButton(ref position, content, style);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_DoButton(ref Rect position, GUIContent content, IntPtr style);

        internal static bool DoToggle(Rect position, int id, bool value, GUIContent content, IntPtr style)
        {
            return INTERNAL_CALL_DoToggle(ref position, id, value, content, style);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_DoToggle(ref Rect position, int id, bool value, GUIContent content,
            IntPtr style);

        public static void Label(Rect position, string text) { Label(position, GUIContent.Temp(text), s_Skin.label); }
        public static void Label(Rect position, Texture image) { Label(position, GUIContent.Temp(image), s_Skin.label); }
        public static void Label(Rect position, GUIContent content) { Label(position, content, s_Skin.label); }
        public static void Label(Rect position, string text, GUIStyle style) { Label(position, GUIContent.Temp(text), style); }
        public static void Label(Rect position, Texture image, GUIStyle style) { Label(position, GUIContent.Temp(image), style); }

        public static void Label(Rect position, GUIContent content, GUIStyle style)
        {
            DoLabel(position, content, style.m_Ptr);
        }

        public static void Box(Rect position, string text) { Box(position, GUIContent.Temp(text), s_Skin.box); }
        public static void Box(Rect position, Texture image) { Box(position, GUIContent.Temp(image), s_Skin.box); }
        public static void Box(Rect position, GUIContent content) { Box(position, content, s_Skin.box); }
        public static void Box(Rect position, string text, GUIStyle style) { Box(position, GUIContent.Temp(text), style); }
        public static void Box(Rect position, Texture image, GUIStyle style) { Box(position, GUIContent.Temp(image), style); }

        // Drawn at repaint; never takes an event or the hot control.
        public static void Box(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(boxHint, FocusType.Passive);
            if (Event.current.type == EventType.Repaint)
                style.Draw(position, content, id);
        }

        public static bool Button(Rect position, string text) { return Button(position, GUIContent.Temp(text), s_Skin.button); }
        public static bool Button(Rect position, Texture image) { return Button(position, GUIContent.Temp(image), s_Skin.button); }
        public static bool Button(Rect position, GUIContent content) { return Button(position, content, s_Skin.button); }
        public static bool Button(Rect position, string text, GUIStyle style) { return Button(position, GUIContent.Temp(text), style); }
        public static bool Button(Rect position, Texture image, GUIStyle style) { return Button(position, GUIContent.Temp(image), style); }

        // True in the pass of the release that completes a click on it.
        public static bool Button(Rect position, GUIContent content, GUIStyle style)
        {
            return DoButton(position, content, style.m_Ptr);
        }

        public static bool RepeatButton(Rect position, string text) { return RepeatButton(position, GUIContent.Temp(text), s_Skin.button); }
        public static bool RepeatButton(Rect position, Texture image) { return RepeatButton(position, GUIContent.Temp(image), s_Skin.button); }
        public static bool RepeatButton(Rect position, GUIContent content) { return RepeatButton(position, content, s_Skin.button); }
        public static bool RepeatButton(Rect position, string text, GUIStyle style) { return RepeatButton(position, GUIContent.Temp(text), style); }
        public static bool RepeatButton(Rect position, Texture image, GUIStyle style) { return RepeatButton(position, GUIContent.Temp(image), style); }

        // True on every repaint while held with the pointer over it, and
        // once more on a release over it.
        public static bool RepeatButton(Rect position, GUIContent content, GUIStyle style)
        {
            return DoRepeatButton(position, content, style, FocusType.Native);
        }

        private static bool DoRepeatButton(Rect position, GUIContent content, GUIStyle style, FocusType focusType)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(repeatButtonHint, focusType, position);
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                    }
                    return false;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl != id)
                        return false;
                    GUIUtility.hotControl = 0;
                    current.Use();
                    return position.Contains(current.mousePosition);
                case EventType.Repaint:
                    style.Draw(position, content, id);
                    return GUIUtility.hotControl == id && position.Contains(current.mousePosition);
                default:
                    return false;
            }
        }

        public static bool Toggle(Rect position, bool value, string text) { return Toggle(position, value, GUIContent.Temp(text), s_Skin.toggle); }
        public static bool Toggle(Rect position, bool value, Texture image) { return Toggle(position, value, GUIContent.Temp(image), s_Skin.toggle); }
        public static bool Toggle(Rect position, bool value, GUIContent content) { return Toggle(position, value, content, s_Skin.toggle); }
        public static bool Toggle(Rect position, bool value, string text, GUIStyle style) { return Toggle(position, value, GUIContent.Temp(text), style); }
        public static bool Toggle(Rect position, bool value, Texture image, GUIStyle style) { return Toggle(position, value, GUIContent.Temp(image), style); }

        // The value, inverted in the pass of a click on it.
        public static bool Toggle(Rect position, bool value, GUIContent content, GUIStyle style)
        {
            return DoToggle(position, GUIUtility.GetControlID(toggleHint, FocusType.Native, position), value, content,
                style.m_Ptr);
        }

        public static bool Toggle(Rect position, int id, bool value, GUIContent content, GUIStyle style)
        {
            return DoToggle(position, id, value, content, style.m_Ptr);
        }

        public static int Toolbar(Rect position, int selected, string[] texts) { return Toolbar(position, selected, GUIContent.Temp(texts), s_Skin.button); }
        public static int Toolbar(Rect position, int selected, Texture[] images) { return Toolbar(position, selected, GUIContent.Temp(images), s_Skin.button); }
        public static int Toolbar(Rect position, int selected, GUIContent[] contents) { return Toolbar(position, selected, contents, s_Skin.button); }
        public static int Toolbar(Rect position, int selected, string[] texts, GUIStyle style) { return Toolbar(position, selected, GUIContent.Temp(texts), style); }
        public static int Toolbar(Rect position, int selected, Texture[] images, GUIStyle style) { return Toolbar(position, selected, GUIContent.Temp(images), style); }

        // One row of buttons of which one is selected; the first, middle and
        // last buttons take the style's segment styles where the skin has them.
        public static int Toolbar(Rect position, int selected, GUIContent[] contents, GUIStyle style)
        {
            GUIStyle firstStyle;
            GUIStyle midStyle;
            GUIStyle lastStyle;
            FindSegmentStyles(ref style, out firstStyle, out midStyle, out lastStyle);
            return DoButtonGrid(position, selected, contents, contents.Length, style, firstStyle, midStyle, lastStyle);
        }

        internal static void FindSegmentStyles(ref GUIStyle style, out GUIStyle firstStyle, out GUIStyle midStyle,
            out GUIStyle lastStyle)
        {
            if (style == null)
                style = skin.button;
            string name = style.name;
            midStyle = skin.FindStyle(name + GUISkinStyleKeys.ToolbarMiddle) ?? style;
            firstStyle = skin.FindStyle(name + GUISkinStyleKeys.ToolbarLeft) ?? midStyle;
            lastStyle = skin.FindStyle(name + GUISkinStyleKeys.ToolbarRight) ?? midStyle;
        }

        public static int SelectionGrid(Rect position, int selected, string[] texts, int xCount) { return SelectionGrid(position, selected, GUIContent.Temp(texts), xCount, null); }
        public static int SelectionGrid(Rect position, int selected, Texture[] images, int xCount) { return SelectionGrid(position, selected, GUIContent.Temp(images), xCount, null); }
        public static int SelectionGrid(Rect position, int selected, GUIContent[] content, int xCount) { return SelectionGrid(position, selected, content, xCount, null); }
        public static int SelectionGrid(Rect position, int selected, string[] texts, int xCount, GUIStyle style) { return SelectionGrid(position, selected, GUIContent.Temp(texts), xCount, style); }
        public static int SelectionGrid(Rect position, int selected, Texture[] images, int xCount, GUIStyle style) { return SelectionGrid(position, selected, GUIContent.Temp(images), xCount, style); }

        public static int SelectionGrid(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style)
        {
            if (style == null)
                style = s_Skin.button;
            return DoButtonGrid(position, selected, contents, xCount, style, style, style, style);
        }

        private static int DoButtonGrid(Rect position, int selected, GUIContent[] contents, int xCount,
            GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            GUIUtility.CheckOnGUI();
            int count = contents.Length;
            if (count == 0)
                return selected;
            if (xCount <= 0)
            {
                Debug.LogWarning("You are trying to create a SelectionGrid with zero or less elements to be displayed in the horizontal direction. Set xCount to a positive value.");
                return selected;
            }
            int id = GUIUtility.GetControlID(buttonGridHint, FocusType.Native, position);
            int rows = count / xCount;
            if (count % xCount != 0)
                rows++;
            float hSpacing = TotalHorizontalSpacing(xCount, style, firstStyle, midStyle, lastStyle);
            float vSpacing = Math.Max(style.margin.top, style.margin.bottom) * (rows - 1);
            float elemWidth = (position.width - hSpacing) / xCount;
            float elemHeight = (position.height - vSpacing) / rows;
            if (style.fixedWidth != 0f)
                elemWidth = style.fixedWidth;
            if (style.fixedHeight != 0f)
                elemHeight = style.fixedHeight;
            Event current = Event.current;
            Rect[] rects;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        rects = CalcButtonRects(position, count, xCount, elemWidth, elemHeight, style, firstStyle,
                            midStyle, lastStyle, false);
                        if (ButtonIndexAtPoint(rects, current.mousePosition, true) != -1)
                        {
                            GUIUtility.hotControl = id;
                            current.Use();
                        }
                    }
                    return selected;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                        current.Use();
                    return selected;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl != id)
                        return selected;
                    GUIUtility.hotControl = 0;
                    current.Use();
                    rects = CalcButtonRects(position, count, xCount, elemWidth, elemHeight, style, firstStyle,
                        midStyle, lastStyle, false);
                    changed = true;
                    return ButtonIndexAtPoint(rects, current.mousePosition, true);
                case EventType.Repaint:
                    RepaintButtonGrid(position, id, selected, contents, xCount, elemWidth, elemHeight, style,
                        firstStyle, midStyle, lastStyle);
                    return selected;
                default:
                    return selected;
            }
        }

        private static void RepaintButtonGrid(Rect position, int id, int selected, GUIContent[] contents, int xCount,
            float elemWidth, float elemHeight, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle,
            GUIStyle lastStyle)
        {
            int count = contents.Length;
            GUIClip.Push(position, Vector2.zero, Vector2.zero, false);
            try
            {
                position = new Rect(0f, 0f, position.width, position.height);
                Rect[] rects = CalcButtonRects(position, count, xCount, elemWidth, elemHeight, style, firstStyle,
                    midStyle, lastStyle, false);
                Vector2 mouse = Event.current.mousePosition;
                bool hot = GUIUtility.hotControl == id;
                int mouseOver = ButtonIndexAtPoint(rects, mouse, hot);
                GUIUtility.mouseUsed = GUIUtility.mouseUsed || position.Contains(mouse);
                for (int i = 0; i < count; i++)
                {
                    if (i == selected)
                        continue;
                    SegmentStyle(i, count, style, firstStyle, midStyle, lastStyle).Draw(rects[i], contents[i],
                        IsSegmentHover(i, mouseOver, id), hot && enabled, false, false);
                }
                if (selected >= 0 && selected < count)
                {
                    SegmentStyle(selected, count, style, firstStyle, midStyle, lastStyle).Draw(rects[selected],
                        contents[selected], IsSegmentHover(selected, mouseOver, id), hot, true, false);
                }
                if (mouseOver >= 0)
                    tooltip = contents[mouseOver].tooltip;
            }
            finally
            {
                GUIClip.Pop();
            }
        }

        private static bool IsSegmentHover(int i, int mouseOver, int id)
        {
            int hot = GUIUtility.hotControl;
            return i == mouseOver && (enabled || hot == id) && (hot == id || hot == 0);
        }

        private static GUIStyle SegmentStyle(int i, int count, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle,
            GUIStyle lastStyle)
        {
            if (count == 1)
                return style;
            if (i == 0)
                return firstStyle;
            if (i == count - 1)
                return lastStyle;
            return midStyle;
        }

        internal static int TotalHorizontalSpacing(int xCount, GUIStyle style, GUIStyle firstStyle,
            GUIStyle midStyle, GUIStyle lastStyle)
        {
            if (xCount < 2)
                return 0;
            if (xCount == 2)
                return Math.Max(firstStyle.margin.right, lastStyle.margin.left);
            int midSpacing = Math.Max(midStyle.margin.left, midStyle.margin.right);
            return Math.Max(firstStyle.margin.right, midStyle.margin.left) +
                Math.Max(midStyle.margin.right, lastStyle.margin.left) + midSpacing * (xCount - 3);
        }

        internal static Rect[] CalcButtonRects(Rect position, int count, int xCount, float elemWidth,
            float elemHeight, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle,
            bool addBorders)
        {
            Rect[] rects = new Rect[count];
            float x = position.x;
            float y = position.y;
            int column = 0;
            GUIStyle currentStyle = count > 1 ? firstStyle : style;
            for (int i = 0; i < count; i++)
            {
                Rect r = new Rect(x, y, elemWidth, elemHeight);
                if (addBorders)
                    r = currentStyle.margin.Add(r);
                r.width = Mathf.Round(r.x + r.width) - Mathf.Round(r.x);
                r.x = Mathf.Round(r.x);
                rects[i] = r;
                GUIStyle nextStyle = i == count - 2 ? lastStyle : midStyle;
                x += elemWidth + Math.Max(currentStyle.margin.right, nextStyle.margin.left);
                currentStyle = nextStyle;
                column++;
                if (column >= xCount)
                {
                    column = 0;
                    y += elemHeight + Math.Max(style.margin.top, style.margin.bottom);
                    x = position.x;
                }
            }
            return rects;
        }

        // The button under the point; with findNearest, else the closest one
        // within about 3162 units.
        internal static int ButtonIndexAtPoint(Rect[] rects, Vector2 mousePos, bool findNearest)
        {
            for (int i = 0; i < rects.Length; i++)
            {
                if (rects[i].Contains(mousePos))
                    return i;
            }
            if (!findNearest)
                return -1;
            float best = 10000000f;
            int index = -1;
            for (int i = 0; i < rects.Length; i++)
            {
                Rect r = rects[i];
                Vector2 closest = new Vector2(Mathf.Clamp(mousePos.x, r.xMin, r.xMax),
                    Mathf.Clamp(mousePos.y, r.yMin, r.yMax));
                float distance = (mousePos - closest).squaredLength;
                if (distance < best)
                {
                    index = i;
                    best = distance;
                }
            }
            return index;
        }

        public static void DrawTexture(Rect position, Texture image)
        {
            DrawTexture(position, image, ScaleMode.StretchToFill, true, 0f);
        }

        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode)
        {
            DrawTexture(position, image, scaleMode, true, 0f);
        }

        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode, bool alphaBlend)
        {
            DrawTexture(position, image, scaleMode, alphaBlend, 0f);
        }

        public static void DrawTexture(Rect position, Texture image, ScaleMode scaleMode, bool alphaBlend,
            float imageAspect)
        {
            if (Event.current.type != EventType.Repaint)
                return;
            if (image == null)
            {
                Debug.LogWarning("null texture passed to GUI.DrawTexture");
                return;
            }
            if (imageAspect == 0f)
                imageAspect = (float)image.width / (float)image.height;
            Material mat = alphaBlend ? blendMaterial : blitMaterial;
            InternalDrawTextureArguments arguments = new InternalDrawTextureArguments();
            arguments.texture = image;
            arguments.color = color;
            arguments.mat = mat;
            Rect screenRect;
            Rect sourceRect;
            if (!ScaledTextureRects(position, scaleMode, imageAspect, out screenRect, out sourceRect))
                return;
            arguments.screenRect = screenRect;
            arguments.sourceRect = sourceRect;
            Graphics.DrawTexture(ref arguments);
        }

        // Where a picture of the given aspect lands in position, and which
        // part of it shows, for the three scale modes.
        internal static bool ScaledTextureRects(Rect position, ScaleMode scaleMode, float imageAspect,
            out Rect screenRect, out Rect sourceRect)
        {
            float destAspect = position.width / position.height;
            switch ((int)scaleMode)
            {
                case 0:
                    screenRect = position;
                    sourceRect = new Rect(0f, 0f, 1f, 1f);
                    return true;
                case 1:
                    screenRect = position;
                    if (imageAspect < destAspect)
                    {
                        float s = imageAspect / destAspect;
                        sourceRect = new Rect(0f, (1f - s) * 0.5f, 1f, s);
                    }
                    else
                    {
                        float s = destAspect / imageAspect;
                        sourceRect = new Rect(0.5f - s * 0.5f, 0f, s, 1f);
                    }
                    return true;
                case 2:
                    sourceRect = new Rect(0f, 0f, 1f, 1f);
                    if (imageAspect < destAspect)
                    {
                        float s = imageAspect / destAspect;
                        screenRect = new Rect(position.xMin + position.width * (1f - s) * 0.5f, position.yMin,
                            s * position.width, position.height);
                    }
                    else
                    {
                        float s = destAspect / imageAspect;
                        screenRect = new Rect(position.xMin, position.yMin + position.height * (1f - s) * 0.5f,
                            position.width, s * position.height);
                    }
                    return true;
                default:
                    screenRect = default(Rect);
                    sourceRect = default(Rect);
                    return false;
            }
        }

        public static void DrawTextureWithTexCoords(Rect position, Texture image, Rect texCoords)
        {
            DrawTextureWithTexCoords(position, image, texCoords, true);
        }

        public static void DrawTextureWithTexCoords(Rect position, Texture image, Rect texCoords, bool alphaBlend)
        {
            if (Event.current.type != EventType.Repaint)
                return;
            InternalDrawTextureArguments arguments = new InternalDrawTextureArguments();
            arguments.texture = image;
            arguments.screenRect = position;
            arguments.sourceRect = texCoords;
            arguments.color = color;
            arguments.mat = alphaBlend ? blendMaterial : blitMaterial;
            Graphics.DrawTexture(ref arguments);
        }

        // Text fields: touching one opens the on-screen keyboard with its
        // text; every repaint takes the keyboard's text back, and closing the
        // keyboard ends the edit with a change.
        public static string TextField(Rect position, string text)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, false, -1,
                skin.textField);
            return content.text;
        }

        public static string TextField(Rect position, string text, int maxLength)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, false, maxLength,
                skin.textField);
            return content.text;
        }

        public static string TextField(Rect position, string text, GUIStyle style)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, false, -1, style);
            return content.text;
        }

        public static string TextField(Rect position, string text, int maxLength, GUIStyle style)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, false, maxLength,
                style);
            return content.text;
        }

        public static string PasswordField(Rect position, string password, char maskChar)
        {
            return PasswordField(position, password, maskChar, -1, skin.textField);
        }

        public static string PasswordField(Rect position, string password, char maskChar, int maxLength)
        {
            return PasswordField(position, password, maskChar, maxLength, skin.textField);
        }

        public static string PasswordField(Rect position, string password, char maskChar, GUIStyle style)
        {
            return PasswordField(position, password, maskChar, -1, style);
        }

        public static string PasswordField(Rect position, string password, char maskChar, int maxLength,
            GUIStyle style)
        {
            string shown = PasswordTextToShow(password, maskChar);
            GUIContent content = GUIContent.Temp(shown);
            bool oldChanged = changed;
            changed = false;
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard), content, false, maxLength, style,
                password, maskChar);
            if (changed)
                password = content.text;
            changed = changed || oldChanged;
            return password;
        }

        internal static string PasswordTextToShow(string password, char maskChar)
        {
            EventType type = Event.current.type;
            return type == EventType.Repaint || type == EventType.MouseDown
                ? new string(maskChar, password.Length)
                : password;
        }

        public static string TextArea(Rect position, string text)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, true, -1,
                skin.textArea);
            return content.text;
        }

        public static string TextArea(Rect position, string text, int maxLength)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, true, maxLength,
                skin.textArea);
            return content.text;
        }

        public static string TextArea(Rect position, string text, GUIStyle style)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, true, -1, style);
            return content.text;
        }

        public static string TextArea(Rect position, string text, int maxLength, GUIStyle style)
        {
            GUIContent content = GUIContent.Temp(text);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), content, true, maxLength,
                style);
            return content.text;
        }

        // Edits a copy of the content, on one line.
        public static string TextArea(Rect position, GUIContent content, int maxLength, GUIStyle style)
        {
            GUIContent copy = GUIContent.Temp(content.text, content.image);
            DoTextField(position, GUIUtility.GetControlID(FocusType.Keyboard, position), copy, false, maxLength,
                style);
            return copy.text;
        }

        internal static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength,
            GUIStyle style)
        {
            DoTextField(position, id, content, multiline, maxLength, style, null, '\0');
        }

        internal static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength,
            GUIStyle style, string secureText, char maskChar)
        {
            content.text = CutToLength(content.text, maxLength);
            GUIUtility.CheckOnGUI();
            TextEditor editor = (TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), id);
            editor.content.text = content.text;
            editor.SaveBackup();
            editor.position = position;
            editor.style = style;
            editor.multiline = multiline;
            editor.controlID = id;
            editor.CheckFocusAndClamp();
            Event current = Event.current;
            if (GUIUtility.keyboardControl == id && current.type != EventType.Layout)
                editor.UpdateScrollOffsetIfNeeded();
            HandleTextFieldTouch(position, id, content, multiline, maxLength, style, secureText, maskChar, editor);
        }

        // The first maxLength code units; a cut that would split a
        // surrogate pair moves before it.
        internal static string CutToLength(string text, int maxLength)
        {
            if (maxLength < 0 || text == null || text.Length <= maxLength)
                return text;
            int length = maxLength;
            if (length > 0 && char.IsHighSurrogate(text[length - 1]))
                length--;
            return text.Substring(0, length);
        }

        private static void HandleTextFieldTouch(Rect position, int id, GUIContent content, bool multiline,
            int maxLength, GUIStyle style, string secureText, char maskChar, TextEditor editor)
        {
            Event current = Event.current;
            switch (current.type)
            {
                case EventType.MouseDown:
                    if (!position.Contains(current.mousePosition))
                        return;
                    GUIUtility.hotControl = id;
                    if (hotTextField != -1 && hotTextField != id)
                    {
                        TextEditor previous = (TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), hotTextField);
                        previous.onScreenKeyboard = null;
                    }
                    hotTextField = id;
                    if (GUIUtility.keyboardControl != id)
                        GUIUtility.keyboardControl = id;
                    editor.onScreenKeyboard = TouchScreenKeyboard.Open(secureText ?? content.text,
                        TouchScreenKeyboardType.Default, true, multiline, secureText != null);
                    current.Use();
                    return;
                case EventType.Repaint:
                    if (editor.onScreenKeyboard != null)
                    {
                        content.text = CutToLength(editor.onScreenKeyboard.text, maxLength);
                        if (editor.onScreenKeyboard.done)
                        {
                            editor.onScreenKeyboard = null;
                            changed = true;
                        }
                    }
                    string text = content.text;
                    if (secureText != null)
                        content.text = PasswordTextToShow(text, maskChar);
                    // The field with keyboard focus (touched, or focused by
                    // its name) shows its caret or selection.
                    if (GUIUtility.keyboardControl == id)
                    {
                        int length = content.text != null ? content.text.Length : 0;
                        style.DrawWithTextSelection(position, content, id, Math.Min(editor.cursorIndex, length),
                            Math.Min(editor.selectIndex, length));
                    }
                    else
                        style.Draw(position, content, id, false);
                    content.text = text;
                    return;
            }
        }

        // Windows. The engine keeps each declared window between events,
        // draws its frame and title and runs its function when it has the
        // event; the result is the window's rectangle now.
        public static Rect Window(int id, Rect clientRect, WindowFunction func, string text)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), s_Skin.window, s_Skin, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, Texture image)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(image), s_Skin.window, s_Skin, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, GUIContent content)
        {
            return DoWindow(id, clientRect, func, content, s_Skin.window, s_Skin, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, string text, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), style, s_Skin, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, Texture image, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(image), style, s_Skin, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, GUIContent title, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, title, style, s_Skin, true);
        }

        // A window that keeps every pointer and key event to itself while it
        // is declared; at most one per pass.
        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, string text)
        {
            return DoModalWindow(id, clientRect, func, GUIContent.Temp(text), s_Skin.window, s_Skin);
        }

        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, Texture image)
        {
            return DoModalWindow(id, clientRect, func, GUIContent.Temp(image), s_Skin.window, s_Skin);
        }

        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, GUIContent content)
        {
            return DoModalWindow(id, clientRect, func, content, s_Skin.window, s_Skin);
        }

        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, string text, GUIStyle style)
        {
            return DoModalWindow(id, clientRect, func, GUIContent.Temp(text), style, s_Skin);
        }

        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, Texture image, GUIStyle style)
        {
            return DoModalWindow(id, clientRect, func, GUIContent.Temp(image), style, s_Skin);
        }

        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, GUIContent content, GUIStyle style)
        {
            return DoModalWindow(id, clientRect, func, content, style, s_Skin);
        }

        private static Rect DoWindow(int id, Rect clientRect, WindowFunction func, GUIContent title, GUIStyle style,
            GUISkin skin, bool forceRectOnLayout)
        {
            Rect result;
            INTERNAL_CALL_DoWindow(id, ref clientRect, func, title, style, style.m_Ptr, skin, forceRectOnLayout,
                out result);
            return result;
        }

        private static Rect DoModalWindow(int id, Rect clientRect, WindowFunction func, GUIContent content,
            GUIStyle style, GUISkin skin)
        {
            Rect result;
            INTERNAL_CALL_DoModalWindow(id, ref clientRect, func, content, style, style.m_Ptr, skin, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_DoModalWindow(int id, ref Rect clientRect, WindowFunction func,
            GUIContent content, GUIStyle style, IntPtr stylePtr, GUISkin skin, out Rect result);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_DoWindow(int id, ref Rect clientRect, WindowFunction func,
            GUIContent content, GUIStyle style, IntPtr stylePtr, GUISkin skin, bool forceRectOnLayout, out Rect result);

        // Inside a window's function: the part of the window (in its own
        // coordinates) that drags it.
        public static void DragWindow(Rect position)
        {
            INTERNAL_CALL_DragWindow(ref position);
        }

        public static void DragWindow()
        {
            DragWindow(new Rect(0f, 0f, 10000f, 10000f));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_DragWindow(ref Rect position);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void BringWindowToFront(int windowID);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void BringWindowToBack(int windowID);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void FocusWindow(int windowID);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnfocusWindow();

        // Run by the engine for each window that gets the current event: the
        // window's own layout is current, and its skin while its function
        // runs. The script's skin is back afterwards, also when the
        // function threw.
        internal static void CallWindowDelegate(WindowFunction func, int id, GUISkin windowSkin, int forceRect,
            float width, float height, GUIStyle style)
        {
            GUILayoutUtility.SelectCache(id, true);
            GUISkin previous = s_Skin;
            if (Event.current.type == EventType.Layout)
            {
                if (forceRect != 0)
                {
                    GUILayoutOption[] options = { GUILayout.Width(width), GUILayout.Height(height) };
                    GUILayoutUtility.BeginWindow(id, style, options);
                }
                else
                {
                    GUILayoutUtility.BeginWindow(id, style, null);
                }
            }
            try
            {
                skin = windowSkin;
                func(id);
                if (Event.current.type == EventType.Layout)
                    GUILayoutUtility.Layout();
            }
            finally
            {
                skin = previous;
            }
        }

        // Lets a script give the current event to the windows itself; the
        // script's layout and GUI matrix are kept across the windows'
        // functions.
        public static void BeginWindows()
        {
            GUILayoutGroup topLevel = GUILayoutUtility.current.topLevel;
            Stack layoutGroups = GUILayoutUtility.current.layoutGroups;
            GUILayoutGroup windows = GUILayoutUtility.current.windows;
            Matrix4x4 saved = matrix;
            Internal_BeginWindows();
            matrix = saved;
            GUILayoutUtility.current.topLevel = topLevel;
            GUILayoutUtility.current.layoutGroups = layoutGroups;
            GUILayoutUtility.current.windows = windows;
        }

        public static void EndWindows()
        {
            GUILayoutGroup topLevel = GUILayoutUtility.current.topLevel;
            Stack layoutGroups = GUILayoutUtility.current.layoutGroups;
            GUILayoutGroup windows = GUILayoutUtility.current.windows;
            Internal_EndWindows();
            GUILayoutUtility.current.topLevel = topLevel;
            GUILayoutUtility.current.layoutGroups = layoutGroups;
            GUILayoutUtility.current.windows = windows;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_BeginWindows();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_EndWindows();
    }
}
