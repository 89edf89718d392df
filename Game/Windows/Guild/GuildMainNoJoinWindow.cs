// The guild window of a player who belongs to no guild: a small hub that
// creates a guild, browses the guilds that take members, or shows the
// invitations received. Each action closes this window first and goes on
// once the close has finished.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMainNoJoinWindow : WindowBase
{
    public const string CreateName = "create";
    public const string JoinName = "join";
    public const string InvitationsName = "invitations";
    public const string CloseName = "close";
    // Creating a guild needs a level above this.
    public const int CreateLevelBelow = 17;
    public const int CreateLevel = 18;
    public const string BadgeText = "!";
    public const string CreateLevelTextKey = "guild_create_level";
    public const string NoGuildTextKey = "guild_none_to_join";

    public UITextLabel invitationMark;
    [NonSerialized] public List<GuildRankInfo> invitations = new List<GuildRankInfo>();

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    // It plays no sound of its own.
    public override void PlayOpenSound() { }

    public void RequestInvitations() { PortRegistry.get_Instance().GetPort<GuildInvitationListPort>().Access(OnInvitationsLoaded); }

    public void OnInvitationsLoaded()
    {
        List<GuildRankInfo> held = GuildManager.GetInstance().invitations;
        invitations = held == null ? new List<GuildRankInfo>() : new List<GuildRankInfo>(held);
        if (invitationMark == null || isDestroyed) return;
        invitationMark.text = BadgeText;
        invitationMark.gameObject.SetActive(invitations.Count > 0);
    }

    public override void ButtonClicked(string name) { ClickGuarded("guild entry", name, Clicked); }

    private void Clicked(string name)
    {
        switch (name)
        {
            case CreateName:
                // A player below the level is told over this window, which
                // stays: a box opened on the way back to the menu is cleared
                // when the menu comes back, and the player would see nothing.
                if (MayCreate(PlayerManager.GetInstance().player.level)) CloseThen(AfterCloseForCreate);
                else
                {
                    MessageWindow.Show(CreateRefusal());
                    MaskWindow.Unlock();
                }
                break;
            case JoinName:
                // No guild to join is told over this window, as above.
                PortRegistry.get_Instance().GetPort<GuildListPort>().Access(delegate
                {
                    if (HasGuildsToJoin()) CloseThen(AfterCloseForJoin);
                    else WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoGuildTextKey));
                });
                break;
            case InvitationsName:
                // A fresh list, even just after the badge's request.
                PortRegistry.get_Instance().GetPort<GuildInvitationListPort>().Access(delegate { CloseThen(AfterCloseForInvitations); });
                break;
            case CloseName:
                CloseWindow();
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }

    private void CloseThen(Action then)
    {
        if (isDestroyed) return;
        onClosedCallbacks.Add(then);
        CloseWindow();
    }

    public static bool MayCreate(int level) { return level > CreateLevelBelow; }

    public static string CreateRefusal()
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(CreateLevelTextKey, CreateLevel.ToString());
    }

    public static void AfterCloseForCreate()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (MayCreate(PlayerManager.GetInstance().player.level)) windows.OpenWindow<GuildCreateWindow>();
        else MessageWindow.Show(CreateRefusal());
    }

    public static bool HasGuildsToJoin()
    {
        List<GuildRankInfo> guilds = GuildManager.GetInstance().guildList;
        return guilds != null && guilds.Count > 0;
    }

    public static void AfterCloseForJoin()
    {
        if (HasGuildsToJoin()) OpenGuildList();
        else WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoGuildTextKey));
    }

    public static void OpenGuildList() { WindowManager.get_Instance().OpenWindow<GuildSearchWindow>(); }

    public static void AfterCloseForInvitations()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<GuildInviteWindow>(delegate(GuildInviteWindow w) { w.FillInvitations(); });
    }
}
