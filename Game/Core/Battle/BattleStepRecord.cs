// One step of a fight: its code, targets and values. a3 also carries the
// markers -6 (a fighter joins) to -10 of the special codes; a1 is the skill
// of the steps that cast one, a5 the acting unit.
public class BattleStepRecord
{
    public int[] targets;
    public string code;
    public BattleStatusEntry[] statusEntries;
    public BattleRoundEffect[] roundEffects;
    public BattleTeamMember joiningMember;
    public int a1, a2, a3, a4, a5, a6, a7, a8, a9;
    public bool lastAction;
    public int a10, a11;
    // The talk a step of the talk skill type shows.
    public BattleTalkRecord talk;
}

public class BattleStatusEntry
{
    public string name;
    public int value;
}

public class BattleRoundEffect
{
    public string code;
    public BattleRoundEffectPart[] parts;
    public int valueA;
    public int valueB;
}

public class BattleRoundEffectPart
{
    public int value1;
    public int value2;
}
