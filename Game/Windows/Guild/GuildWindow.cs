// The guild window: the player's guild at a glance (its name, level,
// members, leader and notice) with the way into the guild's home; a player
// without a guild is told so and led to the guilds to join.
using NuvraEngine;

public class GuildWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EnterName = "enter";
    public const string NoGuildTextKey = "guild_window_none";
    public const string LeaderTextKey = "guild_window_leader";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel membersLabel;
    public UITextLabel leaderLabel;
    public UITextLabel noticeLabel;

    public override void OnBegin()
    {
        Show();
        MaskWindow.Unlock();
    }

    public override void Refresh() { Show(); }

    public void Show()
    {
        Guild g = GuildManager.GetInstance().guild;
        if (g == null)
        {
            Set(nameLabel, WindowManager.Text(NoGuildTextKey));
            Set(levelLabel, "");
            Set(membersLabel, "");
            Set(leaderLabel, "");
            Set(noticeLabel, "");
            return;
        }
        GuildText.ShowPlain(nameLabel, g.name);
        Set(levelLabel, GuildListView.LevelPrefix + g.level);
        Set(membersLabel, g.memberCount + "/" + g.memberLimit);
        GuildText.ShowPlain(leaderLabel, TextTableManager.GetInstance().GetTextWithOneArg(LeaderTextKey, g.leaderName));
        GuildText.ShowPlain(noticeLabel, g.notice);
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            return;
        }
        if (buttonName == EnterName)
        {
            CloseWindow();
            GuildManager.GetInstance().OpenGuildWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
