// One round of a fight: its steps, in order.
using System.Collections.Generic;

public class BattleRound
{
    public readonly List<BattleStep> steps = new List<BattleStep>();
    public bool final;
    public int number;

    public BattleRound(int number) { this.number = number; }
}

// One step of a round: actions that play together.
public class BattleStep
{
    public readonly List<BattleAction> actions = new List<BattleAction>();
}

public class BattleAction
{
    public readonly BattleActionData data = new BattleActionData();
}
