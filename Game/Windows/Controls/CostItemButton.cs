// One price of an action or one award: money, the second currency or an
// item the player must own (or a card, a piece of equipment or an item to
// be won), with its icon, a name and an amount drawn in the colour of
// whether the player can pay it. A tap on an item shows its detail.
using NuvraEngine;

public class CostItemButton : ButtonBase
{
    public const int MoneyKind = 1;
    public const int SecondCurrencyKind = 2;
    public const int ItemKind = 3;
    public const int EquipKind = 4;
    public const int CardKind = 5;
    public const string MoneyNameKey = "requirement_money";
    public const string SecondCurrencyNameKey = "requirement_gems";
    public const string MoneyIconBundle = "icon_money";
    public const string SecondCurrencyIconBundle = "icon_gem";
    public const string ShortTag = GameColors.TagShort;
    public const string EnoughTag = "[ffffff]";
    public const string OwnedSeparator = "/";
    public const string CountPrefix = "x";
    public const int CurrencyFrameQuality = 5;
    public const int CardBookMode = 13;
    public const int EquipDetailMode = 100;
    public static readonly Color Green = new Color(0f, 1f, 0f, 1f);
    public static readonly Color Red = new Color(1f, 0f, 0f, 1f);

    public UITextLabel nameLabel;
    public UITextLabel amountLabel;
    public UITextureImage icon;
    public UIAtlasSprite frameImage;
    // The name of the cost, kept for the window that places the button.
    [System.NonSerialized] public string costName = "";
    [System.NonSerialized] public int kind;
    [System.NonSerialized] public long cost;
    [System.NonSerialized] public int propSid;
    // The card, piece or item an award or a material shows; null for the
    // currencies and for a price set by kind and amount.
    [System.NonSerialized] public object item;
    public int sizeMode = 1;
    public Vector3 cardIconSize = new Vector3(80f, 80f, 1f);
    public Vector3 cardFrameSize = new Vector3(90f, 90f, 1f);
    public Vector3 itemIconSize = new Vector3(70f, 70f, 1f);
    public Vector3 itemFrameSize = new Vector3(84f, 84f, 1f);

    // ---- a price: kind, amount and item ----

    public void SetFromRecord(CardRuleMaterial need)
    {
        if (!TakeRecord(need)) return;
        RefreshWithOwned();
    }

    public void SetFromRecordPlain(CardRuleMaterial need)
    {
        if (!TakeRecord(need)) return;
        Refresh();
    }

    private bool TakeRecord(CardRuleMaterial need)
    {
        if (need == null) return false;
        kind = need.kind;
        propSid = need.sid;
        cost = need.count;
        item = null;
        return true;
    }

    public void SetKindAndCost(int kind, long amount)
    {
        this.kind = kind;
        cost = amount;
        propSid = 0;
        item = null;
        RefreshWithOwned();
    }

    public string GetName() { return costName; }

    public void Refresh() { Show(false); }

    public void RefreshWithOwned() { Show(true); }

    // A kind other than the two currencies and an item leaves the button
    // as it was.
    private void Show(bool withOwned)
    {
        string tag = CanAfford() ? EnoughTag : ShortTag;
        switch (kind)
        {
            case MoneyKind:
            case SecondCurrencyKind:
                LoadIcon(kind == MoneyKind ? MoneyIconBundle : SecondCurrencyIconBundle);
                costName = TextTableManager.GetInstance().GetText(kind == MoneyKind ? MoneyNameKey : SecondCurrencyNameKey);
                SetAmount(tag + cost);
                break;
            case ItemKind:
                Prop shown = DisplayProp();
                if (shown != null) LoadIcon(PropAttrWindow.IconPrefix + shown.GetIconId());
                costName = shown == null ? propSid.ToString() : shown.GetName();
                SetAmount(withOwned ? tag + Owned() + OwnedSeparator + cost : tag + cost);
                break;
            default:
                return;
        }
        if (nameLabel != null) nameLabel.text = costName;
    }

    // An item whose row is missing from the item table shows its number
    // and no icon.
    private Prop DisplayProp()
    {
        return PropSampleManager.GetInstance().IsRowMissing(propSid) ? null : PropManager.GetInstance().CreatePropBySid(propSid);
    }

    private long Owned()
    {
        Player p = PlayerManager.GetInstance().player;
        switch (kind)
        {
            case MoneyKind: return p == null ? 0 : (long)p.currency1;
            case SecondCurrencyKind: return p == null ? 0 : (long)p.currency2;
            case ItemKind: return StorageManager.GetInstance().GetPropCount(propSid);
            case EquipKind: return StorageManager.GetInstance().equips.items.FindAll(i => i.sid == propSid).Count;
            case CardKind: return StorageManager.GetInstance().CountCardsOfSid(propSid);
        }
        return 0;
    }

    // Sums compare in 64 bits; an item the player does not own is never
    // affordable.
    public bool CanAfford()
    {
        switch (kind)
        {
            case MoneyKind:
            case SecondCurrencyKind:
                return PlayerManager.GetInstance().player != null && cost <= Owned();
            case ItemKind:
                long owned = Owned();
                return owned > 0 && cost <= owned;
        }
        return false;
    }

    // ---- an award or a material: a prize of the prize table ----

    public void Clear()
    {
        Shown(icon, false);
        Shown(frameImage, false);
        item = null;
        SetAmount("");
    }

    public void ShowPrize(PrizeSample prize, int mode)
    {
        if (!ShowEntity(prize, mode)) return;
        SetAmount(CountPrefix + prize.num);
    }

    // The owned amount against the needed one, green when it is enough.
    public void ShowCost(PrizeSample prize, int mode)
    {
        if (prize == null) { Clear(); return; }
        if (prize.type == MoneyKind || prize.type == SecondCurrencyKind)
        {
            Clear();
            sizeMode = mode;
            kind = prize.type;
            cost = prize.num;
            Shown(icon, true);
            LoadIcon(kind == MoneyKind ? MoneyIconBundle : SecondCurrencyIconBundle);
            Size(itemIconSize, itemFrameSize);
            SetFrame(QualityManager.GetQualityFrameSprite(CurrencyFrameQuality));
            SetAmount(CountPrefix + prize.num);
            SetAmountColour(Owned() >= prize.num);
            return;
        }
        if (!ShowEntity(prize, mode)) return;
        SetAmount(Owned() + OwnedSeparator + prize.num);
        SetAmountColour(Owned() >= prize.num);
    }

    private bool ShowEntity(PrizeSample prize, int mode)
    {
        Clear();
        if (prize == null) return false;
        Shown(icon, true);
        sizeMode = mode;
        kind = prize.type;
        propSid = prize.sid;
        cost = prize.num;
        switch (prize.type)
        {
            case CardKind:
                Card card = CardManager.GetInstance().CreateCardBySid(prize.sid);
                item = card;
                LoadIcon(RoleView.IconPrefixBeside(nameLabel) + card.GetIconId());
                Size(cardIconSize, cardFrameSize);
                SetFrame(QualityManager.GetQualityCardSprite(card.GetQuality()));
                costName = card.GetName();
                return true;
            case EquipKind:
                Equip equip = EquipManager.CreateEquipBySid(prize.sid);
                item = equip;
                LoadIcon(PropAttrWindow.IconPrefix + equip.GetIconId());
                Size(itemIconSize, itemFrameSize);
                SetFrame(QualityManager.GetQualityFrameSprite(equip.GetQuality()));
                costName = equip.GetName();
                return true;
            case ItemKind:
                Prop prop = PropManager.GetInstance().CreatePropBySid(prize.sid);
                item = prop;
                LoadIcon(PropAttrWindow.IconPrefix + prop.GetIconId());
                Size(itemIconSize, itemFrameSize);
                SetFrame(QualityManager.GetQualityFrameSprite(prop.GetQuality()));
                costName = prop.GetName();
                return true;
        }
        return false;
    }

    // ---- the tap ----

    // The item's own detail by its exact class; a currency only frees the
    // screen.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        MaskWindow.Unlock();
        WindowManager windows = WindowManager.get_Instance();
        object shown = item;
        if (shown == null && kind == ItemKind && !PropSampleManager.GetInstance().IsRowMissing(propSid)) shown = DisplayProp();
        if (shown == null) return;
        if (shown.GetType() == typeof(Equip))
        {
            Equip e = (Equip)shown;
            windows.OpenWindowWithCallback<EquipAttrWindow>(w => w.Init(e, EquipDetailMode, null));
        }
        else if (shown.GetType() == typeof(Prop))
        {
            Prop p = (Prop)shown;
            windows.OpenPopupWithCallback<PropAttrWindow>(w => w.Init(p));
        }
        else if (shown.GetType() == typeof(Card)) CardBookWindow.ShowCard((Card)shown, CardBookMode, null);
    }

    // ---- drawing ----

    private void LoadIcon(string bundle)
    {
        if (icon != null) ResourcesManager.get_Instance().LoadBundle(bundle, icon);
    }

    private void SetAmount(string text)
    {
        if (amountLabel != null) amountLabel.text = text;
    }

    private void SetAmountColour(bool enough)
    {
        if (amountLabel != null) amountLabel.color = enough ? Green : Red;
    }

    private void SetFrame(string sprite)
    {
        if (frameImage == null) return;
        Shown(frameImage, true);
        frameImage.spriteName = sprite;
        SetSpriteName(sprite);
    }

    private void Size(Vector3 iconSize, Vector3 frameSize)
    {
        if (icon != null) { icon.width = (int)iconSize.x; icon.height = (int)iconSize.y; }
        if (frameImage != null) { frameImage.width = (int)frameSize.x; frameImage.height = (int)frameSize.y; }
    }

    private static void Shown(Component c, bool on)
    {
        if (c != null && c.gameObject.activeSelf != on) c.gameObject.SetActive(on);
    }
}
