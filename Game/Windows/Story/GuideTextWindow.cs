// A guide narration: two lines fade in one after the other and stand until
// the player taps, or by themselves for the time their words take to read;
// then the window closes, the guide goes one step on and the opener is
// called back. A tap while the lines fade in shows them whole; a tap once
// they stand goes on. The hint under the lines says so. Its band stands
// where it covers the fewest words of the window below, as the guide's
// explanation does, so the row the narration speaks of stays readable.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuideTextWindow : WindowBase
{
    public const float FadeSeconds = 1f;
    public const string BandName = "Band";
    // The click area over the whole screen.
    public const string NextName = "next";

    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    public UITextLabel hintLabel;
    [NonSerialized] public Action onDone;
    // Both lines stand whole; the reading time runs from then.
    [NonSerialized] public bool standing;
    [NonSerialized] public float readingSeconds;
    [NonSerialized] private string[] shownLines = new string[2];
    [NonSerialized] private bool done;

    public override void OnBegin() { }

    public override void ButtonClicked(string name)
    {
        MaskWindow.Unlock();
        if (name != NextName || done) return;
        if (standing) GoOn();
        else StandWhole();
    }

    // Called by the opener once the window is open.
    public void Show(string first, string second, Action done)
    {
        onDone = done;
        this.done = false;
        standing = false;
        shownLines = new[] { first ?? "", second ?? "" };
        readingSeconds = ReadingTime.Seconds(shownLines);
        PlaceBand();
        Hide(firstLabel);
        Hide(secondLabel);
        FadeIn(firstLabel, first, delegate { FadeIn(secondLabel, second, StandWhole); });
    }

    // Both lines whole, the reading time begun; once only.
    private void StandWhole()
    {
        if (standing || this.done) return;
        standing = true;
        foreach (UITextLabel label in new[] { firstLabel, secondLabel })
        {
            if (label == null) continue;
            UIAlphaAnimator fade = label.GetComponent<UIAlphaAnimator>();
            if (fade != null) fade.enabled = false;
            label.alpha = 1f;
        }
        if (firstLabel != null) firstLabel.text = shownLines[0];
        if (secondLabel != null) secondLabel.text = shownLines[1];
        Log.Debug("guide narration: stands " + readingSeconds.ToString("0.##") + " s for its " + ReadingTime.Words(shownLines[0]) + "+"
                  + ReadingTime.Words(shownLines[1]) + " words, or until tapped");
        if (HasObject) StartCoroutine(Read());
        else GoOn();
    }

    private void PlaceBand()
    {
        if (contentObject == null) return;
        Transform content = contentObject.transform, layer = content.parent;
        Transform band = content.Find(BandName);
        if (layer == null || band == null) return;
        float halfW, halfH;
        GuideView.HalfSize(band.gameObject, out halfW, out halfH);
        Vector3 own = content.localPosition;
        WindowBase below = WindowManager.get_Instance().GetTopWindow();
        List<Rect> words = GuideView.WordsOf(below, layer);
        int covered;
        float best = GuideView.ClearestHeight(layer, own, halfW, halfH, own.y, new List<Rect>(), words, out covered);
        content.localPosition = new Vector3(own.x, best, own.z);
        Log.Debug("guide narration: band at " + Mathf.RoundToInt(best) + " over " + (below == null ? "nothing" : below.GetType().Name)
                  + ", covering " + covered + " of its " + words.Count + " words");
    }

    private static void Hide(UITextLabel label)
    {
        if (label != null) label.alpha = 0f;
    }

    // The label's text fades in from nothing; then goes on once.
    private static void FadeIn(UITextLabel label, string text, UIVoidCallback then)
    {
        if (label == null)
        {
            then();
            return;
        }
        label.text = text ?? "";
        UIAlphaAnimator fade = UIAlphaAnimator.Begin(label.gameObject, FadeSeconds, 1f);
        UIEventCallback.AddWithOneShot(fade.finishCallbacks, then, true);
    }

    // The words' reading time; the window going stops it.
    private IEnumerator Read()
    {
        yield return new WaitForSeconds(readingSeconds);
        GoOn();
    }

    // Once: the window goes, the guide goes one step on, the opener is
    // called back.
    private void GoOn()
    {
        if (done) return;
        done = true;
        CloseWindow();
        GuideManager.GetInstance().NextGuideStep();
        Action then = onDone;
        onDone = null;
        if (then != null) then();
    }
}
