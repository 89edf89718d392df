// The result of a fight.
public class BattleResultWindow : WindowBase
{
}
