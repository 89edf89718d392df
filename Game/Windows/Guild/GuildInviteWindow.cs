// The invitations a player without a guild has received: a row a guild,
// each accepted or declined by its own buttons; the close refreshes the
// menu below and leads back to it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildInviteWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EmptyTextKey = "guild_no_invitations";

    public GuildJoinList invitationView;
    public UITextLabel emptyLabel;

    public override void OnBegin() { MaskWindow.Unlock(); }

    // It plays no sound of its own.
    public override void PlayOpenSound() { }

    public void FillInvitations()
    {
        if (invitationView != null)
        {
            invitationView.ownerWindow = this;
            invitationView.Init();
        }
        List<GuildRankInfo> held = GuildManager.GetInstance().invitations;
        if (emptyLabel != null)
        {
            emptyLabel.text = WindowManager.Text(EmptyTextKey);
            emptyLabel.gameObject.SetActive(held == null || held.Count == 0);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? null : button.name;
        try
        {
            // A row's join and decline do their own work.
            if (button != null && button.GetComponent<GuildInviteButton>() != null) return;
            // The title bar's cross closes as the close does (its own name
            // is the title bar's).
            if (name == CloseName || (button != null && button == TitleBarClose))
            {
                MainMenuWindow menu = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
                if (menu != null) menu.RunBegin();
                CloseWindow();
            }
            else MaskWindow.Unlock();
        }
        catch (Exception e)
        {
            EngineLog.LogError("guild invitations: " + e);
            MaskWindow.Unlock();
        }
    }
}
