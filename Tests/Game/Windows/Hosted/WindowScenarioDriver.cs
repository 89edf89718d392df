// Runs the window scenarios in the running game on its own window prefabs:
// once the login window is open it stacks, hides and brings back a window,
// shows two boxes in quick succession and works the screen mask, checking
// each step frame by frame. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class WindowScenarioDriver : MonoBehaviour
{
    private int failures;
    private int checks;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        StartCoroutine(Run());
    }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("windows: " + (ok ? "ok " : "FAILED ") + what);
    }

    private static float ContentX(WindowBase w)
    {
        return w.contentObject == null ? float.NaN : w.contentObject.transform.localPosition.x;
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        { Func<bool> c = () => windows.FindWindow<LoginWindow>() != null && windows.FindWindow<LoginWindow>().IsOpen; for (float t0 = Time.time; Time.time - t0 < 10.0f && !c(); ) yield return null; Check(c(), "the login window opens from its prefab"); }
        LoginWindow login = windows.FindWindow<LoginWindow>();
        Check(login.contentObject != null && login.transform.parent == windows.windowRoot.transform, "it hangs under the window root with its content");
        Check(MaskWindow.instance != null, "the mask stands on the persistent children");

        // A covering window hides the login window, which stays stacked.
        windows.OpenWindowHidePrevious<MailWindow>();
        int frames = 0;
        while (windows.FindWindow<MailWindow>() == null && frames < 6000) { frames++; yield return null; }
        MailWindow mail = windows.FindWindow<MailWindow>();
        Check(mail != null && frames >= 1, "the open arrives later than the request (" + frames + " frames)");
        { Func<bool> c = () => mail.IsOpen; for (float t0 = Time.time; Time.time - t0 < 2.0f && !c(); ) yield return null; Check(c(), "the covering window finishes its slide"); }
        Check(Math.Abs(ContentX(mail)) < 0.5f, "it rests at home: " + ContentX(mail));
        { Func<bool> c = () => !login.gameObject.activeSelf; for (float t0 = Time.time; Time.time - t0 < 1.0f && !c(); ) yield return null; Check(c(), "the covered window is deactivated"); }
        Check(windows.FindWindow<LoginWindow>() == login && login.closedByAnimation, "and kept on the stack");

        // Back: the closing window leaves to the right, the login window
        // comes back from the left.
        mail.CloseWindow();
        // Both move in the same frames: sample them while the slide runs.
        bool bothSliding = false;
        for (float t0 = Time.time; Time.time - t0 < 0.5f && !bothSliding && mail != null; )
        {
            bothSliding = login.gameObject.activeSelf && ContentX(login) < -1f && ContentX(mail) > 1f;
            yield return null;
        }
        Check(bothSliding, "the revealed window comes in from the left while the closing one leaves to the right");
        { Func<bool> c = () => login.IsOpen && mail == null; for (float t0 = Time.time; Time.time - t0 < 2.0f && !c(); ) yield return null; Check(c(), "back navigation ends with the login window open and the other destroyed"); }

        // Two boxes, each answering its own callback.
        List<string> answers = new List<string>();
        MessageWindow.ShowConfirm("first", delegate(MessageHandle h) { answers.Add("first " + h.resultCode); });
        MessageWindow.ShowConfirm("second", delegate(MessageHandle h) { answers.Add("second " + h.resultCode); });
        { Func<bool> c = () => windows.popupWindows.Count == 2 && windows.popupWindows.TrueForAll(p => p.IsOpen); for (float t0 = Time.time; Time.time - t0 < 2.0f && !c(); ) yield return null; Check(c(), "both boxes open as popups"); }
        MessageWindow first = (MessageWindow)windows.popupWindows[0];
        MessageWindow second = (MessageWindow)windows.popupWindows[1];
        Check(first.dismissButton.activeSelf && first.confirmButton.activeSelf && !first.singleButton.activeSelf, "the two-button layout");
        // The taps arrive as the event camera delivers them, on the buttons.
        first.confirmButton.SendMessage(UICamera.ClickEvent);
        Check(MaskWindow.instance.lockMask.activeSelf, "the tap takes the lock before the box answers");
        second.dismissButton.SendMessage(UICamera.ClickEvent);
        yield return null;
        Check(answers.Count == 0, "no answer before 0.1 s");
        { Func<bool> c = () => answers.Count == 2; for (float t0 = Time.time; Time.time - t0 < 1.0f && !c(); ) yield return null; Check(c(), "both answers arrive"); }
        Check(string.Join(",", answers.ToArray()) == "first 1,second 0", "each to its own callback: " + string.Join(",", answers.ToArray()));
        Check(windows.popupWindows.Count == 0, "the boxes left the popup list");

        // The mask's layers.
        MaskWindow.Lock();
        MaskWindow.Lock();
        Check(MaskWindow.instance.lockMask.activeSelf, "the lock shows its layer");
        MaskWindow.Unlock();
        Check(!MaskWindow.instance.lockMask.activeSelf, "one unlock undoes any number of locks");
        MaskWindow.ShowWaiting();
        Check(MaskWindow.instance.waitMask.activeSelf && !MaskWindow.instance.waitIcon.activeSelf, "the wait shows its layer, the icon waits");
        { Func<bool> c = () => MaskWindow.instance.waitIcon.activeSelf; for (float t0 = Time.time; Time.time - t0 < 1.0f && !c(); ) yield return null; Check(c(), "before login the icon follows within a tenth of a second"); }
        MaskWindow.HideWaiting();
        Check(!MaskWindow.instance.waitMask.activeSelf && !MaskWindow.instance.waitIcon.activeSelf && !MaskWindow.instance.lockMask.activeSelf,
            "the reply leaves nothing of the mask shown");

        Debug.Log("windows: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }
}
