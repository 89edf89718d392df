// From frame 18 on declares a laid-out window with a text field and a button
// below a drag strip, and logs where the window is when it moved
// ("GUILayoutWindowProbe rect X,Y,W,H"), each click of the button
// ("GUILayoutWindowProbe clicked") and the field's text when an edit ended
// ("GUILayoutWindowProbe text 'T'").
using NuvraEngine;

namespace NuvraGUIInputTests
{
    public class GUILayoutWindowProbe : MonoBehaviour
    {
        private Rect rect = new Rect(400f, 100f, 240f, 160f);
        private Rect logged;
        private string text = "";
        private GUIStyle windowStyle;

        void OnGUI()
        {
            if (Time.frameCount < 18)
                return;
            if (windowStyle == null)
            {
                // Known room around the contents: 30 above for the strip.
                windowStyle = new GUIStyle(GUI.skin.window);
                windowStyle.padding = new RectOffset(10, 10, 30, 10);
            }
            rect = GUILayout.Window(7, rect, Body, "layout", windowStyle);
            if (Event.current.type == EventType.Repaint && rect != logged)
            {
                logged = rect;
                Debug.Log("GUILayoutWindowProbe rect " + rect.x + "," + rect.y + "," + rect.width + "," + rect.height);
            }
        }

        private void Body(int id)
        {
            string edited = GUILayout.TextField(text, GUILayout.Width(200f), GUILayout.Height(40f));
            // The field follows the keyboard as it is typed on and reports a
            // change once, when the keyboard is done.
            if (GUI.changed)
                Debug.Log("GUILayoutWindowProbe text '" + edited + "'");
            text = edited;
            if (GUILayout.Button("tap", GUILayout.Width(200f), GUILayout.Height(40f)))
                Debug.Log("GUILayoutWindowProbe clicked");
            GUI.DragWindow(new Rect(0f, 0f, 10000f, 20f));
        }
    }
}
