// The window that shows a fight once the battle scene has loaded.
public class BattleWindow : WindowBase
{
}
