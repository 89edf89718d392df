// The talk over the menu near the tutorial's end: its lines fade in and out
// one after the other, each standing whole for the time its words take to
// read, then the window closes itself and calls back. While
// it shows, the menu's team row and its function panels stay hidden; its
// skip ends it at once.
using System;
using System.Collections;
using NuvraEngine;

public class GuideOverTalkWindw : WindowBase
{
    public const float FadeSeconds = 1f;
    public const float GoneSeconds = 1f;
    public const string SkipName = "skip";
    // The menu's parts the talk stands in place of.
    public static readonly string[] HiddenMenuParts = { MainMenuWindow.GuideArmyPath, MainMenuWindow.GuidePanelsPath };

    public UITextLabel talkLabel;
    [NonSerialized] public Action onFinished;
    [NonSerialized] private bool finished;

    public override void OnBegin()
    {
        ShowMenuParts(false);
        MaskWindow.Unlock();
    }

    public void ShowTalk(string[] lines, Action done)
    {
        onFinished = done;
        finished = false;
        if (HasObject) StartCoroutine(TalkRoutine(lines ?? new string[0]));
        else Finish();
    }

    private IEnumerator TalkRoutine(string[] lines)
    {
        if (talkLabel != null) talkLabel.alpha = 0f;
        foreach (string line in lines)
        {
            if (talkLabel != null)
            {
                talkLabel.text = line ?? "";
                UIAlphaAnimator.Begin(talkLabel.gameObject, FadeSeconds, 1f);
            }
            yield return new WaitForSeconds(FadeSeconds + ReadingTime.Seconds(line));
            if (talkLabel != null) UIAlphaAnimator.Begin(talkLabel.gameObject, FadeSeconds, 0f);
            yield return new WaitForSeconds(GoneSeconds);
        }
        Finish();
    }

    public override void ButtonClicked(string name)
    {
        if (name == SkipName) Finish();
        else MaskWindow.Unlock();
    }

    // Once: the menu's parts come back, the window goes, the callback runs.
    private void Finish()
    {
        if (finished) return;
        finished = true;
        ShowMenuParts(true);
        CloseWindow();
        Action done = onFinished;
        onFinished = null;
        if (done != null) done();
    }

    private static void ShowMenuParts(bool on)
    {
        MainMenuWindow menu = WindowManager.get_Instance().mainMenuWindow;
        if (menu == null || menu.isDestroyed) return;
        foreach (string path in HiddenMenuParts)
        {
            Transform part = GuideView.FindByPath(menu.transform, path);
            if (part != null) part.gameObject.SetActive(on);
        }
    }
}
