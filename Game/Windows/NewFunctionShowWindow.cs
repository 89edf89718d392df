// Announces a function a level guide has just opened: its icon and its
// text under a pulsing glow, for two seconds or until the close button;
// then the window goes and the guide goes on through the callback it was
// opened with.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class NewFunctionShowWindow : WindowBase
{
    public const string CloseName = "close";
    public const long ShowMs = 2000;
    // The level guide whose announcement tells the launch that a new player
    // has reached it, and the level it is told at.
    public const int ReportedStep = 123001000;
    public const int ReportedLevel = 6;
    public const int ShownGameStep = 27;
    public const int ClosedGameStep = 28;
    public const string TextKeyPrefix = "new_function_show_";
    // The log line of each announcement: the step, the icon and the text.
    public const string ShownLine = "new function: ";

    // The guide steps that open a function, each with its icon; the text of
    // each is its own, keyed by the step.
    public static readonly Dictionary<int, string> Icons = new Dictionary<int, string>
    {
        { 101001000, "sym_star" }, { 103001000, "sym_anvil" }, { 104001000, "sym_book" }, { 105001000, "sym_people" },
        { 106001000, "sym_potion" }, { 107001000, "sym_crown" }, { 108001000, "sym_map" }, { 110001000, "sym_flag" },
        { 111001000, "sym_sword" }, { 113001000, "sym_anvil" }, { 115001000, "sym_dice" }, { 116001000, "sym_people" },
        { 117001000, "sym_cup" }, { 118001000, "sym_map" }, { 119001000, "sym_ore" }, { 120001000, "sym_scroll" },
        { 121001000, "sym_cup" }, { 123001000, "sym_armour" }, { 126001000, "sym_star" }, { 127001000, "sym_gift" },
        { 130001000, "sym_anvil" }, { 131001000, "sym_star" }, { 132001000, "sym_ring" }, { 133001000, "sym_bag" },
        { 141001000, "sym_book" }, { 142001000, "sym_shield" }, { 143001000, "sym_chest" }, { 201001000, "sym_armour" },
    };

    public static string TextKey(int step) { return TextKeyPrefix + step; }

    public UIAtlasSprite iconSprite;
    public UITextLabel textLabel;
    public UIWidget glowWidget;
    [NonSerialized] public Timer closeTimer;
    [NonSerialized] public Action onFinished;
    [NonSerialized] public int shownStep;

    private static bool AtReportedLevel { get { return PlayerManager.GetInstance().player.level == ReportedLevel; } }

    // Fills the window for the guide's step; a step that opens no function
    // has nothing to show, so the window goes at once and the guide moves
    // on by itself. The callback is dropped then: it would move the guide
    // a second time and skip the step after.
    public void Show(Action callback)
    {
        onFinished = callback;
        GuideManager guide = GuideManager.GetInstance();
        shownStep = guide.stepId;
        string icon;
        if (Icons.TryGetValue(shownStep, out icon))
        {
            string text = TextTableManager.GetInstance().GetText(TextKey(shownStep));
            if (iconSprite != null) iconSprite.spriteName = icon;
            if (textLabel != null) textLabel.text = text;
            Log.Info(ShownLine + shownStep + " " + icon + " \"" + text + "\"");
            if (shownStep == ReportedStep && AtReportedLevel) GameController.ReportGameStep(ShownGameStep);
            return;
        }
        if (iconSprite != null) iconSprite.gameObject.SetActive(false);
        onFinished = null;
        CloseWindow();
        guide.NextGuideStepAndShow();
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        StopTimer();
        TimerManager timers = TimerManager.get_Instance();
        closeTimer = timers.CreateTimer(ShowMs);
        NewFunctionShowWindow self = this;
        Timer timer = closeTimer;
        closeTimer.SetOnTick(delegate
        {
            timer.Stop();
            if (!self.isDestroyed) self.CloseWindow();
        });
        closeTimer.Start();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (AtReportedLevel) GameController.ReportGameStep(ClosedGameStep);
        CloseWindow();
    }

    protected virtual void Update()
    {
        if (glowWidget != null) glowWidget.alpha = BehaviourBase.PulseValue();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        GuideManager.GetInstance().newFunctionShown = false;
        Action once = onFinished;
        onFinished = null;
        if (once != null) once();
    }

    public override void OnDestroyHook() { StopTimer(); }

    private void StopTimer()
    {
        if (closeTimer != null) closeTimer.Stop();
        closeTimer = null;
    }
}
