// From frame 32 on draws one of each basic control in the default skin in
// the screen's lower left, for the run's golden frame: a label, a button, a
// toggle on and off, a three-button toolbar, a slider, a scrollbar and a
// text field.
using NuvraEngine;

namespace NuvraGUIInputTests
{
    public class GUISkinControlsProbe : MonoBehaviour
    {
        private static readonly string[] toolbar = { "one", "two", "three" };

        void OnGUI()
        {
            if (Time.frameCount < 32)
                return;
            GUI.Label(new Rect(20f, 560f, 200f, 24f), "label");
            GUI.Button(new Rect(20f, 590f, 120f, 30f), "button");
            GUI.Toggle(new Rect(20f, 630f, 120f, 24f), true, "on");
            GUI.Toggle(new Rect(150f, 630f, 120f, 24f), false, "off");
            GUI.Toolbar(new Rect(20f, 665f, 270f, 30f), 1, toolbar);
            GUI.HorizontalSlider(new Rect(20f, 710f, 200f, 12f), 0.5f, 0f, 1f);
            GUI.HorizontalScrollbar(new Rect(20f, 735f, 200f, 15f), 0.25f, 0.5f, 0f, 1f);
            GUI.TextField(new Rect(20f, 765f, 200f, 28f), "field");
        }
    }
}
