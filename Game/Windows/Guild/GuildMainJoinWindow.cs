// The guild's window for a member: its pages by tab, the battle page among
// them.
public class GuildMainJoinWindow : WindowBase
{
    public const int BattleTab = 3;
    // The page shown, from 1.
    public int tab = 1;

    public void SwitchTab(int index) { tab = index; }
}
