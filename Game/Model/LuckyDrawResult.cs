// One award of a purchase: what it is and, for items, the item the player
// now holds. The reveal step counts the units already shown.
public class LuckyDrawResult
{
    public const string MoneyType = ProtocolLiterals.AwardMoneyName;
    public const string CurrencyType = ProtocolLiterals.AwardGemName;
    public const string CardType = ProtocolLiterals.AwardCardName;
    public const string Card2Type = ProtocolLiterals.AwardCard2Name;
    public const string EquipType = ProtocolLiterals.AwardEquipName;
    public const string PropType = ProtocolLiterals.AwardItemName;
    public const string EquipLookupType = ProtocolLiterals.AwardEquip2Name;
    public const string ShowcaseThirdType = ProtocolLiterals.AwardStarSoulName;

    public string groupKind;
    public string awardType;
    public string uid;
    public int sid;
    public int count;
    public int step;

    public LuckyDrawResult(string groupKind, ErlArray entry)
    {
        this.groupKind = groupKind;
        Parse(entry);
    }

    public static bool IsCurrency(string type) { return type == MoneyType || type == CurrencyType; }

    // [award type, value]: a count for currencies, the item's record for
    // items, which go into their storages here.
    public void Parse(ErlArray entry)
    {
        ErlTerm[] e = ReplyTerms.Tuple(entry, 2, "draw award");
        string type = e[0].GetValueText();
        if (IsCurrency(type))
        {
            count = ReplyTerms.Count(e[1], "draw award amount");
        }
        else if (type == CardType || type == Card2Type)
        {
            Card card = CardManager.GetInstance().CreateEmptyCard();
            card.UpdateFromErlArray(0, Record(e[1]));
            StorageManager storages = StorageManager.GetInstance();
            Keep(type == CardType ? (Storage)storages.cards : storages.beasts, card, 1);
        }
        else if (type == EquipType)
        {
            Equip equip = new Equip { count = 1 };
            equip.UpdateFromErlArray(0, Record(e[1]));
            Keep(StorageManager.GetInstance().equips, equip, 1);
        }
        else if (type == PropType)
        {
            Prop prop = new Prop { count = 1 };
            prop.UpdateFromErlArray(0, Record(e[1]));
            Keep(StorageManager.GetInstance().props, prop, prop.count);
            uid = null;
        }
        awardType = type;
    }

    // The count is taken before the storage may merge the item.
    private void Keep(Storage storage, StorageItem item, int n)
    {
        sid = item.sid;
        uid = item.uid;
        count = n;
        StorageManager.GetInstance().AddItem(storage, item);
    }

    private static ErlArray Record(ErlTerm t)
    {
        ErlArray a = t as ErlArray;
        if (a == null) throw new ReplyFormatException("draw award item is not a tuple but " + ReplyTerms.Kind(t));
        return a;
    }

    public bool StepForward()
    {
        if ((IsCurrency(awardType) && step == 1) || step == count) return false;
        step++;
        return true;
    }

    public bool StepBack()
    {
        if (IsCurrency(awardType) && step == 1)
        {
            step = 0;
            return false;
        }
        if (step <= 0) return false;
        step--;
        return step + 1 != 1;
    }
}

// One item of the display list of a purchase.
public class LuckyDrawShowItem
{
    public string awardType;
    public string groupKind;
    public string uid;
    public int count;
    public int sid;
}
