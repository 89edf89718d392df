// The list of guilds the player can apply to.
public class GuildListWindow : WindowBase
{
}
