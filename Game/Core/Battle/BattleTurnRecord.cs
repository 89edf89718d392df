// One turn of a fight: its step groups, in order. The final turn closes the
// battle; talkId names the turn's one-shot dialogue.
using System.Collections.Generic;

public class BattleTurnRecord
{
    public readonly List<BattleStepGroupRecord> stepGroups = new List<BattleStepGroupRecord>();
    public bool isFinal;
    public int number;
    public int talkId;

    public BattleTurnRecord(int number) { this.number = number; }
}
