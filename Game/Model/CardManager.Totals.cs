// A card's strength totals, summed afresh from every source at each request:
// level growth (A), bonds (B), kind-3 skills (C), equipment (D), star souls
// (E), equipment-set values and percents (F, G), training (H), the card rule
// (I), the main card's surmount (J) and, for the player's own ordinary
// cards, the beasts, guild, astrolabe and ladder titles (K to P). Each
// variant adds its own sources in its own order and halves; those
// differences are game rules.
using System;
using System.Collections.Generic;

public partial class CardManager
{
    public const int HpTrainingGrowth = 300;
    public const int TrainingGrowth = 100;

    // The beasts, astrolabe and ladder managers; null gives none of them.
    public static IPlayerBonuses playerBonuses;

    private delegate void Adder(CardAttr total, CardAttr source);

    private static readonly Adder Whole = (t, s) => t.Add(s);
    private static readonly Adder Base = (t, s) => t.AddBase(s);
    private static readonly Adder Pct = (t, s) => t.AddPercent(s);

    public CardAttr GetTotalAttr(Card card) { return Total(card, false); }

    public CardAttr GetTotalAttrWithTraining(Card card) { return Total(card, true); }

    private CardAttr Total(Card card, bool withTraining)
    {
        CardAttr t = new CardAttr();
        t.Add(LevelGrowth(card));
        t.Add(Bonds(card));
        AddSkills(t, card, Whole);
        t.Add(Equipment(card));
        t.Add(StarSouls(card, true, true));
        t.Add(SuitValues(card));
        t.Add(SuitPercents(card));
        if (withTraining) t.Add(GetTrainingAttr(card));
        t.Add(Rule(card));
        t.Add(Surmount(card));
        if (TakesPlayerBonuses(card))
        {
            IPlayerBonuses p = playerBonuses;
            if (p != null) t.Add(p.BeastBonus());
            t.Add(Guild());
            if (p != null)
            {
                t.Add(p.AstrolabeValues());
                t.Add(p.AstrolabePercents());
                t.Add(p.TitleValues(0));
                t.Add(p.TitlePercents(0));
                t.Add(p.TitleValues(1));
                t.Add(p.TitlePercents(1));
            }
        }
        return t;
    }

    // No bonds, no surmount and no player-wide bonuses.
    public CardAttr GetCardOwnAttr(Card card)
    {
        CardAttr t = new CardAttr();
        t.Add(LevelGrowth(card));
        AddSkills(t, card, Whole);
        t.Add(Equipment(card));
        t.Add(StarSouls(card, true, true));
        t.Add(SuitValues(card));
        t.Add(SuitPercents(card));
        t.Add(GetTrainingAttr(card));
        t.Add(Rule(card));
        return t;
    }

    // The value half of the combat-power rating; the rule and surmount
    // records go in whole, percents included.
    public CardAttr GetBaseAttrTotal(Card card)
    {
        CardAttr t = new CardAttr();
        t.Add(LevelGrowth(card));
        t.AddBase(Bonds(card));
        AddSkills(t, card, Base);
        t.Add(Equipment(card));
        t.Add(StarSouls(card, true, false));
        t.Add(SuitValues(card));
        t.Add(GetTrainingAttr(card));
        t.Add(Rule(card));
        t.Add(Surmount(card));
        if (TakesPlayerBonuses(card))
        {
            t.Add(Guild());
            IPlayerBonuses p = playerBonuses;
            if (p != null)
            {
                t.AddBase(p.AstrolabeValues());
                t.Add(p.TitleValues(0));
                t.Add(p.TitleValues(1));
            }
        }
        return t;
    }

    // The percent half of the combat-power rating; the rule and surmount
    // records go in whole, values included.
    public CardAttr GetPercentAttrTotal(Card card)
    {
        CardAttr t = new CardAttr();
        t.Add(SuitPercents(card));
        t.AddPercent(Bonds(card));
        AddSkills(t, card, Pct);
        t.Add(StarSouls(card, false, true));
        if (TakesPlayerBonuses(card))
        {
            IPlayerBonuses p = playerBonuses;
            if (p != null)
            {
                t.Add(p.BeastBonus());
                t.AddPercent(p.AstrolabePercents());
                t.Add(p.TitlePercents(0));
                t.Add(p.TitlePercents(1));
            }
        }
        t.Add(Rule(card));
        t.Add(Surmount(card));
        return t;
    }

    public CardAttr GetTrainingAttr(Card card)
    {
        CardAttr t = new CardAttr();
        foreach (AttrType type in AttrKeys.KeyOrderTypes) t.AddValue(type, GetTrainingValue(card, type));
        return t;
    }

    public CardAttr GetTrainingAttrWithSetPercent(Card card)
    {
        CardAttr t = GetTrainingAttr(card);
        t.Add(SuitPercents(card));
        return t;
    }

    // The bonus attributes a card's detail shows: its training gains and its
    // equipment set's bonus.
    public CardAttr GetBonusAttr(Card card) { return GetTrainingAttrWithSetPercent(card); }

    // One attribute's detail value, k in HP, attack, defence, magic, agility
    // order: the growth level its training reached.
    public int GetAttrDetail(Card card, int k)
    {
        if (k < 0 || k >= Card.AttrRows) throw new ArgumentOutOfRangeException("k", k, AttrKeys.BadTypeText + k);
        return card.GetAttrLevel(k);
    }

    // --- single attributes ---

    // base + growth * (level - 1), and for an ordinary card the honour
    // bonus of the player's honour level.
    public int GetLevelGrowthValue(Card card, AttrType type)
    {
        AttrKeys.Check((int)type);
        CardSampleManager table = CardSampleManager.GetInstance();
        int v = table.GetBaseAttr(card.sid, (int)type) + table.GetAttrGrowth(card.sid, (int)type) * (card.level - 1);
        if (card.GetSample().category == 1)
        {
            HonorSample honor = HonorSampleManager.GetInstance().GetSample(PlayerManager.GetInstance().player.honorLevel);
            if (honor != null) v += honor.bonuses[Array.IndexOf(AttrKeys.KeyOrderTypes, type)];
        }
        return v;
    }

    public int GetTrainingValue(Card card, AttrType type)
    {
        return GetTrainingValueForLevel(GetTrainingLevel(card, type), type);
    }

    public int GetTrainingValueForLevel(int trainingLevel, AttrType type)
    {
        AttrKeys.Check((int)type);
        return trainingLevel * (type == AttrType.Hp ? HpTrainingGrowth : TrainingGrowth);
    }

    public int GetTrainingLevel(Card card, AttrType type)
    {
        AttrKeys.Check((int)type);
        switch (type)
        {
            case AttrType.Hp: return card.GetTrainingLevel1();
            case AttrType.Attack: return card.GetTrainingLevel2();
            case AttrType.Defense: return card.GetTrainingLevel3();
            case AttrType.Magic: return card.GetTrainingLevel4();
            default: return card.GetTrainingLevel5();
        }
    }

    // --- the sources ---

    private CardAttr LevelGrowth(Card card)
    {
        CardAttr t = new CardAttr();
        foreach (AttrType type in AttrKeys.KeyOrderTypes) t.AddValue(type, GetLevelGrowthValue(card, type));
        return t;
    }

    // Only while the first army holds a card of this sample: every bond of
    // the card whose cards all stand in the first army.
    private static CardAttr Bonds(Card card)
    {
        Army army = ArmyManager.GetInstance().GetFirstArmyIfContainsSample(card.sid);
        if (army == null) return null;
        int[] ids = card.GetBondIds();
        if (ids == null) return null;
        CardAttr t = new CardAttr();
        foreach (int id in ids)
        {
            FettersSample bond = FettersSampleManager.GetInstance().GetSample(id);
            if (bond == null || !bond.IsSatisfiedBy(army)) continue;
            foreach (string key in AttrKeys.All) AttrKeys.AddByKey(t, key, bond.GetBonus(key));
        }
        return t;
    }

    private static void AddSkills(CardAttr total, Card card, Adder add)
    {
        if (card.skills3 == null) return;
        foreach (Skill s in card.skills3)
            if (s != null) add(total, s.GetAttrBonus());
    }

    // Empty slots are skipped; a uid naming no piece the card wears (in its
    // record or the storage) is logged.
    private static CardAttr Equipment(Card card)
    {
        CardAttr t = new CardAttr();
        if (card.equipUids == null) return t;
        foreach (string uid in card.equipUids)
        {
            if (uid == null || uid == ConfigMarkers.None) continue;
            Equip e = card.FindWornEquip(uid);
            if (e == null)
            {
                EngineLog.Log(ModelTexts.MissingEquipText + card.sid);
                continue;
            }
            t.hp = Sum(t.hp, e.GetHp());
            t.attack = Sum(t.attack, e.GetAttack());
            t.defense = Sum(t.defense, e.GetDefense());
            t.magic = Sum(t.magic, e.GetMagic());
            t.agile = Sum(t.agile, e.GetAgile());
        }
        return t;
    }

    private static int Sum(int a, int b) { return CardAttr.Saturate((double)a + b); }

    private static CardAttr StarSouls(Card card, bool values, bool percents)
    {
        CardAttr t = new CardAttr();
        List<StarSoul> souls = StorageManager.GetInstance().GetStarSoulsOf(card);
        if (souls == null) return t;
        foreach (StarSoul s in souls)
            for (int i = 0; i < AttrKeys.All.Length; i++)
            {
                if (i < 5 ? !values : !percents) continue;
                AttrKeys.AddByKey(t, AttrKeys.All[i], s.GetEffectValue(AttrKeys.All[i], s.level));
            }
        return t;
    }

    private static CardAttr SuitValues(Card card)
    {
        return EquipSuitManager.GetInstance().GetValueBonus(card);
    }

    private static CardAttr SuitPercents(Card card)
    {
        return EquipSuitManager.GetInstance().GetPercentBonus(card);
    }

    private static CardAttr Rule(Card card)
    {
        return Card.rules == null ? null : Card.rules.RuleAttr(card);
    }

    // The player's main card, or a main card shown from another player's
    // record (each player has one, so its owner's), gains its surmount.
    private static CardAttr Surmount(Card card)
    {
        if (Card.rules == null) return null;
        bool main = card.foreign ? card.IsMainCard() : card.uid == PlayerManager.GetInstance().player.mainCardUid;
        return main ? Card.rules.SurmountAttr(card) : null;
    }

    private static CardAttr Guild()
    {
        return GuildManager.GetInstance().GetSkillAttributes();
    }

    private bool TakesPlayerBonuses(Card card)
    {
        return card.GetSample().category == 1 && IsOwnedCard(card);
    }
}
