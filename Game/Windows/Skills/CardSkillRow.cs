// One row of the skill learning's card list: the card's portrait and up to
// as many skill buttons as the row has; picking a skill tells the skill
// selection which skill of which card was chosen.
using System;
using NuvraEngine;

public class CardSkillRow : MonoBehaviour
{
    public RoleView roleView;
    public ButtonSkill[] skillButtons;
    [NonSerialized] public LearnSkillSelectWindow owner;
    [NonSerialized] public Card card;

    public void Init(Card shown, Skill[] skills)
    {
        card = shown;
        if (roleView != null) roleView.Init(shown, owner, null);
        if (skillButtons == null) return;
        int count = skills == null ? 0 : skills.Length;
        for (int i = 0; i < skillButtons.Length; i++)
        {
            ButtonSkill b = skillButtons[i];
            if (b == null) continue;
            b.gameObject.SetActive(i < count);
            if (i >= count) continue;
            b.Init(skills[i], 1);
            b.row = this;
        }
    }

    // The pick: the button's skill of the row's card goes to the window.
    public void OnSkillPicked(GameObject clicked)
    {
        ButtonSkill b = clicked == null ? null : clicked.GetComponent<ButtonSkill>();
        if (owner == null || b == null || b.skill == null || card == null) return;
        owner.SelectSkill(card, b.skill);
    }
}
