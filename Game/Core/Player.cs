// The player's own record as the server sends it.
public class Player
{
    public string id;
    public string name;
    // The player record in the order the player manager receives it.
    public object[] info;
    public int localSetting;
    public string[] textList;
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
    // The ladder value its snapshot sends beside the ladder's own numbers.
    public int ladderValueC;
    // The honour commands sent, and the honour value they are paid from.
    public int honorCommandCount;
    public int honorValue;
    // Set at log-in when the astrolabe's first group has something to do.
    public bool astrolabeMark;
    public bool heroRoadMark;
    // The uid of the player's main card; empty while no player is loaded.
    public string mainCardUid = "";
    public int level;
    public int vipLevel;
    public long gold;
    public int secondCurrency;
    // Spent on opening guild secret realms.
    public int realmCurrency;
    // A limit that VIP levels raise.
    public int limitValue;
    public const int PlayerCurve = 1;
    public const int VipCurve = 3;
    public const long StaminaPointMs = 450000;
    public const long Resource2PointMs = 1800000;

    public long exp;
    public long vipExp;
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
    public long staminaNextMs;
    public int resource2;
    public int resource2Max;
    public long resource2NextMs;
    public int resource3;
    public int resource3Max;
    public long resource3NextMs;
    // A value that the server pushes whole and that screens show less the
    // base it had when they were opened.
    public int pairValue;
    public int pairOffset;
    public int pairBase;
    public int progressCounter;
    public int lastCounter;
    public int teamState;
    public bool teamStateKnown;

    public void CountAndSpend(int amount)
    {
        honorCommandCount++;
        honorValue -= amount;
    }

    // Awards of type 1 add to the first currency; others are credited where
    // they are stored.
    public void CreditAward(PrizeSample award)
    {
        if (award != null && award.type == 1) gold += award.num;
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

    public void SetPairValue(int value)
    {
        pairValue = value;
        pairOffset = value - pairBase;
    }

    // The pushed value is still the base it was reset to: nothing is
    // pending. A value never set (0) is always pending.
    public bool IsCounterPending()
    {
        return pairValue == 0 || pairValue != pairBase;
    }

    // The server's own count: value and base both take it.
    public void ResetCounter(int value)
    {
        pairValue = pairBase = value;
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
