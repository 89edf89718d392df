// A set of styles, one per kind of control, plus custom ones found by name.
// The GUI draws with the current skin (GUI.skin).
using System;
using System.Collections.Generic;

namespace NuvraEngine
{
    public sealed class GUISkin : ScriptableObject
    {
        private static GUIStyle s_Error;

        internal static GUISkin current;

        private GUIStyle m_Box = Named("box");
        private GUIStyle m_Label = Named("label");
        private GUIStyle m_Button = Named("button");
        private GUIStyle m_Window = Named("window");
        private GUIStyle[] m_CustomStyles = new GUIStyle[0];

        private static GUIStyle Named(string name)
        {
            GUIStyle style = new GUIStyle();
            style.name = name;
            return style;
        }

        public GUIStyle box { get { return m_Box; } set { m_Box = value; } }
        public GUIStyle label { get { return m_Label; } set { m_Label = value; } }
        public GUIStyle button { get { return m_Button; } set { m_Button = value; } }
        public GUIStyle window { get { return m_Window; } set { m_Window = value; } }

        public GUIStyle[] customStyles
        {
            get { return m_CustomStyles; }
            set { m_CustomStyles = value ?? new GUIStyle[0]; }
        }

        // The style that stands in for one that is missing; made once.
        internal static GUIStyle error
        {
            get
            {
                if (s_Error == null)
                    s_Error = new GUIStyle();
                return s_Error;
            }
        }

        // The style of that name (case ignored), or null.
        public GUIStyle FindStyle(string styleName)
        {
            foreach (GUIStyle style in AllStyles())
            {
                if (style != null && string.Equals(style.name, styleName, StringComparison.OrdinalIgnoreCase))
                    return style;
            }
            return null;
        }

        // The style of that name; a missing one is reported and the error
        // style stands in.
        public GUIStyle GetStyle(string styleName)
        {
            GUIStyle style = FindStyle(styleName);
            if (style != null)
                return style;
            Debug.LogWarning("Unable to find style '" + styleName + "' in skin '" + name + "'");
            return error;
        }

        private IEnumerable<GUIStyle> AllStyles()
        {
            yield return m_Box;
            yield return m_Label;
            yield return m_Button;
            yield return m_Window;
            foreach (GUIStyle style in m_CustomStyles)
                yield return style;
        }
    }
}
