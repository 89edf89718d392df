// The player's own record as the login snapshot and the pushes fill it. Its
// three regenerating resources count up locally against the server clock
// once a second, so the player sees stamina rise between server messages.
public class RoleInfo : CloneableObject
{
    public string name = "";
    public int roleType;
    public long exp;
    public long vipExp;
    public int vipLevel;
    public int level = 1;
}

public class Player : RoleInfo
{
    public string uid = "";
    public string[] textList;
    // Six fixed values every player starts from.
    public static readonly int[] BaseValueTable = { 100, 100, 100, 100, 100, 100 };
    public int[] baseValues = (int[])BaseValueTable.Clone();
    // The picture ids of the player's skins; a unit's skin -n shows entry
    // n - 1.
    public int[] skinEntries = new int[0];
    // The honour level selects the honour table's row; it starts at 1.
    public int honorLevel = 1;
    // Two server-filled marks that move the tutorial past features the player
    // already met.
    public bool guideMarkA;
    public bool guideMarkB;
    // Two status values the server reports on request.
    public int statusValue;
    public bool statusCleared;
    // The blessings of the divine draw, and the mark of a draw the award
    // window has not shown yet.
    public int divineCount;
    public bool divineMark;
    // Unlocks the highest battle speed before its level.
    public bool speedPrivilege;
    // Set at log-in when the astrolabe's first group has something to do.
    public bool astrolabeMark;
    public bool heroRoadMark;
    // The uid of the player's main card; empty while no player is loaded.
    public string mainCardUid = "";
    public int currency1;
    public int currency2;
    // Spent on opening guild secret realms.
    public int realmCurrency;
    // A limit that VIP levels raise.
    public int limitValue;
    public const int PlayerCurve = 1;
    public const int VipCurve = 3;
    public const long StaminaPointMs = 450000;
    public const long Resource2PointMs = 1800000;
    public const long Resource3PointMs = 300000;
    public const long RegenTickMs = 1000;
    public static readonly string BattleSpeedSuffix = PrefsKeys.PlayerKey;
    public static readonly float[] BattleSpeeds = { 1.0f, 1.5f, 2.0f };
    public static readonly int[] BattleSpeedLabels = { 1, 2, 3 };

    // The snapshot's further values; the Parts that read them give their
    // meaning.
    public string infoTextA = "-";
    public string infoTextB = "";
    public int honorPoints;
    public int meritPoints;
    public int attrA, attrB, attrC, attrD, attrE, attrF, attrG, attrH, attrI, attrJ, attrK, attrL;
    public int battleSpeedIndex;
    public Timer regenTimer;
    // The VIP data of the snapshot and the last claimed level-up reward.
    public int[] vipTable;
    public int levelupClaimIndex;
    // The player's current level-info record (0: none).
    public int levelInfoId;

    // Set once the data behind the timed switch-4 feature and the activity
    // centre have come; later touches open them without asking again.
    public bool switchFourDataLoaded;
    public bool activityDataLoaded;
    // Set once both refreshable shops were asked for from a task's jump.
    public bool shopsLoaded;
    // What the server says the player has opened: the first locked function
    // entry opens with the flag, the second once the counter passes 1. The
    // popup flag lets the login's notice chain follow the start-up windows
    // from level 7.
    public bool firstUnlockFlag;
    public int unlockCounter;
    public bool popupFlag;
    // The card sample (as the server's text) whose pieces the equipment
    // lists put last once the tutorial is over; empty when none.
    public string favouredWearer = "";
    public int thirdCounter;
    // What the gain popups of the dungeon scenes have credited.
    public int gainTotal;
    // The player's grade and the grade points gathered towards the next.
    public int grade;
    public int gradePoints;
    // Resource 1 is the stamina; each resource has a cap and the server time
    // (ms) of its next point.
    public int stamina;
    public int staminaMax;
    // Stamina purchases made today.
    public int staminaBuyCount;
    public long staminaNextMs;
    public int resource2;
    public int resource2Max;
    public long resource2NextMs;
    public int resource3;
    public int resource3Max;
    public long resource3NextMs;
    // A counter the server pushes whole, with the gain since its base that
    // screens show.
    public int countTotal;
    public int countGain;
    public int countBase;
    public int progressCounter;
    public int lastCounter;
    public int teamState;
    public bool teamStateKnown;

    // A rise of the honour level, paid from the honour points.
    public void RaiseHonourLevel(int cost)
    {
        honorLevel++;
        honorPoints -= cost;
    }

    // Awards of type 1 add to the first currency; others are credited where
    // they are stored.
    public void CreditAward(PrizeSample award)
    {
        if (award != null && award.type == 1) currency1 += award.num;
    }

    // The level follows the 64-bit experience on the player curve.
    public void SetExp(long value)
    {
        exp = value;
        level = LevelExpSampleManager.GetInstance().GetLevelForExpFrom(PlayerCurve, value, level);
    }

    public void SetVipExp(long value)
    {
        vipExp = value;
        vipLevel = LevelExpSampleManager.GetInstance().GetLevelForExp(VipCurve, value);
    }

    // A VIP-exp push: a level gained grows what the VIP levels grant.
    public void SetVipExpWithNotice(long value)
    {
        int old = vipLevel;
        SetVipExp(value);
        Log.Debug("vip level " + old + " -> " + vipLevel);
        if (vipLevel > old) VipManager.GetInstance().ApplyLevelUp(old, vipLevel);
    }

    // ---- regeneration ----

    public int GetStamina() { UpdateStaminaRegen(); return stamina; }
    public int GetResource3() { UpdateResource3Regen(); return resource3; }

    public void SetResource2(int n) { UpdateResource2Regen(); resource2 = n; }

    public void SetStaminaNextIn(int ms) { staminaNextMs = GameUtil.GetServerTimeMs() + ms; }
    public void SetResource2NextIn(int ms) { resource2NextMs = GameUtil.GetServerTimeMs() + ms; }
    public void SetResource3NextIn(int ms) { resource3NextMs = GameUtil.GetServerTimeMs() + System.Math.Max(ms, 0); }

    public int AddStamina(int n) { return AddCapped(ref stamina, staminaMax, n); }
    public int AddResource2(int n) { return AddCapped(ref resource2, resource2Max, n); }
    public int AddResource3(int n) { return AddCapped(ref resource3, resource3Max, n); }

    public bool IsStaminaFull() { return stamina >= staminaMax; }
    public bool IsResource2Full() { return resource2 >= resource2Max; }
    public bool IsResource3Full() { return resource3 >= resource3Max; }

    // The amount actually added: never past the cap, never below 0.
    private static int AddCapped(ref int value, int cap, int n)
    {
        int old = value;
        long sum = (long)value + n;
        value = sum > cap ? cap : (int)sum;
        return System.Math.Max(0, value - old);
    }

    // The milliseconds to the next point of each resource.
    public long UpdateStaminaRegen() { return Regen(ref stamina, staminaMax, ref staminaNextMs, StaminaPointMs); }
    public long UpdateResource2Regen() { return Regen(ref resource2, resource2Max, ref resource2NextMs, Resource2PointMs); }
    public long UpdateResource3Regen() { return Regen(ref resource3, resource3Max, ref resource3NextMs, Resource3PointMs); }

    // Points due since the next-point time are added (up to the cap) and the
    // next-point time stays on the server's grid of intervals; a full
    // resource counts a whole interval from now.
    private static long Regen(ref int value, int cap, ref long nextMs, long interval)
    {
        long now = GameUtil.GetServerTimeMs();
        if (value >= cap)
        {
            nextMs = now + interval;
            return 0;
        }
        long diff = now - nextMs;
        if (diff > 0)
        {
            long n = diff / interval;
            AddCapped(ref value, cap, (int)System.Math.Min(n + 1, int.MaxValue));
            nextMs += interval * (n + 1);
            diff = GameUtil.GetServerTimeMs() - nextMs;
        }
        return (long)(float)System.Math.Abs(diff);
    }

    public void UpdateAllRegen()
    {
        UpdateStaminaRegen();
        UpdateResource2Regen();
        UpdateResource3Regen();
    }

    // One regeneration timer per player: a repeated snapshot stops the old
    // one before it starts the next.
    public void StartRegenTimer()
    {
        if (regenTimer != null) TimerManager.get_Instance().RemoveTimer(regenTimer);
        regenTimer = TimerManager.get_Instance().CreateTimer(RegenTickMs);
        regenTimer.SetOnTick(UpdateAllRegen);
        regenTimer.Start();
    }

    public bool HasResource(int amount, int type)
    {
        Player p = PlayerManager.GetInstance().player ?? this;
        switch (type)
        {
            case 1: return p.GetStamina() >= amount;
            case 2: return p.resource2 >= amount;
            case 3: return p.GetResource3() >= amount;
        }
        return false;
    }

    // Stamina spent inside a mission counts towards that mission; outside
    // one only the stamina falls.
    public bool ConsumeResource(int amount, int type)
    {
        if (!HasResource(amount, type)) return false;
        switch (type)
        {
            case 1:
                Mission m = MissionManager.GetInstance().currentMission;
                if (m != null) m.staminaSpent += amount;
                stamina -= amount;
                break;
            case 2: resource2 -= amount; break;
            case 3: resource3 -= amount; break;
        }
        return true;
    }

    // ---- battle speed, kept per player on the device ----

    public string BattleSpeedKey { get { return (uid ?? "") + BattleSpeedSuffix; } }

    // Out-of-range indexes (a damaged preference) fall back into the table.
    public void SetBattleSpeedIndex(int i)
    {
        battleSpeedIndex = ClampBattleSpeed(i);
        GamePrefs.SetInt(BattleSpeedKey, battleSpeedIndex);
    }

    public static int ClampBattleSpeed(int i)
    {
        return i < 0 ? 0 : System.Math.Min(i, BattleSpeeds.Length - 1);
    }

    public bool CycleBattleSpeed(int highestIndex)
    {
        int next = battleSpeedIndex + 1;
        SetBattleSpeedIndex(highestIndex >= next ? next : 0);
        return highestIndex >= next;
    }

    public float GetBattleSpeed() { return BattleSpeeds[ClampBattleSpeed(battleSpeedIndex)]; }
    public int GetBattleSpeedLabel() { return BattleSpeedLabels[ClampBattleSpeed(battleSpeedIndex)]; }

    // The main card as it is held in the card storage; none before the
    // cards arrive or when the storage does not hold it.
    public Card GetMainCard()
    {
        StorageManager storages = StorageManager.GetInstance();
        return storages.cards == null ? null : storages.cards.Get(mainCardUid);
    }

    // The icon of the main card at a surmount stage; 0 without a main card.
    public int GetMainCardValue(int stage)
    {
        Card card = GetMainCard();
        return card == null ? 0 : card.GetIconIdAt(0, stage);
    }

    // A copy of the main card at a surmount stage; none without a main card.
    public Card CopyMainCardWith(int stage)
    {
        Card card = GetMainCard();
        return card == null ? null : CardManager.GetInstance().CopyWithSurmountLevel(card, stage);
    }

    public string GetHeadIconName() { return PlayerManager.GetInstance().GetIndexedText(roleType); }
    public string GetRoleName() { return PlayerManager.GetRoleName(roleType); }
    // The role's second name, the epithet shown under the player's name.
    public string GetPortraitName() { return TextTableManager.GetInstance().GetText(PlayerManager.GetInstance().GetIndexedTextB(roleType)); }

    // A pushed total: the gain is counted from the base.
    public void UpdateCounter(int value)
    {
        countGain = value - countBase;
        countTotal = value;
    }

    public void AddCounterBase(int n) { countBase += n; }

    public int GetCountBase() { return countBase; }
    public int GetCountGain() { return countGain; }

    // The pushed value is still the base it was reset to: nothing is
    // pending. A value never set (0) is always pending.
    public bool IsCounterPending()
    {
        return countTotal == 0 || countTotal != countBase;
    }

    // The server's own count: value and base both take it.
    public void ResetCounter(int value)
    {
        countTotal = countBase = value;
    }

    public void AddHeldId(string text)
    {
        int n = textList == null ? 0 : textList.Length;
        string[] list = new string[n + 1];
        if (n > 0) System.Array.Copy(textList, list, n);
        list[n] = text;
        textList = list;
    }

    // Points that came due since the last one counted, up to the cap.
    public void UpdateResource2(long nowMs)
    {
        while (resource2 < resource2Max && resource2NextMs > 0 && nowMs >= resource2NextMs)
        {
            resource2++;
            resource2NextMs += Resource2PointMs;
        }
    }

    // Refreshes of the three refreshable shops, by shop index.
    public int[] shopRefreshCounts = new int[3];

    public void AddShopRefreshCount(int amount, int shopIndex)
    {
        if (shopIndex >= 0 && shopIndex < shopRefreshCounts.Length) shopRefreshCounts[shopIndex] += amount;
    }

    public void SetShopRefreshCount(int value, int shopIndex)
    {
        global::Log.Debug("shop refresh count " + value + " of shop " + shopIndex);
        if (shopIndex >= 0 && shopIndex < shopRefreshCounts.Length) shopRefreshCounts[shopIndex] = value;
    }
}
