// The invitations a player without a guild has received: a row a guild,
// each accepted or declined; the close leads back.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildInviteWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EmptyTextKey = "guild_no_invitations";

    public GuildListView invitationList;
    public UITextLabel emptyLabel;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void FillInvitations()
    {
        List<GuildRankInfo> held = GuildManager.GetInstance().invitations;
        List<GuildRankInfo> shown = held == null ? new List<GuildRankInfo>() : held;
        if (invitationList != null) invitationList.ShowList(shown);
        if (emptyLabel != null)
        {
            emptyLabel.text = WindowManager.Text(EmptyTextKey);
            emptyLabel.gameObject.SetActive(shown.Count == 0);
        }
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
