// Makes cards outside the player's storage (display cards of a sample id,
// preview copies), parses the cards other players share, and answers the
// card screens' hint questions. The attribute totals are in
// CardManager.Totals.cs.
using System.Collections.Generic;

public partial class CardManager
{
    public const int SharedRecordLength = 21;

    // The equipment of the card under consideration, by equipment type - 1.
    public Equip[] equipSlots;

    public static CardManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("CardManager") as CardManager;
    }

    // Whether the card has an open, empty star-soul slot that a free star
    // soul of the bag could fill (one of a type the card does not wear, and
    // never of type 0).
    public static bool HasStarSoulToInlay(Card card)
    {
        if (card == null) return false;
        for (int slot = 1; slot <= StarSoulSlotButton.OpeningLevels.Length; slot++)
        {
            if (!StarSoulSlotButton.IsOpen(card, slot) || card.FindStarSoulSlot(slot) != null) continue;
            // Type 0 star souls are worn by no card.
            foreach (StarSoul s in StarSoulSlotButton.Choices(card, slot))
                if (s.GetStarSoulType() != 0) return true;
        }
        return false;
    }

    public Card CreateEmptyCard()
    {
        return new Card();
    }

    public Card CreateCard(string uid, int sid, int spareValue, long exp)
    {
        return new Card(uid, sid, spareValue, exp, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
    }

    // A display card: no uid, the sample's skills and training values, the
    // level of no experience.
    public Card CreateCardBySid(int sid)
    {
        return CreateCardBySidWithValues(sid, 0, 0);
    }

    public Card CreateCardBySidWithValues(int sid, int evolveLevel, int surmountLevel)
    {
        Card card = new Card("", sid, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, evolveLevel, surmountLevel, 0, 0, 0);
        card.InitSkillsFromSample();
        card.InitTrainingFromSample();
        return card;
    }

    // Preview copies share the skill and uid arrays of the card; star souls
    // and the values set after construction are not carried over.
    public Card CopyWithEvolveLevel(Card c, int level)
    {
        return Copy(c, System.Math.Max(level, 0), c.surmount);
    }

    public Card CopyWithSurmountLevel(Card c, int level)
    {
        return Copy(c, c.breakthrough, System.Math.Max(level, 0));
    }

    private static Card Copy(Card c, int evolve, int surmount)
    {
        return new Card(c.uid, c.sid, c.index, c.exp, c.training1, c.training2, c.training3, c.training4,
            c.training5, c.skills2, c.skills1, c.skills3, c.equipUids, c.state, evolve, surmount, c.skillSlots2,
            c.skillSlots3, c.skillSlots1);
    }

    // The first record is the result; the rest, when there are any, its
    // others in wire order.
    public CardShowRecord ParseCardList(ErlArray array)
    {
        if (array == null || array.value.Length == 0) return null;
        CardShowRecord first = ParseSharedCard(array.value[0] as ErlArray);
        if (array.value.Length > 1)
        {
            first.others = new List<CardShowRecord>();
            for (int i = 1; i < array.value.Length; i++) first.others.Add(ParseSharedCard(array.value[i] as ErlArray));
        }
        return first;
    }

    // The wire sends the training values hp, attack, magic, defence,
    // agility; the card keeps them hp, attack, defence, magic, agility.
    public CardShowRecord ParseSharedCard(ErlArray record)
    {
        CheckSharedCard(record);
        ErlTerm[] v = record.value;
        object[] equips = EquipManager.ParseEquipList(v[12] as ErlArray);
        Card card = new Card(v[0].GetValueText(), Int(v, 1), 0, ReplyTerms.Long(v[2], "shared card experience"),
            Int(v, 4), Int(v, 5), Int(v, 7), Int(v, 6), Int(v, 8),
            SkillManager.ParseSkillsWithLevel(v[11] as ErlArray, 2),
            SkillManager.ParseSkillsWithLevel(v[10] as ErlArray, 1),
            SkillManager.ParseSkillsWithLevel(v[9] as ErlArray, 3),
            equips == null ? null : (string[])equips[0],
            Int(v, 13), Int(v, 14), Int(v, 15), Int(v, 16), Int(v, 17), Int(v, 18), true);
        card.combatPower = Int(v, 3);
        card.extraValue = Int(v, 19);
        // The card wears what its record carries, never the viewer's pieces.
        card.carriedEquips = equips == null ? new List<Equip>() : (List<Equip>)equips[1];
        ErlArray related = v[20] as ErlArray;
        if (related != null && related.value.Length > 0)
        {
            card.attachedCardUids = new string[related.value.Length];
            for (int i = 0; i < related.value.Length; i++) card.attachedCardUids[i] = related.value[i].GetValueText();
        }
        if (v.Length > SharedRecordLength)
        {
            ErlArray pairs = v[21] as ErlArray;
            if (pairs != null)
                foreach (ErlTerm t in pairs.value)
                {
                    ErlArray pair = t as ErlArray;
                    if (pair == null || pair.value.Length < 2) continue;
                    ErlArray soulRecord = pair.value[1] as ErlArray;
                    if (soulRecord == null) continue;
                    StarSoul soul = new StarSoul();
                    soul.UpdateFromErlArray(0, soulRecord);
                    card.SetStarSoulInMap(ReplyTerms.Int(pair.value[0], "shared card star soul slot"), soul);
                }
        }
        if (v.Length > SharedRecordLength + 1) card.shownTalentsOpened = Int(v, 22);
        return new CardShowRecord { card = card, equips = equips == null ? null : (List<Equip>)equips[1], flag = 1 };
    }

    // The shape of a list of shared card records, checked before any of it
    // is read: each record long enough, its equipment records and the star
    // souls of its star-soul pairs whole.
    public static void CheckSharedCardList(ErlArray array)
    {
        if (array == null || array.value == null || array.value.Length == 0)
            throw new ReplyFormatException("shared card list is empty");
        for (int i = 0; i < array.value.Length; i++) CheckSharedCard(array.value[i] as ErlArray);
    }

    public static void CheckSharedCard(ErlArray record)
    {
        int n = record == null || record.value == null ? 0 : record.value.Length;
        if (n < SharedRecordLength)
            throw new ReplyFormatException("shared card record has " + n + " elements, needs " + SharedRecordLength);
        ErlArray equips = record.value[12] as ErlArray;
        if (equips != null)
            for (int i = 0; i < equips.value.Length; i++)
            {
                ErlArray e = equips.value[i] as ErlArray;
                if (e == null) throw new ReplyFormatException("equipment list element " + i + " is not a record");
                EquipManager.CheckEquipRecord(e);
            }
        if (n == SharedRecordLength) return;
        ErlArray pairs = record.value[21] as ErlArray;
        if (pairs == null) return;
        foreach (ErlTerm t in pairs.value)
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value.Length < 2) continue;
            ErlArray soul = pair.value[1] as ErlArray;
            if (soul != null) StarSoul.CheckRecord(0, soul);
        }
    }

    private static int Int(ErlTerm[] v, int i)
    {
        return ReplyTerms.Int(v[i], "shared card record's element " + i);
    }

    public string GetCardTypeName(int cardType)
    {
        if (cardType < 1 || cardType > 6) return "";
        return TextTableManager.GetInstance().GetText(ModelTexts.CardTypeTextKeys[cardType - 1]);
    }

    public bool IsOwnedCard(Card card)
    {
        if (card == null || string.IsNullOrEmpty(card.uid)) return false;
        if (card.uid == ModelTexts.OwnUid) return true;
        return StorageManager.GetInstance().cards.Contains(card.uid);
    }

    public void FillEquipSlots(Card card)
    {
        equipSlots = null;
        if (card == null) return;
        equipSlots = new Equip[5];
        if (card.equipUids == null) return;
        Storage<Equip> storage = StorageManager.GetInstance().equips;
        foreach (string uid in card.equipUids)
        {
            Equip e = storage.Get(uid);
            if (e == null) continue;
            int type = e.GetEquipType();
            if (type >= 1 && type <= 5) equipSlots[type - 1] = e;
        }
    }

    public bool HasBetterEquipment(Card card)
    {
        FillEquipSlots(card);
        List<Equip> candidates = new List<Equip>();
        foreach (Equip e in StorageManager.GetInstance().equips.items)
            if ((e.stateBits & Equip.WornBit) == 0 && e.FitsCard(card.sid)) candidates.Add(e);
        for (int k = 0; k < 5; k++)
            foreach (Equip c in candidates)
            {
                Equip worn = equipSlots[k];
                int type = c.GetEquipType();
                if (worn == null && type == k + 1) return true;
                if (worn != null && worn.GetEquipType() == type && worn.GetRank() < c.GetRank()) return true;
            }
        return false;
    }

    public bool HasStarSoulToEquip(Card card)
    {
        List<StarSoul> candidates = new List<StarSoul>();
        foreach (StarSoul s in StorageManager.GetInstance().starSouls.items)
            if ((s.state & 1) == 0 && s.GetStarSoulType() != 0) candidates.Add(s);
        if (candidates.Count == 0) return false;
        List<StarSoul> worn = StorageManager.GetInstance().GetStarSoulsOf(card);
        if (worn == null) return true;
        StarSoul[] slots = new StarSoul[StarSoulManager.SlotCount];
        for (int i = 0; i < worn.Count && i < slots.Length; i++) slots[i] = worn[i];
        StarSoulManager souls = StarSoulManager.GetInstance();
        for (int j = 0; j < slots.Length; j++)
        {
            if (slots[j] != null || !souls.IsSlotUnlocked(j + 1)) continue;
            foreach (StarSoul c in candidates)
                if (c.CanBeWornBy(card, null)) return true;
        }
        return false;
    }
}
