// The player's friends for friendly ladder fights, counted per day, with a
// friend's details; fetched and listed on the first showing only.
using System;
using NuvraEngine;

public class LadderFriendsWindow : WindowBase
{
    public const string CloseName = "close";
    public const string FightName = "fight";
    public const string DetailsName = "details";
    public const string CountSeparator = "/";

    public UITextLabel countLabel;
    public UITextLabel uidLabel;
    public LadderFriendListView friendList;
    public GameObject template;
    [NonSerialized] public FriendsData friends;
    [NonSerialized] public string fightingId;

    public override void OnInit() { if (template != null) template.SetActive(false); }

    public override void OnBegin()
    {
        if (friends == null)
        {
            FriendsManager manager = FriendsManager.GetInstance();
            if (!manager.IsLoaded()) PortRegistry.get_Instance().GetPort<FriendPort>().Access(ShowFriends);
            else ShowFriends();
        }
        MaskWindow.Unlock();
    }

    public override void Refresh() { }

    public override void PlayOpenSound() { }

    public void ShowFriends()
    {
        friends = FriendsManager.GetInstance().GetData();
        if (friends == null) return;
        if (friendList != null)
        {
            friendList.ownerWindow = this;
            friendList.Load();
        }
        // The count of the friends listed: the counters' own count comes
        // from another reply and may lag behind the list.
        int count = friends.friends != null ? friends.friends.Length : friends.friendCount;
        if (countLabel != null) countLabel.text = count + CountSeparator + friends.friendLimit;
        if (uidLabel != null) uidLabel.text = GameUtil.FormatPlayerUid(PlayerManager.GetInstance().player.uid);
        GuideManager.GetInstance().ShowGuide();
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? "" : button.name;
        if (name == CloseName)
        {
            PvpPlayerWindow.openMode = PvpPlayerWindow.LadderMode;
            CloseWindow();
            return;
        }
        Transform parent = button == null ? null : button.transform.parent;
        LadderFriendItem row = parent == null ? null : parent.GetComponent<LadderFriendItem>();
        if ((name != FightName && name != DetailsName) || row == null || row.friend == null)
        {
            MaskWindow.Unlock();
            return;
        }
        string id = row.friend.uid;
        if (name == FightName)
        {
            fightingId = id;
            WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate
            {
                LaddersWindow.StartLadderFight(id, null, OnFriendFightReply);
            });
            return;
        }
        PortRegistry.get_Instance().GetPort<LadderPlayerDetailPort>().Access(id, OnFriendDetails);
    }

    // The count goes up whatever the server answered. A refused fight
    // brings no battle: the ladder opens again in the blank cover's place,
    // with the server's message over it, so the player is never left under
    // the cover nor taken off the ladder.
    public void OnFriendFightReply(string reply)
    {
        LadderManager ladder = LadderManager.GetInstance();
        ladder.friendlyFight = true;
        ladder.SetFriendFightsToday(ladder.GetFriendFightsToday() + 1);
        Log.Info("ladder: friendly fight " + ladder.GetFriendFightsToday() + " today, " + (reply == ProtocolLiterals.SuccessStatus ? "started" : "refused"));
        CloseWindow();
        if (reply == ProtocolLiterals.SuccessStatus) return;
        TextTableManager texts = TextTableManager.GetInstance();
        string text = string.IsNullOrEmpty(reply) ? texts.GetText(LaddersWindow.FightFailedKey) : texts.GetTextOrSelf(reply);
        LaddersWindow.ReturnAfterRefusedFight(text);
    }

    public void OnFriendDetails(PvpOppInfo details)
    {
        PvpPlayerWindow.openMode = PvpPlayerWindow.LadderViewMode;
        WindowManager.get_Instance().OpenWindowWithCallback<PvpPlayerWindow>(delegate(PvpPlayerWindow w) { w.SetPlayer(details); });
    }
}
