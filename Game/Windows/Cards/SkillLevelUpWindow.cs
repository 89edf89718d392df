// The levels a feeding or an inheritance gave: the card's level before and
// after and, after a feeding, each skill's. Its close runs the callback it
// was shown with.
using System;
using NuvraEngine;

public class SkillLevelUpWindow : TitledWindow
{
    public const string TitleKey = "card_level_up_title";
    public const string Arrow = " > ";

    public UITextLabel resultLabel;
    public GameObject skillList;
    [NonSerialized] public Action closed;
    [NonSerialized] public string shownText;

    public override string TitleTextKey { get { return TitleKey; } }

    public static string LevelLine(string name, int before, int after)
    {
        return name + " " + RoleView.LevelPrefix + before + Arrow + RoleView.LevelPrefix + after;
    }

    public void ShowLevelUps(Card card, LevelUpSnapshot cardSnapshot, LevelUpSnapshot[][] skills, Action onClose)
    {
        closed = onClose;
        string text = cardSnapshot == null || card == null ? "" : LevelLine(card.GetName(), cardSnapshot.levelBefore, cardSnapshot.levelAfter);
        if (skills != null)
            foreach (LevelUpSnapshot[] list in skills)
                if (list != null)
                    foreach (LevelUpSnapshot s in list)
                    {
                        Skill skill = s == null ? null : s.subject as Skill;
                        if (skill != null) text += "\n" + LevelLine(skill.GetName(), s.levelBefore, s.levelAfter);
                    }
        Show(text);
    }

    public void ShowCards(Card before, Card after, Action onClose)
    {
        closed = onClose;
        Show(before == null || after == null ? "" : LevelLine(after.GetName(), before.level, after.level));
    }

    private void Show(string text)
    {
        shownText = text;
        if (resultLabel != null) resultLabel.text = text;
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseButton)
        {
            MaskWindow.Unlock();
            return;
        }
        Action run = closed;
        closed = null;
        CloseWindow();
        if (run != null) run();
    }
}
