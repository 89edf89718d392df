// The list of guilds the player can apply to.
public class GuildListWindow : WindowBase
{
    // The guild a link asked for, shown on its own.
    [System.NonSerialized] public GuildRankInfo shownGuild;
}
