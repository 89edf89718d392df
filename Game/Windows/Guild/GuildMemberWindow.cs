// The member list of the player's guild, with the join applications and
// the home for a leader or vice leader, and the leave (a disband for a
// leader alone; a leader with members stays).
using System;
using NuvraEngine;

public class GuildMemberWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BackgroundName = "bg_guild";

    public GuildMemberManageList memberList;
    public GameObject applicationsButton;
    public GameObject otherButton;
    public GameObject leaveButton;
    public UITextLabel applicationLabel;
    public GameObject applicationMark;
    public UITextLabel memberCountLabel;

    public override void Refresh()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<GuildMemberListPort>().Access(delegate
        {
            if (isDestroyed) return;
            ports.GetPort<GuildPendingListPort>().Access(delegate
            {
                if (isDestroyed) return;
                if (memberList != null)
                {
                    memberList.ownerWindow = this;
                    memberList.manageButtons = new[] { applicationsButton, otherButton };
                    memberList.thirdButton = leaveButton;
                    memberList.applicationLabel = applicationLabel;
                    memberList.applicationMark = applicationMark;
                    memberList.memberCountLabel = memberCountLabel;
                    memberList.Init();
                }
                MaskWindow.Unlock();
            });
        });
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        try { Clicked(button); }
        catch (Exception e)
        {
            EngineLog.LogError("guild members: " + e);
            MaskWindow.Unlock();
        }
    }

    private void Clicked(GameObject button)
    {
        if (button == null) { MaskWindow.Unlock(); return; }
        // A member row's buttons do their own work (a row button is named by
        // its member, whatever that name is).
        if (button.GetComponent<GuildMemberButton>() != null) return;
        if (button == applicationsButton)
            WindowManager.get_Instance().OpenWindowWithCallback<GuildAppWindow>(delegate(GuildAppWindow w)
            {
                w.Refresh();
                w.onClosedCallbacks.Add(Refresh);
            });
        else if (button == leaveButton) Leave();
        else if (button == otherButton) GuildMainJoinWindow.ReopenAtFirstTab();
        else if (button.name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }

    public void Leave()
    {
        string key = GuildMainJoinWindow.LeaveConfirmationKey(GuildManager.GetInstance().guild);
        WindowManager windows = WindowManager.get_Instance();
        if (key == null)
        {
            windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(1, null, null, WindowManager.Text(GuildMainJoinWindow.LeaderStaysTextKey), null);
            });
            return;
        }
        windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), WindowManager.Text(key), OnLeaveAnswer);
        });
    }

    public void OnLeaveAnswer(MessageHandle answer)
    {
        if (answer == null || answer.resultCode == 0) return;
        PortRegistry.get_Instance().GetPort<GuildQuitPort>().Access(delegate { WindowManager.get_Instance().OpenWindow<MainMenuWindow>(); });
    }
}
