// Logs the key, text and pointer events its OnGUI sees ("GUIProbe frame F
// type T key K char C mods M at X,Y"), types the characters into a text
// editor, copies all of it on control + c and pastes it into a second editor
// on control + v ("GUIProbe pasted ..."). On its first pass it logs the
// default skin: its name, the button's picture and border, and every style
// name a control derives from a built-in one that the skin does not find
// ("GUIProbe skin NAME button PICTURE border L,R,T,B missing [...]"), and
// the names of its twenty styles in order ("GUIProbe skin styles ...").
using NuvraEngine;

namespace NuvraGUIInputTests
{
    public class GUIInputProbe : MonoBehaviour
    {
        private readonly TextEditor typed = new TextEditor();
        private readonly TextEditor pasted = new TextEditor();

        private static readonly string[] derived = {
            "buttonleft", "buttonmid", "buttonright",
            "horizontalscrollbarthumb", "horizontalscrollbarleftbutton", "horizontalscrollbarrightbutton",
            "verticalscrollbarthumb", "verticalscrollbarupbutton", "verticalscrollbardownbutton",
        };
        private bool skinLogged;

        void OnGUI()
        {
            if (!skinLogged)
            {
                skinLogged = true;
                GUISkin skin = GUI.skin;
                string missing = "";
                foreach (string name in derived)
                {
                    if (skin.FindStyle(name) == null)
                        missing += " " + name;
                }
                Texture2D picture = skin.button.normal.background;
                RectOffset border = skin.button.border;
                Debug.Log("GUIProbe skin " + skin.name + " button " + (picture != null ? picture.name : "none") +
                    " border " + border.left + "," + border.right + "," + border.top + "," + border.bottom +
                    " font " + (skin.font != null ? skin.font.name : "none") + " missing [" + missing.Trim() + "]");
                GUIStyle[] styles = {
                    skin.box, skin.button, skin.toggle, skin.label, skin.textField, skin.textArea, skin.window,
                    skin.horizontalSlider, skin.horizontalSliderThumb, skin.verticalSlider, skin.verticalSliderThumb,
                    skin.horizontalScrollbar, skin.horizontalScrollbarThumb, skin.horizontalScrollbarLeftButton,
                    skin.horizontalScrollbarRightButton, skin.verticalScrollbar, skin.verticalScrollbarThumb,
                    skin.verticalScrollbarUpButton, skin.verticalScrollbarDownButton, skin.scrollView,
                };
                string names = "";
                foreach (GUIStyle style in styles)
                    names += (names.Length > 0 ? "," : "") + style.name;
                Debug.Log("GUIProbe skin styles " + names);
            }
            Event e = Event.current;
            EventType type = e.rawType;
            if (type == EventType.Layout || type == EventType.Repaint)
                return;
            Vector2 at = e.mousePosition;
            Debug.Log("GUIProbe frame " + Time.frameCount + " type " + (int)type + " key " + (int)e.keyCode + " char " +
                (int)e.character + " mods " + (int)e.modifiers + " at " + at.x + "," + at.y);
            if (type != EventType.KeyDown)
                return;
            if (e.control && e.keyCode == KeyCode.C)
            {
                typed.OnFocus();
                typed.Copy();
            }
            else if (e.control && e.keyCode == KeyCode.V)
            {
                pasted.Paste();
                Debug.Log("GUIProbe pasted '" + pasted.content.text + "'");
            }
            else if (e.character >= ' ' && !e.control)
            {
                typed.Insert(e.character);
            }
            else
            {
                typed.HandleKeyEvent(e);
            }
            e.Use();
        }
    }
}
