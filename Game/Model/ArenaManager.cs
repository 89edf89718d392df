// The arena tournament as the server last described it: its state and when
// that state ends, the knockout bracket, and the audition with the player's
// own record and the opponents met there.
using System.Collections.Generic;

// One place of the knockout bracket as the server sends it: its place,
// the player's head and power (value1, value2), his id (name) and name
// (secondText), the guessing start and end of the match he plays from this
// place (value3, value4, server seconds), whether the asking player guessed
// him (flag1), his level (value5) and whether he went on from here (flag2),
// then, when the server sends it, the arena award a right guess of the
// match he plays from here pays (guessAwardId, 0 when not sent).
// A place sent in short form has only its label. The finals window gives
// each entry the round it is played in.
public class ArenaBracketEntry
{
    public int slot;
    public int round;
    public string label = "";
    public int value1;
    public int value2;
    public string name = "";
    public string secondText = "";
    public int value3;
    public int value4;
    public bool flag1;
    public int value5;
    public bool flag2;
    public int guessAwardId;

    public string Id { get { return name; } }

    // A place with a player, in full or in short form.
    public bool IsFilled { get { return !string.IsNullOrEmpty(name) || !string.IsNullOrEmpty(label); } }

    // What the bracket shows for the place: the player's name, the short
    // form's label, or nothing.
    public string ShownName { get { return !string.IsNullOrEmpty(secondText) ? secondText : label; } }
}

public class ArenaFighterInfo
{
    public string name = "";
    public string secondText = "";
    public int value1;
    public int value2;
    public int value3;
    public int value4;
    public int value5;
    public int value6;
    public int value7;
    public int slot;
    public bool isFiller;
    public bool flag;
    // An opponent's player and VIP levels, when the server gives them (a
    // filler has none).
    public int level;
    public int vipLevel;
}

public partial class ArenaManager
{
    public const int BracketSize = 127;
    public const int MinOpponents = 5;

    public int state;
    public int stateEndTime;
    public int bracketValue;
    public int bracketTimer;
    public int bracketTimerShown;
    public List<ArenaBracketEntry> bracket;
    public ArenaFighterInfo ownFighter;
    public List<ArenaFighterInfo> opponents = new List<ArenaFighterInfo>();
    public int auditionValue1, auditionValue2, auditionValue3, auditionValue4, auditionValue5;
    public int auditionValue6, auditionValue7, auditionValue8, auditionValue9, auditionValue10;

    // The bracket's places from start on; a range outside the bracket is an
    // error.
    public ArenaBracketEntry[] GetEntryRange(int start, int count)
    {
        ArenaBracketEntry[] range = new ArenaBracketEntry[count];
        for (int i = 0; i < count; i++) range[i] = bracket[start + i];
        return range;
    }

    public static ArenaManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ArenaManager") as ArenaManager;
    }

    // A filler opponent at that 1-based place, its numbers from a random row
    // of the filler table.
    public static ArenaFighterInfo MakeFiller(int slot)
    {
        ArenaFillerSampleManager table = ArenaFillerSampleManager.GetInstance();
        ArenaFighterInfo f = new ArenaFighterInfo { slot = slot, isFiller = true };
        int count = table.RowCount();
        if (count > 0)
        {
            ArenaFillerSample row = table.GetRowAt(GameRandom.Range(1, count + 1));
            f.value2 = row.appearance;
            f.value6 = row.score;
        }
        return f;
    }

    // Stores the opponents, padded with fillers to at least five.
    public void SetOpponents(List<ArenaFighterInfo> list)
    {
        while (list.Count < MinOpponents) list.Add(MakeFiller(list.Count + 1));
        opponents = list;
    }
}
