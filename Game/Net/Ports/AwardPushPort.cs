// Reads award payloads: groups of award entries (currencies, counters,
// cards, items, equipment, star souls, gift boxes) become AwardRecord
// records, every item received goes into the player's storages and the
// records are delivered to the mailbox of the payload's source name. A payload is read whole before the first item is
// stored, so a malformed one changes nothing.
using System;
using System.Collections.Generic;

public class AwardPushPort : PortBase
{
    public const int CardRecordLength = PlayerStatePushPort.CardRecordLength;

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray groups = PushValues.Array(message, ProtocolLiterals.AwardGroupsKey);
        if (groups == null) throw new ReplyFormatException("award push lacks its group tuple");
        ErlAtom kind = PushValues.Atom(message, ProtocolLiterals.KindKey);
        Prepare(kind == null ? null : kind.Value, groups)();
    }

    // [kind text, tuple of groups], as the battle report embeds it.
    public void ReadGroups(ErlArray payload)
    {
        PrepareGroups(payload)();
    }

    public void ReadGroupList(ErlList payloads)
    {
        PrepareList(payloads)();
    }

    // A tuple payload or a list of them, read whole; the action returned
    // stores and shows it. Null for a payload of another kind.
    public static Action PreparePayload(ErlTerm payload)
    {
        if (payload is ErlArray) return PrepareGroups((ErlArray)payload);
        if (payload is ErlList) return PrepareList((ErlList)payload);
        return null;
    }

    private static Action PrepareGroups(ErlArray payload)
    {
        ErlTerm[] p = PushValues.Tuple(payload, 2, "award payload");
        ErlArray groups = p[1] as ErlArray;
        if (groups == null) throw new ReplyFormatException("award payload groups is not a tuple but " + ReplyTerms.Kind(p[1]));
        return Prepare(p[0].GetValueText(), groups);
    }

    private static Action PrepareList(ErlList payloads)
    {
        List<Action> all = new List<Action>();
        foreach (ErlTerm t in payloads.value ?? new ErlTerm[0])
        {
            ErlArray a = t as ErlArray;
            if (a == null) throw new ReplyFormatException("award payload is not a tuple but " + ReplyTerms.Kind(t));
            all.Add(PrepareGroups(a));
        }
        return delegate { foreach (Action a in all) a(); };
    }

    private static Action Prepare(string kind, ErlArray groups)
    {
        List<Action> steps = new List<Action>();
        AwardRecord[] results = PlanGroups(groups, steps);
        return delegate
        {
            foreach (Action s in steps) s();
            AwardDisplayHelper.GetInstance().Deliver(kind, results);
        };
    }

    // The records of a tuple of {tag, entries} groups; the steps that store
    // their items are added to the list.
    private static AwardRecord[] PlanGroups(ErlArray groups, List<Action> steps)
    {
        ErlTerm[] g = groups.value ?? new ErlTerm[0];
        AwardRecord[] results = new AwardRecord[g.Length];
        for (int i = 0; i < g.Length; i++)
        {
            ErlTerm[] group = PushValues.Tuple(g[i], 2, "award group");
            ErlArray entries = group[1] as ErlArray;
            if (entries == null) throw new ReplyFormatException("award group entries is not a tuple but " + ReplyTerms.Kind(group[1]));
            results[i] = new AwardRecord();
            results[i].tag = group[0].GetValueText();
            steps.AddRange(Plan(entries, results[i]));
        }
        return results;
    }

    // A reply's award groups, read whole and then stored, for a window that
    // shows them itself.
    public static AwardRecord[] StoreGroups(ErlArray groups)
    {
        List<Action> steps = new List<Action>();
        AwardRecord[] results = PlanGroups(groups, steps);
        foreach (Action s in steps) s();
        return results;
    }

    // Reads a group's entries into the record and the storages.
    public static void ReadEntries(ErlArray entries, AwardRecord result)
    {
        foreach (Action s in Plan(entries, result)) s();
    }

    // Every entry read and its items made first; the steps returned then
    // store them and fill the record.
    private static List<Action> Plan(ErlArray entries, AwardRecord r)
    {
        List<Action> steps = new List<Action>();
        StorageManager storage = StorageManager.GetInstance();
        foreach (ErlTerm t in entries.value ?? new ErlTerm[0])
        {
            ErlTerm[] e = PushValues.Tuple(t, 1, "award entry");
            string name = e[0].GetValueText();
            switch (name)
            {
                case ProtocolLiterals.AwardGemName:
                    int gem = Int(e, 1);
                    steps.Add(delegate { r.SetCurrency2(gem); });
                    break;
                case ProtocolLiterals.AwardCardName:
                case ProtocolLiterals.AwardCard2Name:
                    Card card = CardManager.GetInstance().CreateEmptyCard();
                    Fill(card, Record(e, CardRecordLength), "card");
                    Storage<Card> cards = name == ProtocolLiterals.AwardCardName ? (Storage<Card>)storage.cards : storage.beasts;
                    steps.Add(delegate
                    {
                        cards.Hold(card);
                        storage.CountChange(name);
                        r.cards.Add(new CardAward(card.uid, card.sid));
                    });
                    break;
                case ProtocolLiterals.AwardItemName:
                    Prop prop = new Prop();
                    prop.count = 1;
                    PushValues.Tuple(t, 3, "item entry");
                    Fill(prop, (ErlArray)t, "item", 1);
                    steps.Add(delegate
                    {
                        storage.AddProp(prop);
                        r.props.Add(new PropAward(prop.sid, prop.count));
                    });
                    break;
                case ProtocolLiterals.AwardEquip2Name:
                    Equip equip = new Equip();
                    equip.count = 1;
                    equip.isUnique = true;
                    Fill(equip, Record(e, 1), "equipment");
                    steps.Add(delegate
                    {
                        storage.equips.Hold(equip);
                        storage.CountChange(name);
                        r.equips.Add(new EquipAward(equip.uid, equip.sid));
                    });
                    break;
                case ProtocolLiterals.AwardStarSoulName:
                    StarSoul soul = new StarSoul();
                    soul.count = 1;
                    Fill(soul, Record(e, 1), "star soul");
                    steps.Add(delegate
                    {
                        soul.isUnique = true;
                        storage.starSouls.Hold(soul);
                        r.starSouls.Add(new StarSoulAward(soul.uid, soul.sid));
                    });
                    break;
                case ProtocolLiterals.AwardLongKind:
                    long amount = Long(e, 1);
                    steps.Add(delegate { r.longAmount = amount; });
                    break;
                case ProtocolLiterals.AwardExpName:
                    // The player's experience after the award.
                    long exp = PushValues.Long(e.Length > 1 ? e[1] : null);
                    steps.Add(delegate { r.SetExp(exp); });
                    break;
                case ProtocolLiterals.AwardMeritName:
                    // The player's merit points after the award.
                    int merit = Int(e, 1);
                    steps.Add(delegate { PlayerManager.GetInstance().player.meritPoints = merit; });
                    break;
                case ProtocolLiterals.AwardMoneyName:
                    int money = Int(e, 1);
                    steps.Add(delegate { r.SetMoney(money); });
                    break;
                case ProtocolLiterals.AwardNamedKind:
                    NamedLong named = new NamedLong(Text(e, 1), Long(e, 2));
                    steps.Add(delegate { r.namedValues.Add(named); });
                    break;
                case ProtocolLiterals.AwardCounterKind1:
                case ProtocolLiterals.AwardCounterKind2:
                case ProtocolLiterals.AwardCounterKind3:
                case ProtocolLiterals.AwardCounterKind4:
                case ProtocolLiterals.AwardCounterKind5:
                    int index = Array.IndexOf(CounterKinds, name);
                    int counter = Int(e, 1);
                    steps.Add(delegate { r.counters[index] = counter; });
                    break;
                case ProtocolLiterals.SweepCounterKey:
                    int sweep = Int(e, 1);
                    steps.Add(delegate { SweepManager.GetInstance().pendingCount = sweep; });
                    break;
                case ProtocolLiterals.AwardCounterKind16:
                    int a16 = Int(e, 1);
                    steps.Add(delegate { r.SetAttrB(a16); });
                    break;
                case ProtocolLiterals.AwardSharedKind:
                case ProtocolLiterals.AwardHonorName:
                    int shared = Int(e, 1);
                    steps.Add(delegate { r.SetHonorPoints(shared); });
                    break;
                case ProtocolLiterals.AwardCounterKind19:
                    int a17 = Int(e, 1);
                    steps.Add(delegate { r.SetExpeditionValue(a17); });
                    break;
                case ProtocolLiterals.AwardCardExpName:
                    CardExpAward cardExp = new CardExpAward { cardUid = Text(e, 1) };
                    long cardNewExp = Long(e, 2);
                    steps.Add(delegate
                    {
                        cardExp.SetExp(cardNewExp);
                        r.cardExps.Add(cardExp);
                    });
                    break;
                case ProtocolLiterals.AwardGiftName:
                    GiftBox box = new GiftBox();
                    box.count = 1;
                    Fill(box, Record(e, 1), "gift box");
                    steps.Add(delegate
                    {
                        storage.giftBoxes.Hold(box);
                        r.kind21Items.Add(box);
                    });
                    break;
            }
        }
        return steps;
    }

    private static readonly string[] CounterKinds =
    {
        ProtocolLiterals.AwardCounterKind1, ProtocolLiterals.AwardCounterKind2, ProtocolLiterals.AwardCounterKind3,
        ProtocolLiterals.AwardCounterKind4, ProtocolLiterals.AwardCounterKind5,
    };

    private static string Text(ErlTerm[] e, int i)
    {
        if (i >= e.Length || !ReplyTerms.IsScalar(e[i]))
            throw new ReplyFormatException("award entry " + e[0].GetValueText() + " lacks value " + i);
        return e[i].GetValueText();
    }

    // An award's amounts are counts: a text of no number, one past 32 bits
    // or a negative one refuses the award.
    private static int Int(ErlTerm[] e, int i)
    {
        Text(e, i);
        return ReplyTerms.Count(e[i], "award entry " + e[0].GetValueText() + " value " + i);
    }

    // A total of 64 bits (an amount, an experience): refused as Int refuses,
    // never read as 0.
    private static long Long(ErlTerm[] e, int i)
    {
        Text(e, i);
        return ReplyTerms.Long(e[i], "award entry " + e[0].GetValueText() + " value " + i);
    }

    // The entry's record tuple at element 1, with at least n elements.
    private static ErlArray Record(ErlTerm[] e, int n)
    {
        if (e.Length < 2) throw new ReplyFormatException("award entry " + e[0].GetValueText() + " lacks its record");
        PushValues.Tuple(e[1], n, e[0].GetValueText() + " record");
        return (ErlArray)e[1];
    }

    // An item's own reader refuses a record too short for it.
    private static void Fill(StorageItem item, ErlArray record, string what, int start = 0)
    {
        try
        {
            item.UpdateFromErlArray(start, record);
        }
        catch (IndexOutOfRangeException x)
        {
            throw new ReplyFormatException(what + " record: " + x.Message);
        }
    }
}
