// The friends of the sign-in platform: imported as key/value records,
// completed from the server's game records, with the day's counters of
// stamina received and given and the gifts waiting. Inviting, giving and
// receiving check the day's limits first; a refusal is a message line and
// sends nothing.
using System;
using System.Collections.Generic;

public class PlatformFriendManager
{
    // The keys of an imported record.
    public const string UidKey = "uid";
    public const string PictureKey = "picture";
    public const string NameKey = "name";
    public const string BadgeKey = "badge";
    public const string LevelKey = PlatformFriendRow.LevelSpritePrefix;
    public const string GameKey = "game";
    // The server's name of a friend that is no longer one, and the badge
    // of an imported record that names it.
    public const string Placeholder = "-";
    public const string PlainBadge = "friend_badge_plain";
    public const string GameBadge = "friend_badge_game";
    public const char UidSeparator = ',';
    public const int StaminaGift = 2;

    public const string InviteSentTextKey = "platform_friend_invite_sent";
    public const string InviteFailedTextKey = "platform_friend_invite_failed";
    public const string ReceiveLimitTextKey = "platform_friend_receive_limit";
    public const string StaminaFullTextKey = "platform_friend_stamina_full";
    public const string GiveLimitTextKey = "platform_friend_give_limit";
    public const string GiveFailedTextKey = "platform_friend_give_failed";
    public const string SuccessTextKey = "platform_friend_success";
    public const string FailureTextKey = "platform_friend_failure";
    public const string AwardTipTextKey = "platform_friend_award_tip";

    public PlatformFriend[] friends = new PlatformFriend[0];
    public Action onChanged;
    public int receivedToday;
    public int givenToday;
    public int receiveLimit = 20;
    public int giveLimit = 3;
    public int pendingGifts;

    public static PlatformFriendManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("PlatformFriendManager") as PlatformFriendManager;
    }

    private static PlatformFriendRequestPort Port { get { return PortRegistry.get_Instance().GetPort<PlatformFriendRequestPort>(); } }
    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    public void SetReceivedToday(int n) { receivedToday = Math.Max(0, Math.Min(n, receiveLimit)); }
    public void SetGivenToday(int n) { givenToday = Math.Max(0, Math.Min(n, giveLimit)); }
    public int GetReceivedToday() { return receivedToday; }
    public int GetGivenToday() { return givenToday; }

    // The platform's friend list, when the platform layer is there, becomes
    // this manager's friends; without it, or when the platform gives none,
    // the friends already known stay.
    public void LoadPlatformFriends()
    {
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk == null) return;
        PlatformFriendManager self = this;
        sdk.GetFriendList(delegate(List<Dictionary<string, string>> records)
        {
            if (records != null) self.ImportFriends(records, null);
        });
    }

    public void ImportFriends(List<Dictionary<string, string>> records, Action callback)
    {
        List<PlatformFriend> list = new List<PlatformFriend>();
        foreach (Dictionary<string, string> r in records ?? new List<Dictionary<string, string>>())
        {
            PlatformFriend f = new PlatformFriend();
            f.uid = Value(r, UidKey);
            f.picture = Value(r, PictureKey);
            f.displayName = Value(r, NameKey);
            f.badgeSprite = Value(r, BadgeKey) == Placeholder ? PlainBadge : GameBadge;
            f.platformLevel = GameUtil.ParseInt(Value(r, LevelKey));
            bool noRecord = GameUtil.ParseInt(Value(r, GameKey)) == 0;
            f.kind = noRecord ? PlatformFriend.KindNoRecord : 0;
            f.canGive = noRecord;
            list.Add(f);
        }
        friends = list.ToArray();
        RefreshList(callback);
    }

    private static string Value(Dictionary<string, string> r, string key)
    {
        string v;
        return r != null && r.TryGetValue(key, out v) && v != null ? v : "";
    }

    public void RefreshList(Action callback)
    {
        List<string> uids = new List<string>();
        foreach (PlatformFriend f in friends)
            if (f.kind != PlatformFriend.KindNoRecord) uids.Add(f.uid);
        Port.RequestList(string.Join(UidSeparator.ToString(), uids.ToArray()), callback);
    }

    public void OnListReply(ErlArray reply)
    {
        friends = ParseList(reply);
        if (onChanged != null) onChanged();
    }

    // [receive limit, give limit, uids given stamina today, game records].
    public PlatformFriend[] ParseList(ErlArray data)
    {
        ErlTerm[] d = data == null ? null : data.value;
        if (d == null || d.Length == 0) return friends;
        receiveLimit = Number(d, 0);
        giveLimit = Number(d, 1);
        ErlTerm[] given = Elements(d, 2);
        SetGivenToday(given.Length);
        SetReceivedToday(0);
        pendingGifts = 0;
        List<PlatformFriend> copy = new List<PlatformFriend>(friends);
        foreach (ErlTerm t in given)
        {
            string uid = t.GetValueText();
            foreach (PlatformFriend f in copy)
                if (f.uid == uid) f.canGive = false;
        }
        foreach (ErlTerm t in Elements(d, 3))
        {
            ErlArray record = t as ErlArray;
            if (record == null || record.value == null || record.value.Length == 0) continue;
            ErlTerm[] r = record.value;
            PlatformFriend f = copy.Find(x => x.uid == r[0].GetValueText());
            if (f == null) continue;
            f.name = r.Length > 1 ? r[1].GetValueText() : "";
            if (f.GetName() == Placeholder)
            {
                copy.Remove(f);
                continue;
            }
            f.serverValueA = Number(r, 2);
            f.serverValueB = Number(r, 3);
            f.kind = Number(r, 4) == 2 ? PlatformFriend.KindGameMarked : PlatformFriend.KindGame;
            f.inviteState = Number(r, 5);
            f.giftState = Number(r, 6);
            if (f.giftState == PlatformFriend.GiftReceived) SetReceivedToday(receivedToday + 1);
            else if (f.giftState == PlatformFriend.GiftWaiting) pendingGifts++;
        }
        WindowManager windows = WindowManager.get_Instance();
        PlatformFriendWindow open = windows == null ? null : windows.FindWindow<PlatformFriendWindow>();
        if (open == null || !open.IsOpen) MaskWindow.Unlock();
        return copy.ToArray();
    }

    // A missing element is 0; one that is there must be a number of 32 bits.
    private static int Number(ErlTerm[] e, int i)
    {
        return i < e.Length && e[i] != null ? ReplyTerms.Int(e[i], "platform friend record's element " + i) : 0;
    }

    private static ErlTerm[] Elements(ErlTerm[] e, int i)
    {
        if (i >= e.Length) return new ErlTerm[0];
        ErlArray a = e[i] as ErlArray;
        if (a != null) return a.value ?? new ErlTerm[0];
        ErlList l = e[i] as ErlList;
        if (l != null) return l.value ?? new ErlTerm[0];
        return new ErlTerm[0];
    }

    public void Invite(PlatformFriend friend, Action callback)
    {
        Port.Invite(friend.GetName(), delegate(string text)
        {
            if (!PlatformFriendRequestPort.IsSuccess(text))
            {
                ShowMessageLine(Text(InviteFailedTextKey));
                return;
            }
            friend.inviteState = 1;
            if (callback != null) callback();
            ShowMessageLine(Text(InviteSentTextKey));
        });
    }

    public void ReceiveStamina(PlatformFriend friend, Action callback)
    {
        if (receivedToday >= receiveLimit)
        {
            ShowMessageLine(Text(ReceiveLimitTextKey));
            return;
        }
        Player player = PlayerManager.GetInstance().player;
        if (player.staminaMax < player.GetStamina() + StaminaGift)
        {
            ShowMessageLine(Text(StaminaFullTextKey));
            return;
        }
        Port.Receive(friend.GetName(), delegate(string text)
        {
            if (!PlatformFriendRequestPort.IsSuccess(text))
            {
                ShowMessageLine(Text(FailureTextKey));
                return;
            }
            SetReceivedToday(receivedToday + 1);
            pendingGifts = Math.Max(0, pendingGifts - 1);
            friend.giftState = PlatformFriend.GiftReceived;
            ShowMessageLine(Text(SuccessTextKey));
            PlayerManager.GetInstance().player.AddStamina(StaminaGift);
            if (callback != null) callback();
        });
    }

    public void GiveStamina(PlatformFriend friend, Action callback)
    {
        if (givenToday >= giveLimit)
        {
            ShowMessageLine(Text(GiveLimitTextKey));
            return;
        }
        Port.Give(friend.uid, delegate(string text)
        {
            if (!PlatformFriendRequestPort.IsSuccess(text))
            {
                ShowMessageLine(Text(GiveFailedTextKey));
                return;
            }
            SetGivenToday(givenToday + 1);
            friend.canGive = false;
            if (callback != null) callback();
        });
    }

    public void Share(string text, Action callback)
    {
        Port.Share(text, delegate
        {
            MaskWindow.Unlock();
            if (callback != null) callback();
        });
    }

    public PlatformFriend[] GetFriendsNotOfKind2() { return Array.FindAll(friends, f => f.kind != PlatformFriend.KindGame); }
    public PlatformFriend[] GetFriendsNotOfKind1() { return Array.FindAll(friends, f => f.kind != PlatformFriend.KindNoRecord); }

    public void ShowMessageLine(string text)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null) windows.ShowMessageLine(text);
    }

    public void ShowRewardOverview(AwardRecord[] awards)
    {
        PrizeSample[] prizes = AwardManager.GetInstance().ParseAwards(awards);
        string tip = Text(AwardTipTextKey);
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(prizes, 0, 0);
            w.SetTip(tip);
        });
    }
}
