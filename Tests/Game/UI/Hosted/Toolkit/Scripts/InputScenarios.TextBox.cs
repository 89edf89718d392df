// Scrolling text boxes: the hosted checks fill one off the screen; the
// timeline drags a chat box of twelve lines back to its older ones.
using NuvraEngine;

namespace ToolkitTest
{
    public partial class InputScenarios
    {
        private UIScrollTextBox chat;

        // A box 100 units high whose lines are 20 apart: five rows.
        private UIScrollTextBox TextBox(string name, Vector3 at, int style)
        {
            UITextLabel l = UIToolkitUtil.CreateWidget<UITextLabel>(root.gameObject);
            l.name = name;
            l.bitmapFont = font;
            l.fontSize = 18;
            l.spacingY = 2;
            l.SetDimensions(190, 100);
            l.depth = 40;
            l.cachedTransform.localPosition = at;
            UIScrollTextBox box = l.gameObject.AddComponent<UIScrollTextBox>();
            box.boxStyle = style;
            return box;
        }

        private static void Fill(UIScrollTextBox box, int first, int count)
        {
            for (int i = first; i < first + count; ++i) box.Add("L" + i);
        }

        private static string Lines(int first, int last)
        {
            string s = "";
            for (int i = first; i <= last; ++i) s += (s.Length > 0 ? "\n" : "") + "L" + i;
            return s;
        }

        private System.Collections.IEnumerator TextBoxChecks()
        {
            UIScrollTextBox box = TextBox("TextBox", new Vector3(5000f, 0f, 0f), UIScrollTextBox.TextStyle);
            yield return null;
            Fill(box, 1, 12);
            UITextLabel l = box.label;
            Check(box.scrollableLines == 7 && l.text == Lines(1, 5), "twelve lines in five rows: 7 to scroll, the first five shown: " + l.text);
            object[,] positions = { { 1f, 8, 12 }, { 0.5f, 5, 9 }, { 0f, 1, 5 } };
            for (int i = 0; i < positions.GetLength(0); ++i)
            {
                box.scrollValue = (float)positions[i, 0];
                Check(l.text == Lines((int)positions[i, 1], (int)positions[i, 2]),
                      "at " + positions[i, 0] + " the box shows L" + positions[i, 1] + " to L" + positions[i, 2] + ", not " + l.text.Replace("\n", " "));
            }
            box.scrollValue = 1f;
            box.SendMessage("OnScroll", 0.1f);
            Check(Mathf.Abs(box.scrollValue - (1f - 0.1f * 20f / 7f)) < 1e-5f, "a wheel step of 0.1 scrolls by 0.1 x 20 / 7, to " + box.scrollValue);
            box.scrollValue = 2f;
            Check(box.scrollValue == 1f, "a scroll value of 2 is stored as 1");

            // Past the limit the oldest paragraph goes; clearing empties the label.
            box.paragraphLimit = 12;
            box.Add("L13");
            Check(box.paragraphs.size == 12 && box.paragraphs.buffer[0].text == "L2" && box.paragraphs.buffer[11].text == "L13",
                  "the 13th paragraph of 12 drops the first");
            box.Clear();
            Check(l.text == "" && box.totalLines == 0, "clearing empties the label at once");
            box.Add("again");
            Check(box.paragraphs.size == 1 && l.text == "again", "after a clear the next paragraph is the only one");

            // Without a font the paragraph is kept but nothing is laid out.
            l.bitmapFont = null;
            box.Add("kept");
            box.SendMessage("OnDrag", new Vector2(0f, 100f));
            Check(box.paragraphs.buffer[box.paragraphs.size - 1].text == "kept" && box.scrollableLines == 0,
                  "a box without a font keeps the paragraph and does not scroll");
            NuvraEngine.Object.Destroy(l.gameObject);
        }

        // The chat box at the right, newest lines shown.
        private void BuildChat()
        {
            chat = TextBox("ChatBox", new Vector3(200f, -170f, 0f), UIScrollTextBox.ChatStyle);
            UIToolkitUtil.AttachWidgetCollider(chat.gameObject);
        }

        private void ReportChat()
        {
            Say("chat box shows " + chat.label.text.Replace("\n", " ") + " at " + chat.scrollValue.ToString("0.000", System.Globalization.CultureInfo.InvariantCulture));
        }
    }
}
