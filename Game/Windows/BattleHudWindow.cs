// The battle screen's controls over the fight.
public class BattleHudWindow : WindowBase
{
}
