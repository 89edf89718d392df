// What one award entry of a reply gave the player: the items received, and
// for each counter it touched the new value and the change from the value it
// replaced. Each setter writes the new value into the player model as it
// records it, so applying and recording are one step; -1 marks a value the
// award did not carry.
using System.Collections.Generic;

public class PropAward
{
    public int sid;
    public int count;

    public PropAward() { }
    public PropAward(int sid, int count) { this.sid = sid; this.count = count; }
    public void CopyFrom(PropAward other) { sid = other.sid; count = other.count; }
}

public class EquipAward
{
    public string uid = "";
    public int sid;

    public EquipAward() { }
    public EquipAward(string uid, int sid) { this.uid = uid; this.sid = sid; }
    public void CopyFrom(EquipAward other) { uid = other.uid; sid = other.sid; }
}

public class StarSoulAward
{
    public string uid = "";
    public int sid;

    public StarSoulAward() { }
    public StarSoulAward(string uid, int sid) { this.uid = uid; this.sid = sid; }
    public void CopyFrom(StarSoulAward other) { uid = other.uid; sid = other.sid; }
}

public class CardAward
{
    public string uid = "";
    public int sid;

    public CardAward() { }
    public CardAward(string uid, int sid) { this.uid = uid; this.sid = sid; }
    public void CopyFrom(CardAward other) { uid = other.uid; sid = other.sid; }
}

// A level change, before and after, as the award and level-up windows show it.
public class LevelChangeInfo
{
    // What changed: a card's copy from before the change, or a skill as it
    // is after it.
    public object target;
    public int oldLevel;
    public long oldExp;
    public long oldNextLevelExp;
    public long oldLevelStartExp;
    public int newLevel;
    public long newExp;
    public long newNextLevelExp;
    public long newLevelStartExp;
    public int oldPower;

    // A debug text of the change.
    public override string ToString()
    {
        return "level " + oldLevel + " -> " + newLevel + ", exp " + oldExp + " -> " + newExp
            + ", old next " + oldNextLevelExp + ", old start " + oldLevelStartExp
            + ", new next " + newNextLevelExp + ", new start " + newLevelStartExp;
    }
}

// The experience one card gained.
public class CardExpAward
{
    public string cardUid = "";
    public LevelChangeInfo progress;
    public long newExp = -1;
    public int expGain = -1;

    public void CopyFrom(CardExpAward other) { cardUid = other.cardUid; newExp = other.newExp; }

    public long GetNewExp() { return newExp; }

    // The card is looked up among the cards, then the beasts; without one
    // only the new experience is kept.
    public void SetExp(long value)
    {
        if (value == -1)
        {
            newExp = -1;
            expGain = 0;
            return;
        }
        newExp = value;
        StorageManager storage = StorageManager.GetInstance();
        Card card = storage.GetCard(cardUid) ?? storage.GetBeast(cardUid);
        if (card == null) return;
        expGain = System.Math.Max(0, unchecked((int)(value - card.GetExp())));
        LevelChangeInfo info = new LevelChangeInfo
        {
            oldExp = card.GetExp(),
            oldLevelStartExp = card.GetLevelStartExp(),
            oldNextLevelExp = card.GetNextLevelExp(),
            oldLevel = card.GetLevel(),
            oldPower = card.RefreshCombatPower(),
        };
        card.SetExp(value);
        info.newExp = card.GetExp();
        info.newLevelStartExp = card.GetLevelStartExp();
        info.newNextLevelExp = card.GetNextLevelExp();
        info.newLevel = card.GetLevel();
        progress = info;
    }
}

public class AwardRecord
{
    public List<CardExpAward> cardExps = new List<CardExpAward>();
    public List<PropAward> props = new List<PropAward>();
    public List<EquipAward> equips = new List<EquipAward>();
    public List<StarSoulAward> starSouls = new List<StarSoulAward>();
    public List<CardAward> cards = new List<CardAward>();
    // Gift boxes, as held in their storage.
    public List<StorageItem> kind21Items = new List<StorageItem>();
    public LevelChangeInfo levelChange;
    // The award entry's tag.
    public string tag;

    public long exp = -1;
    public int expGain;
    public int astrolabePoints = -1, astrolabePointsGain = -1;
    public int money = -1, moneyGain = -1;
    public int currency2 = -1, currency2Gain = -1;
    public int honorPoints = -1, honorPointsGain = -1;
    public int arenaPoints = -1, arenaPointsGain = -1;
    public int attrA = -1, attrAGain = -1;
    public int attrB = -1, attrBGain = -1;
    public int starSoulPoints = -1, starSoulPointsGain = -1;
    public int guildContribution = -1, guildContributionGain = -1;
    public int guildValue2 = -1, guildValue2Gain = -1;
    public int countBase = -1;
    public int expeditionValue = -1;
    public int countBaseGain = -1;

    // Further values some replies carry: named 64-bit values, five counters
    // and one 64-bit amount.
    public readonly List<NamedLong> namedValues = new List<NamedLong>();
    public readonly int[] counters = new int[5];
    public long longAmount;

    private static Player Player() { return PlayerManager.GetInstance().player; }

    public long GetExp() { return exp; }
    public int GetMoney() { return money; }
    public int GetCurrency2() { return currency2; }
    public int GetHonorPoints() { return honorPoints; }
    public int GetAttrA() { return attrA; }
    public int GetAttrB() { return attrB; }
    public int GetStarSoulPoints() { return starSoulPoints; }
    public int GetCountBase() { return countBase; }
    public int GetExpeditionValue() { return expeditionValue; }

    // The common rule: -1 keeps the source and records no change; any other
    // value is the new value, its change against the source, written back.
    private static void Track(int value, ref int newValue, ref int gain, ref int source)
    {
        if (value == -1)
        {
            newValue = -1;
            gain = 0;
            return;
        }
        newValue = value;
        gain = unchecked(value - source);
        source = value;
    }

    public void SetMoney(int value) { Track(value, ref money, ref moneyGain, ref Player().currency1); }
    public void SetCurrency2(int value) { Track(value, ref currency2, ref currency2Gain, ref Player().currency2); }
    public void SetHonorPoints(int value) { Track(value, ref honorPoints, ref honorPointsGain, ref Player().honorPoints); }
    public void SetAttrA(int value) { Track(value, ref attrA, ref attrAGain, ref Player().attrA); }
    public void SetAttrB(int value) { Track(value, ref attrB, ref attrBGain, ref Player().attrB); }
    public void SetCountBase(int value) { Track(value, ref countBase, ref countBaseGain, ref Player().countBase); }

    public void SetStarSoulPoints(int value)
    {
        StarSoulManager souls = StarSoulManager.GetInstance();
        int source = souls.GetPoints();
        Track(value, ref starSoulPoints, ref starSoulPointsGain, ref source);
        if (value != -1) souls.SetPoints(source);
    }

    // The arena points are the own audition record's score; without a record
    // the change counts from 0 and nothing is written.
    public void SetArenaPoints(int value)
    {
        ArenaFighterInfo own = ArenaManager.GetInstance().ownFighter;
        int source = own == null ? 0 : own.value1;
        Track(value, ref arenaPoints, ref arenaPointsGain, ref source);
        if (value != -1 && own != null) own.value1 = source;
    }

    public void SetAstrolabePoints(int value)
    {
        GoddessAstrolabeManager astrolabe = GoddessAstrolabeManager.GetInstance();
        int progress = astrolabe.get_Progress();
        Track(value, ref astrolabePoints, ref astrolabePointsGain, ref progress);
        if (value != -1) astrolabe.set_Progress(progress);
    }

    // The guild adders take a change: the player's contribution, or the
    // second value, grows by it, and so does the running total beside them.
    // Without a guild the change is the new value and nothing is written.
    public void AddGuildContribution(int gain)
    {
        Guild guild = GuildManager.GetInstance().guild;
        if (AddToGuild(gain, ref guildContribution, ref guildContributionGain, guild == null ? 0 : guild.contribution))
        {
            guild.contribution = guildContribution;
            guild.contributionTotal += gain;
        }
    }

    public void AddGuildValue2(int gain)
    {
        Guild guild = GuildManager.GetInstance().guild;
        if (AddToGuild(gain, ref guildValue2, ref guildValue2Gain, guild == null ? 0 : guild.value14))
        {
            guild.value14 = guildValue2;
            guild.contributionTotal += gain;
        }
    }

    private static bool AddToGuild(int gain, ref int newValue, ref int change, int current)
    {
        if (gain == -1)
        {
            newValue = -1;
            change = 0;
            return false;
        }
        newValue = unchecked(current + gain);
        change = gain;
        return GuildManager.GetInstance().guild != null;
    }

    public void SetExpeditionValue(int value)
    {
        expeditionValue = value;
        if (value != -1) ExpeditionManager.get_Instance().currentValue = value;
    }

    // The player's experience, recomputing the level; the level change is
    // kept for the windows.
    public void SetExp(long value)
    {
        if (value == -1)
        {
            exp = -1;
            expGain = 0;
            return;
        }
        Player p = Player();
        LevelExpSampleManager curve = LevelExpSampleManager.GetInstance();
        exp = value;
        expGain = unchecked((int)(value - p.exp));
        LevelChangeInfo info = new LevelChangeInfo
        {
            oldExp = p.exp,
            oldLevel = p.level,
            oldNextLevelExp = curve.GetNextLevelExp(global::Player.PlayerCurve, p.level),
            oldLevelStartExp = curve.GetLevelStartExp(global::Player.PlayerCurve, p.level),
            oldPower = ArmyManager.GetInstance().FirstArmy() == null ? 0 : ArmyManager.GetInstance().GetFirstArmyPower(),
        };
        p.SetExp(value);
        info.newLevel = p.level;
        info.newExp = p.exp;
        info.newNextLevelExp = curve.GetNextLevelExp(global::Player.PlayerCurve, p.level);
        info.newLevelStartExp = curve.GetLevelStartExp(global::Player.PlayerCurve, p.level);
        levelChange = info;
    }

    public CardExpAward FindCardExp(string cardUid)
    {
        return cardExps.Find(c => c.cardUid == cardUid);
    }

    // Nothing to show: no experience, money or second currency above 0 and
    // no card experience, prop, equipment, star soul or card.
    public bool IsEmpty()
    {
        return exp <= 0 && money <= 0 && currency2 <= 0 && cardExps.Count == 0 && props.Count == 0
            && equips.Count == 0 && starSouls.Count == 0 && cards.Count == 0;
    }

    // Another record's entries appended and its positive changes added; new
    // values and the other changes stay.
    public void AddFrom(AwardRecord other)
    {
        if (other.cardExps != null) (cardExps = cardExps ?? new List<CardExpAward>()).AddRange(other.cardExps);
        if (other.props != null) (props = props ?? new List<PropAward>()).AddRange(other.props);
        if (other.equips != null) (equips = equips ?? new List<EquipAward>()).AddRange(other.equips);
        if (other.starSouls != null) (starSouls = starSouls ?? new List<StarSoulAward>()).AddRange(other.starSouls);
        if (other.cards != null) (cards = cards ?? new List<CardAward>()).AddRange(other.cards);
        if (other.currency2Gain > 0) currency2Gain += other.currency2Gain;
        if (other.starSoulPointsGain > 0) starSoulPointsGain += other.starSoulPointsGain;
        if (other.expGain > 0) expGain += other.expGain;
        if (other.moneyGain > 0) moneyGain += other.moneyGain;
        if (other.honorPointsGain > 0) honorPointsGain += other.honorPointsGain;
        if (other.arenaPointsGain > 0) arenaPointsGain += other.arenaPointsGain;
        if (other.attrAGain > 0) attrAGain += other.attrAGain;
        if (other.astrolabePointsGain > 0) astrolabePointsGain += other.astrolabePointsGain;
        if (other.countBaseGain > 0) countBaseGain += other.countBaseGain;
    }

    public void ResetGains()
    {
        currency2Gain = starSoulPointsGain = expGain = moneyGain = honorPointsGain = 0;
        arenaPointsGain = attrAGain = astrolabePointsGain = countBaseGain = 0;
    }

    // The sum of several records; null when the array holds none.
    public static AwardRecord MergeAll(AwardRecord[] records)
    {
        AwardRecord merged = null;
        foreach (AwardRecord r in records ?? new AwardRecord[0])
        {
            if (r == null) continue;
            if (merged == null)
            {
                merged = new AwardRecord();
                merged.ResetGains();
            }
            merged.AddFrom(r);
        }
        return merged;
    }
}

public class NamedLong
{
    public string name;
    public long value;

    public NamedLong(string name, long value)
    {
        this.name = name;
        this.value = value;
    }
}
