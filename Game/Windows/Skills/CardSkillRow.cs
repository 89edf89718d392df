// One row of the skill learning's card list: the card's portrait and up to
// as many skill buttons as the row has. A skill's tap shows the skill's
// info on this card; holding a skill picks it, which tells the skill
// selection which skill of which card was chosen.
using System;
using NuvraEngine;

public class CardSkillRow : MonoBehaviour
{
    // The message a held skill button sends the row with itself.
    public const string PickMessage = "OnSkillPicked";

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
            b.clickCallback = OnSkillButton;
            b.longPressCallback = SendPick;
        }
    }

    // The tap: the skill's info on the row's card, over the list.
    public void OnSkillButton(GameObject clicked)
    {
        ButtonSkill b = clicked == null ? null : clicked.GetComponent<ButtonSkill>();
        if (b == null || b.skill == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Skill shown = b.skill;
        Card owning = roleView != null && roleView.card != null ? roleView.card : card;
        WindowManager.get_Instance().OpenPopupWithCallback<SkillInfoWindow>(delegate(SkillInfoWindow w) { w.ShowSkill(shown, owning); });
    }

    private void SendPick(ButtonSkill held)
    {
        if (held != null && held.IsUsable()) gameObject.SendMessage(PickMessage, held.gameObject);
    }

    // The pick: the button's skill of the row's card goes to the window.
    // While a skill's info is up the pick is not taken.
    public void OnSkillPicked(GameObject clicked)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null && windows.IsChildWindowActive(typeof(SkillInfoWindow).Name)) return;
        ButtonSkill b = clicked == null ? null : clicked.GetComponent<ButtonSkill>();
        Card owning = roleView != null && roleView.card != null ? roleView.card : card;
        if (owner == null || b == null || b.skill == null || owning == null) return;
        owner.SelectSkill(owning, b.skill);
    }
}
