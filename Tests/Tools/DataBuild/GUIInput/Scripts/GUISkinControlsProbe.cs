// From frame 32 on draws one of each basic control in the default skin in
// the screen's lower left, for the run's golden frame: a label, a button, a
// toggle on and off, a three-button toolbar, a slider, a scrollbar and a
// text field focused by its name (its text selected on frame 32, the caret at
// its end from frame 33, steady); above them a picture made here, sampled
// nearest, drawn in the three scale modes, and on the right a laid-out
// window with a scroll view taller than its room.
using NuvraEngine;

namespace NuvraGUIInputTests
{
    public class GUISkinControlsProbe : MonoBehaviour
    {
        private static readonly string[] toolbar = { "one", "two", "three" };
        private Texture2D picture;
        private Vector2 scroll;
        private bool caretPlaced;
        private GUISkin copied;

        // A copy of the built-in skin, as the data build stored and the
        // player loaded it, holds copies of its styles with their stored
        // values; changing the copy leaves the built-in skin as it was.
        private void CopySkin()
        {
            GUISkin skin = GUI.skin;
            copied = (GUISkin)Object.Instantiate(skin);
            RectOffset border = copied.button.border;
            Debug.Log("GUISkinControlsProbe copy " + (copied != skin) + " button " + copied.button.name + " border " +
                border.left + "," + border.right + "," + border.top + "," + border.bottom + " background " +
                (copied.button.normal.background == skin.button.normal.background) + " custom " +
                copied.customStyles.Length + " shared " + ReferenceEquals(copied.button, skin.button));
            copied.button.border.left = 99;
            copied.GetStyle("buttonleft").fixedHeight = 77f;
            Debug.Log("GUISkinControlsProbe original keeps " + skin.button.border.left + " " +
                skin.GetStyle("buttonleft").fixedHeight + ", copy has " + copied.button.border.left + " " +
                copied.GetStyle("buttonleft").fixedHeight);
        }

        void Start()
        {
            // 16 by 8: red in the left quarter, blue in the rest, so that the
            // crop of the square shows only blue.
            picture = new Texture2D(16, 8);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 16; ++x)
                    picture.SetPixel(x, y, x < 4 ? Color.red : Color.blue);
            picture.filterMode = FilterMode.Point;
            picture.Apply();
        }

        private void ScrollBody(int id)
        {
            scroll = GUILayout.BeginScrollView(scroll, GUILayout.Height(150f));
            for (int i = 0; i < 10; ++i)
                GUILayout.Label("row " + i);
            GUILayout.EndScrollView();
        }

        void OnGUI()
        {
            if (Time.frameCount < 32)
                return;
            if (Time.frameCount == 32 && Event.current.type == EventType.Layout && copied == null)
                CopySkin();
            GUI.DrawTexture(new Rect(20f, 440f, 80f, 80f), picture, ScaleMode.StretchToFill);
            GUI.DrawTexture(new Rect(110f, 440f, 80f, 80f), picture, ScaleMode.ScaleAndCrop);
            GUI.DrawTexture(new Rect(200f, 440f, 80f, 80f), picture, ScaleMode.ScaleToFit);
            GUILayout.Window(9, new Rect(330f, 560f, 280f, 220f), ScrollBody, "scroll");
            GUI.Label(new Rect(20f, 560f, 200f, 24f), "label");
            GUI.Button(new Rect(20f, 590f, 120f, 30f), "button");
            GUI.Toggle(new Rect(20f, 630f, 120f, 24f), true, "on");
            GUI.Toggle(new Rect(150f, 630f, 120f, 24f), false, "off");
            GUI.Toolbar(new Rect(20f, 665f, 270f, 30f), 1, toolbar);
            GUI.HorizontalSlider(new Rect(20f, 710f, 200f, 12f), 0.5f, 0f, 1f);
            GUI.HorizontalScrollbar(new Rect(20f, 735f, 200f, 15f), 0.25f, 0.5f, 0f, 1f);
            GUI.SetNextControlName("field");
            GUI.TextField(new Rect(20f, 765f, 200f, 28f), "field");
            if (Time.frameCount == 32 && Event.current.type == EventType.Repaint)
            {
                GUI.skin.settings.cursorFlashSpeed = 0f;
                GUI.FocusControl("field");
            }
            else if (Time.frameCount == 33 && Event.current.type == EventType.Layout && !caretPlaced)
            {
                caretPlaced = true;
                TextEditor editor = (TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), GUIUtility.keyboardControl);
                editor.MoveTextEnd();
                Debug.Log("GUISkinControlsProbe focused '" + GUI.GetNameOfFocusedControl() + "' caret " +
                    editor.cursorIndex + " selection " + editor.selectIndex);
            }
        }
    }
}
