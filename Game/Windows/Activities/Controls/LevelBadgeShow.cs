// Shows the player's level-info badge: its picture, a row of marks and the
// number, flown in from the corner with its scales and effect; at the end a
// message line, the guide moves on and the screen lock is released.
using System;
using NuvraEngine;

public class LevelBadgeShow : MonoBehaviour
{
    public const string NumberSuffix = " ★";
    public const string FinishTextKey = "level_badge_done";
    public const string EffectName = "Effects/levelBadgeShowEffect";
    public static readonly int[] HeldGuideSteps = { 7001000, 12001000, 15001000 };
    public static readonly Vector3 CornerPlace = new Vector3(230f, -150f, 0f);
    public static readonly Vector3 TopPlace = new Vector3(0f, 24f, 0f);
    public const float ScaleSeconds = 0.4f;
    public const float MoveSeconds = 0.6f;

    public UIWidget[] marksA = new UIWidget[0];
    public UIWidget[] marksB = new UIWidget[0];
    public UIWidget badge;
    public UITextLabel numberLabel;
    public GameObject[] decorations = new GameObject[0];
    public int number;
    // Set once the whole show has run, for whoever waits on it.
    [NonSerialized] public bool finished;

    private static Action<MessageLineWindow> finishMessage;

    // Marks from k on are shown, those before k hidden.
    public static bool MarkShown(int i, int k) { return i >= k; }

    public void HideAll()
    {
        if (badge != null && badge.gameObject.activeSelf) badge.gameObject.SetActive(false);
        foreach (UIWidget m in marksA) if (m != null) m.gameObject.SetActive(false);
        foreach (UIWidget m in marksB) if (m != null) m.gameObject.SetActive(false);
        if (numberLabel != null) numberLabel.text = "";
        foreach (GameObject d in decorations) if (d != null) d.SetActive(false);
    }

    public void ShowAll()
    {
        if (badge != null && !badge.gameObject.activeSelf) badge.gameObject.SetActive(true);
        foreach (UIWidget m in marksA) if (m != null && !m.gameObject.activeSelf) m.gameObject.SetActive(true);
        foreach (UIWidget m in marksB) if (m != null && !m.gameObject.activeSelf) m.gameObject.SetActive(true);
        SetNumber();
        foreach (GameObject d in decorations) if (d != null && !d.activeSelf) d.SetActive(true);
    }

    private void SetNumber() { if (numberLabel != null) numberLabel.text = number + NumberSuffix; }

    public void ShowMarks(int k)
    {
        for (int i = 0; i < marksA.Length; i++)
            if (marksA[i] != null) marksA[i].gameObject.SetActive(MarkShown(i, k));
    }

    public void Play(bool advance)
    {
        ShowAll();
        finished = false;
        GameObject b = badge.gameObject;
        b.transform.localPosition = CornerPlace;
        b.transform.localScale = new Vector3(3f, 3f, 3f);
        UIScaleAnimator scale = UIScaleAnimator.Begin(b, ScaleSeconds, Vector3.one);
        UIEventCallback.AddWithOneShot(scale.finishCallbacks, delegate
        {
            UIPositionAnimator move = UIPositionAnimator.Begin(b, MoveSeconds, TopPlace);
            UIEventCallback.AddWithOneShot(move.finishCallbacks, delegate
            {
                PlayEffect();
                if (advance)
                {
                    ShowMarks(number + 1);
                    SetNumber();
                }
                HandOver();
            }, true);
        }, true);
    }

    // The way back: the effect, then the badge grows and moves to the corner,
    // and settles at its place at once.
    public void PlayShort()
    {
        PlayEffect();
        GameObject b = badge.gameObject;
        UIScaleAnimator.Begin(b, ScaleSeconds, new Vector3(3f, 3f, 3f));
        UIPositionAnimator move = UIPositionAnimator.Begin(b, ScaleSeconds, CornerPlace);
        UIEventCallback.AddWithOneShot(move.finishCallbacks, SettleAtTop, true);
    }

    // The grow of the same length may end after the move in that frame; it
    // is stopped so the badge stays at scale one.
    public void SettleAtTop()
    {
        if (this == null || badge == null) return;
        UIScaleAnimator scale = badge.GetComponent<UIScaleAnimator>();
        if (scale != null) scale.enabled = false;
        badge.transform.localPosition = TopPlace;
        badge.transform.localScale = Vector3.one;
    }

    public void Finish()
    {
        PlayEffect();
        ShowMarks(number);
        SetNumber();
        if (finishMessage == null) finishMessage = AddFinishMessage;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(finishMessage);
        HandOver();
    }

    public static void AddFinishMessage(MessageLineWindow w)
    {
        w.AddMessage(TextTableManager.GetInstance().GetText(FinishTextKey));
    }

    // The badge effect, where the build has one.
    private void PlayEffect()
    {
        EffectManager effects = EffectManager.GetInstance();
        if (effects != null && badge != null) effects.PlayEffect(badge.transform, EffectName);
    }

    // The guide moves on except during its three held steps; it is shown
    // either way.
    private void HandOver()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null)
        {
            bool held = false;
            foreach (int step in HeldGuideSteps) if (!guide.IsNotCurrentStep(step)) held = true;
            if (!held) guide.NextGuideStep();
            guide.ShowGuide();
        }
        finished = true;
        MaskWindow.Unlock();
    }
}
