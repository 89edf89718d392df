// A card's talents: its name and the skills it holds, in the main card's
// layout for the player's main card and the plain one for any other.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TalentSkillViewWindow : TitledWindow
{
    public const string TitleKey = "talent_view_title";
    public const string NoTalentKey = "talent_view_none";
    public const string SkillSeparator = "\n";

    public GameObject mainLayout;
    public GameObject normalLayout;
    public UITextLabel nameLabel;
    public UITextLabel skillsLabel;
    [NonSerialized] public Card card;

    public override string TitleTextKey { get { return TitleKey; } }

    public void SetCard(Card shown)
    {
        MaskWindow.Unlock();
        card = shown;
        if (shown == null || shown.GetSample() == null) return;
        bool main = shown.IsMainCard();
        if (mainLayout != null) mainLayout.SetActive(main);
        if (normalLayout != null) normalLayout.SetActive(!main);
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(shown.GetQuality()) + shown.GetName();
        List<string> names = SkillNames(shown);
        if (skillsLabel != null) skillsLabel.text = names.Count == 0 ? WindowManager.Text(NoTalentKey) : string.Join(SkillSeparator, names.ToArray());
    }

    // The names of the card's skills of the three lists, in list order; a
    // skill whose sample is missing is left out.
    public static List<string> SkillNames(Card shown)
    {
        List<string> names = new List<string>();
        foreach (Skill[] list in new[] { shown.skills1, shown.skills2, shown.skills3 })
        {
            if (list == null) continue;
            foreach (Skill s in list)
                if (s != null && !SkillSampleManager.GetInstance().IsRowMissing(s.sid)) names.Add(s.GetName());
        }
        return names;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) { CloseWindow(); return; }
        MaskWindow.Unlock();
    }
}
