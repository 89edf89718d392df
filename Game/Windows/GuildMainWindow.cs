// The guild's main window as the pushes touch it: the label of the guild
// value.
public class GuildMainWindow : WindowBase
{
    public string valueLabel = "";
}
