// A set of styles, one per kind of control, plus custom ones found by name,
// with the font and the text-cursor settings. The GUI draws with the current
// skin (GUI.skin).
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    // The keys the built-in styles are found by, and the suffixes of the
    // styles a control derives from its own (a toolbar's end buttons, a
    // scrollbar's arrow buttons and thumb).
    internal static class GUISkinStyleKeys
    {
        public const string Box = "box";
        public const string Button = "button";
        public const string Toggle = "toggle";
        public const string Label = "label";
        public const string Window = "window";
        public const string TextField = "textfield";
        public const string TextArea = "textarea";
        public const string HorizontalSlider = "horizontalslider";
        public const string HorizontalSliderThumb = "horizontalsliderthumb";
        public const string VerticalSlider = "verticalslider";
        public const string VerticalSliderThumb = "verticalsliderthumb";
        public const string HorizontalScrollbar = "horizontalscrollbar";
        public const string HorizontalScrollbarThumb = "horizontalscrollbarthumb";
        public const string HorizontalScrollbarLeftButton = "horizontalscrollbarleftbutton";
        public const string HorizontalScrollbarRightButton = "horizontalscrollbarrightbutton";
        public const string VerticalScrollbar = "verticalscrollbar";
        public const string VerticalScrollbarThumb = "verticalscrollbarthumb";
        public const string VerticalScrollbarUpButton = "verticalscrollbarupbutton";
        public const string VerticalScrollbarDownButton = "verticalscrollbardownbutton";
        public const string ScrollView = "scrollview";

        public const string ToolbarLeft = "left";
        public const string ToolbarMiddle = "mid";
        public const string ToolbarRight = "right";
        public const string ScrollbarThumb = "thumb";
        public const string ScrollbarLeftButton = "leftbutton";
        public const string ScrollbarRightButton = "rightbutton";
        public const string ScrollbarUpButton = "upbutton";
        public const string ScrollbarDownButton = "downbutton";
        public const string ScrollViewVerticalSuffix = "verticalscrollbar";
        public const string ScrollViewHorizontalSuffix = "horizontalscrollbar";
    }

    // The text cursor's and the selection's look, owned by one skin.
    [Serializable]
    public sealed class GUISettings
    {
        [SerializeField]
        private bool m_BoolOption1 = true;
        [SerializeField]
        private bool m_BoolOption2 = true;
        [SerializeField]
        private Color m_CursorColor = Color.white;
        [SerializeField]
        private float m_CursorFlashSpeed = -1f;
        [SerializeField]
        private Color m_SelectionColor = new Color(0.5f, 0.5f, 1f, 1f);

        // Stored with the skin; nothing reads them.
        public bool boolOption1 { get { return m_BoolOption1; } set { m_BoolOption1 = value; } }
        public bool boolOption2 { get { return m_BoolOption2; } set { m_BoolOption2 = value; } }
        public Color cursorColor { get { return m_CursorColor; } set { m_CursorColor = value; } }

        // Seconds per blink; a negative (or not-a-number) setting gives the
        // platform's period.
        public float cursorFlashSpeed
        {
            get { return m_CursorFlashSpeed >= 0f ? m_CursorFlashSpeed : Internal_GetCursorFlashSpeed(); }
            set { m_CursorFlashSpeed = value; }
        }

        public Color selectionColor { get { return m_SelectionColor; } set { m_SelectionColor = value; } }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern float Internal_GetCursorFlashSpeed();
    }

    [Serializable]
    [StructLayout(LayoutKind.Sequential)]
    public sealed class GUISkin : ScriptableObject
    {
        [SerializeField]
        private Font m_Font;
        [SerializeField]
        private GUIStyle m_box;
        [SerializeField]
        private GUIStyle m_button;
        [SerializeField]
        private GUIStyle m_toggle;
        [SerializeField]
        private GUIStyle m_label;
        [SerializeField]
        private GUIStyle m_textField;
        [SerializeField]
        private GUIStyle m_textArea;
        [SerializeField]
        private GUIStyle m_window;
        [SerializeField]
        private GUIStyle m_horizontalSlider;
        [SerializeField]
        private GUIStyle m_horizontalSliderThumb;
        [SerializeField]
        private GUIStyle m_verticalSlider;
        [SerializeField]
        private GUIStyle m_verticalSliderThumb;
        [SerializeField]
        private GUIStyle m_horizontalScrollbar;
        [SerializeField]
        private GUIStyle m_horizontalScrollbarThumb;
        [SerializeField]
        private GUIStyle m_horizontalScrollbarLeftButton;
        [SerializeField]
        private GUIStyle m_horizontalScrollbarRightButton;
        [SerializeField]
        private GUIStyle m_verticalScrollbar;
        [SerializeField]
        private GUIStyle m_verticalScrollbarThumb;
        [SerializeField]
        private GUIStyle m_verticalScrollbarUpButton;
        [SerializeField]
        private GUIStyle m_verticalScrollbarDownButton;
        [SerializeField]
        private GUIStyle m_ScrollView;
        [SerializeField]
        internal GUIStyle[] m_CustomStyles;
        [SerializeField]
        private GUISettings m_Settings = new GUISettings();

        // Not stored: built on demand.
        [NonSerialized]
        internal Dictionary<string, GUIStyle> m_Styles;

        private static GUIStyle ms_Error;

        // The skin made current last.
        internal static GUISkin current;

        public GUISkin()
        {
            m_CustomStyles = new GUIStyle[1];
        }

        internal void OnEnable()
        {
            Apply();
        }

        public Font font
        {
            get { return m_Font; }
            set
            {
                m_Font = value;
                if (current == this)
                    GUIStyle.SetDefaultFont(m_Font);
                Apply();
            }
        }

        public GUIStyle box { get { return m_box; } set { m_box = value; Apply(); } }
        public GUIStyle label { get { return m_label; } set { m_label = value; Apply(); } }
        public GUIStyle textField { get { return m_textField; } set { m_textField = value; Apply(); } }
        public GUIStyle textArea { get { return m_textArea; } set { m_textArea = value; Apply(); } }
        public GUIStyle button { get { return m_button; } set { m_button = value; Apply(); } }
        public GUIStyle toggle { get { return m_toggle; } set { m_toggle = value; Apply(); } }
        public GUIStyle window { get { return m_window; } set { m_window = value; Apply(); } }
        public GUIStyle horizontalSlider { get { return m_horizontalSlider; } set { m_horizontalSlider = value; Apply(); } }
        public GUIStyle horizontalSliderThumb { get { return m_horizontalSliderThumb; } set { m_horizontalSliderThumb = value; Apply(); } }
        public GUIStyle verticalSlider { get { return m_verticalSlider; } set { m_verticalSlider = value; Apply(); } }
        public GUIStyle verticalSliderThumb { get { return m_verticalSliderThumb; } set { m_verticalSliderThumb = value; Apply(); } }
        public GUIStyle horizontalScrollbar { get { return m_horizontalScrollbar; } set { m_horizontalScrollbar = value; Apply(); } }
        public GUIStyle horizontalScrollbarThumb { get { return m_horizontalScrollbarThumb; } set { m_horizontalScrollbarThumb = value; Apply(); } }
        public GUIStyle horizontalScrollbarLeftButton { get { return m_horizontalScrollbarLeftButton; } set { m_horizontalScrollbarLeftButton = value; Apply(); } }
        public GUIStyle horizontalScrollbarRightButton { get { return m_horizontalScrollbarRightButton; } set { m_horizontalScrollbarRightButton = value; Apply(); } }
        public GUIStyle verticalScrollbar { get { return m_verticalScrollbar; } set { m_verticalScrollbar = value; Apply(); } }
        public GUIStyle verticalScrollbarThumb { get { return m_verticalScrollbarThumb; } set { m_verticalScrollbarThumb = value; Apply(); } }
        public GUIStyle verticalScrollbarUpButton { get { return m_verticalScrollbarUpButton; } set { m_verticalScrollbarUpButton = value; Apply(); } }
        public GUIStyle verticalScrollbarDownButton { get { return m_verticalScrollbarDownButton; } set { m_verticalScrollbarDownButton = value; Apply(); } }
        public GUIStyle scrollView { get { return m_ScrollView; } set { m_ScrollView = value; Apply(); } }

        public GUIStyle[] customStyles { get { return m_CustomStyles; } set { m_CustomStyles = value; Apply(); } }

        public GUISettings settings { get { return m_Settings; } }

        // The style that stands in for a missing one: red text, made once.
        internal static GUIStyle error
        {
            get
            {
                if (ms_Error == null)
                    ms_Error = new GUIStyle();
                return ms_Error;
            }
        }

        internal void Apply()
        {
            if (m_CustomStyles == null)
                Debug.Log("The skin's custom style list is missing; only its built-in styles can be found by name.");
            BuildStyleCache();
        }

        private static GUIStyle Filled(GUIStyle style)
        {
            return style ?? new GUIStyle();
        }

        private void BuildStyleCache()
        {
            m_box = Filled(m_box);
            m_button = Filled(m_button);
            m_toggle = Filled(m_toggle);
            m_label = Filled(m_label);
            m_window = Filled(m_window);
            m_textField = Filled(m_textField);
            m_textArea = Filled(m_textArea);
            m_horizontalSlider = Filled(m_horizontalSlider);
            m_horizontalSliderThumb = Filled(m_horizontalSliderThumb);
            m_verticalSlider = Filled(m_verticalSlider);
            m_verticalSliderThumb = Filled(m_verticalSliderThumb);
            m_horizontalScrollbar = Filled(m_horizontalScrollbar);
            m_horizontalScrollbarThumb = Filled(m_horizontalScrollbarThumb);
            m_horizontalScrollbarLeftButton = Filled(m_horizontalScrollbarLeftButton);
            m_horizontalScrollbarRightButton = Filled(m_horizontalScrollbarRightButton);
            m_verticalScrollbar = Filled(m_verticalScrollbar);
            m_verticalScrollbarThumb = Filled(m_verticalScrollbarThumb);
            m_verticalScrollbarUpButton = Filled(m_verticalScrollbarUpButton);
            m_verticalScrollbarDownButton = Filled(m_verticalScrollbarDownButton);
            m_ScrollView = Filled(m_ScrollView);

            m_Styles = new Dictionary<string, GUIStyle>(StringComparer.OrdinalIgnoreCase);
            Enter(GUISkinStyleKeys.Box, m_box);
            Enter(GUISkinStyleKeys.Button, m_button);
            Enter(GUISkinStyleKeys.Toggle, m_toggle);
            Enter(GUISkinStyleKeys.Label, m_label);
            Enter(GUISkinStyleKeys.Window, m_window);
            Enter(GUISkinStyleKeys.TextField, m_textField);
            Enter(GUISkinStyleKeys.TextArea, m_textArea);
            Enter(GUISkinStyleKeys.HorizontalSlider, m_horizontalSlider);
            Enter(GUISkinStyleKeys.HorizontalSliderThumb, m_horizontalSliderThumb);
            Enter(GUISkinStyleKeys.VerticalSlider, m_verticalSlider);
            Enter(GUISkinStyleKeys.VerticalSliderThumb, m_verticalSliderThumb);
            Enter(GUISkinStyleKeys.HorizontalScrollbar, m_horizontalScrollbar);
            Enter(GUISkinStyleKeys.HorizontalScrollbarThumb, m_horizontalScrollbarThumb);
            Enter(GUISkinStyleKeys.HorizontalScrollbarLeftButton, m_horizontalScrollbarLeftButton);
            Enter(GUISkinStyleKeys.HorizontalScrollbarRightButton, m_horizontalScrollbarRightButton);
            Enter(GUISkinStyleKeys.VerticalScrollbar, m_verticalScrollbar);
            Enter(GUISkinStyleKeys.VerticalScrollbarThumb, m_verticalScrollbarThumb);
            Enter(GUISkinStyleKeys.VerticalScrollbarUpButton, m_verticalScrollbarUpButton);
            Enter(GUISkinStyleKeys.VerticalScrollbarDownButton, m_verticalScrollbarDownButton);
            Enter(GUISkinStyleKeys.ScrollView, m_ScrollView);
            if (m_CustomStyles != null)
            {
                foreach (GUIStyle style in m_CustomStyles)
                {
                    // One keyed store for every entry: a later style of the
                    // same name (in any letter case) replaces an earlier one.
                    if (style != null)
                        m_Styles[style.name] = style;
                }
            }
            error.stretchHeight = true;
            error.normal.textColor = Color.red;
        }

        private void Enter(string key, GUIStyle style)
        {
            m_Styles[key] = style;
            style.name = key;
        }

        // The style of that name (case ignored), or null.
        public GUIStyle FindStyle(string styleName)
        {
            if (this == null)
            {
                Debug.LogError("A style was looked up in a skin that has been destroyed.");
                return null;
            }
            if (m_Styles == null)
                BuildStyleCache();
            GUIStyle style;
            if (styleName != null && m_Styles.TryGetValue(styleName, out style))
                return style;
            return null;
        }

        // The style of that name; a missing one is reported and the error
        // style stands in.
        public GUIStyle GetStyle(string styleName)
        {
            GUIStyle style = FindStyle(styleName);
            if (style != null)
                return style;
            Event evt = Event.current;
            Debug.LogWarning("Unable to find style '" + styleName + "' in skin '" + name + "' " +
                (evt != null ? evt.type.ToString() : "outside a GUI event"));
            return error;
        }

        internal void MakeCurrent()
        {
            current = this;
            GUIStyle.SetDefaultFont(font);
        }

        public IEnumerator GetEnumerator()
        {
            if (m_Styles == null)
                BuildStyleCache();
            return m_Styles.Values.GetEnumerator();
        }
    }
}
