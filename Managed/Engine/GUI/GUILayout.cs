// Controls placed by the automatic layout (GUILayoutUtility): labels,
// buttons, fixed spaces and horizontal rows.
namespace NuvraEngine
{
    public static class GUILayout
    {
        public static void Label(string text)
        {
            DoLabel(text, null, GUI.skin.label);
        }

        public static void Label(Texture image)
        {
            DoLabel(null, image, GUI.skin.label);
        }

        public static void Label(string text, GUIStyle style)
        {
            DoLabel(text, null, style);
        }

        public static void Label(Texture image, GUIStyle style)
        {
            DoLabel(null, image, style);
        }

        // True in the pass of the release that completes a click on it.
        public static bool Button(string text)
        {
            return DoButton(text, GUI.skin.button);
        }

        public static bool Button(string text, GUIStyle style)
        {
            return DoButton(text, style);
        }

        public static void Space(float pixels)
        {
            GUILayoutUtility.Space(pixels);
        }

        public static void BeginHorizontal()
        {
            GUILayoutUtility.BeginHorizontal();
        }

        public static void EndHorizontal()
        {
            GUILayoutUtility.EndHorizontal();
        }

        // A picture keeps its own width; text takes the whole row.
        private static void DoLabel(string text, Texture image, GUIStyle style)
        {
            if (style == null)
                style = GUISkin.error;
            GUIContent content = new GUIContent(text, image);
            Rect position = GUILayoutUtility.GetRect(style.CalcSize(content), style.margin, text != null);
            Event current = Event.current;
            if (current != null && current.type == EventType.Repaint)
                style.Draw(position, content, false, false, false, false);
        }

        private static bool DoButton(string text, GUIStyle style)
        {
            if (style == null)
                style = GUISkin.error;
            int id = GUIUtility.GetControlID(FocusType.Passive);
            GUIContent content = GUIContent.Temp(text);
            Rect position = GUILayoutUtility.GetRect(style.CalcSize(content), style.margin, true);
            return GUI.DoButton(position, id, content, style);
        }
    }
}
