// The learning screen for one skill slot of a card: the card and the skill
// now in that slot, a source card and skill picked in the select window,
// the money and the source's learning cost. Learn asks before it replaces a
// skill (and refuses the same skill outright), then sends the request; the
// server moves the skill and charges the money. A learning settles the
// window, plays the learning's effect over it and, a moment later, closes
// it with a line saying so.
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
    public const string LearnedEffect = "Effect/skillLearned";
    public const float SettleSeconds = 0.4f;
    public const float EffectSeconds = 2.0f;
    public const string SettledMessage = "OnLearnSettled";
    // The effect plays in front of the window's widgets.
    public static readonly Vector3 EffectOffset = new Vector3(0f, 0f, -5000f);

    public RoleView targetView;
    public RoleView sourceView;
    public ButtonSkill sourceSkillButton;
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
    // Set once a learning is done: the window only plays out and closes.
    [NonSerialized] public bool learned;
    [NonSerialized] public Component learnedEffect;
    // The success line's opener, made once for every window.
    private static Action<string> successLine;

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
        learned = false;
        if (learnButton != null)
        {
            learnButton.SetDisabled(true);
            learnButton.offText = WindowManager.Text(ChooseSourceKey);
        }
        if (targetView != null) targetView.Init(target, this, null);
        if (targetLabel != null) targetLabel.text = target == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(TargetNamedKey, target.GetName());
        if (targetSkillButton != null)
        {
            targetSkillButton.gameObject.SetActive(targetSkill != null);
            if (targetSkill != null) targetSkillButton.ShowSkill(targetSkill, TargetSkillMode, kind);
        }
        if (targetSkillLabel != null)
            targetSkillLabel.text = targetSkill == null ? WindowManager.Text(EmptySlotTextKey)
                : TextTableManager.GetInstance().GetTextWithOneArg(TargetSkillNamedKey, targetSkill.GetName());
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

    // Each name on the window says what it is: the card that learns, the
    // skill its slot holds now, the card that gives and the skill it gives.
    public const string TargetNamedKey = "skill_inherit_target_named";
    public const string TargetSkillNamedKey = "skill_inherit_target_skill_named";
    public const string SourceNamedKey = "skill_inherit_source_named";
    public const string SourceSkillNamedKey = "skill_inherit_source_skill_named";

    public const string ChooseSourceKey = "strengthen_inherit_soon";
    public const string GoldShortKey = "buy_currency_short";
    public const string GoldNameKey = "award_name_money";

    // Why the learning is shut, said when its button is tapped: no card to
    // learn from chosen, or too little gold; null while it is open.
    public static string LearnShutText(Card source, Skill skill, long money)
    {
        if (MayLearn(source, skill, money)) return null;
        if (source == null || skill == null) return WindowManager.Text(ChooseSourceKey);
        return TextTableManager.GetInstance().GetTextWithOneArg(GoldShortKey, WindowManager.Text(GoldNameKey));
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
        TextTableManager texts = TextTableManager.GetInstance();
        if (sourceLabel != null) sourceLabel.text = source == null ? "" : texts.GetTextWithOneArg(SourceNamedKey, source.GetName());
        if (sourceSkillLabel != null) sourceSkillLabel.text = skill == null ? "" : texts.GetTextWithOneArg(SourceSkillNamedKey, skill.GetName());
        // The chosen card's portrait opens the choice again.
        if (sourceView != null) sourceView.Init(source, this, delegate { OpenSelection(); });
        if (sourceSkillButton != null && skill != null) sourceSkillButton.ShowSkill(skill, TargetSkillMode, skillKind);
        if (learnButton != null)
        {
            learnButton.SetDisabled(!MayLearn(source, skill, Money()));
            learnButton.offText = LearnShutText(source, skill, Money());
        }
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
        if (sending || learned || !MayLearn(sourceCard, sourceSkill, Money())) { MaskWindow.Unlock(); return; }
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
        if (sending || learned || targetCard == null || sourceCard == null || sourceSkill == null) { MaskWindow.Unlock(); return; }
        sending = true;
        PortRegistry.get_Instance().GetPort<SkillLearnPort>().Access(targetCard.uid, sourceCard.uid, skillKind,
            sourceSkill.sid, targetSkill == null ? 0 : targetSkill.sid, OnLearnReply);
    }

    // A refusal is told and the window stays. A learning settles the window
    // in place, then plays the effect; the window closes a moment after.
    public void OnLearnReply(string refusal)
    {
        sending = false;
        if (isDestroyed) return;
        if (refusal != null)
        {
            MessageWindow.Show(refusal);
            return;
        }
        learned = true;
        if (learnButton != null) learnButton.SetDisabled(true);
        if (!HasObject) { FinishLearning(); return; }
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", transform.position, "span", SettleSeconds,
            "ondone", SettledMessage));
    }

    // Sent by the settling tween when it ends.
    public void OnLearnSettled()
    {
        if (isDestroyed) return;
        learnedEffect = EffectManager.GetInstance().PlayEffect(transform, LearnedEffect);
        if (learnedEffect != null)
        {
            Transform t = learnedEffect.transform;
            t.localPosition = t.localPosition + EffectOffset;
            if (t.childCount > 0) t.GetChild(0).localPosition = Vector3.zero;
        }
        StartCoroutine(SceneLoader.DelayCall(FinishLearning, EffectSeconds));
    }

    public void FinishLearning()
    {
        if (isDestroyed) return;
        CloseWindow();
        if (successLine == null) successLine = delegate(string text) { WindowManager.get_Instance().ShowMessageLine(text); };
        successLine(WindowManager.Text(SuccessTextKey));
    }

    public override void ButtonClicked(string buttonName)
    {
        if (learned) MaskWindow.Unlock();
        else if (buttonName == ChooseName) OpenSelection();
        else if (buttonName == CloseName) CloseWindow();
        else if (buttonName == LearnName) Learn();
        else MaskWindow.Unlock();
    }
}
