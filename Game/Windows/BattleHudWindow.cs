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
    public UnitInfoPanel leftInfoPanel;
    public UnitInfoPanel rightInfoPanel;
    public BattleCenterPanel centerPanel;
    public BattleSidePanel sidePanel;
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

    // The scene under the battle goes (unless the controller keeps it), and
    // so does the standing background.
    public override void PlayOpenSound()
    {
        GameController controller = GameController.instance;
        if (controller != null && !controller.keepSceneObject) controller.SetSceneObjectActive(false);
        base.PlayOpenSound();
        ApplyBattleSpeed();
        BackGroundWindow.HideNow();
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

    // ---- the panels the battle scene points at ----

    public void ShowUnitInfo(BattleUnit unit, Card data, bool left)
    {
        UnitInfoPanel panel = left ? leftInfoPanel : rightInfoPanel;
        if (panel == null) return;
        panel.gameObject.SetActive(true);
        panel.Show(unit, data, left);
    }

    public void ShowCenterPanel()
    {
        if (centerPanel == null) return;
        centerPanel.gameObject.SetActive(true);
        centerPanel.Play();
    }

    public void UpdateSidePanel(int kind, int value)
    {
        if (sidePanel != null) sidePanel.Show(kind, value);
    }

    // ---- the strength bars ----

    // A bar this near its target takes it; from this value on it is full.
    public const float SnapDistance = 0.003f;
    public const float FullFrom = 0.997f;
    // A moving bar closes this share of its distance a second, and never
    // shows less than the floor.
    public const float ApproachRate = 4f;
    public const float ShownFloor = 0.01f;

    // Each bar runs to its target; a full bar shows its mark.
    public void Update()
    {
        if (leftBar == null || rightBar == null) return;
        float left = leftBar.fillAmount, right = rightBar.fillAmount;
        StepBars(ref left, leftTarget, ref right, rightTarget, Time.deltaTime);
        if (left != leftBar.fillAmount) leftBar.fillAmount = left;
        if (right != rightBar.fillAmount) rightBar.fillAmount = right;
        ShowFull(leftFullMark, left);
        ShowFull(rightFullMark, right);
    }

    // One frame of both bars: each snaps when near its target; while either
    // is away from its target both move toward theirs, never below the
    // floor.
    public static void StepBars(ref float left, float leftGoal, ref float right, float rightGoal, float deltaTime)
    {
        if (Math.Abs(left - leftGoal) <= SnapDistance) left = leftGoal;
        if (Math.Abs(right - rightGoal) <= SnapDistance) right = rightGoal;
        if (left == leftGoal && right == rightGoal) return;
        left = Approach(left, leftGoal, deltaTime);
        right = Approach(right, rightGoal, deltaTime);
    }

    private static float Approach(float value, float target, float deltaTime)
    {
        float share = ApproachRate * deltaTime;
        float v = value * (1f - share) + target * share;
        return v < ShownFloor ? ShownFloor : v;
    }

    private static void ShowFull(GameObject mark, float value)
    {
        bool full = value >= FullFrom;
        if (mark != null && mark.activeSelf != full) mark.SetActive(full);
    }

    public override void ButtonClicked(string buttonName)
    {
        Player me = PlayerManager.GetInstance().player;
        if (buttonName == SpeedName)
        {
            if (StepSpeed(me)) WindowManager.get_Instance().ShowMessageLine(
                TextTableManager.GetInstance().GetTextWithOneArg(SpeedLockedTextKey, FullSpeedLevel), false);
            ApplyBattleSpeed();
        }
        MaskWindow.Unlock();
    }

    // Below this level the highest speed needs the player's privilege.
    public const int FullSpeedLevel = 30;
    public const string SpeedLockedTextKey = "battle_hud_speed_locked";

    // The next speed, back to the first after the highest the player may
    // use; true when it went back while the highest was withheld.
    public static bool StepSpeed(Player me)
    {
        bool withheld = me.level < FullSpeedLevel && !me.speedPrivilege;
        int highest = Player.BattleSpeeds.Length - (withheld ? 2 : 1);
        return !me.CycleBattleSpeed(highest) && withheld;
    }
}
