// The controls over a running battle: the two sides' strength bars (each
// shown full with its mark), the battle speed and its label, the return
// and skip buttons, and the result displays the battle's end fills.
using System;
using NuvraEngine;

public class BattleHudWindow : WindowBase
{
    public const string SpeedName = "speed";
    public const string SkipName = "skip";
    public const string ReturnName = "return";
    public const string SpeedPrefix = "x";
    // How fast a bar moves to its target, of its whole length a second.
    public const float BarSpeed = 1.5f;

    public UIAtlasSprite leftBar;
    public UIAtlasSprite rightBar;
    public GameObject leftFullMark;
    public GameObject rightFullMark;
    public GameObject effectHolder1;
    public GameObject effectHolder2;
    public GameObject defeatPanel;
    public GameObject starRating;
    public ButtonBase returnButton;
    public UITextLabel speedLabel;
    public GameObject skipObject;
    [NonSerialized] public float leftTarget;
    [NonSerialized] public float rightTarget;
    [NonSerialized] public bool stageLocked;

    public override void OnInit() { WindowManager.get_Instance().battleHudWindow = this; }

    public override void OnBegin()
    {
        if (returnButton != null) returnButton.SetDisabled(!stageLocked);
        if (skipObject != null) skipObject.SetActive(!stageLocked);
        HideResultDisplays();
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        ApplyBattleSpeed();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        Time.timeScale = 1f;
    }

    public void ApplyBattleSpeed()
    {
        int i = Player.ClampBattleSpeed(PlayerManager.GetInstance().player.battleSpeedIndex);
        Time.timeScale = Player.BattleSpeeds[i];
        if (speedLabel != null) speedLabel.text = SpeedPrefix + Player.BattleSpeedLabels[i];
    }

    // Moves a side's target by delta, held to 0..1.
    public void AddToBar(float delta, bool left)
    {
        float t = (left ? leftTarget : rightTarget) + delta;
        t = t > 1f ? 1f : t <= 0f ? 0f : t;
        if (left) leftTarget = t;
        else rightTarget = t;
    }

    public void HideResultDisplays()
    {
        if (defeatPanel != null) defeatPanel.SetActive(false);
        if (effectHolder1 != null) effectHolder1.SetActive(false);
        if (effectHolder2 != null) effectHolder2.SetActive(false);
        if (starRating != null) starRating.SetActive(false);
    }

    // Each bar runs to its target; a full bar shows its mark.
    public void Update()
    {
        Follow(leftBar, leftTarget, leftFullMark);
        Follow(rightBar, rightTarget, rightFullMark);
    }

    private static void Follow(UIAtlasSprite bar, float target, GameObject fullMark)
    {
        if (bar == null) return;
        float step = BarSpeed * Time.deltaTime;
        float v = bar.fillAmount;
        v = Math.Abs(target - v) <= step ? target : v + (target > v ? step : -step);
        if (v != bar.fillAmount) bar.fillAmount = v;
        if (fullMark != null && fullMark.activeSelf != (v >= 1f)) fullMark.SetActive(v >= 1f);
    }

    public override void ButtonClicked(string buttonName)
    {
        Player me = PlayerManager.GetInstance().player;
        if (buttonName == SpeedName)
        {
            me.SetBattleSpeedIndex((me.battleSpeedIndex + 1) % Player.BattleSpeeds.Length);
            ApplyBattleSpeed();
        }
        MaskWindow.Unlock();
    }
}
