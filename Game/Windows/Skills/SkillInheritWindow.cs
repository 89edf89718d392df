// The learning screen for one skill slot of a card: the card and the skill
// now in that slot, a source card and skill picked in the select window,
// the money and the source's learning cost. Learn asks before it replaces a
// skill (and refuses the same skill outright), then sends the request; the
// server moves the skill and charges the money.
using System;
using NuvraEngine;

public class SkillInheritWindow : WindowBase
{
    public const string ChooseName = "choose";
    public const string CloseName = "close";
    public const string LearnName = "learn";
    public const string CaptionTextKey = "skill_inherit_caption";
    public const string ZeroTextKey = "skill_inherit_zero";
    public const string SameSkillTextKey = "skill_inherit_same";
    public const string ReplaceTextKey = "skill_inherit_replace";
    public const string SuccessTextKey = "skill_inherit_done";
    public const string EmptySlotTextKey = "skill_inherit_empty_slot";
    public const int TargetSkillMode = 2;

    public UITextLabel targetLabel;
    public UITextLabel targetSkillLabel;
    public ButtonSkill targetSkillButton;
    public GameObject sourcePanel;
    public UITextLabel sourceLabel;
    public UITextLabel sourceSkillLabel;
    public GameObject placeholder;
    public ButtonBase learnButton;
    public UITextLabel captionLabel;
    public UITextLabel moneyLabel;
    public UITextLabel costLabel;
    [NonSerialized] public Card targetCard;
    [NonSerialized] public Skill targetSkill;
    [NonSerialized] public int skillKind;
    [NonSerialized] public Card sourceCard;
    [NonSerialized] public Skill sourceSkill;
    // Set while a request is out, so a second tap sends nothing.
    [NonSerialized] public bool sending;

    public override void OnInit()
    {
        base.OnInit();
        if (learnButton != null) learnButton.SetDisabled(true);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Init(Card target, Skill skill, int kind)
    {
        targetCard = target;
        targetSkill = skill != null && skill.sid != 0 ? skill : null;
        skillKind = kind;
        sourceCard = null;
        sourceSkill = null;
        if (learnButton != null) learnButton.SetDisabled(true);
        if (targetLabel != null) targetLabel.text = target == null ? "" : target.GetName();
        if (targetSkillButton != null && targetSkill != null) targetSkillButton.Init(targetSkill, TargetSkillMode);
        if (targetSkillLabel != null)
            targetSkillLabel.text = targetSkill == null ? WindowManager.Text(EmptySlotTextKey) : targetSkill.GetName();
        if (sourcePanel != null) sourcePanel.SetActive(false);
        if (placeholder != null) placeholder.SetActive(true);
        RefreshLabels();
    }

    // The skill in the slot a card's learning starts on: the card's first
    // skill of the kind, or none when the kind's list is empty.
    public static Skill SlotSkill(Card card, int kind)
    {
        Skill[] skills = LearningSkillWindow.SkillsOfKind(card, kind);
        return skills.Length == 0 ? null : skills[0];
    }

    public static long Money() { return PlayerManager.GetInstance().player.currency1; }

    public void RefreshLabels()
    {
        if (captionLabel != null) captionLabel.text = WindowManager.Text(CaptionTextKey);
        if (moneyLabel != null) moneyLabel.text = Money().ToString();
        if (costLabel != null)
            costLabel.text = sourceCard == null ? WindowManager.Text(ZeroTextKey) : BeastEvolveManager.GetLearnCost(sourceCard).ToString();
    }

    public static bool MayLearn(Card source, Skill skill, long money)
    {
        return source != null && skill != null && money >= BeastEvolveManager.GetLearnCost(source);
    }

    public void OnSourceChosen(Card source, Skill skill)
    {
        sourceCard = source;
        sourceSkill = skill;
        if (placeholder != null) placeholder.SetActive(false);
        if (sourcePanel != null) sourcePanel.SetActive(true);
        if (sourceLabel != null) sourceLabel.text = source == null ? "" : source.GetName();
        if (sourceSkillLabel != null) sourceSkillLabel.text = skill == null ? "" : skill.GetName();
        if (learnButton != null) learnButton.SetDisabled(!MayLearn(source, skill, Money()));
        RefreshLabels();
    }

    public void OpenSelection()
    {
        StorageManager storage = StorageManager.GetInstance();
        Card target = targetCard;
        int kind = skillKind;
        WindowManager.get_Instance().OpenPopupWithCallback<LearnSkillSelectWindow>(delegate(LearnSkillSelectWindow w)
        {
            w.Init(LearningSkillWindow.Candidates(storage.cards == null ? null : storage.cards.items, target, kind), OnSourceChosen);
        });
    }

    public void Learn()
    {
        if (sending || !MayLearn(sourceCard, sourceSkill, Money())) { MaskWindow.Unlock(); return; }
        if (targetSkill != null && targetSkill.sid == sourceSkill.sid)
        {
            MessageWindow.Show(WindowManager.Text(SameSkillTextKey));
            return;
        }
        if (targetSkill != null)
        {
            string text = string.Format(WindowManager.Text(ReplaceTextKey), targetSkill.GetName(), targetSkill.GetLevel(),
                sourceSkill.GetName(), sourceSkill.GetLevel());
            MessageWindow.ShowConfirm(text, delegate(MessageHandle answer)
            {
                if (answer != null && answer.resultCode == 1) Send();
            });
            return;
        }
        if (targetSkillButton != null) targetSkillButton.gameObject.SetActive(false);
        Send();
    }

    // The request names both cards, the kind, the source's skill and the
    // slot's skill (0 for an empty slot).
    public void Send()
    {
        if (sending || targetCard == null || sourceCard == null || sourceSkill == null) { MaskWindow.Unlock(); return; }
        sending = true;
        PortRegistry.get_Instance().GetPort<SkillLearnPort>().Access(targetCard.uid, sourceCard.uid, skillKind,
            sourceSkill.sid, targetSkill == null ? 0 : targetSkill.sid, OnLearnReply);
    }

    // A refusal is told and the window stays; a learning closes the window
    // and tells it on a message line.
    public void OnLearnReply(string refusal)
    {
        sending = false;
        if (isDestroyed) return;
        if (refusal != null)
        {
            MessageWindow.Show(refusal);
            return;
        }
        CloseWindow();
        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(SuccessTextKey));
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ChooseName) OpenSelection();
        else if (buttonName == CloseName) CloseWindow();
        else if (buttonName == LearnName) Learn();
        else MaskWindow.Unlock();
    }
}
