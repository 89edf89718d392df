// Lists the player's equipment for choosing one piece: for a card's slot
// (mode 2), as upgrade material (mode 5) or for the other equipment screens
// (1 and 4, which keep the selection on close). A listed piece's tap opens
// its detail, where the slot modes offer to wear it; a slot list's row also
// wears it from its own button.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EquipChooseWindow : WindowBase
{
    public const int ListKind = 2;
    public const int MaterialListKind = 8;
    public const int ChatShareMode = 1;
    public const int SlotMode = 2;
    public const int PrivateShareMode = 4;
    public const int MaterialMode = 5;
    public const int EvolveMode = 6;
    public const int EvolveQuality = 5;
    public const int GuideFrontSid = 31006;
    public const string CountSeparator = "/";
    public const string EmptyKey = "equip_choose_empty";
    public const string SiftButton = "Sift";
    public const string ThirdButton = "Back";

    public EquipChooseListView equipList;
    public UITextLabel countLabel;
    // Says so when no piece can be chosen.
    public UITextLabel emptyLabel;
    [NonSerialized] public int extraValue;
    [NonSerialized] public SortCondition condition;
    [NonSerialized] public List<Equip> equips = new List<Equip>();
    [NonSerialized] public int mode;
    [NonSerialized] public string shownCount = "";

    public void SetMode(int value) { mode = value; }
    public void SetExtraValue(int value) { extraValue = value; }

    public override void OnBegin()
    {
        if (!closedByAnimation)
        {
            CreateListCondition();
            RefreshList();
        }
        SortManager sort = SortManager.GetInstance();
        if (sort.conditionsChanged)
        {
            sort.conditionsChanged = false;
            RefreshList();
        }
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    // The list's sift and order, made afresh at a begin that is not the
    // return of a closing animation.
    protected virtual void CreateListCondition()
    {
        SortConditionManager conditions = SortConditionManager.GetInstance();
        int selectedPart = EquipManager.GetInstance().selectedPart;
        if (mode == MaterialMode)
        {
            condition = conditions.CreateCondition(MaterialListKind);
            condition.siftConditions = EquipAttrWindow.BuildCandidateConditions(selectedPart);
        }
        else
        {
            condition = conditions.CreateCondition(ListKind);
            if (mode == SlotMode) condition.siftConditions = EquipAttrWindow.BuildCandidateConditions(selectedPart);
        }
    }

    public override void Refresh() { RefreshList(); }

    public virtual void RefreshList()
    {
        condition = SortConditionManager.GetInstance().GetCondition(ListKind);
        StorageManager storage = StorageManager.GetInstance();
        IEnumerable<Equip> source = mode == SlotMode || mode == MaterialMode ? (IEnumerable<Equip>)storage.GetFreeEquips() : storage.GetEquipItems();
        equips = SortManager.GetInstance().SortEquips(source, condition) ?? new List<Equip>();
        if (mode != 1 && mode != MaterialMode && mode != 6) equips = KeepWearable(equips, EquipManager.GetInstance().selectedCard);
        if (mode == MaterialMode) equips.RemoveAll(e => e.GetSample() != null && e.level >= e.GetMaxLevel());
        equips = OrderForGuide(equips);
        if (mode == EvolveMode) equips = KeepEvolving(equips);
        FillList();
        // The count against the storage's room is what the storage holds,
        // worn pieces and pieces this list leaves out among them, as the
        // store's equipment tab counts it: the rows show what is listed.
        shownCount = storage.GetEquipItems().Count + CountSeparator + storage.GetEquipCapacity();
        if (countLabel != null) countLabel.text = shownCount;
        if (emptyLabel != null) emptyLabel.text = EmptyLine(equips.Count, storage.GetEquipItems().Count, mode);
    }

    // The line under the rows: none listed says so; a short list of fewer
    // pieces than are held says the rest are left out (a long list has no
    // room under it, and its count line says what is held).
    public const string LeftOutKey = "equip_choose_left_out";

    public static string NoneFitKey(int mode)
    {
        switch (mode)
        {
            case SlotMode: return "equip_choose_none_fit_slot";
            case MaterialMode: return "equip_choose_none_fit_material";
            case EvolveMode: return "equip_choose_none_fit_evolve";
            default: return "equip_choose_none_fit";
        }
    }
    public const int MostRowsAboveTheLine = 3;

    public static string EmptyLine(int listed, int held) { return EmptyLine(listed, held, 0); }

    // None listed of pieces held says what the list chooses for and which
    // pieces it leaves out.
    public static string EmptyLine(int listed, int held, int mode)
    {
        if (listed == 0 && held > 0) return TextTableManager.GetInstance().GetTextWithOneArg(NoneFitKey(mode), held);
        if (listed == 0) return WindowManager.Text(EmptyKey);
        if (listed < held && listed <= MostRowsAboveTheLine)
            return TextTableManager.GetInstance().GetTextWithTwoArgs(LeftOutKey, listed, held);
        return "";
    }

    // Pieces of quality 5 and up whose evolution value is not the value of
    // their sample's evolution row. A sample without a row does not evolve,
    // so its pieces are left out.
    public static List<Equip> KeepEvolving(List<Equip> list)
    {
        EquipEvolveTable table = EquipEvolveTable.GetInstance();
        return list.FindAll(e => e != null && e.GetSample() != null && e.GetQuality() >= EvolveQuality
            && table.HasRow(e.sid) && e.GetEvolveValue() != table.GetValue(e.sid));
    }

    // What the sift window calls when it confirms over this list.
    public void Resort() { RefreshList(); }

    // Pieces no card wears that the selected card may wear: a sample's
    // wearer list holding 0 or the card's sample; a missing sample takes
    // no card.
    public static List<Equip> KeepWearable(List<Equip> list, Card card)
    {
        List<Equip> kept = new List<Equip>();
        if (list == null) return kept;
        foreach (Equip e in list)
        {
            if (e == null || (e.stateBits & Equip.WornBit) != 0) continue;
            if (card != null)
            {
                EquipSample sample = e.GetSample();
                int[] wearers = sample == null ? null : sample.wearerList;
                if (wearers == null || (Array.IndexOf(wearers, 0) < 0 && Array.IndexOf(wearers, card.sid) < 0)) continue;
            }
            kept.Add(e);
        }
        return kept;
    }

    // While the tutorial runs its piece comes first. After it, the pieces
    // the player's favoured wearer may put on (any piece but material that
    // names no wearer, or names that card) go after the others, each group
    // in its order.
    public static List<Equip> OrderForGuide(List<Equip> list)
    {
        if (GuideManager.GetInstance().IsGuideOver())
        {
            Player player = PlayerManager.GetInstance().player;
            int wearer = GameUtil.ParseInt(player == null ? null : player.favouredWearer);
            List<Equip> others = new List<Equip>();
            List<Equip> fitting = new List<Equip>();
            foreach (Equip e in list)
            {
                if (e != null && e.GetSample() != null && e.CanBeWornBy(wearer)) fitting.Add(e);
                else others.Add(e);
            }
            others.AddRange(fitting);
            return others;
        }
        int i = list.FindIndex(e => e.sid == GuideFrontSid);
        if (i > 0)
        {
            Equip front = list[i];
            list.RemoveAt(i);
            list.Insert(0, front);
        }
        return list;
    }

    public override void ButtonClicked(GameObject button)
    {
        // A row opens its detail itself, and its action button acts.
        if (button != null && (button.GetComponent<EquipListItem>() != null || button.GetComponent<EquipActionButton>() != null)) return;
        base.ButtonClicked(button);
    }

    // The rows' list: the chat's two shares show, the others wear (or, in
    // the strengthening window's lists, choose).
    // The list shows the window's pieces in the rows' mode; its owner is
    // this window.
    protected void FillList()
    {
        if (equipList == null) return;
        equipList.ownerWindow = this;
        equipList.SetEquips(equips, RowListMode);
    }

    public int RowListMode { get { return mode == ChatShareMode || mode == PrivateShareMode ? EquipListItem.ShowList : EquipListItem.WearList; } }

    // The sift window over this list, set up for the mode: modes 1 and 4 as
    // window kind 5 with no part locked, the material mode with no part
    // locked, the evolution mode at quality 5 with the quality orders off,
    // and the slot modes locked to the selected part.
    public void OpenSift()
    {
        int m = mode;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftEquipWindow>(delegate(SiftEquipWindow w)
        {
            w.owner = this;
            if (m == 1 || m == 4)
            {
                w.Init(5, ListKind);
                w.LockPart(0);
            }
            else if (m == MaterialMode)
            {
                w.Init(1, ListKind);
                w.LockPart(0);
            }
            else if (m == EvolveMode)
            {
                w.Init(1, ListKind);
                w.LockQuality(EvolveQuality);
                w.DisableSortToggles();
            }
            else
            {
                w.Init(1, ListKind);
                int part = EquipManager.GetInstance().selectedPart;
                w.LockPart(part < 0 ? 0 : part);
            }
        });
    }

    public override void ButtonClicked(string name)
    {
        if (name == TitledWindow.CloseButton)
        {
            CloseWindow();
            if (mode != 1 && mode != 4) EquipManager.GetInstance().ClearWearSelection();
            return;
        }
        if (name == ThirdButton)
        {
            CloseWindow();
            return;
        }
        if (name == SiftButton)
        {
            OpenSift();
            return;
        }
        MaskWindow.Unlock();
    }
}

