// The cross-server fight as the server last told it: the season, the
// player's and the opponent's figures and the award; and the records of its
// fight log and ranking.
using System;

public class InterServiceFightManager
{
    // The secret realm's event: the realm windows also show group C.
    public const int GroupCEventId = GuildMijingInfo.RealmEventId;
    public const string GroupCEventName = ProtocolLiterals.MijingEventName;

    private static InterServiceFightManager instance;

    // The award keys and their prizes, index for index; filled from the
    // fight's configuration by whoever loads it.
    public string[] awardKeys = new string[0];
    public PrizeSample[] awardPrizes = new PrizeSample[0];

    // Set until the fight's state has been read, and again when the server
    // pushes a change; the fight's entry asks for the state while it is set.
    public bool refreshPending = true;
    public string awardKey;
    public int awardIndex;
    public int awardValue;
    public int count;
    public int startTime;
    public bool secondFlag;
    public int headValue;
    public readonly int[] ownValues = new int[6];
    public readonly string[] opponentTexts = new string[3];
    public readonly int[] opponentValues = new int[6];
    public int stageIndex;
    public bool groupCPresent;
    public int groupCValue;
    public bool groupCFlag;
    public string[] textList;
    public int lastValue;
    // The display row the server last asked the fight's display to show.
    public int displayRowId;

    // The season as the table configures it; the season reply replaces
    // its start.
    public int seasonLength;
    public readonly System.Collections.Generic.List<int[]> roundTimes = new System.Collections.Generic.List<int[]>();
    public int searchCooldown;
    public readonly System.Collections.Generic.List<int[]> roundFactors = new System.Collections.Generic.List<int[]>();
    public readonly System.Collections.Generic.List<int[]> purchaseLevels = new System.Collections.Generic.List<int[]>();
    public int param7;
    public GradeTable gradeTableA = new GradeTable();
    public GradeTable gradeTableB = new GradeTable();
    public string[] zoneNames = new string[0];

    // The three columns of a log grade table, index for index.
    public class GradeTable
    {
        public int[] thresholds = new int[0];
        public int[] numbers = new int[0];
        public string[] texts = new string[0];
    }

    public static InterServiceFightManager GetInstance()
    {
        if (instance == null)
        {
            // Stored before the table is read: a call made while reading
            // sees the half-filled manager.
            instance = new InterServiceFightManager();
            instance.Configure();
        }
        return instance;
    }

    public static InterServiceFightManager get_Instance() { return GetInstance(); }

    private void Configure()
    {
        ISFDanSampleManager t = ISFDanSampleManager.GetInstance();
        seasonStart = GameUtil.ParseInt(t.GetColumn(100, 1));
        seasonLength = GameUtil.ParseInt(t.GetColumn(100, 2));
        AddGroups(roundTimes, t.GetColumn(100, 3));
        searchCooldown = GameUtil.ParseInt(t.GetColumn(100, 4));
        AddGroups(roundFactors, t.GetColumn(100, 5));
        AddGroups(purchaseLevels, t.GetColumn(100, 6));
        param7 = GameUtil.ParseInt(t.GetColumn(100, 7));
        gradeTableA = ReadGrades(t.GetColumn(101, 1));
        gradeTableB = ReadGrades(t.GetColumn(102, 1));
        awardKeys = Split(t.GetColumn(103, 1), ',');
        zoneNames = Split(t.GetColumn(104, 1), ',');
        string[] prizes = Split(t.GetColumn(105, 1), '#');
        awardPrizes = new PrizeSample[prizes.Length];
        for (int i = 0; i < prizes.Length; i++) awardPrizes[i] = PrizeSample.ConstructFromText(prizes[i], ',');
    }

    private static string[] Split(string text, char separator)
    {
        return text.Length == 0 ? new string[0] : text.Split(separator);
    }

    private static void AddGroups(System.Collections.Generic.List<int[]> list, string text)
    {
        foreach (string part in Split(text, '#')) list.Add(GameUtil.SplitToInts(part, ','));
    }

    private static GradeTable ReadGrades(string text)
    {
        string[] parts = Split(text, '#');
        GradeTable g = new GradeTable { thresholds = new int[parts.Length], numbers = new int[parts.Length], texts = new string[parts.Length] };
        for (int i = 0; i < parts.Length; i++)
        {
            string[] f = parts[i].Split(',');
            g.thresholds[i] = GameUtil.ParseInt(f[0]);
            g.numbers[i] = f.Length > 1 ? GameUtil.ParseInt(f[1]) : 0;
            g.texts[i] = f.Length > 2 ? f[2] : "";
        }
        return g;
    }

    // The season's figures under the names the windows read; the ports
    // write them in their reply order.
    public int seasonStart { get { return startTime; } set { startTime = value; } }
    public bool isOpen { get { return secondFlag; } set { secondFlag = value; } }
    public string zoneId { get { return awardKey; } }
    public int zoneIndex { get { return awardIndex; } }
    public string[] zoneIds { get { return awardKeys; } }
    public PrizeSample[] signUpAwards { get { return awardPrizes; } }
    public int lastSearchTime { get { return awardValue; } set { awardValue = value; } }
    public int exchangePoints { get { return count; } set { count = value; } }
    public int myRank { get { return headValue; } }
    public int myCardSid { get { return ownValues[0]; } }
    public int myCardValue { get { return ownValues[1]; } }
    public int myValue { get { return ownValues[2]; } }
    public int myWins { get { return ownValues[3]; } }
    public int myLosses { get { return ownValues[4]; } }
    public int myScore { get { return ownValues[5]; } }
    public string opponentId { get { return opponentTexts[0]; } }
    public string opponentServer { get { return opponentTexts[1]; } }
    public string opponentName { get { return opponentTexts[2]; } }
    public int opponentCardSid { get { return opponentValues[0]; } }
    public int opponentCardValue { get { return opponentValues[1]; } }
    public int opponentValue { get { return opponentValues[2]; } }
    public int opponentWins { get { return opponentValues[3]; } }
    public int opponentLosses { get { return opponentValues[4]; } }
    public int opponentScore { get { return opponentValues[5]; } }
    public int purchaseCount { get { return stageIndex; } set { stageIndex = value; } }
    public bool hasAward { get { return groupCPresent; } }
    public int awardScore { get { return groupCValue; } }
    public bool awardTaken { get { return groupCFlag; } }
    public string[] notices { get { return textList; } }
    public int divisionRank { get { return lastValue; } }

    public void SetZone(string id) { SelectAward(id); }
    public string GetZone() { return awardKey; }
    public void SetAwardTaken(bool taken) { SetGroupCFlag(taken); }
    public bool IsAwardTaken() { return groupCFlag; }

    // The zone's name; the first zone's when the index is out of the list.
    public string ZoneName()
    {
        if (zoneNames.Length == 0) return "";
        return zoneNames[zoneIndex >= 0 && zoneIndex < zoneNames.Length ? zoneIndex : 0];
    }

    public bool IsWithinSeason() { return GameUtil.GetServerTimeSeconds() < (long)seasonStart + seasonLength; }

    public bool IsStartSettled() { return GameUtil.GetServerTimeSeconds() >= (long)seasonStart + 60; }

    // The first round with a time point still ahead; the last round once
    // every point has passed (0 when there are no rounds).
    public int GetCurrentRound() { return RoundAt(GameUtil.GetServerTimeSeconds()); }

    public int RoundAt(long now)
    {
        for (int r = 0; r < roundTimes.Count; r++)
            foreach (int t in roundTimes[r])
                if (now < (long)seasonStart + t) return r;
        return Math.Max(0, roundTimes.Count - 1);
    }

    // The points of the current round passed so far; a round of four
    // points that has fully passed is back at 0.
    public int GetCurrentStage() { return StageAt(GameUtil.GetServerTimeSeconds()); }

    public int StageAt(long now)
    {
        int r = RoundAt(now);
        if (r >= roundTimes.Count) return 0;
        int[] points = roundTimes[r];
        int passed = 0;
        foreach (int t in points)
        {
            if (now < (long)seasonStart + t) return passed;
            passed++;
        }
        return passed == 4 ? 0 : passed;
    }

    // The time point of the round's stage as a server second; the round's
    // last point for a stage past its points.
    public long RoundPoint(int round, int stage)
    {
        if (round < 0 || round >= roundTimes.Count || roundTimes[round].Length == 0) return seasonStart;
        int[] points = roundTimes[round];
        return (long)seasonStart + points[Math.Min(Math.Max(stage, 0), points.Length - 1)];
    }

    // Division 0 (below the first) to 6.
    public static int GetDivisionForScore(int score)
    {
        ISFDanSampleManager t = ISFDanSampleManager.GetInstance();
        for (int i = 1; i <= ISFDanSampleManager.Divisions; i++)
        {
            ISFDanSample s = t.GetSample(i);
            if (s != null && score < s.minScore) return i - 1;
        }
        return ISFDanSampleManager.Divisions;
    }

    // Purchase level k: [value, price]; none past the table.
    public int[] PurchaseLevel(int k)
    {
        return k >= 0 && k < purchaseLevels.Count ? purchaseLevels[k] : null;
    }

    public int RoundFactor(int round)
    {
        return round >= 0 && round < roundFactors.Count && roundFactors[round].Length > 0 ? roundFactors[round][0] : 0;
    }

    public static void Reset() { instance = null; }

    public void SelectAward(string key)
    {
        awardKey = key;
        awardIndex = key == null ? 0 : Math.Max(0, Array.IndexOf(awardKeys, key));
    }

    // The prize of the selected award; none when the configuration has no
    // prize at that index.
    public PrizeSample SelectedPrize()
    {
        return awardIndex < awardPrizes.Length ? awardPrizes[awardIndex] : null;
    }

    public void ClearOpponent()
    {
        for (int i = 0; i < opponentTexts.Length; i++) opponentTexts[i] = null;
        Array.Clear(opponentValues, 0, opponentValues.Length);
    }

    public void SetGroupCFlag(bool flag)
    {
        groupCFlag = flag;
        EventDispatcher.SendEvent(GroupCEventId, GroupCEventName);
    }
}

public class ISFFightLog
{
    public string[] textList;
    public string text1;
    public string text2;
    public string sequence;
    public int value1;
    public int kind;
    public int value2;
    public int value3;
    public int value4;
    public int value5;

    // The fields under the names the log rows read.
    public string[] replayKeys { get { return textList; } }
    public string nameA { get { return text1; } }
    public string nameB { get { return text2; } }
    public string ordinal { get { return sequence; } }
    public int value { get { return value1; } }
    public int levelA { get { return value2; } }
    public int levelB { get { return value3; } }
    public int headA { get { return value4; } }
    public int headB { get { return value5; } }
}

public class isfRankData
{
    public string text;
    public int value1;
    public int value2;
    public int value3;
    public int value4;
    public int value5;
    public int value6;

    public string name { get { return text; } }
    public int rank { get { return value1; } }
    public int wins { get { return value2; } }
    public int losses { get { return value3; } }
    public int valueA { get { return value4; } }
    public int valueB { get { return value5; } }
    public int valueC { get { return value6; } }
}
