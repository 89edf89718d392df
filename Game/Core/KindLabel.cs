// The labels of the guild posts 1 to 4; any other post has none.
public static class KindLabel
{
    public const string Post1TextId = "guild_post_1";
    public const string Post2TextId = "guild_post_2";
    public const string Post3TextId = "guild_post_3";
    public const string Post4TextId = "guild_post_4";

    private static readonly string[] Posts = { Post1TextId, Post2TextId, Post3TextId, Post4TextId };

    public static string Get(int kind)
    {
        if (kind < 1 || kind > Posts.Length) return "";
        return TextTableManager.GetInstance().GetText(Posts[kind - 1]);
    }
}
