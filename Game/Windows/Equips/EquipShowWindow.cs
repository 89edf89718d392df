// The player's equipment to browse or choose from: the choice list's rows,
// sift and tutorial order without its count line and with fewer modes.
// Mode 1 browses the whole bag, pieces in use included; mode 2 lists the
// free pieces the selected card may wear in the selected part; mode 4 and
// any other mode browse the pieces no card wears that the selected card
// may wear. A row's tap opens the piece's detail; an empty list says that
// it is empty.
using System.Collections.Generic;

public class EquipShowWindow : EquipChooseWindow
{
    public const int BrowseMode = 1;

    // The browse has no material list: every mode sifts the plain list.
    protected override void CreateListCondition()
    {
        condition = SortConditionManager.GetInstance().CreateCondition(ListKind);
        if (mode == SlotMode) condition.siftConditions = EquipAttrWindow.BuildCandidateConditions(EquipManager.GetInstance().selectedPart);
    }

    public override void RefreshList()
    {
        condition = SortConditionManager.GetInstance().GetCondition(ListKind);
        StorageManager storage = StorageManager.GetInstance();
        IEnumerable<Equip> source = mode == SlotMode ? (IEnumerable<Equip>)storage.GetFreeEquips() : storage.GetEquipItems();
        equips = SortManager.GetInstance().SortEquips(source, condition) ?? new List<Equip>();
        if (mode != BrowseMode) equips = KeepWearable(equips, EquipManager.GetInstance().selectedCard);
        equips = OrderForGuide(equips);
        FillList();
        // An empty list says so, and where pieces come from.
        if (emptyHint != null) emptyHint.gameObject.SetActive(equips.Count == 0);
    }

    public UITextLabel emptyHint;
}
