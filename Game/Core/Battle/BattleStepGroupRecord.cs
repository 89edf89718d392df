// One group of steps of a turn: the steps that play together as one action.
using System.Collections.Generic;

public class BattleStepGroupRecord
{
    public readonly List<BattleStepRecord> steps = new List<BattleStepRecord>();
}
