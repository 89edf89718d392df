// The guild window of a player who belongs to no guild.
public class GuildMainNoJoinWindow : WindowBase
{
    public override void OnBegin() { MaskWindow.Unlock(); }
}
