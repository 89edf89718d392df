// The award popups of one reply: of the award parts a reply holds (one per
// source), the chain selects the part of one kind and shows it piece by
// piece, each amount and each item in its own item-given popup, the next
// when that one closes. Once the part is used up it finishes as its kind
// asks: back from the battle to the main scene, on to the next part on the
// mission map, or it tells the PvP state.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class AwardPopupChain : BehaviourBase
{
    // The kinds of award part, the tags the award data carries.
    public const string GuildFightKind = "guild_fight";
    public const string MissionKind = "mission";
    public const string ChapterKind = "chapter";
    public const string MapExitKind = "map_exit";
    public const string PvpKind = "pvp";
    public const string SpecialBattleKind = "special_battle";
    public const string BattleKind = "battle";

    // The popup kinds of the three amounts; the popup picks its currency by
    // them.
    public const string FirstAmountPopup = "money";
    public const string SecondAmountPopup = "gem";
    public const string ThirdAmountPopup = "exp";

    // The prize type codes of the three amounts.
    public const int TypeMoney = 1;
    public const int TypeGem = 2;
    public const int TypeExp = 17;

    public const int PropsStep = 4;
    public const int EquipmentStep = 5;
    public const int CardsStep = 6;
    public const int UsedUp = -2;

    public const string ShownLine = "award chain: popup ";
    public const string FinishedLine = "award chain: finished ";

    // What an amount does under a kind.
    public enum AmountRule { Show, Pass, Wait }

    [NonSerialized] public AwardRecord[] parts;
    [NonSerialized] public AwardRecord current;
    [NonSerialized] public int step;
    [NonSerialized] public int propIndex;
    [NonSerialized] public int equipIndex;
    [NonSerialized] public int cardIndex;
    [NonSerialized] public bool resumeMap;
    [NonSerialized] public bool done;
    // The kind that was last asked for, so a walk with no part selected
    // still finishes the way its caller expects.
    [NonSerialized] public string kind;
    [NonSerialized] public int popupsShown;
    // While a whole-award window shows every part, its close moves the
    // chain on; nothing else does.
    [NonSerialized] public bool wholeOpen;
    // Set as the chain goes, before the engine removes it.
    [NonSerialized] public bool gone;

    public static AwardPopupChain Of(GameObject owner)
    {
        if (owner == null) return null;
        // A chain that has ended goes at the end of its frame: awards that
        // come in that frame get a chain of their own, or the window that
        // shows them would be left holding the dead one and lead nowhere.
        foreach (AwardPopupChain chain in owner.GetComponents<AwardPopupChain>())
            if (chain != null && !chain.gone) return chain;
        return owner.AddComponent<AwardPopupChain>();
    }

    public static AmountRule RuleOf(string kind, int amountStep)
    {
        switch (kind)
        {
            case MissionKind: return AmountRule.Pass;
            case MapExitKind:
            case BattleKind: return AmountRule.Show;
            case PvpKind: return amountStep == 2 ? AmountRule.Pass : AmountRule.Show;
            // A special battle's amounts are not popped up; no window of its
            // own moves its walk on, so they are passed rather than waited
            // on, and its items show and the walk ends.
            case SpecialBattleKind: return AmountRule.Pass;
            default: return AmountRule.Wait;
        }
    }

    public static int AmountOf(AwardRecord part, int amountStep)
    {
        switch (amountStep)
        {
            case 1: return part.moneyGain;
            case 2: return part.currency2Gain;
            default: return part.expGain;
        }
    }

    public static string PopupKindOf(int amountStep)
    {
        return amountStep == 1 ? FirstAmountPopup : amountStep == 2 ? SecondAmountPopup : ThirdAmountPopup;
    }

    // Stores the parts and acts by kind: the two kinds shown whole open
    // their own window; the others are selected, and their caller shows
    // the first piece.
    public void Receive(AwardRecord[] parts, string kind)
    {
        this.parts = parts ?? new AwardRecord[0];
        step++;
        switch (kind)
        {
            case GuildFightKind:
            case MissionKind:
                this.kind = kind;
                OpenWholeAward(kind);
                break;
            default:
                Select(kind);
                break;
        }
    }

    public AwardRecord Select(string kind)
    {
        this.kind = kind;
        current = null;
        foreach (AwardRecord p in parts ?? new AwardRecord[0])
            if (p != null && p.tag == kind)
            {
                current = p;
                break;
            }
        propIndex = equipIndex = cardIndex = 0;
        step = 1;
        resumeMap = done = false;
        return current;
    }

    public void ShowNext()
    {
        wholeOpen = false;
        Advance();
    }

    // Whether the selected part has a piece to pop up: an amount its kind
    // shows, or an entry of its lists.
    public bool HasPieceToShow()
    {
        if (current == null || current.IsEmpty()) return false;
        for (int s = 1; s <= 3; s++)
            if (AmountOf(current, s) > 0 && RuleOf(current.tag, s) == AmountRule.Show) return true;
        return current.props.Count + current.equips.Count + current.cards.Count > 0;
    }

    public void Advance()
    {
        if (current == null || current.IsEmpty())
        {
            Finish();
            return;
        }
        while (step >= 1 && step <= 3)
        {
            int amount = AmountOf(current, step);
            if (amount <= 0)
            {
                step++;
                continue;
            }
            switch (RuleOf(current.tag, step))
            {
                case AmountRule.Wait:
                    return;
                case AmountRule.Pass:
                    step++;
                    continue;
            }
            int shown = step;
            // A battle's second amount stands for the third as well.
            step += current.tag == BattleKind && shown == 2 ? 2 : 1;
            if (shown == 3 && current.levelChange != null)
            {
                OpenExpAward();
                return;
            }
            OpenPopup(delegate(ItemGivenWindow w) { w.ShowAmount(this, PopupKindOf(shown), amount); });
            return;
        }
        if (step == PropsStep && ListStep(ref propIndex, current.props.Count, FillProp)) return;
        if (step == EquipmentStep && ListStep(ref equipIndex, current.equips.Count, FillEquipment)) return;
        if (step == CardsStep)
        {
            if (ListStep(ref cardIndex, current.cards.Count, FillCard)) return;
            done = true;
        }
        if (done) Finish();
    }

    // A list's step: the popup of its next entry (true), or, with the list
    // used up, its index marked done and the walk on to the next step.
    private bool ListStep(ref int index, int count, Action<ItemGivenWindow> fill)
    {
        if (index >= 0 && index < count)
        {
            OpenPopup(fill);
            return true;
        }
        index = UsedUp;
        step++;
        return false;
    }

    public void FillProp(ItemGivenWindow w) { w.ShowProp(current.props[propIndex++], this); }
    public void FillEquipment(ItemGivenWindow w) { w.ShowEquipment(current.equips[equipIndex++], this); }
    public void FillCard(ItemGivenWindow w) { w.ShowCard(current.cards[cardIndex++], this); }

    // The piece's popup: its filler runs when the window has opened, and a
    // list's filler moves that list's index on.
    public virtual void OpenPopup(Action<ItemGivenWindow> filler)
    {
        popupsShown++;
        Log.Debug(ShownLine + popupsShown);
        WindowManager.get_Instance().OpenPopupWithCallback<ItemGivenWindow>(filler);
    }

    // The player's experience of a part that says how it changed shows in
    // the experience award, its bar filling through the levels passed.
    public virtual void OpenExpAward()
    {
        popupsShown++;
        Log.Debug(ShownLine + popupsShown);
        AwardPopupChain self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<PlayerExpAwardWindow>(delegate(PlayerExpAwardWindow w) { w.Init(self); });
    }

    public const string GuildFightWindowLine = "award chain: the guild fight's award window, parts ";

    // The mission's awards are shown whole by the mission award window;
    // its close asks for the next piece, which hands over to the map. A
    // guild fight's are shown by its own award window with the battle's
    // value, whose close leads on by itself.
    public virtual void OpenWholeAward(string kind)
    {
        if (kind == GuildFightKind)
        {
            AwardRecord[] given = parts;
            BattleSceneController board = BattleSceneController.get_Instance();
            PrizeSample[] value = board == null ? null : board.guildFightValue;
            Log.Debug(GuildFightWindowLine + given.Length);
            WindowManager.get_Instance().OpenPopupWithCallback<GuildFightAwardWindow>(delegate(GuildFightAwardWindow w) { w.ShowAwards(value, given); });
            return;
        }
        if (kind != MissionKind)
        {
            Log.Warn("award chain: no window shows the awards of kind " + kind);
            return;
        }
        AwardRecord[] all = parts;
        MissionSceneController scene = MissionSceneController.instance;
        if (scene != null) scene.ClearMarkers();
        wholeOpen = true;
        WindowManager.get_Instance().OpenPopupWithCallback<FubenAwardWindow>(delegate(FubenAwardWindow w)
        {
            w.chain = this;
            w.Init(all);
        });
    }

    public void Finish()
    {
        string k = current != null ? current.tag : kind;
        Log.Debug(FinishedLine + (k ?? ""));
        if (resumeMap)
        {
            DestroyChain();
            ResumeMap();
            return;
        }
        switch (k)
        {
            case BattleKind:
            case SpecialBattleKind:
                DestroyChain();
                ReturnFromBattle();
                break;
            case PvpKind:
                // The chain stays for the PvP banner's part; the board has
                // nothing further to show, so it goes back.
                PvpInfoManager.GetInstance().awardModeOne = PvpModeIsOne();
                ReturnFromBattle();
                break;
            case MapExitKind:
                DestroyChain();
                // With no map-exit part the map goes on where it was.
                if (current != null) LeaveMap();
                else ResumeMap();
                break;
            case MissionKind:
                MissionAwardsDone();
                break;
            case ChapterKind:
                ChapterAwardsDone();
                break;
            case GuildFightKind:
                break;
            default:
                // No kind to act on: the chain goes, and a battle still
                // returns (or the map resumes), so the mask never stays.
                DestroyChain();
                MaskWindow.Unlock();
                if (BattleSceneController.get_Instance() != null) ReturnFromBattle();
                break;
        }
    }

    public void DestroyChain()
    {
        gone = true;
        RemoveChain();
    }

    public virtual void RemoveChain() { Destroy(this); }

    public virtual void ReturnFromBattle()
    {
        if (BattleSceneController.get_Instance() != null) BattleSceneController.ReturnToMainScene();
    }

    // The mission map's side of the hand-over; without the map the chain
    // goes and the screen is freed.
    public virtual void ResumeMap()
    {
        MissionSceneController scene = MissionSceneController.instance;
        if (scene != null) scene.ResumeMap();
        else MaskWindow.Unlock();
    }

    public virtual void LeaveMap()
    {
        MissionSceneController scene = MissionSceneController.instance;
        if (scene != null) scene.LeaveMap();
        else MaskWindow.Unlock();
    }

    public virtual void MissionAwardsDone()
    {
        MissionSceneController scene = InBattle() ? null : MissionSceneController.instance;
        if (scene != null) scene.OnMissionAwardsDone();
        else EndWithoutMap();
    }

    public virtual bool InBattle() { return BattleSceneController.get_Instance() != null; }

    // Whether the battle's result panel has gone, so its way back is free.
    public virtual bool BattleResultOver() { return BattleSceneController.ResultOver(); }

    // A hand-over with no map to take it (a mission battle's awards): the
    // chain goes and the screen is freed; the battle goes back now, or, with
    // its result panel still up, when the panel goes.
    private void EndWithoutMap()
    {
        DestroyChain();
        MaskWindow.Unlock();
        if (InBattle() && BattleResultOver()) ReturnFromBattle();
    }

    public virtual void ChapterAwardsDone()
    {
        MissionSceneController scene = InBattle() ? null : MissionSceneController.instance;
        if (scene != null) scene.OnChapterAwardsDone();
        else EndWithoutMap();
    }

    public static bool PvpModeIsOne()
    {
        return BattleVisualsState.pendingPvpReturn == 1;
    }

    // A battle's own part, made from the prizes its report carries: the
    // money, the gems and the experience as the three amounts, then its
    // items, equipment and cards.
    public static AwardRecord BattlePart(IEnumerable<PrizeSample> prizes)
    {
        AwardRecord part = new AwardRecord { tag = BattleKind, moneyGain = 0, currency2Gain = 0 };
        foreach (PrizeSample p in prizes ?? new PrizeSample[0])
        {
            if (p == null || p.num <= 0) continue;
            switch (p.type)
            {
                case TypeMoney: part.moneyGain += p.num; part.money = Math.Max(part.money, 0) + p.num; break;
                case TypeGem: part.currency2Gain += p.num; part.currency2 = Math.Max(part.currency2, 0) + p.num; break;
                case TypeExp: part.expGain += p.num; part.exp = Math.Max(part.exp, 0) + p.num; break;
                case PrizeSample.TypeItem: part.props.Add(new PropAward(p.sid, p.num)); break;
                case PrizeSample.TypeEquip: part.equips.Add(new EquipAward("", p.sid)); break;
                case PrizeSample.TypeCard:
                case PrizeSample.TypeCard2: part.cards.Add(new CardAward("", p.sid)); break;
            }
        }
        return part;
    }
}
