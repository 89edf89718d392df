// One prize of a realm's award list: its picture, name and count, its
// queue's state (the player's place, empty, or its length) and whether a
// tap applies or withdraws; a tap opens the queue.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingAwardItem : MonoBehaviour
{
    public const string Separator = " ";
    public const string CountTextKey = "guild_realm_award_count";
    public const string ApplyTextKey = "guild_realm_award_apply";
    public const string WithdrawTextKey = "guild_realm_award_withdraw";
    public const string OwnPlaceTextKey = "guild_realm_award_place";
    public const string EmptyTextKey = "guild_realm_award_empty";
    public const string LengthTextKey = "guild_realm_award_length";

    public UITextLabel titleLabel;
    public UITextLabel actionLabel;
    public UITextLabel statusLabel;
    public GoodsIconButton prizeIcon;
    [NonSerialized] public GuildMijingAwardData award;
    [NonSerialized] public PrizeSample prize;
    [NonSerialized] public List<GuildMijingAwardData> awards;
    [NonSerialized] public GuildMijingAwardListWindow owner;
    [NonSerialized] public PrizeSample myPrize;
    [NonSerialized] public int applicantCount;
    [NonSerialized] public int positionHere;
    [NonSerialized] public int myPosition;

    // The queue's state: the player's place in it, else empty, else its
    // length.
    public static string StatusText(int positionHere, int applicantCount)
    {
        if (positionHere != 0) return WindowManager.Text(OwnPlaceTextKey).Replace("%1", positionHere.ToString());
        if (applicantCount <= 0) return WindowManager.Text(EmptyTextKey);
        return WindowManager.Text(LengthTextKey).Replace("%1", applicantCount.ToString());
    }

    // The icon shows the prize alone, emptied of what it showed before.
    public static void ShowPrize(GoodsIconButton icon, PrizeSample p)
    {
        if (icon == null) return;
        icon.Reset();
        icon.SetPrize(p);
    }

    public static string ActionText(int positionHere) { return WindowManager.Text(positionHere != 0 ? WithdrawTextKey : ApplyTextKey); }

    public void SetUp(PrizeSample p, List<GuildMijingAwardData> all, int position, PrizeSample mine, WindowBase window)
    {
        prize = p;
        awards = all;
        owner = window as GuildMijingAwardListWindow;
        Compute(position, mine);
        ShowPrize(prizeIcon, prize);
        if (titleLabel != null)
            titleLabel.text = prize.GetName() + Separator + WindowManager.Text(CountTextKey) + (award == null ? 0 : award.value2);
    }

    public void Compute(int position, PrizeSample mine)
    {
        myPosition = position;
        myPrize = mine;
        award = GuildMijingAwardListView.QueueOf(awards, prize.lead);
        applicantCount = award == null ? 0 : award.entries.Count;
        positionHere = GuildMijingAwardListView.PositionIn(award, PlayerManager.GetInstance().player.uid);
        if (statusLabel != null) statusLabel.text = StatusText(positionHere, applicantCount);
        if (actionLabel != null) actionLabel.text = ActionText(positionHere);
    }

    // Called by the list window, which the entry's tap reaches: the entry
    // takes no click of its own, or the queue would open twice.
    public void OpenApplyList()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingAwardApplyListWindow>(SetUpApplyList);
    }

    public void SetUpApplyList(GuildMijingAwardApplyListWindow w)
    {
        w.Init(prize, owner, award, applicantCount, positionHere, awards, myPosition, myPrize, delegate { });
    }
}
