// One fight as the server reports it: both teams, every turn with its step
// groups, the final hit points, the awards, the battle type and the result
// values. Exactly one of the type flags A to J is set for a known type, but
// for the one type that sets both I and J.
using System.Collections.Generic;

public class BattleReport
{
    public readonly List<BattleTurnRecord> turns = new List<BattleTurnRecord>();
    public readonly List<BattleTeamRecord> teamRecords = new List<BattleTeamRecord>();
    public BattleTeamData ownTeamData;
    public BattleTeamData enemyTeamData;
    public string textA = "";
    public string textB = "";
    public int[] values = new int[0];
    public Dictionary<int, BattleHpInfo> finalHp;
    public Dictionary<string, int> flags;
    public PrizeSample[] awards2;
    public PrizeSample[] awards1;
    public bool openingActions;
    // 1 for a won battle, 2 for a lost one.
    public int battleKind;
    public int battleMode;
    // The fight a mission asked for.
    public bool missionBattle;
    public bool typeFlagA, typeFlagB, typeFlagC, typeFlagD, typeFlagE, typeFlagF, typeFlagG, typeFlagH;
    // value1: a cross-server fight's score change.
    public int value1, value2, value3;
    public int weighted1, weighted2;
    public int spare;
    public int value4;
    public bool typeFlagI, typeFlagJ;
    // 2 plays both teams' opening effects.
    public int openingEffects;
    public int followUp1;
    public bool followUpFlag;
    public int followUp2;

    // A fighter's entry of the flag table: 0 without the table, for an empty
    // or reserved key, or a key that is not in it.
    public int GetFlag(string key)
    {
        int v;
        if (flags == null || string.IsNullOrEmpty(key) || key == ConfigMarkers.None) return 0;
        return flags.TryGetValue(key, out v) ? v : 0;
    }
}
