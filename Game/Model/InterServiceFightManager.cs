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

    public static InterServiceFightManager GetInstance()
    {
        if (instance == null) instance = new InterServiceFightManager();
        return instance;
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
}
