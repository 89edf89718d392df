// The player's ladder standing: the one value that pushes overwrite and the
// ladder windows show, and the ladder's state as its snapshot reply gives it:
// three slots, nine opponents in three groups of three, the fight log, the
// state record, the two timed bonuses and the ladder's numbers.
using System.Collections.Generic;

public class LadderManager
{
    public const int SlotCount = 3;
    public const int OpponentCount = 9;

    public int value;
    // The ladder count the arena entrance asks for.
    public int ladderCount;

    public readonly LadderSlot[] slots = new LadderSlot[SlotCount];
    public readonly LadderOpponent[] opponents = new LadderOpponent[OpponentCount];
    public readonly List<LadderLogEntry> log = new List<LadderLogEntry>();
    public readonly LadderState state = new LadderState();
    public readonly LadderBonus firstBonus = new LadderBonus();
    public readonly LadderBonus secondBonus = new LadderBonus();
    public int secondBonusId;

    public int valueD, valueE, valueF1, valueF2, valueI, valueJ1, valueJ2, valueK, valueL1, valueL2, valueM;

    public static LadderManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("LadderManager") as LadderManager;
    }

    // Set after a won ladder battle: the ladder state is asked anew.
    public bool refreshFlag;

    public void RequestRefresh()
    {
        refreshFlag = true;
        PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate { refreshFlag = false; });
    }

    public void ClearSlots()
    {
        for (int i = 0; i < slots.Length; i++) slots[i] = null;
    }

    // A slot whose number is outside the table is not stored.
    public bool SetSlot(LadderSlot slot)
    {
        if (slot.number < 1 || slot.number > SlotCount) return false;
        slots[slot.number - 1] = slot;
        return true;
    }

    public void ResetOpponents()
    {
        for (int i = 0; i < opponents.Length; i++) opponents[i] = null;
    }

    // The opponents from the first place on; those beyond the ninth are not
    // stored.
    public void FillOpponents(List<LadderOpponent> list)
    {
        for (int i = 0; i < list.Count && i < opponents.Length; i++) opponents[i] = list[i];
    }

    // A slot is cleared unless one of its group's opponents is not.
    public void RefreshSlotFlags()
    {
        foreach (LadderSlot slot in slots)
        {
            if (slot == null) continue;
            slot.cleared = true;
            foreach (LadderOpponent o in opponents)
                if (o != null && o.group == slot.number && !o.cleared) slot.cleared = false;
        }
    }
}

public class LadderSlot
{
    public int number;
    public int first;
    public bool cleared;
    public int second;

    public LadderSlot(int number, int first, int second)
    {
        this.number = number;
        this.first = first;
        this.second = second;
    }
}

public class LadderOpponent
{
    public string id;
    public PlatFormUserInfo profile;
    public int position;
    public int group;
    public bool cleared;
    public int first;
    public int second;
    public int third;
    public int icon;
}

public class LadderLogEntry
{
    private const string TextSeparator = " ";
    private const string DateFormat = "MM-dd HH:mm";

    public string firstText;
    public string secondText;
    public int first;
    public bool flag;
    public int second;
    public int index;
    public int third;
    public string text;

    // The line the ladder log shows: the entry's time, its two names and its
    // numbers.
    public void BuildText()
    {
        text = TimeKit.FormatDate(first, DateFormat) + TextSeparator + firstText + TextSeparator + secondText +
            TextSeparator + second + TextSeparator + third;
    }
}

public class LadderState
{
    public bool flag;
    public int first;
    public int second;

    public void Reset()
    {
        flag = false;
        first = 0;
        second = 0;
    }

    public void Set(bool flag, int second, int first)
    {
        this.flag = flag;
        this.second = second;
        this.first = first;
    }
}

// A timed ladder bonus: its attribute values, its percent bonuses and when it
// ends (server seconds).
public class LadderBonus
{
    public CardAttr values = new CardAttr();
    public CardAttr percents = new CardAttr();
    // The second of the day (UTC+8) the bonus ends; -1 has ended, 0 never
    // ends.
    public int endTime;

    public bool IsExpired()
    {
        if (endTime < 0) return true;
        return endTime != 0 && endTime < GameUtil.GetSecondOfDay();
    }

    public CardAttr GetBaseBonus() { return values == null || IsExpired() ? new CardAttr() : values; }

    public CardAttr GetPercentBonus() { return percents == null || IsExpired() ? new CardAttr() : percents; }

    // {[{attribute type, value}], [{attribute type, percent}]}; both sets are
    // read before either is replaced.
    public void SetAttrs(ErlTerm attrs)
    {
        ErlTerm[] sets = ReplyTerms.Tuple(attrs, 2, "ladder bonus attributes");
        CardAttr v = new CardAttr(), p = new CardAttr();
        foreach (ErlTerm pair in ReplyTerms.Elements(sets[0], "ladder bonus values"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(pair, 2, "ladder bonus value");
            v.AddValue(Type(e[0]), ReplyTerms.Int(e[1], "ladder bonus value"));
        }
        foreach (ErlTerm pair in ReplyTerms.Elements(sets[1], "ladder bonus percents"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(pair, 2, "ladder bonus percent");
            p.AddPercentValue(Type(e[0]), ReplyTerms.Int(e[1], "ladder bonus percent"));
        }
        values = v;
        percents = p;
    }

    private static AttrType Type(ErlTerm t)
    {
        int type = ReplyTerms.Int(t, "ladder bonus attribute");
        if (type < (int)AttrType.Attack || type > (int)AttrType.Agile)
            throw new ReplyFormatException("ladder bonus attribute " + type + " is unknown");
        return (AttrType)type;
    }
}
