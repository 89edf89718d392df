// One bond's line: its name, the names of its member cards, and whether the
// team given holds them all; its divider separates it from the next line.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FettersLineItem : MonoBehaviour
{
    public const string MemberSeparator = ", ";
    public const string ActiveKey = "fetters_active";
    public const string InactiveKey = "fetters_inactive";
    // The members and what the bond grants each of them in one team.
    public const string MembersGrantKey = "fetters_members_grant";
    public const string GrantSeparator = ", ";
    public const string PercentSign = "%";

    // What the bond grants, an attribute at a time ("Attack +30, HP +5%");
    // a key no attribute has is passed over.
    public static string GrantText(FettersBonus[] bonuses)
    {
        if (bonuses == null) return "";
        List<string> parts = new List<string>();
        TextTableManager texts = TextTableManager.GetInstance();
        foreach (FettersBonus b in bonuses)
        {
            int i = b == null ? -1 : Array.IndexOf(AttrKeys.All, b.key);
            if (i < 0) continue;
            string name = texts.GetText(AttrChange.LabelTextKeys[i % 5]);
            parts.Add(name + " " + (b.value >= 0 ? "+" : "") + b.value + (i >= 5 ? PercentSign : ""));
        }
        return string.Join(GrantSeparator, parts.ToArray());
    }

    public UITextLabel nameLabel;
    public UITextLabel membersLabel;
    public UITextLabel stateLabel;
    public GameObject divider;
    [NonSerialized] public FettersSample sample;
    [NonSerialized] public bool satisfied;

    // The member cards' names, the card itself first.
    public static string MemberNames(FettersSample sample, int cardSid)
    {
        List<string> names = new List<string>();
        CardSampleManager cards = CardSampleManager.GetInstance();
        if (Array.IndexOf(sample.memberSids, cardSid) >= 0)
        {
            CardSample own = cards.GetSample(cardSid);
            if (own != null) names.Add(own.name);
        }
        foreach (int sid in sample.memberSids)
        {
            if (sid == cardSid) continue;
            CardSample s = cards.GetSample(sid);
            if (s != null) names.Add(s.name);
        }
        return string.Join(MemberSeparator, names.ToArray());
    }

    public void Init(FettersSample sample, int cardSid, Army team)
    {
        this.sample = sample;
        satisfied = team != null && sample.IsSatisfiedBy(team);
        if (nameLabel != null) nameLabel.text = sample.name;
        if (membersLabel != null)
        {
            string grants = GrantText(sample.bonuses);
            membersLabel.text = grants.Length == 0 ? MemberNames(sample, cardSid)
                : TextTableManager.GetInstance().GetTextWithTwoArgs(MembersGrantKey, MemberNames(sample, cardSid), grants);
        }
        if (stateLabel != null) stateLabel.text = TextTableManager.GetInstance().GetText(satisfied ? ActiveKey : InactiveKey);
    }
}
