// Logs what a text entry field does, one line per change, with the frame:
// "ui field <name> editing|idle", "text '<text>'", "caret on|off",
// "selection '<text>'", "window from <index>", "finished '<text>'",
// "changed '<text>'".
using NuvraEngine.Events;

namespace NuvraEngine.UI.PlayerFixture
{
    public class FieldReport : MonoBehaviour
    {
        public TextEntryField field;

        private bool editing;
        private bool caret;
        private string text = "";
        private string selection = "";
        private int flips;
        private int windowStart;

        private void Start()
        {
            if (field == null)
                return;
            field.FinishedEvent.AddHandler(OnFinished);
            field.ChangedEvent.AddHandler(OnChanged);
        }

        private void Log(string what)
        {
            Debug.Log("ui field " + field.name + " " + what + " frame " + Time.frameCount);
        }

        private void OnFinished(string value)
        {
            Log("finished '" + value + "'");
        }

        private void OnChanged(string value)
        {
            Log("changed '" + value + "'");
        }

        private void LateUpdate()
        {
            if (field == null)
                return;
            if (field.IsEditing != editing)
            {
                editing = field.IsEditing;
                Log(editing ? "editing" : "idle");
            }
            if (field.entryText != text)
            {
                text = field.entryText;
                Log("text '" + text + "'");
            }
            bool shown = editing && field.CaretShown;
            if (shown != caret)
            {
                caret = shown;
                if (editing && ++flips <= 6)
                    Log("caret " + (caret ? "on" : "off") + " at " + Time.unscaledTime.ToString("0.000"));
            }
            if (field.WindowStart != windowStart)
            {
                windowStart = field.WindowStart;
                Log("window from " + windowStart);
            }
            string selected = editing ? field.SelectedText : "";
            if (selected != selection)
            {
                selection = selected;
                Log("selection '" + selection + "'");
            }
        }
    }
}
