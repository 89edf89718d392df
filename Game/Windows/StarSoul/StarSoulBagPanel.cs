// The star-soul bag: the stored star souls in their order, a row each, the
// count against the bag's room, and the select, one-key, decompose, sell
// and cancel buttons. Outside a selection a row strengthens its star soul
// or shows it; a selection ticks the free star souls' boxes, and decompose
// and sell send the ticked ones and nothing when none is ticked. Lock shows
// a box on every row for whether its star soul is kept; save sends the
// boxes changed, and cancel drops them.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulBagPanel : BehaviourBase
{
    public const int ListKind = 11;
    public const int SellCheckQuality = 4;
    public const int KeptStateFlag = 2;
    public const string SelectName = "select";
    public const string OneKeyName = "onekey";
    public const string DecomposeName = "decompose";
    public const string SellName = "sell";
    public const string CancelName = "cancel";
    public const string LockName = "lock";
    public const string SaveName = "save";
    public const string LockHintTextKey = "star_soul_bag_lock_hint";
    public const string LockedTextKey = "star_soul_bag_locked";
    // A row's view button.
    public const string ViewName = "choose";
    public const string CountFormat = "{0}/{1}";
    public const string HintTextKey = "star_soul_bag_hint";
    public const string NothingSelectedTextKey = "star_soul_bag_none_selected";
    public const string KeptTextKey = "star_soul_bag_kept";
    public const string SellConfirmTextKey = "star_soul_bag_sell_confirm";
    public const string OneKeyConfirmTextKey = "star_soul_bag_onekey_confirm";
    public const string SoldTextKey = "star_soul_bag_sold";
    public const string DecomposedTextKey = "star_soul_bag_decomposed";
    // The bag's order: free star souls of a kind, the unique ones, those of
    // no kind, then the worn ones.
    public static readonly int[] BagOrder = { 1, 2, 4, 3 };

    public UITextLabel countLabel;
    public UITextLabel hintLabel;
    public StarSoulGridContainer container;
    // Select and one-key in the normal layout, sell and cancel in the
    // selection layout.
    public ButtonBase[] buttons = new ButtonBase[0];
    // Lock in the normal layout; save in the lock layout, beside cancel.
    public ButtonBase lockButton;
    public ButtonBase saveButton;
    [NonSerialized] public SortCondition siftCondition;
    [NonSerialized] public List<StarSoul> sorted = new List<StarSoul>();
    [NonSerialized] public Action<StarSoulIconButton> callback;
    [NonSerialized] public int storageVersion = -1;
    [NonSerialized] public int sortDirection = -1;
    [NonSerialized] public WindowBase owner;

    private static StarSoulManager Souls { get { return StarSoulManager.GetInstance(); } }

    public void Init(WindowBase owner, Action<StarSoulIconButton> callback)
    {
        this.owner = owner;
        this.callback = callback ?? OnIconClicked;
        if (container != null) container.ownerWindow = owner;
        foreach (ButtonBase b in buttons)
            if (b != null) b.SetOwnerWindow(owner);
        if (lockButton != null) lockButton.SetOwnerWindow(owner);
        if (saveButton != null) saveButton.SetOwnerWindow(owner);
        Refresh();
    }

    public void Refresh()
    {
        int version = StorageManager.GetInstance().starSoulVersion;
        if (version == storageVersion && storageVersion != -1)
        {
            Redraw();
            return;
        }
        storageVersion = version;
        Rebuild();
        SetLayout(false);
    }

    private void Redraw()
    {
        if (container == null) return;
        for (int i = 0; container.items != null && i < container.items.Count; i++)
            container.FillItem(container.items[i], i);
    }

    // Sifted by the sift window's condition when it set one, else by the
    // bag's own, then in the bag's order. The direction is the way the
    // storage is read before either: -1 from its newest star soul back, +1
    // from its oldest on. Both orderings keep the order of equal star
    // souls, so the direction decides among those the keys leave equal.
    public void Rebuild()
    {
        SortCondition condition = siftCondition;
        sortDirection = condition == null ? -1 : 1;
        if (condition == null) condition = SortConditionManager.GetInstance().GetCondition(ListKind);
        StarSoulStorage bag = StorageManager.GetInstance().starSouls;
        List<StarSoul> read = InDirection(bag.items, sortDirection);
        List<StarSoul> sifted = SortManager.GetInstance().SortStarSouls(read, condition, -1) ?? new List<StarSoul>();
        sorted = SortManager.GetInstance().GroupStarSouls(sifted, BagOrder);
        siftCondition = null;
        if (container != null)
        {
            container.Clear();
            container.Reload(sorted, callback);
        }
        if (countLabel != null) countLabel.text = string.Format(CountFormat, sorted.Count, bag.GetCapacity());
    }

    public static List<StarSoul> InDirection(System.Collections.IEnumerable items, int direction)
    {
        List<StarSoul> list = new List<StarSoul>();
        foreach (object o in items)
        {
            StarSoul s = o as StarSoul;
            if (s != null) list.Add(s);
        }
        if (direction < 0) list.Reverse();
        return list;
    }

    // The normal layout shows the first two buttons, the selection layout
    // the other two and the hint.
    public void SetLayout(bool selecting)
    {
        for (int i = 0; i < buttons.Length; i++)
            if (buttons[i] != null) buttons[i].gameObject.SetActive(selecting ? i >= 2 : i < 2);
        SetActive(lockButton, !selecting);
        SetActive(saveButton, false);
        SetActive(transform.Find(DecomposeName), true);
        if (hintLabel == null) return;
        hintLabel.gameObject.SetActive(selecting);
        if (selecting) hintLabel.text = GetText(HintTextKey);
    }

    // The lock layout: save and cancel alone, and the hint.
    public void SetLockLayout()
    {
        for (int i = 0; i < buttons.Length; i++)
            if (buttons[i] != null) buttons[i].gameObject.SetActive(i == 3);
        SetActive(lockButton, false);
        SetActive(saveButton, true);
        SetActive(transform.Find(DecomposeName), false);
        if (hintLabel == null) return;
        hintLabel.gameObject.SetActive(true);
        hintLabel.text = GetText(LockHintTextKey);
    }

    private static void SetActive(Component c, bool on) { if (c != null) c.gameObject.SetActive(on); }

    private void SetMode(int mode)
    {
        if (container != null) container.mode = mode;
    }

    // A row's view button: the row chose its star soul alone, whose
    // attributes open; the choice is not kept.
    private void ShowChosen(GameObject clicked)
    {
        Transform row = clicked.transform.parent;
        StarSoulItemButton item = row == null ? null : row.GetComponent<StarSoulItemButton>();
        Souls.ClearSelection();
        if (item != null && item.starSoul != null) StarSoulIconButton.OpenAttributes(item.starSoul);
    }

    // In a selection a tap ticks or unticks; otherwise the star soul's
    // attributes open.
    public void OnIconClicked(StarSoulIconButton icon)
    {
        if (icon == null || icon.starSoul == null) { MaskWindow.Unlock(); return; }
        if (container != null && (container.mode == StarSoulGridContainer.MultiSelectMode || container.mode == StarSoulItemButton.ChooseMode))
        {
            Souls.SetSelected(icon.starSoul.uid, !Souls.IsSelected(icon.starSoul.uid));
            MaskWindow.Unlock();
            return;
        }
        StarSoulIconButton.OpenAttributes(icon.starSoul);
    }

    public bool OnButtonClicked(GameObject clicked)
    {
        if (clicked == null) return false;
        switch (clicked.name)
        {
            case SelectName:
                Souls.ClearSelection();
                SetLayout(true);
                SetMode(StarSoulItemButton.ChooseMode);
                Redraw();
                break;
            case OneKeyName:
                if (StarSoulManager.askOneKeyOptions)
                    MessageWindow.ShowConfirm(GetText(OneKeyConfirmTextKey, StarSoulManager.oneKeyQualityLimit), delegate(MessageHandle h)
                    {
                        if (h != null && h.resultCode == 1 && this != null) SellUpToLimit();
                        MaskWindow.Unlock();
                    });
                else SellUpToLimit();
                break;
            case DecomposeName: Decompose(); break;
            case SellName: Sell(); break;
            case CancelName: EndSelection(); break;
            case ViewName: ShowChosen(clicked); break;
            case LockName:
                Souls.ClearLockChanges();
                SetLockLayout();
                SetMode(StarSoulItemButton.LockMode);
                Redraw();
                break;
            case SaveName: SaveLocks(); break;
            default: return false;
        }
        MaskWindow.Unlock();
        return true;
    }

    private void SellUpToLimit()
    {
        Souls.SelectAllUpToQuality(StarSoulManager.oneKeyQualityLimit);
        Sell();
    }

    private void EndSelection()
    {
        Souls.ClearSelection();
        Souls.ClearLockChanges();
        SetMode(0);
        SetLayout(false);
        storageVersion = -1;
        Refresh();
    }

    // Only the boxes that change a star soul's lock go out; none changed
    // sends nothing. The reply sets the locks and the bag is read again.
    public void SaveLocks()
    {
        string marks = Souls.GetLockChangesText();
        if (marks.Length == 0)
        {
            EndSelection();
            return;
        }
        PortRegistry.get_Instance().GetPort<StarSoulInfoPort>().AccessMarks(marks, delegate
        {
            if (this == null) return;
            EndSelection();
            WindowManager.get_Instance().ShowMessageLine(GetText(LockedTextKey));
        });
    }

    public void Decompose()
    {
        string ids = Souls.GetSelectedUidsText();
        if (ids.Length == 0)
        {
            EndSelection();
            return;
        }
        PortRegistry.get_Instance().GetPort<StarSoulResolvePort>().Access(ids, delegate(int gained, StarSoul[] removed)
        {
            if (this == null) return;
            EndSelection();
            WindowManager.get_Instance().ShowMessageLine(GetText(DecomposedTextKey, gained));
        });
    }

    // A kept star soul stops the sale; a fine one asks first.
    public void Sell()
    {
        string ids = Souls.GetSelectedUidsText();
        if (ids.Length == 0)
        {
            WindowManager.get_Instance().ShowMessageLine(GetText(NothingSelectedTextKey));
            return;
        }
        if (Souls.HasSelectedWithState(KeptStateFlag))
        {
            MessageWindow.Show(GetText(KeptTextKey));
            return;
        }
        if (Souls.HasSelectedOfQualityAtLeast(SellCheckQuality))
        {
            MessageWindow.ShowConfirm(GetText(SellConfirmTextKey), delegate(MessageHandle h)
            {
                if (h != null && h.resultCode == 1 && this != null) SendSale(ids);
                MaskWindow.Unlock();
            });
            return;
        }
        SendSale(ids);
    }

    // The server answers the gold the sale gave; the sold star souls then
    // leave the bag.
    private void SendSale(string ids)
    {
        PortRegistry.get_Instance().GetPort<ItemSellPort>().Access(ids, delegate(int gained)
        {
            StorageManager storage = StorageManager.GetInstance();
            foreach (string uid in ids.Split(StarSoulManager.PairSeparator[0]))
            {
                StarSoul s = storage.GetStarSoul(uid);
                if (s != null) storage.RemoveStarSoul(s);
            }
            storage.CountChange(ProtocolLiterals.AwardStarSoulName);
            if (this == null) return;
            EndSelection();
            WindowManager.get_Instance().ShowMessageLine(GetText(SoldTextKey, gained));
        });
    }
}
