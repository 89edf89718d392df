// A guide narration: two lines fade in one after the other, then the
// window closes, the guide goes one step on and the opener is called back.
// The window waits for nothing from the player: its opening and its taps
// do nothing. Its band stands where it covers the fewest words of the
// window below, as the guide's explanation does, so the row the narration
// speaks of stays readable.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuideTextWindow : WindowBase
{
    public const float FadeSeconds = 1f;
    public const float LingerSeconds = 0.2f;
    public const string BandName = "Band";

    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    [NonSerialized] public Action onDone;

    public override void OnBegin() { }

    public override void ButtonClicked(string name) { }

    // Called by the opener once the window is open.
    public void Show(string first, string second, Action done)
    {
        onDone = done;
        PlaceBand();
        Hide(firstLabel);
        Hide(secondLabel);
        FadeIn(firstLabel, first, delegate { FadeIn(secondLabel, second, delegate { StartCoroutine(Linger()); }); });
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

    // A moment with both lines shown. The window going stops it, and with
    // it the step and the callback.
    private IEnumerator Linger()
    {
        yield return new WaitForSeconds(LingerSeconds);
        CloseWindow();
        GuideManager.GetInstance().NextGuideStep();
        Action done = onDone;
        onDone = null;
        if (done != null) done();
    }
}
