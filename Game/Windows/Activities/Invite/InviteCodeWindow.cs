// The invitation hub: two tabs, the player's own code with the invitation
// rewards, and the entry of the code of the player who invited him. The
// entry's popup hands the typed code back here; it is checked before it is
// sent: a malformed code, the player's own, a second one once a code was
// entered, or one that names no player of the player's zone and server,
// each get their own message and nothing goes out. The entry tab also
// takes a gift code.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class InviteCodeWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string EntryName = "enter";
    public const string ShareName = "share";
    public const string OwnTabName = "ownTab";
    public const string EntryTabName = "entryTab";
    public const int EntryGuideStep = 602001000;
    public const int RewardKind = 1;
    // Typed between a code's digits for reading; dropped before the check.
    public const string RemovableCharacter = "-";
    public const string InvalidTextKey = "invite_code_invalid";
    public const string OwnTextKey = ProtocolLiterals.InviteUseFail1TextId;
    public const string EnteredTextKey = "invite_code_entered";
    public const string UnknownTextKey = ProtocolLiterals.InviteUseFail2TextId;

    public TabBar tabBar;
    public GameObject ownPage;
    public GameObject entryPage;
    public GameObject entryHint;
    public UITextLabel uidLabel;
    public UITextLabel summaryLabel;
    public InviteCodeListView rewardList;
    // The reward row the list makes its rows of.
    public GameObject rewardTemplate;
    public GameObject enteredMark;
    public GameObject entryGroup;
    // The gift code entry beside the invitation code's.
    public CodeRedeemPanel giftPanel;
    [NonSerialized] public List<InviteRewardTable.Row> rewardRows = new List<InviteRewardTable.Row>();
    [NonSerialized] public bool beganOnce;
    // Codes sent to the server by this window.
    [NonSerialized] public int sent;

    // One box per message, made once.
    private static Action<MessageWindow> invalidBox, ownBox, enteredBox, unknownBox;

    public GameObject ItemPrefab { get { return rewardTemplate; } }

    private static InviteCodeManager Invites { get { return InviteCodeManager.GetInstance(); } }

    public override void OnBegin()
    {
        ShowEnteredState(Invites.codeEntered);
        if (!beganOnce)
        {
            beganOnce = true;
            if (tabBar != null)
            {
                tabBar.listener = this;
                if (tabBar.tabs.Length > 0) tabBar.SelectTab(tabBar.tabs[0]);
            }
            if (giftPanel != null) giftPanel.Init(0, this);
            PortRegistry.get_Instance().GetPort<InviteInfoPort>().Access(OnInfoReply);
            ShowOwnCode();
        }
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound() { }

    // Blank until the player's numeric id is known.
    public void ShowOwnCode()
    {
        string id = GameUtil.OwnPlayerId();
        if (uidLabel != null) uidLabel.text = GameUtil.ParseUid(id) == 0 ? "" : GameUtil.FormatPlayerUid(id);
    }

    // The done mark for 1, the entry for 0; any other state changes nothing.
    public static void ShowEnteredState(int state, GameObject mark, GameObject group)
    {
        if (state != 0 && state != 1) return;
        if (mark != null) mark.SetActive(state == 1);
        if (group != null) group.SetActive(state == 0);
    }

    public void ShowEnteredState(int state) { ShowEnteredState(state, enteredMark, entryGroup); }

    public void OnInfoReply()
    {
        if (isDestroyed) return;
        InviteCodeManager invites = Invites;
        ShowEnteredState(invites.codeEntered);
        rewardRows = invites.GetRewardRowsOfKind(RewardKind);
        if (summaryLabel != null) summaryLabel.text = invites.ownCode;
        // The reply may have named the player's numeric id only now.
        ShowOwnCode();
        if (rewardList == null) return;
        rewardList.ownerWindow = this;
        rewardList.SetEntries(rewardRows);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (toggle == null || !on) return;
        bool entry = toggle.name == EntryTabName;
        if (entry) GuideManager.GetInstance().FinishSubGuideStep(EntryGuideStep);
        if (entryHint != null) entryHint.SetActive(entry);
        if (entryPage != null) entryPage.SetActive(entry);
        if (ownPage != null) ownPage.SetActive(!entry);
    }

    public override void ButtonClicked(string buttonName)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (buttonName == CloseName)
        {
            CloseWindow();
            MainMenuWindow menu = windows.FindWindow<MainMenuWindow>();
            if (menu != null && menu.IsOpen) menu.RefreshCurrency();
        }
        else if (buttonName == EntryName)
        {
            int entered = Invites.codeEntered;
            windows.OpenPopupWithCallback<InviteSendCodeWindow>(delegate(InviteSendCodeWindow w)
            {
                w.owner = this;
                w.Init(entered);
            });
        }
        else if (buttonName == ShareName)
            windows.OpenPopupWithCallback<InviteShareCodeWindow>(delegate(InviteShareCodeWindow w) { w.Init(); });
        else if (buttonName == CodeRedeemPanel.RedeemName && giftPanel != null) giftPanel.Redeem();
        // A reward row's claim goes through the row itself.
        else if (buttonName != InviteAwardItem.ClaimName) MaskWindow.Unlock();
    }

    // What a typed code comes to: the text key of its refusal, or null with
    // the id to send. The checks run in this order.
    public static string Check(string typed, string ownCode, int codeEntered, out string id)
    {
        id = null;
        string code = (typed ?? "").Replace(RemovableCharacter, "");
        if (code == "") return "";
        if (!GameUtil.IsCodeFormatValid(code)) return InvalidTextKey;
        if (code == ownCode) return OwnTextKey;
        if (codeEntered == 1) return EnteredTextKey;
        string made = GameUtil.ParsePlayerUid(code);
        if (made == GameUtil.UidError) return UnknownTextKey;
        id = made;
        return null;
    }

    public void SubmitCode(string typed)
    {
        string id;
        string refusal = Check(typed, uidLabel == null ? null : uidLabel.text, Invites.codeEntered, out id);
        if (refusal == "") { MaskWindow.Unlock(); return; }
        if (refusal == InvalidTextKey) InviteBoxes.Open(ref invalidBox, refusal);
        else if (refusal == OwnTextKey) InviteBoxes.Open(ref ownBox, refusal);
        else if (refusal == EnteredTextKey) InviteBoxes.Open(ref enteredBox, refusal);
        else if (refusal == UnknownTextKey) InviteBoxes.Open(ref unknownBox, refusal);
        if (refusal != null) return;
        sent++;
        PortRegistry.get_Instance().GetPort<InviteCodeUsePort>().Access(id, OnCodeAccepted, 0, 0);
        MaskWindow.Unlock();
    }

    public void OnCodeAccepted()
    {
        Invites.codeEntered = 1;
        if (!isDestroyed) ShowEnteredState(1);
    }
}
