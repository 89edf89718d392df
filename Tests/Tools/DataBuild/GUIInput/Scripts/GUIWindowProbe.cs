// In frames 11 to 17 declares a modal window with a drag strip along its top
// and logs, once a frame on repaint, where the window is ("GUIWindowProbe
// frame F rect X,Y modal M"), and every press its function sees
// ("GUIWindowProbe press in window ID at X,Y", in the window's coordinates).
using NuvraEngine;

namespace NuvraGUIInputTests
{
    public class GUIWindowProbe : MonoBehaviour
    {
        private Rect rect = new Rect(100f, 300f, 200f, 100f);
        private int logged;

        void OnGUI()
        {
            if (Time.frameCount < 11 || Time.frameCount > 17)
                return;
            rect = GUI.ModalWindow(5, rect, Body, "drag me");
            if (Event.current.type == EventType.Repaint && logged != Time.frameCount)
            {
                logged = Time.frameCount;
                Debug.Log("GUIWindowProbe frame " + Time.frameCount + " rect " + rect.x + "," + rect.y + " modal " +
                    GUIUtility.hasModalWindow);
            }
        }

        private void Body(int id)
        {
            Event e = Event.current;
            if (e.type == EventType.MouseDown)
                Debug.Log("GUIWindowProbe press in window " + id + " at " + e.mousePosition.x + "," + e.mousePosition.y);
            GUI.DragWindow(new Rect(0f, 0f, 10000f, 20f));
        }
    }
}
