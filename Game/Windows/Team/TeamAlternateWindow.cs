// The battle team of the mission being played, in its fight state: the
// heal and revive buttons take the wounded or fallen cards of the mission's
// battle cards to the prop popup, whose use sends the request; a successful
// reply restores those cards' hit points.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TeamAlternateWindow : WindowBase
{
    public const string CloseButton = "Close";
    public const string LeaveButton = "Leave";
    public const string HealButton = "Heal";
    public const string ReviveButton = "Revive";
    public const int RevivePropSid = 71008;
    public const int HealPropSid = 71009;
    public const int ReviveHintMode = 1;
    public const int HealHintMode = 0;

    public ButtonBase healButton;
    public ButtonBase reviveButton;
    [NonSerialized] public Action closeCallback;

    public override void OnBegin()
    {
        Refresh();
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        if (healButton != null) healButton.SetDisabled(WoundedUids().Length == 0);
        if (reviveButton != null) reviveButton.SetDisabled(FallenUids().Length == 0);
    }

    private static BattleFormationCard[] BattleCards()
    {
        Mission m = MissionManager.GetInstance().currentMission;
        return m == null ? null : m.firstFormation;
    }

    // The cards of the battle list, in entry order, that have fallen (no
    // hit points) or are wounded (some, but not all).
    public static string[] FallenUids() { return Uids(c => c.GetCurrentHp() == 0); }
    public static string[] WoundedUids() { return Uids(c => c.GetCurrentHp() > 0 && c.GetCurrentHp() != c.GetMaxHp()); }

    private static string[] Uids(Predicate<BattleFormationCard> test)
    {
        List<string> uids = new List<string>();
        BattleFormationCard[] cards = BattleCards();
        if (cards != null)
            foreach (BattleFormationCard c in cards)
                if (c != null && c.card != null && test(c)) uids.Add(c.card.uid);
        return uids.ToArray();
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseButton:
            case LeaveButton:
                CloseWindow();
                if (closeCallback != null) closeCallback();
                return;
            case ReviveButton:
                OpenPropUse(RevivePropSid, ReviveHintMode, FallenUids(), Revive);
                return;
            case HealButton:
                OpenPropUse(HealPropSid, HealHintMode, WoundedUids(), Heal);
                return;
        }
        MaskWindow.Unlock();
    }

    private static void OpenPropUse(int sid, int mode, string[] uids, Action<string[]> use)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<PropUseInChangeAlternateWindow>(delegate(PropUseInChangeAlternateWindow w)
        {
            w.Init(sid, mode, uids, use);
        });
    }

    private void Revive(string[] uids)
    {
        if (uids == null || uids.Length == 0) return;
        PortRegistry.get_Instance().GetPort<ReviveCardsPort>().Access(uids, delegate { Restore(uids); });
    }

    private void Heal(string[] uids)
    {
        if (uids == null || uids.Length == 0) return;
        PortRegistry.get_Instance().GetPort<HealCardsPort>().Access(uids, delegate { Restore(uids); });
    }

    // The restored cards are back at their full hit points.
    public void Restore(string[] uids)
    {
        BattleFormationCard[] cards = BattleCards();
        if (cards != null)
            foreach (BattleFormationCard c in cards)
                if (c != null && c.card != null && Array.IndexOf(uids, c.card.uid) >= 0)
                {
                    c.SetMaxHp(BattleFormationCard.None);
                    c.SetCurrentHp(BattleFormationCard.None);
                }
        if (!isDestroyed) Refresh();
    }
}
