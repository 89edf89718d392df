// The cells of the lists where the player picks several cards or pieces at
// once: the cards to break down, the cards and the equipment to sell, the
// equipment to dismantle. A
// cell shows its card or piece with the mark of a picked one; a tap adds it
// to the window's selection or takes it out again, and a long press shows
// its detail over the window, which comes back as it was when the detail
// closes. The mark mirrors the window's selection each time the cell is
// shown, so a recycled row never shows another item's mark.
using System;
using NuvraEngine;

// A card cell, painted as the card portrait paints a card.
public abstract class CardSelectionSlot : RoleView
{
    public const int DetailMode = DefaultDetailMode;
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    public GameObject selectedMark;
    [NonSerialized] public bool isSelected;

    protected abstract bool OwnerHolds(Card shown);
    protected abstract void OwnerAdds(Card shown);
    protected abstract void OwnerRemoves(Card shown);
    protected abstract void OwnerRefreshes();
    protected abstract void TakeOwner(WindowBase owner);

    public void Bind(Card shown)
    {
        TakeOwner(ownerWindow);
        Show(shown);
    }

    // Null empties the cell and hides its mark.
    public void Show(Card shown)
    {
        Init(shown, ownerWindow, null);
        if (shown == null)
        {
            if (iconTexture != null) iconTexture.alpha = 0f;
            if (levelLabel != null) levelLabel.text = "";
            if (typeSprite != null) typeSprite.alpha = 0f;
            CardTypeMark.Clear(typeSprite);
            isSelected = false;
            ShowMark(false);
            ShowDetails(null);
            return;
        }
        if (iconTexture != null)
        {
            iconTexture.alpha = 1f;
            iconTexture.color = Color.white;
        }
        isSelected = OwnerHolds(shown);
        ShowMark(isSelected);
        ShowDetails(shown);
    }

    // What a kind of cell says of its card beyond the portrait; null
    // clears it.
    protected virtual void ShowDetails(Card shown) { }

    public void Select()
    {
        isSelected = true;
        ShowMark(true);
    }

    public void Deselect()
    {
        isSelected = false;
        ShowMark(false);
    }

    public void SetGrey() { if (iconTexture != null) iconTexture.color = Grey; }
    public void SetWhite() { if (iconTexture != null) iconTexture.color = Color.white; }

    private void ShowMark(bool on)
    {
        if (selectedMark != null) selectedMark.SetActive(on);
    }

    public override void DoClickCallback()
    {
        if (clickCallback != null) clickCallback(HasObject ? gameObject : null);
        if (card != null)
        {
            if (!isSelected)
            {
                OwnerAdds(card);
                Select();
                Picked();
            }
            else
            {
                OwnerRemoves(card);
                Deselect();
            }
            OwnerRefreshes();
        }
        MaskWindow.Unlock();
    }

    protected virtual void Picked() { }

    // The card in the book over the window; the window stands hidden under
    // it and shows again, with its selection, when the book closes.
    public override void OnLongPress()
    {
        if (card == null) return;
        MaskWindow.Lock();
        WindowBase owner = ownerWindow;
        CardBookWindow.ShowCard(card, DetailMode, delegate { ShowAgain(owner); });
    }

    public static void ShowAgain(WindowBase owner)
    {
        if (owner != null && !owner.isDestroyed && !owner.IsOpen) owner.ShowWindow();
    }
}

public class ResolveCardSlot : CardSelectionSlot
{
    [NonSerialized] public ResolveWindow resolveWindow;

    protected override void TakeOwner(WindowBase owner) { resolveWindow = owner as ResolveWindow; }
    protected override bool OwnerHolds(Card shown) { return resolveWindow != null && resolveWindow.IsSelected(shown); }
    protected override void OwnerAdds(Card shown) { if (resolveWindow != null) resolveWindow.AddSelected(shown); }
    protected override void OwnerRemoves(Card shown) { if (resolveWindow != null) resolveWindow.RemoveSelected(shown); }
    protected override void OwnerRefreshes() { if (resolveWindow != null) resolveWindow.RefreshSelection(); }

    // A pick moves the breaking-down lesson on.
    protected override void Picked() { GuideManager.GetInstance().NextGuideStepAndShow(); }
}

public class SellCardSlot : CardSelectionSlot
{
    [NonSerialized] public SellWindow sellWindow;
    // What the card sells for, under its name; none: not shown.
    public UITextLabel priceLabel;

    protected override void ShowDetails(Card shown)
    {
        if (priceLabel != null)
            priceLabel.text = shown == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(SellEquipSlot.PriceKey, shown.GetSellPrice());
    }

    protected override void TakeOwner(WindowBase owner) { sellWindow = owner as SellWindow; }
    protected override bool OwnerHolds(Card shown) { return sellWindow != null && sellWindow.IsSelected(shown); }
    protected override void OwnerAdds(Card shown) { if (sellWindow != null) sellWindow.AddSelected(shown); }
    protected override void OwnerRemoves(Card shown) { if (sellWindow != null) sellWindow.RemoveSelected(shown); }
    protected override void OwnerRefreshes() { if (sellWindow != null) sellWindow.RefreshSelection(); }
}

// A piece cell, painted as the goods icon paints a piece. Each kind keeps
// its own window and its own mark; a long press shows the piece's detail
// over the window, which shows again with its picks when the detail closes.
public abstract class EquipSelectionSlot : GoodsIconButton
{
    public const int DetailMode = EquipDetailMode;
    public static readonly Color Grey = CardSelectionSlot.Grey;

    [NonSerialized] public bool isSelected;

    protected abstract void TakeOwner(WindowBase owner);
    protected abstract bool OwnerHolds(Equip shown);
    protected abstract void SetMark(bool on);
    // Null clears what the cell says of the piece beyond its icon.
    protected virtual void ShowDetails(Equip shown) { }

    public void Bind(Equip shown)
    {
        TakeOwner(ownerWindow);
        Show(shown);
    }

    public void Show(Equip shown)
    {
        if (shown == null)
        {
            equip = null;
            if (pictureWidget != null) pictureWidget.alpha = 0f;
            ShowDetails(null);
            isSelected = false;
            SetMark(false);
            return;
        }
        WindowBase owner = ownerWindow;
        SetEquipDefault(shown);
        // The icon's set-up gives the icon no window; the cell keeps its own.
        ownerWindow = owner;
        ShowDetails(shown);
        if (pictureWidget != null)
        {
            pictureWidget.alpha = 1f;
            pictureWidget.color = Color.white;
        }
        isSelected = OwnerHolds(shown);
        SetMark(isSelected);
    }

    public void Select()
    {
        isSelected = true;
        SetMark(true);
    }

    public void Deselect()
    {
        isSelected = false;
        SetMark(false);
    }

    public void SetGrey() { if (pictureWidget != null) pictureWidget.color = Grey; }
    public void SetWhite() { if (pictureWidget != null) pictureWidget.color = Color.white; }

    public override void OnLongPress()
    {
        if (equip == null) return;
        MaskWindow.Lock();
        WindowBase owner = ownerWindow;
        Equip shown = equip;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w)
        {
            w.Init(shown, DetailMode, delegate { CardSelectionSlot.ShowAgain(owner); });
        });
    }
}

// A piece to sell, named on the plate under its icon with its level
// captioned as the dismantling screen names and captions it; its mark is shown by its alpha, and a tap picks
// the piece or lets it go.
public class SellEquipSlot : EquipSelectionSlot
{
    public UIWidget selectedMark;
    public UITextLabel levelLabel;
    // What the piece sells for, under its name; none: not shown.
    public UITextLabel priceLabel;
    public const string PriceKey = "sell_item_price";
    [NonSerialized] public SellWindow sellWindow;

    protected override void TakeOwner(WindowBase owner) { sellWindow = owner as SellWindow; }
    protected override bool OwnerHolds(Equip shown) { return sellWindow != null && sellWindow.IsSelected(shown); }

    protected override void ShowDetails(Equip shown)
    {
        if (levelLabel != null) levelLabel.text = shown == null ? "" : ResolveEquipSlot.LevelPrefix + shown.level;
        if (shown != null) ResolveEquipList.ShowNameInCount(this, shown);
        else if (countLabel != null) countLabel.text = "";
        if (priceLabel != null)
            priceLabel.text = shown == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(PriceKey, shown.GetSellPrice());
    }

    protected override void SetMark(bool on)
    {
        if (selectedMark != null) selectedMark.alpha = on ? 1f : 0f;
    }

    public override void DoClickCallback()
    {
        if (clickCallback != null) clickCallback(HasObject ? gameObject : null);
        if (equip != null && sellWindow != null)
        {
            if (!isSelected)
            {
                sellWindow.AddSelected(equip);
                Select();
            }
            else
            {
                sellWindow.RemoveSelected(equip);
                Deselect();
            }
            sellWindow.RefreshSelection();
        }
        MaskWindow.Unlock();
    }
}

// A piece to dismantle, with its level captioned as the other equipment
// views caption it; its mark is the list's own mark object, shown or hidden. A tap goes to the list, which
// picks the piece or lets it go.
public class ResolveEquipSlot : EquipSelectionSlot
{
    public const string LevelPrefix = "Lv.";

    public UITextLabel levelLabel;
    public GameObject selectedMark;
    [NonSerialized] public EquipResolveWindow resolveWindow;

    protected override void TakeOwner(WindowBase owner) { resolveWindow = owner as EquipResolveWindow; }
    protected override bool OwnerHolds(Equip shown) { return resolveWindow != null && resolveWindow.IsSelected(shown); }

    protected override void ShowDetails(Equip shown)
    {
        if (levelLabel != null) levelLabel.text = shown == null ? "" : LevelPrefix + shown.level;
    }

    protected override void SetMark(bool on)
    {
        if (selectedMark != null && selectedMark.GetInstanceID() != 0) selectedMark.SetActive(on);
    }
}
