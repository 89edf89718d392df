// One target entry of a step: the unit's key and the value shown on it.
public class BattleTargetRecord
{
    public string key;
    public int value;
}
