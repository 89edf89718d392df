// One prize of a reward screen at full size: a card's portrait without a
// frame, a piece of equipment, a prop or one of the two currencies in its
// frame. A tap shows the card, piece or prop in its detail window, over the
// screen, which comes back when the detail closes; a currency has no detail.
using System;
using System.Globalization;
using NuvraEngine;

public class PrizeSlotButton : ButtonBase
{
    public const string CardIconPrefix = PrizeSample.IconPrefix;
    public const string ItemIconPrefix = ListItemButton.IconPrefix;
    public const string FirstCurrencyIcon = PrizeSampleButton.FirstCurrencyIcon;
    public const string SecondCurrencyIcon = PrizeSampleButton.SecondCurrencyIcon;
    public const int CardBookMode = 13;
    public const int EquipDetailMode = 100;

    public UITextureImage iconWidget;
    public UIWidget frame;
    // The card, piece or prop shown; none for a currency.
    [NonSerialized] public object shownItem;
    public Vector3 cardIconSize = new Vector3(276f, 276f, 0f);
    public Vector3 itemIconSize = new Vector3(160f, 160f, 0f);
    // The bundle last asked for the icon (none when nothing was shown) and
    // the icon's size for it.
    [NonSerialized] public string iconPath;
    [NonSerialized] public Vector3 shownSize;

    // The prize types a slot shows: the two currencies, props, equipment
    // and cards.
    public static bool Shows(int type)
    {
        return type == 1 || type == 2 || type == PrizeSample.TypeItem || type == PrizeSample.TypeEquip || type == PrizeSample.TypeCard;
    }

    public void Show(PrizeSample prize)
    {
        if (Live(this)) gameObject.SetActive(true);
        shownItem = null;
        iconPath = null;
        if (prize == null) return;
        Vector3 size = itemIconSize;
        bool framed = true;
        switch (prize.type)
        {
            case PrizeSample.TypeCard:
            {
                Card card = CardManager.GetInstance().CreateCardBySid(prize.sid);
                shownItem = card;
                iconPath = CardIconPrefix + card.GetIconId().ToString(CultureInfo.InvariantCulture);
                size = cardIconSize;
                framed = false;
                break;
            }
            case PrizeSample.TypeEquip:
            {
                Equip equip = EquipManager.CreateEquipBySid(prize.sid);
                shownItem = equip;
                EquipSample sample = equip == null ? null : equip.GetSample();
                iconPath = sample == null ? null : ItemIconPrefix + sample.iconId.ToString(CultureInfo.InvariantCulture);
                break;
            }
            case PrizeSample.TypeItem:
            {
                Prop prop = PropManager.GetInstance().CreatePropBySid(prize.sid);
                shownItem = prop;
                iconPath = ItemIconPrefix + prop.GetIconId().ToString(CultureInfo.InvariantCulture);
                break;
            }
            case 1:
                iconPath = FirstCurrencyIcon;
                break;
            case 2:
                iconPath = SecondCurrencyIcon;
                break;
        }
        shownSize = size;
        if (frame != null && Live(frame)) frame.gameObject.SetActive(framed);
        if (iconWidget == null || !Live(iconWidget)) return;
        iconWidget.SetDimensions((int)size.x, (int)size.y);
        iconWidget.gameObject.SetActive(iconPath != null);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (iconPath != null && resources != null) resources.LoadBundle(iconPath, iconWidget);
    }

    public void Clear()
    {
        if (iconWidget != null && Live(iconWidget)) iconWidget.gameObject.SetActive(false);
        if (frame != null && Live(frame)) frame.gameObject.SetActive(false);
        shownItem = null;
        iconPath = null;
        if (textLabel != null) textLabel.text = "";
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        WindowManager windows = WindowManager.get_Instance();
        Equip equip = shownItem as Equip;
        Prop prop = shownItem as Prop;
        Card card = shownItem as Card;
        if (equip != null)
            windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(equip, EquipDetailMode, null); });
        else if (prop != null)
            windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(prop); });
        else if (card != null)
            CardBookWindow.ShowCard(card, CardBookMode, null);
        else MaskWindow.Unlock();
    }

    // A control made outside the scene has no object to show or hide.
    private static bool Live(Component c) { return c != null && c.GetInstanceID() != 0; }
}
