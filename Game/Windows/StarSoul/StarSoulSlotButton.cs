// One of a card's six star-soul slots: locked below its opening level with
// the level shown, open and empty with its marker, or holding a star soul.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulSlotButton : ButtonBase
{
    public const string LockTextKey = "star_soul_slot_lock";
    public const string NoneFitsTextKey = "star_soul_slot_none_fits";
    // The level each of the six slots opens at.
    public static readonly int[] OpeningLevels = { 1, 10, 20, 30, 40, 50 };

    public GameObject lockMark;
    public GameObject openMarker;
    public UITextLabel lockLabel;
    public UITextLabel nameLabel;
    public GameObject iconPrefab;
    public GameObject iconHolder;
    public const string IconHiddenChild = "Count";
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public Card card;
    [NonSerialized] public int slot;

    public static int OpeningLevelOf(int slot)
    {
        return OpeningLevels[Math.Max(0, Math.Min(slot - 1, OpeningLevels.Length - 1))];
    }

    // A slot opens at its level, and where the star-soul manager's own
    // rule says so.
    public static bool IsOpen(Card card, int slot)
    {
        return card != null && card.level >= OpeningLevelOf(slot) && StarSoulManager.GetInstance().IsSlotUnlocked(slot);
    }

    public void Init(int slot, Card card, WindowBase owner)
    {
        this.slot = slot;
        this.card = card;
        SetOwnerWindow(owner);
        StarSoulSlot held = card == null ? null : card.FindStarSoulSlot(slot);
        starSoul = held == null ? null : StorageManager.GetInstance().GetStarSoul(held.uid);
        RefreshLock();
        RefreshIcon();
    }

    public void RefreshLock()
    {
        SetActive(lockMark, false);
        SetActive(openMarker, false);
        if (lockLabel != null) lockLabel.gameObject.SetActive(false);
        Collider box = GetComponent<Collider>();
        if (IsOpen(card, slot))
        {
            if (box != null) box.enabled = true;
            SetActive(openMarker, starSoul == null);
            SetDisabled(false);
        }
        else
        {
            SetActive(lockMark, true);
            if (lockLabel != null)
            {
                lockLabel.gameObject.SetActive(true);
                lockLabel.text = BehaviourBase.GetText(LockTextKey, OpeningLevelOf(slot));
            }
            if (box != null) box.enabled = false;
            SetDisabled(true);
        }
    }

    // With a star soul, the holder's icon (made when it has none) shows it
    // and opens the slot window as the slot does; without one the holder is
    // emptied.
    public void RefreshIcon()
    {
        StarSoulSample s = StarSoulIconButton.SampleOf(starSoul);
        if (nameLabel != null) nameLabel.text = s == null ? "" : QualityManager.GetQualityColorTag(s.quality) + s.name;
        if (iconHolder == null) return;
        Transform t = iconHolder.transform;
        if (starSoul == null)
        {
            for (int i = t.childCount - 1; i >= 0; i--)
            {
                GameObject child = t.GetChild(i).gameObject;
                child.transform.parent = null;
                Destroy(child);
            }
            return;
        }
        GameObject made = t.childCount > 0 ? t.GetChild(0).gameObject : iconPrefab == null ? null : UIToolkitUtil.AddChild(iconHolder, iconPrefab);
        if (made == null) return;
        made.SetActive(true);
        GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
        if (icon == null) return;
        icon.SetOwnerWindow(ownerWindow);
        icon.SetPrize(PrizeSample.ConstructFromValues(PrizeSample.TypeStarSoul, starSoul.sid, 1), 1);
        icon.SetMarkVisible(false);
        Transform hidden = made.transform.Find(IconHiddenChild);
        if (hidden != null) hidden.gameObject.SetActive(false);
        icon.lockOnClick = false;
        icon.clickCallback = delegate { OpenSlotWindow(); };
    }

    // The bag's star souls this card may wear in this slot.
    public List<StarSoul> Fitting() { return Choices(card, slot); }

    // The slot's choice: the fitting star souls in the choice's order.
    public static readonly int[] ChoiceOrder = { 1, 2, 3, 4 };

    public static List<StarSoul> Choices(Card card, int slot)
    {
        List<StarSoul> fit = new List<StarSoul>();
        StarSoulStorage bag = StorageManager.GetInstance().starSouls;
        for (int i = 0; i < bag.Count; i++)
        {
            StarSoul s = bag.GetAt(i) as StarSoul;
            if (s == null || StarSoulIconButton.SampleOf(s) == null || s.HasStateFlag(StarSoulManager.WornBit)) continue;
            if (s.CanBeWornBy(card, null)) fit.Add(s);
        }
        return SortManager.GetInstance().GroupStarSouls(fit, ChoiceOrder);
    }

    public override void OnClick()
    {
        if (!IsUsable()) return;
        if (starSoul != null) { OpenSlotWindow(); return; }
        if (Fitting().Count == 0)
        {
            MessageWindow.ShowConfirm(BehaviourBase.GetText(NoneFitsTextKey), delegate(MessageHandle h)
            {
                StarSoulWindow w = ownerWindow as StarSoulWindow;
                if (h != null && h.resultCode == 1 && w != null) w.ShowHunt();
            });
            return;
        }
        OpenSlotWindow();
    }

    // The stored star souls to change the slot's star soul for: the card
    // and the slot are recorded for the one chosen there.
    public const int StoreMode = StarSoulListView.ReplaceMode;

    public void OpenStore() { OpenStore(card, slot, starSoul); }

    public const string NoReplacementKey = "star_soul_no_replacement";

    // The types a replacement may not be: those the card wears elsewhere,
    // and always 0 (the worn list of a card that wears none is empty, and
    // would have let type 0 through).
    public static List<int> ExcludedTypes(Card card, StarSoul held)
    {
        List<int> types = new List<int>(StarSoulManager.GetInstance().GetOtherWornTypes(card, held));
        if (!types.Contains(0)) types.Add(0);
        return types;
    }

    // The free stored star souls that could take the held one's place: of
    // no type the card wears elsewhere.
    public static List<StarSoul> Replacements(Card card, StarSoul held)
    {
        SortCondition condition = new SortCondition();
        Condition types = new Condition(SortManager.StarSoulExcludedType);
        types.values.AddRange(ExcludedTypes(card, held));
        condition.siftConditions = new[] { types };
        condition.sortCondition = new Condition(Condition.SortType, StarSoulListView.SortKeys);
        StorageManager storage = StorageManager.GetInstance();
        if (storage.starSouls == null) return new List<StarSoul>();
        return SortManager.GetInstance().SortStarSouls(storage.starSouls.items, condition, StarSoulManager.WornBit) ?? new List<StarSoul>();
    }

    // The store of replacements, or, with none, a box that offers the hunt
    // page to find some.
    public static void OpenReplacements(Card card, int slot, StarSoul held)
    {
        if (Replacements(card, held).Count > 0)
        {
            // The store stands alone: once it is there the pages under it are
            // put away, and they come back when it goes, whichever way.
            OpenStore(card, slot, held, delegate(StarSoulStoreAloneWindow store)
            {
                StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
                if (pages == null) return;
                pages.HideMain();
                store.onDestroyCallbacks.Add(pages.ShowMain);
            });
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey),
                WindowManager.Text(NoReplacementKey), OnNoReplacementAnswer);
        });
    }

    public static void OnNoReplacementAnswer(MessageHandle h)
    {
        if (h == null || h.resultCode != 1) return;
        StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
        if (pages != null) pages.ShowHunt();
        else MaskWindow.Unlock();
    }

    public static void OpenStore(Card card, int slot, StarSoul held, Action<StarSoulStoreAloneWindow> opened = null)
    {
        StarSoulManager.GetInstance().SetSelectedSlot(card, slot);
        WindowManager.get_Instance().OpenPopupWithCallback<StarSoulStoreAloneWindow>(delegate(StarSoulStoreAloneWindow w)
        {
            w.Init(card, held, StoreMode);
            if (opened != null) opened(w);
        });
    }

    private void OpenSlotWindow()
    {
        StarSoul held = starSoul;
        Card wearer = card;
        int at = slot;
        WindowManager.get_Instance().OpenPopupWithCallback<StarSoulAWindow>(delegate(StarSoulAWindow w)
        {
            w.InitFull(held, StarSoulAWindow.SlotMode, wearer, at);
        });
    }

    private static void SetActive(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}
