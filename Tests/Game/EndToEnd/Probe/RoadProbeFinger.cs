// The finger: a road whose taps wait on "finger.<n>" and name FINGER plays
// the tutorial by tapping only what the screen shows a new player to tap.
// Once the game is at rest the probe reads the screen: a talk's typed page
// or the guide-over window's page is read for its reading time (a quarter
// second a word, three seconds at least, on the game's own clock) and its
// Next tapped; a narration is read and left to go, or tapped once it has
// stood its time; otherwise the guide's pointer must stand on a shown
// control, on the screen, that a tap at its place reaches, and that
// control is tapped. The road fails, naming the step, when the guide runs
// and the screen at rest shows no pointer and nothing to read, when the
// pointer stands on nothing or beside what a tap there reaches, when words
// leave before their reading time without a tap, and when a tap leaves the
// screen as it found it (swallowed, or a control that does not move the
// guide on). Once the guide is over with nothing of it left on the screen
// the probe raises "finger.done".
using System.Collections.Generic;
using NuvraEngine;

public partial class RoadProbe
{
    public const string FingerTarget = "FINGER";
    private const string FingerMark = "finger.";
    // Frames of rest before the finger reads the screen: a reply's window
    // or a pointer placed a frame after the rest began is seen.
    private const int FingerRestFrames = 30;
    // A narration that goes by itself is given this much past its reading
    // time before the finger taps it.
    private const float SelfGoingGrace = 1f;

    private bool fingerMode;
    private int fingerTaps;
    private int fingerRest;
    private Vector3 fingerAim;
    private string fingerBefore;
    private string fingerWhat;
    private bool fingerFailed;

    // The words on the screen being read: their window and text, since when
    // they stand, their reading time, whether they go by themselves, and
    // whether the finger tapped while they stood.
    private WindowBase readWindow;
    private string readWords;
    private float readSince;
    private float readSeconds;
    private bool readSelfGoing;
    private bool readTapped;

    // A quarter second a word, three seconds at least.
    private static float ReadingSeconds(string words)
    {
        int n = 0;
        foreach (string w in words.Split(new[] { ' ', '\n', '\t' }, System.StringSplitOptions.RemoveEmptyEntries))
            if (w.Trim(',', '.', ':', ';', '!', '?', '-', '"').Length > 0) n++;
        return Mathf.Max(3f, n * 0.25f);
    }

    private void WatchFinger()
    {
        string awaited = Awaited();
        if (!fingerMode && awaited != null && awaited.StartsWith(FingerMark, System.StringComparison.Ordinal)) fingerMode = true;
        if (!fingerMode || fingerFailed || quitting || marks.Contains(end)) return;
        WatchWords();
        if (fingerFailed || awaited != FingerMark + (fingerTaps + 1)) return;
        // Words on the screen are read on their own: what stands behind them
        // (a road that waits for its talk to end) is not at rest until they
        // go, so only their reading time and a free screen count.
        string busy = readWindow != null && !Locked() ? FingerBusy() : Busy();
        if (busy != null)
        {
            fingerRest = 0;
            return;
        }
        if (++fingerRest < FingerRestFrames) return;
        fingerRest = 0;
        string now = FingerState();
        if (fingerBefore != null && now == fingerBefore)
        {
            FingerFails("the tap on " + fingerWhat + " moved nothing on: swallowed, or not a control that moves the guide on");
            return;
        }
        GuideManager guide = GuideManager.GetInstance();
        Vector3 at;
        string what = WordsToTap(out at) ?? PointerToTap(guide, out at);
        if (fingerFailed) return;
        if (what == null)
        {
            if (GuideOver(guide))
            {
                Debug.Log("probe: finger: the guide is over at step " + guide.stepId + " after " + fingerTaps + " taps");
                Mark(FingerMark + "done");
                return;
            }
            FingerFails("step " + guide.stepId + " shows no pointer and nothing to read; open windows [" + OpenWindowNames() + "]");
            return;
        }
        fingerAim = at;
        fingerBefore = now;
        fingerWhat = what;
        if (readWindow != null) readTapped = true;
        Debug.Log("probe: finger " + (fingerTaps + 1) + " taps " + what + " at step " + guide.stepId);
        Mark(FingerMark + ++fingerTaps);
    }

    // What the finger is still to read, for the rest watch: a road waiting
    // on the finger is not at rest while the words stand unread.
    private string FingerBusy()
    {
        if (!fingerMode || readWindow == null) return null;
        float stood = Time.time - readSince;
        float due = readSeconds + (readSelfGoing ? SelfGoingGrace : 0f);
        return stood < due ? "the finger reads \"" + readWords + "\"" : null;
    }

    // The screen as a tap should change it: the guide's step, its pointer's
    // target, the open windows and the words they show.
    private string FingerState()
    {
        GuideManager guide = GuideManager.GetInstance();
        GuideView view = WindowManager.get_Instance().FindGuideView();
        string target = view == null || view.target == null || view.pointer == null || !view.pointer.activeInHierarchy ? "none"
                        : view.target.name + "#" + view.target.GetInstanceID();
        MissionSceneController road = MissionSceneController.instance;
        string place = road == null ? "" : road.figurePoint + "/" + road.completed;
        return guide.stepId + "|" + target + "|" + OpenWindowNames() + "|" + (readWindow == null ? "" : readWords) + "|" + place;
    }

    // The words of the window the player reads, or null: a talk's page once
    // typed whole, a narration's lines once they stand, the guide-over
    // window's page, the guide's closing talk's line once it stands.
    private string ShownWords(out WindowBase window, out bool selfGoing)
    {
        window = null;
        selfGoing = false;
        WindowManager windows = WindowManager.get_Instance();
        TalkWindow talk = windows.FindWindow<TalkWindow>();
        if (talk != null && !talk.isDestroyed && talk.IsOpen && !talk.closing && talk.currentLine != null)
        {
            TalkSpeakerPanel panel = talk.Panel(talk.currentLine.position);
            if (panel != null && talk.fullLength > 0 && panel.Text.Length == talk.fullLength)
            {
                window = talk;
                return panel.Text;
            }
            return null;
        }
        GuideTextWindow narration = windows.FindPopup<GuideTextWindow>();
        if (narration != null && !narration.isDestroyed && narration.IsOpen && narration.standing)
        {
            window = narration;
            selfGoing = true;
            return Joined(narration.firstLabel, narration.secondLabel);
        }
        GuideOverTalkWindw overTalk = windows.FindPopup<GuideOverTalkWindw>();
        if (overTalk != null && !overTalk.isDestroyed && overTalk.IsOpen && overTalk.talkLabel != null && overTalk.talkLabel.alpha >= 1f)
        {
            window = overTalk;
            selfGoing = true;
            return overTalk.talkLabel.text;
        }
        GuideOverWindow over = windows.FindPopup<GuideOverWindow>();
        if (over != null && !over.isDestroyed && over.IsOpen && over.page < over.pages.Length && over.pages[over.page] != null)
        {
            window = over;
            List<UITextLabel> labels = new List<UITextLabel>();
            foreach (UITextLabel l in over.pages[over.page].GetComponentsInChildren<UITextLabel>(false)) labels.Add(l);
            return Joined(labels.ToArray());
        }
        return null;
    }

    private static string Joined(params UITextLabel[] labels)
    {
        List<string> parts = new List<string>();
        foreach (UITextLabel l in labels)
            if (l != null && l.gameObject.activeInHierarchy && !string.IsNullOrEmpty(l.text)) parts.Add(l.text.Replace("\n", " "));
        return string.Join(" ", parts.ToArray());
    }

    // Words that go before their reading time, with no tap of the finger
    // while they stood, fail the road.
    private void WatchWords()
    {
        WindowBase window;
        bool selfGoing;
        string words = ShownWords(out window, out selfGoing);
        if (window == readWindow && words == readWords) return;
        if (readWindow != null && !readTapped)
        {
            float stood = Time.time - readSince;
            if (stood + 0.05f < readSeconds)
            {
                FingerFails("the words \"" + readWords + "\" of " + readWindow.GetType().Name + " left after " + stood.ToString("0.0")
                            + " s, before their reading time of " + readSeconds.ToString("0.0") + " s");
                return;
            }
        }
        readWindow = window;
        readWords = words;
        readSince = Time.time;
        readSeconds = words == null ? 0f : ReadingSeconds(words);
        readSelfGoing = selfGoing;
        readTapped = false;
        if (window != null) Debug.Log("probe: finger reads \"" + words + "\" in " + window.GetType().Name + " for " + readSeconds.ToString("0.##") + " s");
    }

    // The control that moves words on, once read: the window's Next.
    private string WordsToTap(out Vector3 at)
    {
        at = Vector3.zero;
        if (readWindow == null || readWindow.isDestroyed) return null;
        Transform next = GuideView.FindByPath(readWindow.transform, TalkWindow.NextName);
        Vector3 low, high;
        if (next == null || !CaptionRect(next, out low, out high))
        {
            if (readSelfGoing) return null;
            FingerFails(readWindow.GetType().Name + " shows \"" + readWords + "\" with no way on to tap");
            return "";
        }
        at = (low + high) / 2f;
        return "Next of " + readWindow.GetType().Name;
    }

    // Where a control says what it does: its first shown caption (the
    // Next on a talk's tap area over the whole screen, a narration's hint),
    // else its own widget.
    private static bool CaptionRect(Transform control, out Vector3 low, out Vector3 high)
    {
        foreach (UITextLabel l in control.GetComponentsInChildren<UITextLabel>(false))
            if (l.gameObject.activeInHierarchy && !string.IsNullOrEmpty(l.text) && ScreenRect(l.transform, out low, out high)) return true;
        return ScreenRect(control, out low, out high);
    }

    // The guide's pointer, where it stands: the control it names must be
    // shown, on the screen, take taps, and be what a tap at its place
    // reaches (itself, a part of it, or the guide's catcher over it).
    private string PointerToTap(GuideManager guide, out Vector3 at)
    {
        at = Vector3.zero;
        GuideView view = WindowManager.get_Instance().FindGuideView();
        if (view == null || view.pointer == null || !view.pointer.activeInHierarchy || view.shownStep == 0) return null;
        string step = "the pointer of step " + guide.stepId;
        Transform target = view.target;
        if (target == null || !target.gameObject.activeInHierarchy)
        {
            FingerFails(step + " stands on nothing");
            return "";
        }
        WindowBase owner = target.GetComponentInParent<WindowBase>();
        string named = target.name + " in " + (owner == null ? "no window" : owner.GetType().Name);
        if (target.GetComponent<Collider>() == null && target.GetComponent<ButtonBase>() == null)
        {
            FingerFails(step + " stands on " + named + ", which takes no tap");
            return "";
        }
        Vector3 low, high;
        if (!ScreenRect(target, out low, out high) && !(view.hole != null && ScreenRect(view.hole.transform, out low, out high)))
        {
            FingerFails(step + " stands on " + named + ", which shows nothing on the screen");
            return "";
        }
        at = (low + high) / 2f;
        if (at.x < 0f || at.y < 0f || at.x > Screen.width || at.y > Screen.height)
        {
            FingerFails(step + " stands on " + named + ", off the screen at " + (int)at.x + "," + (int)at.y);
            return "";
        }
        GameObject under = ObjectUnder(at);
        bool reached = under != null && (under.transform == target || under.transform.IsChildOf(target) || target.IsChildOf(under.transform)
                                         || (view.catcher != null && under == view.catcher.gameObject));
        if (!reached)
        {
            FingerFails(step + " stands on " + named + ", but a tap there lands on " + (under == null ? "nothing" : under.name));
            return "";
        }
        return named;
    }

    private void FingerFails(string why)
    {
        fingerFailed = true;
        Debug.Log("probe: finger fails: " + why);
        Quit("finger fails");
    }
}
