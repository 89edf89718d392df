// The cross-server fight window.
public class InterServiceFightWindow : FillableWindow
{
    // Whether the battle the window sent the player to was won.
    public bool lastBattleWon;
}
