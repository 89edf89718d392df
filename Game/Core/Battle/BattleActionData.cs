// What one action of a fight does: its code, targets and values. a3 also
// carries the markers -6 (a fighter joins) to -10 of the special codes.
public class BattleActionData
{
    public int[] targets;
    public string code;
    public BattleStatusEntry[] statusEntries;
    public BattleRoundEffect[] roundEffects;
    public BattleFighter joiningFighter;
    public int a1, a2, a3, a4, a5, a6, a7, a8, a9;
    public bool lastAction;
    public int a10, a11;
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

// The running total of one fighter's hit-point changes.
public class BattleHpInfo
{
    public int total;
}
