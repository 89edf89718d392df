// One prize of a list of rewards to come: a goods icon for currencies,
// props, equipment and cards, or the full card figure for a card shown as
// a figure. A tap opens the prize's detail: a prop's over the owner, an
// equipment piece's or a card's once the owner has closed.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class PrizePreviewButton : ButtonBase
{
    public const int FigureKind = 6;
    public const int EquipDetailMode = 100;
    public const int CardDetailMode = 13;

    public RoleView cardFigure;
    public GoodsIconButton goodsIcon;
    [NonSerialized] public PrizeSample prize;
    [NonSerialized] public Action beforeOpenCallback;
    [NonSerialized] public int detailContext;

    public void Init(PrizeSample prize, WindowBase owner, Action beforeOpenCallback, int detailContext)
    {
        ownerWindow = owner;
        this.beforeOpenCallback = beforeOpenCallback;
        this.detailContext = detailContext;
        SetPrize(prize);
    }

    // What a prize of a kind shows: the icon for kinds 1 to 5, the figure
    // for 6, nothing for any other.
    public enum Shown { Nothing, Icon, Figure }

    public static Shown ShownFor(int kind)
    {
        if (kind >= 1 && kind <= PrizeSample.TypeCard) return Shown.Icon;
        return kind == FigureKind ? Shown.Figure : Shown.Nothing;
    }

    public void SetPrize(PrizeSample value)
    {
        if (value == null) return;
        prize = value;
        if (cardFigure != null) cardFigure.gameObject.SetActive(false);
        if (goodsIcon != null)
        {
            goodsIcon.gameObject.SetActive(false);
            goodsIcon.SetOwnerWindow(ownerWindow);
            // Rewards to come stand with no name beside them: the icon's
            // plate names each.
            goodsIcon.namesPrize = true;
        }
        Shown shown = ShownFor(value.type);
        if (shown == Shown.Figure)
        {
            if (cardFigure == null) return;
            cardFigure.gameObject.SetActive(true);
            cardFigure.Init(CardManager.GetInstance().CreateCardBySid(value.sid), ownerWindow, delegate(RoleView v) { v.ShowCardDetail(); });
            return;
        }
        if (shown == Shown.Nothing || goodsIcon == null) return;
        goodsIcon.gameObject.SetActive(true);
        switch (value.type)
        {
            case PrizeSample.TypeItem:
                goodsIcon.SetPropWithCount(PropManager.GetInstance().CreatePropBySid(value.sid), value.num);
                break;
            case PrizeSample.TypeEquip:
                goodsIcon.SetEquip(EquipManager.CreateEquipBySid(value.sid), value.num);
                break;
            case PrizeSample.TypeCard:
                goodsIcon.SetCardDefault(CardManager.GetInstance().CreateCardBySid(value.sid));
                break;
            default:
                goodsIcon.SetPrize(value);
                break;
        }
    }

    public override void DoClickCallback()
    {
        if (prize != null) OpenPrizeDetail(prize);
        else MaskWindow.Unlock();
    }

    public void RefreshOwnerStore()
    {
        AllAwardViewWindow awards = ownerWindow as AllAwardViewWindow;
        if (awards != null) awards.RefreshStoreBehind();
    }

    public void OpenPrizeDetail(PrizeSample shown)
    {
        WindowManager windows = WindowManager.get_Instance();
        WindowBase owner = ownerWindow;
        switch (shown.type)
        {
            case 1:
            case 2:
                MaskWindow.Unlock();
                return;
            case PrizeSample.TypeItem:
            {
                Prop p = PropManager.GetInstance().CreatePropBySid(shown.sid);
                windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(p); });
                return;
            }
            case PrizeSample.TypeEquip:
            {
                if (beforeOpenCallback != null) beforeOpenCallback();
                Equip e = EquipManager.CreateEquipBySid(shown.sid);
                AfterOwnerCloses(owner, delegate
                {
                    WindowManager.get_Instance().OpenWindowWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(e, EquipDetailMode, null); });
                });
                return;
            }
            case PrizeSample.TypeCard:
            case FigureKind:
            {
                if (beforeOpenCallback != null) beforeOpenCallback();
                Card c = CardManager.GetInstance().CreateCardBySid(shown.sid);
                int context = detailContext;
                AfterOwnerCloses(owner, delegate { CardBookWindow.ShowCardList(new List<Card> { c }, c, CardDetailMode, context); });
                return;
            }
        }
        // Any other kind opens nothing; the click's lock is released so
        // that the screen stays usable.
        MaskWindow.Unlock();
    }

    // The detail opens once the owner's close has ended; without an owner
    // it opens at once.
    private static void AfterOwnerCloses(WindowBase owner, Action open)
    {
        if (owner == null || owner.isDestroyed)
        {
            open();
            return;
        }
        owner.onClosedCallbacks.Add(open);
        owner.CloseWindow();
    }
}
