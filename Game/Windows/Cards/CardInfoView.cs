// A card's head for the windows that show one card: its portrait, name,
// level against its cap, quality and combat power. The portrait's own level
// mark is hidden by the windows that show the level beside it.
using System;
using NuvraEngine;

public class CardInfoView : BehaviourBase
{
    public const string LevelPrefix = "Lv.";
    public const string LevelSeparator = "/";
    // The combat power, captioned.
    public const string PowerKey = "card_info_power_figure";

    public RoleView roleView;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel qualityLabel;
    public UITextLabel powerLabel;
    // The child a window may hide: the portrait's level mark.
    public GameObject hiddenChild;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public Card card;

    public void Init(WindowBase ownerWindow, Card shown)
    {
        owner = ownerWindow;
        card = shown;
        if (shown == null || shown.GetSample() == null) return;
        if (roleView != null) roleView.Init(shown, ownerWindow, null);
        SetText(nameLabel, QualityManager.GetQualityColorTag(shown.GetQuality()) + shown.GetName());
        SetText(levelLabel, LevelPrefix + shown.level + LevelSeparator + shown.GetMaxLevel());
        SetText(qualityLabel, QualityManager.GetQualityColoredLabel(shown.GetQuality()));
        SetText(powerLabel, TextTableManager.GetInstance().GetTextWithOneArg(PowerKey, shown.RefreshCombatPower()));
    }

    public void Show() { gameObject.SetActive(true); }

    public void HideChild()
    {
        if (hiddenChild != null) hiddenChild.SetActive(false);
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }
}
