// The battle scene as the rest of the game reaches it: the fight it plays
// and the value that battles of kind 8 carry.
public class BattleSceneController
{
    public sealed class KindValue
    {
        public int value;
    }

    public static BattleReport currentBattle;
    public static readonly KindValue kindValue = new KindValue();
}
