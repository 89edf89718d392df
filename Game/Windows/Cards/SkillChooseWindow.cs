// The skill choice of a surmount by a spare card: which skills the card
// keeps from its own and the spare's. The candidates are both cards' skills
// with one entry per skill kind of sample, the highest level kept. In its
// least form it lists the pair and the candidates and closes.
using System;
using System.Collections.Generic;
using NuvraEngine;

// A candidate skill with the card it comes from.
public class SkillChooseEntry
{
    public Skill skill;
    public Card card;

    public SkillChooseEntry(Skill skill, Card card)
    {
        this.skill = skill;
        this.card = card;
    }
}

public class SkillChooseWindow : TitledWindow
{
    public const string TitleKey = "card_skill_choose_title";

    public UITextLabel pairLabel;
    [NonSerialized] public Card card;
    [NonSerialized] public Card material;
    [NonSerialized] public int argument;
    [NonSerialized] public int mode;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(WindowBase from, Card target, Card spare, int openerArgument, int chooseMode)
    {
        card = target;
        material = spare;
        argument = openerArgument;
        mode = chooseMode;
        Player p = PlayerManager.GetInstance().player;
        candidates = BuildCandidates(target, spare, target != null && p != null && target.uid == p.mainCardUid);
        List<string> names = new List<string>();
        foreach (SkillChooseEntry e in candidates) names.Add(e.skill.GetName());
        if (pairLabel != null)
            pairLabel.text = (target == null ? "" : target.GetName()) + " + " + (spare == null ? "" : spare.GetName())
                + (names.Count == 0 ? "" : "\n" + string.Join(", ", names.ToArray()));
    }

    [NonSerialized] public List<SkillChooseEntry> candidates = new List<SkillChooseEntry>();

    // The candidates in order: for the player's main card its first and the
    // spare's first list, then both second lists; always both third lists
    // last. A sample met again is left out, and the one kept is the highest
    // level of that sample among all, at the first one's place (the earliest
    // wins a tie).
    public static List<SkillChooseEntry> BuildCandidates(Card first, Card second, bool firstIsMain)
    {
        List<SkillChooseEntry> all = new List<SkillChooseEntry>();
        if (firstIsMain)
        {
            Add(all, first, first == null ? null : first.skills1);
            Add(all, second, second == null ? null : second.skills1);
            Add(all, first, first == null ? null : first.skills2);
            Add(all, second, second == null ? null : second.skills2);
        }
        Add(all, first, first == null ? null : first.skills3);
        Add(all, second, second == null ? null : second.skills3);
        List<SkillChooseEntry> chosen = new List<SkillChooseEntry>();
        HashSet<int> seen = new HashSet<int>();
        foreach (SkillChooseEntry e in all)
        {
            if (!seen.Add(e.skill.sid)) continue;
            SkillChooseEntry best = e;
            foreach (SkillChooseEntry other in all)
                if (other.skill.sid == e.skill.sid && other.skill.level > best.skill.level) best = other;
            chosen.Add(best);
        }
        return chosen;
    }

    private static void Add(List<SkillChooseEntry> to, Card card, Skill[] skills)
    {
        if (skills == null) return;
        foreach (Skill s in skills) if (s != null) to.Add(new SkillChooseEntry(s, card));
    }
}
