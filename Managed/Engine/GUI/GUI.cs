// The GUI of a pass: its colours, flags, depth, skin, matrix, tooltips and
// control focus (kept by the engine for the running pass), and the controls
// scripts draw with.
using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class GUI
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

        // A text in the skin's label style, drawn at repaint.
        public static void Label(Rect position, string text)
        {
            GUIUtility.CheckOnGUI();
            DoLabel(position, GUIContent.Temp(text), s_Skin.label.m_Ptr);
        }

        // True in the pass of the release that completes a click on it.
        public static bool Button(Rect position, string text)
        {
            GUIUtility.CheckOnGUI();
            return DoButton(position, GUIContent.Temp(text), s_Skin.button.m_Ptr);
        }

        // The value, inverted in the pass of a click on it.
        public static bool Toggle(Rect position, bool value, string text)
        {
            GUIUtility.CheckOnGUI();
            GUIContent content = GUIContent.Temp(text);
            return DoToggle(position, GUIUtility.GetControlID(toggleHint, FocusType.Native, position), value, content,
                s_Skin.toggle.m_Ptr);
        }

        // A press inside the button makes it the hot control; the release
        // that follows ends that, and clicks the button when it happens
        // inside it as well.
        internal static bool DoButton(Rect position, int id, GUIContent content, GUIStyle style)
        {
            Event current = Event.current;
            if (current == null)
                return false;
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
                    return false;
                default:
                    return false;
            }
        }

        // A window that keeps every pointer and key event to itself while it
        // is declared; the engine keeps it, draws it in front and calls func.
        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, string text)
        {
            return ModalWindow(id, clientRect, func, GUIContent.Temp(text), s_Skin.window);
        }

        public static Rect ModalWindow(int id, Rect clientRect, WindowFunction func, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            if (style == null)
                style = GUISkin.error;
            Rect result;
            INTERNAL_CALL_DoModalWindow(id, ref clientRect, func, content, style, style.m_Ptr, s_Skin, out result);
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
        // window's skin is current while its function runs.
        internal static void CallWindowDelegate(WindowFunction func, int id, GUISkin skin, int forceRect,
            float width, float height, GUIStyle style)
        {
            GUISkin previous = s_Skin;
            if (style == null)
                style = GUISkin.error;
            Event current = Event.current;
            bool savedLayout = GUILayoutUtility.BeginWindowPass(id, style.padding.Remove(new Rect(0f, 0f, width, height)),
                current != null && current.type == EventType.Layout);
            if (skin != null)
            {
                s_Skin = skin;
                skin.MakeCurrent();
            }
            try
            {
                if (func != null)
                    func(id);
            }
            finally
            {
                GUILayoutUtility.EndWindowPass(savedLayout);
                s_Skin = previous;
                if (previous != null)
                    previous.MakeCurrent();
            }
        }

        // Lets a script give the current event to the windows itself; the
        // layout and the GUI matrix are kept across the windows' functions.
        internal static void BeginWindows()
        {
            Matrix4x4 saved = matrix;
            Internal_BeginWindows();
            matrix = saved;
        }

        internal static void EndWindows()
        {
            Internal_EndWindows();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_BeginWindows();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_EndWindows();

        public static Rect Window(int id, Rect clientRect, WindowFunction func, string text)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), s_Skin.window, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, string text, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), style, true);
        }

        // Declares the window; the engine keeps it between events, runs func
        // when the window has the event and draws its frame and title.
        private static Rect DoWindow(int id, Rect clientRect, WindowFunction func, GUIContent title, GUIStyle style,
            bool forceRect)
        {
            GUIUtility.CheckOnGUI();
            if (style == null)
                style = GUISkin.error;
            Rect result;
            INTERNAL_CALL_DoWindow(id, ref clientRect, func, title, style, style.m_Ptr, s_Skin, forceRect, out result);
            return result;
        }
    }
}
