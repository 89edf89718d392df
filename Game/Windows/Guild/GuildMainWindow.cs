// The guild's main window as the pushes touch it: the label of the guild
// value.
public class GuildMainWindow : WindowBase
{
    public string valueLabel = "";

    // The guild's name is the window's title.
    public void Init()
    {
        Guild guild = GuildManager.GetInstance().guild;
        if (guild != null) SetTitle(guild.name);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }
}
