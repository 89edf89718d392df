// A small popup describing one skill of a card: its name in its quality's
// colour, its EXP within the level, its level against the cap the card
// allows, its kind, its effect and an EXP bar. It also shows a plain text,
// an EXP reading of any curve, and a two-button confirmation.
using System;
using System.Globalization;
using NuvraEngine;

public class SkillInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ConfirmName = "confirm";
    public const string CancelName = "cancel";
    public const string Separator = "/";
    public const float ButtonX = 133f;
    // A skill rises at most this many levels above its card.
    public const int LevelsAboveCard = 5;

    public UITextLabel nameLabel;
    public UITextLabel expLabel;
    public UITextLabel levelLabel;
    public UITextLabel kindLabel;
    public UITextLabel effectLabel;
    public ExpBar expBar;
    public GameObject buttonRow;
    public GameObject leftButton;
    public GameObject rightButton;
    [NonSerialized] public Skill skill;
    [NonSerialized] public Card card;
    [NonSerialized] public Action onConfirm;

    // The skill's cap on its card: its own maximum, no more than five levels
    // above the card; without a card, its own maximum.
    public static int CapOf(int maxLevel, Card owner)
    {
        return owner == null ? maxLevel : Math.Min(maxLevel, owner.level + LevelsAboveCard);
    }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    public void ShowSkill(Skill shown, Card owner)
    {
        skill = shown;
        card = owner;
        if (shown == null) return;
        long start = shown.GetLevelStartExp();
        long span = shown.GetNextLevelExp() - start;
        Set(nameLabel, QualityManager.GetQualityColorTag(shown.GetQuality()) + shown.GetName());
        Set(expLabel, Number(shown.GetExp() - start) + Separator + Number(span));
        Set(levelLabel, RoleView.LevelPrefix + Number(shown.GetLevel()) + Separator + Number(CapOf(shown.GetMaxLevel(), owner)));
        Set(kindLabel, SkillManager.GetInstance().GetKindName(shown.GetKind()));
        Set(effectLabel, shown.GetEffectDescription());
        if (expBar != null)
        {
            expBar.gameObject.SetActive(true);
            expBar.ShowRatio(shown.GetExp() - start, span);
        }
    }

    public void ShowText(string title, string text)
    {
        skill = null;
        Set(nameLabel, title);
        Set(expLabel, "");
        Set(levelLabel, "");
        Set(kindLabel, "");
        Set(effectLabel, text);
        if (expBar != null) expBar.gameObject.SetActive(false);
    }

    public void ShowExp(string title, int curve, long exp, string text1, string text2)
    {
        skill = null;
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        Set(nameLabel, title);
        Set(expLabel, levels.GetProgressText(curve, exp));
        Set(levelLabel, text1);
        Set(kindLabel, "");
        Set(effectLabel, text2);
        if (expBar != null)
        {
            expBar.gameObject.SetActive(true);
            expBar.ShowRatio(levels.GetExpIntoLevel(curve, exp), levels.GetLevelExpSpan(curve, exp));
        }
    }

    public void ShowButtons(Action confirm)
    {
        onConfirm = confirm;
        if (buttonRow != null) buttonRow.SetActive(true);
        Place(leftButton, -ButtonX);
        Place(rightButton, ButtonX);
    }

    private static void Place(GameObject button, float x)
    {
        if (button == null) return;
        Vector3 p = button.transform.localPosition;
        button.transform.localPosition = new Vector3(x, p.y, 0f);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName || buttonName == CancelName) CloseWindow();
        else if (buttonName == ConfirmName && onConfirm != null)
        {
            Action run = onConfirm;
            onConfirm = null;
            run();
            CloseWindow();
        }
        else MaskWindow.Unlock();
    }
}
