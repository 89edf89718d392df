// A manager's actions on one member of the guild: hand over the lead,
// appoint or dismiss the vice leader, expel, give or take job 3. The
// buttons follow the player's own job; commands on oneself are refused
// here; the server decides the rest. A command's success destroys the
// window at once; only the close runs its closed callbacks.
using System;
using NuvraEngine;

public class GuildManagerWindow : WindowBase
{
    public const string TransferName = "transfer";
    public const string ViceName = "vice";
    public const string ExpelName = "expel";
    public const string Job3Name = "job3";
    public const string CloseName = "close";
    public const string AppointTextKey = "guild_vice_appoint";
    public const string DismissTextKey = "guild_vice_dismiss";
    public const string GiveJob3TextKey = "guild_job3_give";
    public const string TakeJob3TextKey = "guild_job3_take";
    public const string TransferSelfTextKey = "guild_transfer_self";
    public const string ViceSelfTextKey = "guild_vice_self";
    public const string ExpelSelfTextKey = "guild_expel_self";
    public const string TransferQuestionTextKey = "guild_transfer_question";
    public const string ExpelQuestionTextKey = "guild_expel_question";
    // The two choices are read back from the label shown, so each pair's
    // texts must differ.
    public static readonly string[] ViceDistinctTextKeys = { AppointTextKey, DismissTextKey };
    public static readonly string[] Job3DistinctTextKeys = { GiveJob3TextKey, TakeJob3TextKey };

    public ButtonBase transferButton;
    public ButtonBase viceLeaderButton;
    public ButtonBase expelButton;
    public ButtonBase job3Button;
    public UIChildLayout buttonLayout;
    // Names the member the actions apply to.
    public UITextLabel titleLabel;
    public const string TitleTextKey = "guild_manage_title";
    [NonSerialized] public string memberId = "";

    // What the buttons show for the player's job and the member: the
    // transfer, the vice-leader button and its appoint (else dismiss) label,
    // the expel (null: as the window was built), and the give-job-3 (else
    // take) label.
    public struct Buttons
    {
        public bool transfer;
        public bool vice;
        public bool appoint;
        public bool? expel;
        public bool giveJob3;
    }

    public static Buttons For(int ownJob, bool hasVice, bool memberIsVice, bool memberHasJob3)
    {
        Buttons b = new Buttons { giveJob3 = !memberHasJob3, appoint = true };
        if (ownJob == 2 || ownJob == 3 || ownJob == 4)
        {
            if (ownJob == 2) b.expel = true;
            return b;
        }
        b.transfer = true;
        b.expel = true;
        b.vice = !hasVice || memberIsVice;
        b.appoint = !hasVice;
        return b;
    }

    public void Init(string member, string memberName)
    {
        memberId = member ?? "";
        gameObject.name = memberName ?? "";
        if (titleLabel != null)
        {
            titleLabel.markupEnabled = false;
            titleLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(TitleTextKey, memberName ?? "");
        }
        PortRegistry.get_Instance().GetPort<GuildMemberListPort>().Access(RefreshButtons);
    }

    public void RefreshButtons()
    {
        if (isDestroyed) return;
        GuildManager m = GuildManager.GetInstance();
        Guild own = m.guild;
        Buttons b = For(own == null ? 4 : own.position, m.members != null && m.HasPosition2Member(),
            m.members != null && m.IsMemberPosition2(memberId), m.members != null && m.IsMemberPosition3(memberId));
        SetLabel(job3Button, b.giveJob3 ? GiveJob3TextKey : TakeJob3TextKey);
        Show(transferButton, b.transfer);
        Show(viceLeaderButton, b.vice);
        if (b.vice) SetLabel(viceLeaderButton, b.appoint ? AppointTextKey : DismissTextKey);
        if (b.expel.HasValue) Show(expelButton, b.expel.Value);
        if (buttonLayout != null) buttonLayout.RequestReposition(true);
        MaskWindow.Unlock();
    }

    public override void Refresh() { RefreshButtons(); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    private static UITextLabel LabelOf(ButtonBase b)
    {
        Transform t = b == null ? null : b.transform.Find("Label");
        return t == null ? null : t.GetComponent<UITextLabel>();
    }

    private static void SetLabel(ButtonBase b, string key)
    {
        UITextLabel l = LabelOf(b);
        if (l != null) l.text = WindowManager.Text(key);
    }

    // The choice follows the label shown, as the two localised texts differ.
    private static bool LabelIs(ButtonBase b, string key)
    {
        UITextLabel l = LabelOf(b);
        return l != null && l.text == WindowManager.Text(key);
    }

    private static void Show(ButtonBase b, bool on) { if (b != null) b.gameObject.SetActive(on); }

    public override void ButtonClicked(string name) { ClickGuarded("guild management", name, Clicked); }

    private void Clicked(string name)
    {
        bool self = memberId == PlayerManager.GetInstance().player.uid;
        PortRegistry ports = PortRegistry.get_Instance();
        switch (name)
        {
            case TransferName:
                if (self) OneButton(TransferSelfTextKey);
                else TwoButtons(WindowManager.Text(TransferQuestionTextKey), OnTransferConfirmed);
                break;
            case ViceName:
                if (self) OneButton(ViceSelfTextKey);
                else if (LabelIs(viceLeaderButton, AppointTextKey)) ports.GetPort<GuildAppointViceLeaderPort>().Access(memberId, OnCommandDone);
                else ports.GetPort<GuildMemberDemote2Port>().Access(memberId, OnCommandDone);
                break;
            case ExpelName:
                if (self) OneButton(ExpelSelfTextKey);
                else TwoButtons(TextTableManager.GetInstance().GetTextWithOneArg(ExpelQuestionTextKey, gameObject.name), OnExpelConfirmed);
                break;
            case Job3Name:
                if (self) MaskWindow.Unlock();
                else if (LabelIs(job3Button, GiveJob3TextKey)) ports.GetPort<GuildAppointElderPort>().Access(memberId, OnCommandDone);
                else ports.GetPort<GuildMemberDemotePort>().Access(memberId, OnCommandDone);
                break;
            case CloseName:
                CloseWindow();
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }

    private static void OneButton(string key)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, WindowManager.Text(key), null);
        });
    }

    private static void TwoButtons(string text, Action<MessageHandle> result)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), text, result);
        });
    }

    public void OnTransferConfirmed(MessageHandle answer)
    {
        if (answer == null || answer.resultCode == 0) return;
        PortRegistry.get_Instance().GetPort<GuildTransferLeaderPort>().Access(memberId, OnCommandDone);
    }

    public void OnExpelConfirmed(MessageHandle answer)
    {
        if (answer == null || answer.resultCode == 0) return;
        PortRegistry.get_Instance().GetPort<GuildKickPort>().Access(memberId, OnCommandDone);
    }

    // At once, with no close: the closed callbacks are the close button's.
    public void OnCommandDone()
    {
        if (!isDestroyed) DestroyWindow();
        MaskWindow.Unlock();
    }
}
