// A panel that slides in and out with its tweens on behalf of an owner
// window: its close plays the tweens backwards, closes the owner and calls
// back once, when the backward play has finished.
using System;
using NuvraEngine;

public class TweenPopupWindow : WindowBase
{
    public const string CloseName = "Close";

    public UIPropertyAnimatorTrigger tweenPlayer;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public Action finishCallback;
    [NonSerialized] public int direction = 1;
    [NonSerialized] private bool listening;

    public override void OnBegin()
    {
        Listen();
        MaskWindow.Unlock();
    }

    private void Listen()
    {
        if (listening || tweenPlayer == null) return;
        listening = true;
        UIEventCallback.Add(tweenPlayer.finishedCallbacks, delegate { OnTweenFinished(); });
    }

    public void PlayForward() { Play(1); }
    public void PlayReverse() { Play(-1); }

    private void Play(int toward)
    {
        direction = toward;
        if (tweenPlayer == null) return;
        Listen();
        tweenPlayer.playDirection = toward < 0 ? UIClipPlayer.ClipDirection.Backward : UIClipPlayer.ClipDirection.Onward;
        tweenPlayer.Play(toward > 0);
    }

    public WindowBase Owner
    {
        get { return owner; }
        set { owner = value; }
    }

    public void SetFinishCallback(Action callback) { finishCallback = callback; }

    // Only the first backward finish calls back; a forward one never does.
    // A panel that is gone calls nothing. Slid out, the panel goes too: it
    // would stand over the screen unseen and take its taps.
    public void OnTweenFinished()
    {
        if (isDestroyed || direction != -1) return;
        Action call = finishCallback;
        finishCallback = null;
        if (!closeRequested) CloseWindow();
        if (call != null) call();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) Close();
        MaskWindow.Unlock();
    }

    // Opens the panel over an owner window, slid in; its close takes the
    // owner with it and then runs what follows.
    public static void Show(WindowBase owner, Action after)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<TweenPopupWindow>(delegate(TweenPopupWindow w)
        {
            w.Owner = owner;
            w.SetFinishCallback(after);
            w.PlayForward();
        });
    }

    public Action Close()
    {
        PlayReverse();
        if (owner != null && !owner.isDestroyed)
        {
            owner.destroyOnClose = true;
            owner.PlayCloseAnimation();
        }
        return finishCallback;
    }
}
