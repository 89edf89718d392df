// The GUI's global settings for the code of a GUI pass (the current skin and
// colour) and its windows.
namespace NuvraEngine
{
    public static class GUI
    {
        public delegate void WindowFunction(int id);

        private static Color s_Color = Color.white;

        private static GUISkin s_DefaultSkin;

        // The skin that controls draw with: each GUI pass starts with the
        // default skin of unstyled controls, made once.
        public static GUISkin skin
        {
            get
            {
                if (GUISkin.current == null)
                {
                    if (s_DefaultSkin == null)
                    {
                        s_DefaultSkin = (GUISkin)ScriptableObject.CreateInstance(typeof(GUISkin));
                        s_DefaultSkin.hideFlags = HideFlags.DontSave;
                    }
                    GUISkin.current = s_DefaultSkin;
                }
                return GUISkin.current;
            }
            set { GUISkin.current = value; }
        }

        // The tint of everything drawn after it is set.
        public static Color color
        {
            get { return s_Color; }
            set { s_Color = value; }
        }

        // True in the pass of the release that completes a click on it.
        // A text in the skin's label style, drawn at repaint.
        public static void Label(Rect position, string text)
        {
            Event current = Event.current;
            if (current != null && current.type == EventType.Repaint)
                skin.label.Draw(position, text, null);
        }

        public static bool Button(Rect position, string text)
        {
            return DoButton(position, GUIUtility.GetControlID(FocusType.Passive), text, skin.button);
        }

        // A press inside the button makes it the hot control; the release
        // that follows ends that, and clicks the button when it happens
        // inside it as well.
        internal static bool DoButton(Rect position, int id, string text, GUIStyle style)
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
                    style.Draw(position, text, null);
                    return false;
                default:
                    return false;
            }
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, string text)
        {
            return DoWindow(id, clientRect, func, text, skin.window);
        }

        public static Rect Window(int id, Rect clientRect, WindowFunction func, string text, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, text, style);
        }

        // Draws the window's frame and title, then runs its function with the
        // layout confined to the window's rectangle less the style's padding.
        private static Rect DoWindow(int id, Rect clientRect, WindowFunction func, string text, GUIStyle style)
        {
            if (style == null)
                style = GUISkin.error;
            Event current = Event.current;
            if (current != null && current.type == EventType.Repaint)
                style.Draw(clientRect, text, null);
            if (func != null)
            {
                GUILayoutUtility.BeginWindow(id, style.padding.Remove(clientRect));
                try
                {
                    func(id);
                }
                finally
                {
                    GUILayoutUtility.EndWindow();
                }
            }
            return clientRect;
        }
    }
}
