// Scenario group of the mouse and keyboard processor, in the player that
// reports a desktop platform: the run's timeline moves the mouse and
// presses its buttons and keys a few frames after each mark the group
// raises ("at mark NAME +N ..." in Scenarios/desktop.txt).
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI.PlayerFixture
{
    public partial class UIScenarios
    {
        [DllImport("__Internal")]
        private static extern void _timelineMark(string name);

        private IEnumerator Frames(int count)
        {
            for (int i = 0; i < count; ++i)
                yield return null;
        }

        private IEnumerator DesktopProcessor()
        {
            Canvas canvas = MakeCanvas("DeskCanvas");
            canvas.gameObject.AddComponent<CanvasRaycaster>();
            GameObject stage = Make("DeskHub", null);
            stage.SetActive(false);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            DesktopInputProcessor desktop = stage.AddComponent<DesktopInputProcessor>();
            stage.SetActive(true);
            Check("a new desktop processor is not supported until forced", !desktop.IsSupported() &&
                desktop.MoveRepeatRate == 10f && desktop.HorizontalAxisName == "Horizontal" &&
                desktop.SubmitButtonName == "Submit", "");
            desktop.ForceSupported = true;

            var calls = new List<string>();
            TestQuad press = MakeQuad("Press", canvas.transform, new Vector2(200f, 100f));
            ((RectTransform)press.transform).anchoredPosition = new Vector2(-150f, 200f);
            press.gameObject.AddComponent<PointerRecorder>().Init("a", calls);
            TestQuad drop = MakeQuad("Drop", canvas.transform, new Vector2(200f, 100f));
            ((RectTransform)drop.transform).anchoredPosition = new Vector2(150f, 200f);
            drop.gameObject.AddComponent<PointerRecorder>().Init("b", calls);
            TestQuad clickOnly = MakeQuad("ClickOnly", canvas.transform, new Vector2(200f, 100f));
            ((RectTransform)clickOnly.transform).anchoredPosition = new Vector2(0f, -200f);
            clickOnly.gameObject.AddComponent<ClickRecorder>().Init("click only", calls);
            yield return null;
            Check("the hub is current", UIEventHub.Current == hub, "" + UIEventHub.Current);

            _timelineMark("clickonly");
            yield return StartCoroutine(Frames(6));
            Check("an object with a click handler and no press handler takes the press and the click",
                string.Join(",", calls.ToArray()) == "click only", string.Join(",", calls.ToArray()));
            Check("the mouse processor is the active one", hub.activeProcessor == desktop, "" + hub.activeProcessor);

            calls.Clear();
            _timelineMark("elsewhere");
            yield return StartCoroutine(Frames(8));
            string elsewhere = string.Join(",", calls.ToArray());
            Check("released over another object: the pressed one gets its release and no click, the other the drop",
                elsewhere.StartsWith("a down") && elsewhere.Contains("a up") && !elsewhere.Contains("a click") &&
                    elsewhere.Contains("b drop") && elsewhere.Contains("a end drag"), elsewhere);

            // The last press on "a" was less than 0.3 s ago: let it pass.
            yield return StartCoroutine(Frames(10));
            calls.Clear();
            _timelineMark("abclick");
            yield return StartCoroutine(Frames(11));
            string clicks = string.Join(",", calls.ToArray());
            Check("a double click on one object and a quick press on another count 1, 2 and 1",
                clicks.Contains("a click 1") && clicks.Contains("a click 2") && clicks.Contains("b click 1") &&
                    !clicks.Contains("b click 2"), clicks);

            // Moves off: the selection still has its per-frame event.
            calls.Clear();
            hub.NavigationEventsEnabled = false;
            hub.SetSelectedObject(press.gameObject);
            _timelineMark("nonav");
            yield return StartCoroutine(Frames(6));
            int updates = 0;
            foreach (string call in calls)
                updates += call == "a update" ? 1 : 0;
            Check("without navigation events a held arrow moves nothing; the selection is still updated each frame",
                !calls.Contains("a move") && updates >= 5, string.Join(",", calls.ToArray()));
            hub.NavigationEventsEnabled = true;
            calls.Clear();
            _timelineMark("nav");
            yield return StartCoroutine(Frames(4));
            Check("with them the arrow's press moves the selection at once", calls.Contains("a move Right"),
                string.Join(",", calls.ToArray()));
            yield return StartCoroutine(Frames(4));
        }
    }

    // Records the pointer, drag, drop, selection-update and move events its
    // object gets, with the click's count.
    public class PointerRecorder : MonoBehaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler,
        IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler, IUpdateSelectedHandler, IMoveHandler
    {
        private string label;
        private List<string> calls;

        public void Init(string name, List<string> log)
        {
            label = name;
            calls = log;
        }

        public void HandlePointerDown(PointerEventData eventData) { calls.Add(label + " down"); }
        public void HandlePointerUp(PointerEventData eventData) { calls.Add(label + " up"); }
        public void HandlePointerClick(PointerEventData eventData) { calls.Add(label + " click " + eventData.repeatCount); }
        public void HandleBeginDrag(PointerEventData eventData) { calls.Add(label + " begin drag"); }
        public void HandleDrag(PointerEventData eventData) { calls.Add(label + " drag"); }
        public void HandleEndDrag(PointerEventData eventData) { calls.Add(label + " end drag"); }
        public void HandleDrop(PointerEventData eventData) { calls.Add(label + " drop"); }
        public void HandleUpdateSelected(BaseEventData eventData) { calls.Add(label + " update"); }
        public void HandleMove(MoveEventData eventData) { calls.Add(label + " move " + eventData.moveDirection); }
    }
}
