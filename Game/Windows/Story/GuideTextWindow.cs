// A guide narration: two lines fade in one after the other, then the
// window closes, the guide goes one step on and the opener is called back.
// The window waits for nothing from the player: its opening and its taps
// do nothing.
using System;
using System.Collections;
using NuvraEngine;

public class GuideTextWindow : WindowBase
{
    public const float FadeSeconds = 1f;
    public const float LingerSeconds = 0.2f;

    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    [NonSerialized] public Action onDone;

    public override void OnBegin() { }

    public override void ButtonClicked(string name) { }

    // Called by the opener once the window is open.
    public void Show(string first, string second, Action done)
    {
        onDone = done;
        Hide(firstLabel);
        Hide(secondLabel);
        FadeIn(firstLabel, first, delegate { FadeIn(secondLabel, second, delegate { StartCoroutine(Linger()); }); });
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
