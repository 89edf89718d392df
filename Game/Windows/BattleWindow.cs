// The window that shows a fight once the battle scene has loaded.
using System.Collections;
using NuvraEngine;

public class BattleWindow : WindowBase
{
    public const float ResultSpan = 1.0f;

    // The running hit number of a multi-hit; none on a window without it.
    public HitCounterLabel hitCounter;

    // What the window last showed: the opening caption, its icon and side.
    [System.NonSerialized] public string caption;
    [System.NonSerialized] public string captionIcon;
    [System.NonSerialized] public bool captionOwnSide;
    [System.NonSerialized] public bool introShown;
    [System.NonSerialized] public bool bannerShown;
    [System.NonSerialized] public bool resultShown;

    // The window's effect anchor, under its root: the award effect plays
    // there, and while the window lives the window manager's UI effects
    // (the fight's opening count, the last blow's flash) stand at it.
    public const string EffectAnchorName = "EffectAnchor";

    protected override void Awake()
    {
        base.Awake();
        Transform anchor = transform.FindChild(EffectAnchorName);
        if (anchor != null) WindowManager.get_Instance().effectAnchor = anchor.gameObject;
    }

    // The HUD over the battle goes when the battle's window closes. A hide
    // under a window opened over the battle (an award's detail) keeps it:
    // the battle's end runs on the HUD, and it is that end which takes the
    // battle back.
    public override void OnCloseBegin()
    {
        if (closeRequested) CloseHud();
    }

    public override void OnDestroyHook()
    {
        CloseHud();
        WindowManager w = WindowManager.get_Instance();
        Transform anchor = transform.FindChild(EffectAnchorName);
        if (anchor != null && w.effectAnchor == anchor.gameObject) w.effectAnchor = null;
    }

    private static void CloseHud()
    {
        BattleHudWindow hud = BattleHudWindow.Current();
        if (hud != null && !hud.closeRequested) hud.CloseWindow();
    }

    public void ShowCaption(string text, string icon, bool ownSide)
    {
        caption = text;
        captionIcon = icon;
        captionOwnSide = ownSide;
    }

    // The battle's mode is announced on the background behind the board.
    public void ShowIntro()
    {
        introShown = true;
        BackGroundWindow.ShowBattleModeBanner();
    }

    // The two sides' skill gauges; a gauge buff moves its side's by its
    // amount.
    [System.NonSerialized] public float ownGauge;
    [System.NonSerialized] public float otherGauge;

    public void AddGauge(float amount, bool firstSide)
    {
        if (firstSide) ownGauge += amount;
        else otherGauge += amount;
    }

    public void ShowBanner() { bannerShown = true; }

    // The result, then the way back; the hit counter of the last attack
    // goes as the result shows.
    public IEnumerator ResultSequence()
    {
        if (hitCounter != null && hitCounter.state != HitCounterLabel.Hidden) hitCounter.Reset();
        resultShown = true;
        yield return new WaitForSeconds(ResultSpan);
        BattleSceneController.AfterResult();
    }
}
