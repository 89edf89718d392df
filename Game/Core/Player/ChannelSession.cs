// The channel account of this run as the channel login gave it: the user id
// and the token the game server checks. Both live in memory only; the token
// is never written to the preferences or a log line.
public static class ChannelSession
{
    private static string userId;
    private static string token;

    public static bool HasLogin { get { return !string.IsNullOrEmpty(userId) && !string.IsNullOrEmpty(token); } }
    public static string UserId { get { return userId; } }
    public static string Token { get { return token; } }

    public static void Set(string user, string channelToken)
    {
        userId = user;
        token = channelToken;
    }

    public static void Clear()
    {
        userId = null;
        token = null;
    }
}
