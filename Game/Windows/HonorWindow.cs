// The honour window: the player's honour level (its name, icon and stars,
// its five bonuses) beside the next level's five bonuses, the player's
// points and the cost of the next rise, and the rise button that spends
// them. A rise is answered by filling the window again.
using System;
using NuvraEngine;

public class HonorWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RiseName = "rise";
    public const int BonusCount = 5;
    public const string IconPrefix = "medal_";
    public const string MaxLevelTextKey = "honor_max_level";
    public const string TooFewPointsTextKey = "honor_too_few_points";
    // The cost the player cannot pay yet, in red.
    public const string ShortCostPrefix = "[ff4040]";
    public const string ShortCostSuffix = "[-]";
    public const float CountSeconds = 0.5f;
    public const int RiseGuideStep = 110005000;

    public UITextLabel nameLabel;
    public UIAtlasSprite iconSprite;
    public UITextLabel[] currentValueLabels = new UITextLabel[0];
    public UITextLabel[] nextValueLabels = new UITextLabel[0];
    public UITextLabel pointsLabel;
    public UITextLabel costLabel;
    public ButtonBase upgradeButton;
    public GameObject[] starObjects = new GameObject[0];
    [NonSerialized] public HonorLevel currentLevel;
    [NonSerialized] public HonorLevel nextLevel;
    [NonSerialized] public bool showImmediately = true;
    public int refreshCount;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    // Fills the window from the player's level and points.
    public void ShowLevel()
    {
        HonorLevelManager levels = HonorLevelManager.GetInstance();
        currentLevel = levels.FindById(Me.honorLevel);
        nextLevel = levels.FindNext(Me.honorLevel);
        if (nameLabel != null) nameLabel.text = currentLevel == null ? "" : currentLevel.name;
        if (pointsLabel != null) pointsLabel.text = Me.honorPoints.ToString();
        ShowAttributes();
        if (iconSprite != null && currentLevel != null) iconSprite.spriteName = IconPrefix + currentLevel.iconNumber;
        ShowStars();
        showImmediately = true;
        MaskWindow.Unlock();
    }

    // Bonus k of a level; 0 past its list.
    public static int Bonus(HonorLevel level, int k)
    {
        return level == null || level.attrs == null || k >= level.attrs.Count ? 0 : level.attrs[k].value1;
    }

    private void ShowAttributes()
    {
        for (int k = 0; k < BonusCount; k++)
        {
            if (k < currentValueLabels.Length) CountLabelTo(currentValueLabels[k], Bonus(currentLevel, k));
            if (k >= nextValueLabels.Length || nextValueLabels[k] == null) continue;
            if (nextLevel != null) CountLabelTo(nextValueLabels[k], Bonus(nextLevel, k));
            else nextValueLabels[k].text = WindowManager.Text(MaxLevelTextKey);
        }
    }

    // Counts up from the number shown; a label held outside a scene (no
    // object to run a tween on) shows the value at once.
    private static void CountLabelTo(UITextLabel label, int value)
    {
        if (label == null) return;
        if (label.GetInstanceID() == 0) label.text = value.ToString();
        else NumberTween.Begin(label.gameObject, CountSeconds, value);
    }

    private void ShowStars()
    {
        int stars = currentLevel == null ? 0 : currentLevel.starCount;
        for (int i = 0; i < starObjects.Length; i++)
            if (starObjects[i] != null) starObjects[i].SetActive(i < stars);
    }

    public int Cost() { return currentLevel == null ? 0 : currentLevel.cost; }

    public bool CanRise() { return currentLevel != null && Me.honorPoints - Cost() >= 0; }

    public void UpdateUpgradeState()
    {
        bool can = CanRise();
        if (costLabel != null) costLabel.text = can ? Cost().ToString() : ShortCostPrefix + Cost() + ShortCostSuffix;
        if (upgradeButton != null) upgradeButton.SetDisabled(!can);
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        UpdateUpgradeState();
    }

    public override void Refresh()
    {
        refreshCount++;
        ShowLevel();
        UpdateUpgradeState();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            return;
        }
        if (buttonName != RiseName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (HonorLevelManager.GetInstance().IsLast(Me.honorLevel)) MessageWindow.Show(WindowManager.Text(MaxLevelTextKey));
        else if (CanRise())
        {
            GuideManager guide = GuideManager.GetInstance();
            if (guide.stepId == RiseGuideStep) guide.NextGuideStep();
            MaskWindow.Lock();
            PortRegistry.get_Instance().GetPort<HonorCommandPort>().Access(OnUpgradeReply);
        }
        else MessageWindow.Show(WindowManager.Text(TooFewPointsTextKey));
    }

    private void OnUpgradeReply()
    {
        if (isDestroyed) return;
        ShowLevel();
        UpdateUpgradeState();
    }
}
