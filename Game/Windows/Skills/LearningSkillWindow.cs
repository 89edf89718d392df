// The skill-learning window, opened from the card book on the card that is
// to learn (the main card). Its choose button opens the select window on the
// player's other cards that own skills of the window's kind, each with those
// skills; the skill picked there is shown with the card that gives it. Its
// learn button hands the two cards to the skill choice, in this window's
// place, which chooses the skills the learning card keeps.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LearningSkillWindow : WindowBase
{
    public const string ChooseName = "choose";
    public const string CloseName = "close";
    public const string LearnName = "learn";
    public const string InheritName = "inherit";
    public const int ChooseMode = 2;
    // The kind of skill the window learns: the first skill row of a card.
    public const int DefaultKind = 1;

    public UITextLabel mainLabel;
    public UITextLabel chosenLabel;
    public GameObject emptyHint;
    public int skillKind = DefaultKind;
    [NonSerialized] public Card mainCard;
    [NonSerialized] public Card materialCard;
    [NonSerialized] public Skill chosenSkill;

    public static void Open(Card main)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LearningSkillWindow>(delegate(LearningSkillWindow w) { w.Init(main); });
    }

    public void Init(Card main)
    {
        mainCard = main;
        materialCard = null;
        chosenSkill = null;
        ShowChoice();
    }

    // The skills of one kind a card owns, in slot order; none for no card.
    public static Skill[] SkillsOfKind(Card card, int kind)
    {
        if (card == null) return new Skill[0];
        Skill[] row = kind == 1 ? card.skills1 : kind == 2 ? card.skills2 : kind == 3 ? card.skills3 : null;
        List<Skill> kept = new List<Skill>();
        if (row != null)
            foreach (Skill s in row)
                if (s != null && s.sid != 0) kept.Add(s);
        return kept.ToArray();
    }

    // Card samples never offered to learn from.
    public static readonly int[] ExcludedSampleIds = { 11423, 11424, 11425, 11426, 11427 };

    // Whether a card may give up a skill at all: not one of the excluded
    // samples, not the player's leader card, and in no team (a team card
    // keeps its skills).
    public static bool MayGiveSkill(Card c, Predicate<string> inTeam)
    {
        if (c == null || Array.IndexOf(ExcludedSampleIds, c.sid) >= 0 || c.IsMainCard()) return false;
        return inTeam == null || string.IsNullOrEmpty(c.uid) || !inTeam(c.uid);
    }

    public static Dictionary<Card, Skill[]> Candidates(IEnumerable<Card> cards, Card main, int kind)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        return Candidates(cards, main, kind, armies.IsCardInTeam);
    }

    // The cards that may give a skill of the kind to the main card: every
    // other card that may give one and has at least one such skill, in the
    // given order, each with its skills of the kind.
    public static Dictionary<Card, Skill[]> Candidates(IEnumerable<Card> cards, Card main, int kind, Predicate<string> inTeam)
    {
        Dictionary<Card, Skill[]> map = new Dictionary<Card, Skill[]>();
        if (cards == null) return map;
        foreach (Card c in cards)
        {
            if (c == null || map.ContainsKey(c) || !MayGiveSkill(c, inTeam)) continue;
            if (main != null && (c == main || (!string.IsNullOrEmpty(c.uid) && c.uid == main.uid))) continue;
            Skill[] skills = SkillsOfKind(c, kind);
            if (skills.Length > 0) map.Add(c, skills);
        }
        return map;
    }

    public void ShowChoice()
    {
        if (mainLabel != null) mainLabel.text = mainCard == null ? "" : mainCard.GetName();
        if (chosenLabel != null) chosenLabel.text = materialCard == null || chosenSkill == null ? "" : materialCard.GetName() + ": " + chosenSkill.GetName();
    }

    // Both cards chosen: this window goes and the skill choice opens on them;
    // without a giving card nothing happens.
    public void Learn()
    {
        Card main = mainCard, material = materialCard;
        if (main == null || material == null) { MaskWindow.Unlock(); return; }
        CloseWindow();
        WindowManager.get_Instance().OpenPopupWithCallback<SkillChooseWindow>(delegate(SkillChooseWindow w)
        {
            w.Init(main, material, WindowManager.Text(SkillChooseWindow.TitleKey), ChooseMode);
        });
    }

    // The learning into one slot: the main card's first skill of the
    // window's kind, or its empty slot when it has none.
    public void OpenInherit()
    {
        Card main = mainCard;
        int kind = skillKind;
        if (main == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SkillInheritWindow>(delegate(SkillInheritWindow w)
        {
            w.Init(main, SkillInheritWindow.SlotSkill(main, kind), kind);
        });
    }

    // The select window's answer.
    public void OnSkillChosen(Card card, Skill skill)
    {
        materialCard = card;
        chosenSkill = skill;
        ShowChoice();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) { CloseWindow(); return; }
        if (buttonName == LearnName) { Learn(); return; }
        if (buttonName == InheritName) { OpenInherit(); return; }
        if (buttonName != ChooseName) { MaskWindow.Unlock(); return; }
        StorageManager storage = StorageManager.GetInstance();
        Dictionary<Card, Skill[]> map = Candidates(storage.cards == null ? null : storage.cards.items, mainCard, skillKind);
        if (emptyHint != null) emptyHint.SetActive(map.Count == 0);
        WindowManager.get_Instance().OpenPopupWithCallback<LearnSkillSelectWindow>(delegate(LearnSkillSelectWindow w) { w.Init(map, OnSkillChosen); });
    }
}
