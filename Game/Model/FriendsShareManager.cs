// What friends shared with the player: a feed of two-value entries, a feed of
// four-value entries (newest first) and the shares made against the limit.
using System;
using System.Collections.Generic;

public class FriendsShareManager
{
    public const int ShareLimit = 50;
    public const int MaxFeedEntries = 999;

    public FriendShareState state;

    public static FriendsShareManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FriendsShareManager") as FriendsShareManager;
    }

    public void ApplyShareInfo(ErlArray reply)
    {
        ErlTerm[] v = reply == null ? null : reply.value;
        if (v == null || v.Length < 3)
        {
            Log.Error("share info: the reply needs two feeds and a count", null);
            return;
        }
        SetState(ParseFeed(v[0], false), ParseFeed(v[1], true), ReplyTerms.Count(v[2], "share count"));
    }

    public void SetState(FriendShareRecord[] twoValueFeed, FriendShareRecord[] fourValueFeed, int shareCount)
    {
        state = new FriendShareState(twoValueFeed, fourValueFeed, shareCount);
    }

    public FriendShareState GetState() { return state; }
    public FriendShareRecord[] GetTwoValueFeed() { return state == null ? null : state.twoValueFeed; }
    public FriendShareRecord[] GetFourValueFeed() { return state == null ? null : state.fourValueFeed; }

    public void ClearTwoValueFeed() { if (state != null) state.twoValueFeed = null; }
    public void ClearFourValueFeed() { if (state != null) state.fourValueFeed = null; }

    public void MarkTwoValueFeedRead()
    {
        FriendShareRecord[] feed = GetTwoValueFeed();
        if (feed != null) foreach (FriendShareRecord r in feed) r.read = 1;
    }

    public void MarkFourValueFeedRead(int n)
    {
        FriendShareRecord[] feed = GetFourValueFeed();
        if (feed == null) return;
        for (int i = 0; i < n && i < feed.Length; i++) feed[i].read = 1;
    }

    public int GetRemainingShares()
    {
        return state == null ? ShareLimit : Math.Max(0, ShareLimit - state.shareCount);
    }

    public bool IsShareLimitReached() { return state != null && state.shareCount >= ShareLimit; }

    public void AddShareCount(int n) { if (state != null) state.shareCount += n; }

    public void AppendTwoValueFeed(ErlArray pushed)
    {
        FriendShareRecord[] feed = Append(GetTwoValueFeed(), pushed, false);
        if (feed != null) EnsureState().twoValueFeed = feed;
    }

    public void AppendFourValueFeed(ErlArray pushed)
    {
        FriendShareRecord[] feed = Append(GetFourValueFeed(), pushed, true);
        if (feed != null) EnsureState().fourValueFeed = feed;
    }

    // A push that comes before the first reply starts from empty feeds.
    private FriendShareState EnsureState()
    {
        if (state == null) state = new FriendShareState(null, null, 0);
        return state;
    }

    // New entries first, then the stored ones, at most 999 in all: the
    // oldest fall off the end, and so do the last entries of an oversized push.
    // Null when the push holds no entry.
    private static FriendShareRecord[] Append(FriendShareRecord[] stored, ErlArray pushed, bool fourValues)
    {
        FriendShareRecord[] fresh = ParseFeed(pushed, fourValues);
        if (fresh == null) return null;
        List<FriendShareRecord> feed = new List<FriendShareRecord>(fresh);
        if (stored != null) feed.AddRange(stored);
        if (feed.Count > MaxFeedEntries) feed.RemoveRange(MaxFeedEntries, feed.Count - MaxFeedEntries);
        return feed.ToArray();
    }

    // Null for an empty feed; entries that are not arrays of two or more
    // elements are left out.
    private static FriendShareRecord[] ParseFeed(ErlTerm feed, bool fourValues)
    {
        ErlArray a = feed as ErlArray;
        if (a == null || a.value == null || a.value.Length == 0) return null;
        List<FriendShareRecord> records = new List<FriendShareRecord>();
        foreach (ErlTerm t in a.value)
        {
            FriendShareRecord r = FriendShareRecord.Parse(t, fourValues);
            if (r != null) records.Add(r);
        }
        return records.Count == 0 ? null : records.ToArray();
    }
}
