// The guild window.
public class GuildWindow : WindowBase
{
}
