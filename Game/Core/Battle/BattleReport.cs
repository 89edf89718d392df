// One fight as the server reports it: both teams, every round with its
// actions, the hit-point totals, the awards and the result values.
using System.Collections.Generic;

public class BattleReport
{
    public readonly List<BattleRound> rounds = new List<BattleRound>();
    public BattleTeam team1;
    public BattleTeam team2;
    public string textA = "";
    public string textB = "";
    public Dictionary<int, BattleHpInfo> hpTotals;
    public Dictionary<string, int> namedValues;
    public PrizeSample[] awards2;
    public PrizeSample[] awards1;
    public bool openingActions;
    public int result;
    public int mode;
    public bool kind3, kind2, kind1, kind11, kind10, kind4, kind5, kind8;
    public int value1, value2, value3;
    public int weighted1, weighted2;
    public int spare;
    public int value4;
    public bool kind6, kind7;
    public int followUp1;
    public bool followUpFlag;
    public int followUp2;

    // A fighter's entry of the named values: 0 without the map, for an empty
    // or no-entry name, or a name that is not in it.
    public int LookUp(string name)
    {
        int v;
        if (namedValues == null || string.IsNullOrEmpty(name) || name == ConfigMarkers.None) return 0;
        return namedValues.TryGetValue(name, out v) ? v : 0;
    }
}
