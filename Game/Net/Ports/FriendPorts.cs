// The friend commands: the overview, adding and asking, answering a
// request, the recommendation and search lists and the request list. Every
// command answers through this one port, so the reader goes by the mode of
// the latest request.
using System;

public class FriendPort : PortBase
{
    public const int OverviewMode = 1;
    public const int AddMode = 2;
    public const int RequestMode = 3;
    public const int AcceptMode = 4;
    public const int RefuseMode = 5;
    public const int RecommendMode = 6;
    public const int SearchMode = 7;
    public const int RequestListMode = 8;
    public const int DeleteMode = 9;
    private const string LogSeparator = " | ";

    private Action callback;
    private Action secondCallback;
    private FriendInfo answeredRequest;
    private string answeredId;
    private int mode;

    private void Start(int mode, Action callback, ErlKVMessage m)
    {
        this.mode = mode;
        this.callback = callback;
        Send(m);
    }

    private static ErlKVMessage Uid(string command, string uid)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.UidKey, new ErlString(uid));
        return m;
    }

    public void Access(Action callback) { Start(OverviewMode, callback, new ErlKVMessage(ProtocolLiterals.FriendOverviewCommand)); }

    public void AccessAdd(string uid, Action callback) { Start(AddMode, callback, Uid(ProtocolLiterals.FriendAddCommand, uid)); }

    public void AccessRequest(string uid, Action callback) { Start(RequestMode, callback, Uid(ProtocolLiterals.FriendAskCommand, uid)); }

    public void AccessAccept(FriendInfo request, Action callback)
    {
        answeredRequest = request;
        ErlKVMessage m = Uid(ProtocolLiterals.FriendAnswerCommand, request.uid);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(1));
        Start(AcceptMode, callback, m);
    }

    public void AccessRefuse(string requestId, Action callback)
    {
        answeredId = requestId;
        ErlKVMessage m = Uid(ProtocolLiterals.FriendAnswerCommand, requestId);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(2));
        Start(RefuseMode, callback, m);
    }

    public void AccessRecommend(Action callback) { Start(RecommendMode, callback, new ErlKVMessage(ProtocolLiterals.FriendRecommendCommand)); }

    public void AccessSearch(int kind, string text, Action callback, Action secondCallback)
    {
        this.secondCallback = secondCallback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.FriendSearchCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        m.Put(ProtocolLiterals.SearchKey, new ErlString(text));
        Start(SearchMode, callback, m);
    }

    // Ends a friendship on both sides.
    public void AccessDelete(string uid, Action callback) { Start(DeleteMode, callback, Uid(ProtocolLiterals.FriendDeleteCommand, uid)); }

    public void AccessRequestList(Action callback) { Start(RequestListMode, callback, new ErlKVMessage(ProtocolLiterals.FriendRequestListCommand)); }

    // [a, b] becomes the counters; the second is the count of pending requests.
    public static void ReadCounters(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return;
        ErlTerm[] e = ReplyTerms.Tuple(value, 2, "friend counters");
        FriendsManager.GetInstance().ApplySummary(ReplyTerms.Int(e[0], "friend counter"), ReplyTerms.Int(e[1], "friend counter"));
    }

    private static void Line(string textId) { WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(textId)); }

    private void Unlisted(ErlTerm value)
    {
        Log.Debug(GetType().Name + LogSeparator + (value == null ? "" : value.GetValueText()));
    }

    private void Call() { if (callback != null) callback(); }

    private static ErlArray AsArray(ErlTerm t)
    {
        if (t is ErlList) return new ErlArray(((ErlList)t).value ?? new ErlTerm[0]);
        if (t is ErlNil) return new ErlArray(new ErlTerm[0]);
        return null;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        ErlAtom atom = value as ErlAtom;
        string status = atom == null ? null : atom.GetValueText();
        FriendsManager friends = FriendsManager.GetInstance();
        switch (mode)
        {
            case OverviewMode:
                // The overview is the list and its counts, never a status:
                // anything else refuses the reply (it was only logged, and
                // its window waited on a list that did not come).
                if (!(value is ErlArray)) throw new ReplyFormatException("friend overview is no tuple but " + ReplyTerms.Kind(value));
                // The list's limit is a count: a negative one refuses it.
                ReplyTerms.Count(ReplyTerms.Tuple(value, 1, "friend overview")[0], "friend limit");
                friends.ApplyInfo((ErlArray)value);
                Call();
                return;
            case AddMode:
                if (status == ProtocolLiterals.SuccessStatus) { Line(ProtocolLiterals.FriendAddedTextId); Call(); }
                else if (status == ProtocolLiterals.FriendStatus1) Line(ProtocolLiterals.FriendLine2TextId);
                else if (status == ProtocolLiterals.FriendStatus2) Line(ProtocolLiterals.FriendLine3TextId);
                else Unlisted(value);
                return;
            case RequestMode:
                if (status == ProtocolLiterals.SuccessStatus) Line(ProtocolLiterals.FriendAskedTextId);
                else if (status == ProtocolLiterals.FriendStatus2) Line(ProtocolLiterals.FriendLine5TextId);
                else if (status == ProtocolLiterals.FriendStatus3) Line(ProtocolLiterals.FriendLine6TextId);
                else if (status == ProtocolLiterals.FriendStatus4) Line(ProtocolLiterals.FriendLine7TextId);
                else if (status == ProtocolLiterals.FriendStatus5) Line(FriendsManager.ListFullTextKey);
                else if (status == ProtocolLiterals.FriendStatus6) Line(ProtocolLiterals.FriendLine9TextId);
                else Unlisted(value);
                Call();
                return;
            case AcceptMode:
            case RefuseMode:
                ReadAnswer(value, status, friends);
                return;
            case RecommendMode:
            case SearchMode:
                ErlArray found = AsArray(value);
                if (found != null)
                {
                    FriendInfo[] parsed = FriendInfo.ParseList(found);
                    friends.others = parsed;
                    Call();
                }
                else if (status == ProtocolLiterals.FriendStatus9 || status == ProtocolLiterals.FriendStatus10) Line(ProtocolLiterals.FriendLine11TextId);
                else if (status == ProtocolLiterals.FriendStatus11)
                {
                    if (secondCallback != null) secondCallback();
                    else Line(ProtocolLiterals.FriendLine12TextId);
                }
                else Unlisted(value);
                return;
            case DeleteMode:
                if (status == ProtocolLiterals.SuccessStatus) Call();
                else Unlisted(value);
                return;
            case RequestListMode:
                friends.ClearRequests();
                ErlArray requests = AsArray(value);
                if (requests != null) friends.SetRequests(requests);
                Call();
                return;
        }
    }

    private void ReadAnswer(ErlTerm value, string status, FriendsManager friends)
    {
        string answered = mode == AcceptMode ? answeredRequest.uid : answeredId;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            FriendsData d = friends.GetData();
            if (d != null) d.summaryValue--;
            if (mode == AcceptMode)
            {
                friends.AddFriend(answeredRequest);
                friends.RemoveRequest(answered);
                Line(ProtocolLiterals.FriendAcceptedTextId);
            }
            else friends.RemoveRequest(answered);
            Call();
        }
        else if (status == ProtocolLiterals.FriendStatus2) { Line(ProtocolLiterals.FriendLine5TextId); Call(); }
        else if (status == ProtocolLiterals.FriendStatus5) { Line(FriendsManager.ListFullTextKey); MaskWindow.Unlock(); }
        else if (status == ProtocolLiterals.FriendStatus6) { Line(ProtocolLiterals.FriendLine9TextId); friends.RemoveRequest(answered); Call(); }
        else if (status == ProtocolLiterals.FriendStatus4 || status == ProtocolLiterals.FriendStatus7) { friends.RemoveRequest(answered); Call(); }
        else if (status == ProtocolLiterals.FriendStatus8) { Line(ProtocolLiterals.FriendLine11TextId); MaskWindow.Unlock(); }
        else
        {
            // An answer the port does not know changes nothing; the screen
            // the row's tap locked is freed.
            Unlisted(value);
            MaskWindow.Unlock();
        }
    }
}

// The three commands of friend sharing: the share list, claiming all and
// claiming a number, told apart by the mode of the latest request.
public class FriendSharePort : PortBase
{
    public const int ListMode = 1;
    public const int ClaimAllMode = 2;
    public const int ClaimMode = 3;
    private const string LogSeparator = " | ";
    private const string ClaimAllText = "shares claimed: ";
    private const string ClaimTextA = "shares claimed a=";
    private const string ClaimTextB = " b=";
    private const string ClaimTextC = " c=";

    private Action listCallback;
    private Action<int, int> claimAllCallback;
    private Action<int, int, int, int> claimCallback;
    private int mode;

    public void Access(Action callback)
    {
        mode = ListMode;
        listCallback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.FriendShareListCommand));
    }

    public void Access(Action<int, int> callback)
    {
        mode = ClaimAllMode;
        claimAllCallback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.FriendShareClaimAllCommand));
    }

    public void Access(Action<int, int, int, int> callback)
    {
        mode = ClaimMode;
        claimCallback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.FriendShareClaimCommand));
    }

    private static void Unlisted(ErlTerm value)
    {
        Log.Debug(typeof(FriendSharePort).Name + LogSeparator + (value == null ? "" : value.GetValueText()));
    }

    // The share list is [two-value feed, four-value feed, share count].
    public static bool ReadShareList(ErlKVMessage message)
    {
        ErlList value = ReplyValue(message) as ErlList;
        if (value == null)
        {
            Unlisted(ReplyValue(message));
            return false;
        }
        FriendsShareManager.GetInstance().ApplyShareInfo(new ErlArray(value.value ?? new ErlTerm[0]));
        return true;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        FriendsShareManager shares = FriendsShareManager.GetInstance();
        if (mode == ListMode)
        {
            if (ReadShareList(message) && listCallback != null) listCallback();
            return;
        }
        // Lists of small numbers arrive in the peer's character-list form.
        if (!(value is ErlList || value is ErlString))
        {
            Unlisted(value);
            return;
        }
        int[] v = ReplyTerms.SmallInts(value, "share claim");
        if (mode == ClaimAllMode)
        {
            if (v.Length < 2) throw new ReplyFormatException("share claim has " + v.Length + " elements, needs 2");
            shares.MarkTwoValueFeedRead();
            Log.Debug(ClaimAllText + v[0] + LogSeparator + v[1]);
            if (claimAllCallback != null) claimAllCallback(v[0], v[1]);
            return;
        }
        if (v.Length < 4) throw new ReplyFormatException("share claim has " + v.Length + " elements, needs 4");
        shares.AddShareCount(v[2]);
        shares.MarkFourValueFeedRead(v[2]);
        Log.Debug(ClaimTextA + v[0] + ClaimTextB + v[1] + ClaimTextC + v[2]);
        if (claimCallback != null) claimCallback(v[0], v[1], v[2], v[3]);
    }
}
