// A level reached, staged over the screen: the level's picture shakes in
// with a burst and fades up, a line fades in and out under it, and the
// level's talk follows; after the talk the level's own window opens on it.
// With presentations skipped the level's window opens at once.
using System;
using System.Collections;
using NuvraEngine;

public class LevelAnnounceWindow : WindowBase
{
    public const int TalkId = 15002;
    public const int TextSound = 601;
    public const string PicturePrefix = LevelInfoClaimPanel.IconBundlePrefix;
    public const string BurstEffect = "Effect/UiEffect/featureUnlock";
    public const string LineKey = "level_announce_line";
    public const float FirstWait = 0.1f;
    public const float ShakeWait = 0.1f;
    public const float BurstWait = 0.5f;
    public const float PictureFade = 2.0f;
    public const float TextFadeIn = 1.0f;
    public const float TextHold = 0.2f;
    public const float TextFadeOut = 2.0f;
    public const float ShakeTime = 0.4f;
    public static readonly Vector3 FirstShake = new Vector3(0.03f, 0.03f, 0.03f);
    public static readonly Vector3 SecondShake = new Vector3(0.01f, 0.01f, 0.01f);
    public static readonly Vector3 BurstPlace = new Vector3(0f, 0f, -600f);

    public UITextLabel textLabel;
    public UITextureImage picture;
    [NonSerialized] public int levelId;
    [NonSerialized] public LevelInfo info;
    // The presentation's step (0 to 3), the text shown and the follow-up,
    // for the way it is watched.
    [NonSerialized] public int step;
    [NonSerialized] public string shownText = "";
    [NonSerialized] public bool followUpOpened;
    // Run as the talk ends, before the level's window opens.
    [NonSerialized] public Action talkDone;

    public void SetLevelId(int id) { levelId = id; }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        if (picture != null) picture.alpha = 0f;
    }

    // Shown again when the talk over it closes: the presentation runs once.
    [NonSerialized] public bool begun;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (begun) return;
        begun = true;
        GameController game = GameController.instance;
        if (game != null && game.skipPresentation) OpenFollowUp();
        else if (HasObject) StartCoroutine(Present());
    }

    private IEnumerator Present()
    {
        step = 0;
        yield return new WaitForSeconds(FirstWait);
        step = 1;
        info = LevelInfoManager.GetInstance().CreateLevelInfo(levelId);
        if (picture != null)
        {
            picture.alpha = 0f;
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(PicturePrefix + info.GetValue(), picture);
        }
        MotionTween.JitterLocation(gameObject, FirstShake, ShakeTime);
        MotionTween.JitterLocation(gameObject, SecondShake, ShakeTime);
        yield return new WaitForSeconds(ShakeWait);
        step = 2;
        if (picture != null)
            EffectManager.GetInstance().PlayUiEffect(picture.transform, BurstEffect, delegate(Component made)
            {
                if (made == null) return;
                made.transform.parent = picture.transform;
                made.transform.localScale = Vector3.one;
                made.transform.localPosition = BurstPlace;
            });
        yield return new WaitForSeconds(BurstWait);
        step = 3;
        if (picture == null)
        {
            PictureShown();
            yield break;
        }
        picture.alpha = 0f;
        UIAlphaAnimator fade = UIAlphaAnimator.Begin(picture.gameObject, PictureFade, 1f);
        UIEventCallback.AddEntry(fade.finishCallbacks, new UIEventCallback(PictureShown), true);
    }

    public static string LineOf(LevelInfo level)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(LineKey, level == null ? 0 : level.GetValue());
    }

    private void PictureShown()
    {
        if (isDestroyed) return;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(TextSound);
        ShowFadingText(LineOf(info), StartTalk);
    }

    // The line fades in, stays a moment and fades out; then the callback.
    public void ShowFadingText(string text, Action callback)
    {
        shownText = text;
        if (textLabel == null || !HasObject)
        {
            if (callback != null) callback();
            return;
        }
        textLabel.text = text;
        textLabel.alpha = 0f;
        UIAlphaAnimator fadeIn = UIAlphaAnimator.Begin(textLabel.gameObject, TextFadeIn, 1f);
        UIEventCallback.AddEntry(fadeIn.finishCallbacks, new UIEventCallback(delegate
        {
            if (isDestroyed) return;
            StartCoroutine(SceneLoader.DelayCall(delegate
            {
                if (isDestroyed) return;
                textLabel.alpha = 1f;
                UIAlphaAnimator fadeOut = UIAlphaAnimator.Begin(textLabel.gameObject, TextFadeOut, 0f);
                UIEventCallback.AddEntry(fadeOut.finishCallbacks, new UIEventCallback(delegate
                {
                    if (!isDestroyed && callback != null) callback();
                }), true);
            }, TextHold));
        }), true);
    }

    public void StartTalk()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TalkWindow>(delegate(TalkWindow w) { w.Begin(TalkId, null, TalkFinished); });
    }

    private void TalkFinished()
    {
        Action done = talkDone;
        talkDone = null;
        if (done != null) done();
        OpenFollowUp();
    }

    // The level's own window, on this window's level; this one gives way.
    public void OpenFollowUp()
    {
        if (followUpOpened) return;
        followUpOpened = true;
        int id = levelId;
        if (!isDestroyed) CloseWindow();
        WindowManager.get_Instance().OpenPopupWithCallback<LevelWindow>(delegate(LevelWindow w) { w.ShowLevel(id); });
    }
}
