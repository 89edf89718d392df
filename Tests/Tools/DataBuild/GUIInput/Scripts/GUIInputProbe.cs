// Logs the key, text and pointer events its OnGUI sees ("GUIProbe frame F
// type T key K char C mods M at X,Y"), types the characters into a text
// editor, copies all of it on control + c and pastes it into a second editor
// on control + v ("GUIProbe pasted ...").
using NuvraEngine;

namespace NuvraGUIInputTests
{
    public class GUIInputProbe : MonoBehaviour
    {
        private readonly TextEditor typed = new TextEditor();
        private readonly TextEditor pasted = new TextEditor();

        void OnGUI()
        {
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
