// The requests of the platform friends and of their activity page: the
// friends' game records, invitations, stamina received and given, the
// activity log, its reward progress and claims, and a share. Each request
// sends at most one text; its reply is an array or a text by its kind.
// Requests of different kinds may be in flight at once: each keeps its own
// kind and callback, and replies are taken in the order the requests went.
using System;
using System.Collections.Generic;

public class PlatformFriendRequestPort : PortBase
{
    public const int ListKind = 1;
    public const int InviteKind = 2;
    public const int ReceiveKind = 3;
    public const int GiveKind = 4;
    public const int LogKind = 5;
    public const int SummaryClaimKind = 6;
    public const int RewardClaimKind = 7;
    public const int ProgressKind = 8;
    public const int ShareKind = 9;

    private sealed class Pending
    {
        public int kind;
        public Action onListed;
        public Action<string> onText;
        public Action<ErlArray> onArray;
    }

    private readonly Queue<Pending> pending = new Queue<Pending>();

    // The kind of the oldest request in flight; 0 when none is.
    public int requestKind { get { return pending.Count > 0 ? pending.Peek().kind : 0; } }

    public Action onListed { get { return pending.Count > 0 ? pending.Peek().onListed : null; } }

    public static bool IsSuccess(string text) { return text == ProtocolLiterals.SuccessStatus; }

    public void RequestList(string uids, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PlatformFriendListCommand);
        if (!string.IsNullOrEmpty(uids)) m.Put(ProtocolLiterals.PlatformFriendUidsKey, new ErlString(uids));
        Go(m, new Pending { kind = ListKind, onListed = callback });
    }

    public void Invite(string name, Action<string> callback) { SendText(InviteKind, ProtocolLiterals.PlatformFriendInviteCommand, ProtocolLiterals.PlatformFriendNameKey, name, callback); }
    public void Invite(string name) { Invite(name, null); }
    public void Receive(string name, Action<string> callback) { SendText(ReceiveKind, ProtocolLiterals.PlatformFriendReceiveCommand, ProtocolLiterals.PlatformFriendNameKey, name, callback); }
    public void Receive(string name) { Receive(name, null); }
    public void Give(string uid, Action<string> callback) { SendText(GiveKind, ProtocolLiterals.PlatformFriendGiveCommand, ProtocolLiterals.PlatformFriendUidKey, uid, callback); }
    public void ClaimReward(string id, Action<string> callback) { SendText(RewardClaimKind, ProtocolLiterals.FriendRewardClaimCommand, ProtocolLiterals.FriendRewardIdKey, id, callback); }
    public void Share(string text, Action<string> callback) { SendText(ShareKind, ProtocolLiterals.PlatformFriendShareCommand, ProtocolLiterals.PlatformFriendNameKey, text, callback); }

    public void RequestLog(Action<ErlArray> callback) { SendPlain(LogKind, ProtocolLiterals.FriendActivityLogCommand, callback); }
    public void ClaimSummary(Action<ErlArray> callback) { SendPlain(SummaryClaimKind, ProtocolLiterals.FriendSummaryClaimCommand, callback); }
    public void RequestProgress(Action<ErlArray> callback) { SendPlain(ProgressKind, ProtocolLiterals.FriendRewardProgressCommand, callback); }

    private void SendText(int kind, string command, string key, string text, Action<string> callback)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(key, new ErlString(text ?? ""));
        Go(m, new Pending { kind = kind, onText = callback });
    }

    private void SendPlain(int kind, string command, Action<ErlArray> callback)
    {
        Go(new ErlKVMessage(command), new Pending { kind = kind, onArray = callback });
    }

    // A request that goes nowhere (no server chosen yet) waits for no reply.
    private void Go(ErlKVMessage m, Pending p)
    {
        if (ServerInfoManager.GetInstance().currentServer != null) pending.Enqueue(p);
        Send(m);
    }

    // A value of the wrong shape calls nothing.
    public override void ReadReply(ErlKVMessage message)
    {
        if (pending.Count == 0) return;
        Pending p = pending.Dequeue();
        ErlTerm value = ReplyValue(message);
        switch (p.kind)
        {
            case ListKind:
                ErlArray list = value as ErlArray;
                if (list == null) return;
                PlatformFriendManager.GetInstance().OnListReply(list);
                if (p.onListed != null) p.onListed();
                break;
            case LogKind:
            case SummaryClaimKind:
            case ProgressKind:
                ErlArray a = value as ErlArray;
                if (a != null && p.onArray != null) p.onArray(a);
                break;
            default:
                if (value == null || value is ErlArray || value is ErlList) return;
                if (p.onText != null) p.onText(value.GetValueText());
                break;
        }
    }

    // Requests the connection dropped get no reply.
    public void Forget() { pending.Clear(); }
}
