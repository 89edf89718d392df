// The online awards: prizes that become claimable after the player has been
// online long enough. The server keeps the count; the client keeps its base
// and the claimed ids, orders the table's awards by their time and claims.
// The feature runs only while timed switch 3 is open.
using System;
using System.Collections.Generic;

public class OnlineAwardManager
{
    public const int SwitchId = 3;

    public readonly List<int> claimedIds = new List<int>();
    public readonly OnlineAwardComparer comparer = new OnlineAwardComparer();
    public int baseOnlineSeconds;
    public int baseTime;
    public int unlockLevel;
    public int unlockGuideStep;
    public bool loaded;

    public static OnlineAwardManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("OnlineAwardManager") as OnlineAwardManager;
    }

    // The unlock level and guide step follow the switch's row; without the
    // row, or without its table, both stay 0.
    public OnlineAwardManager()
    {
        string tail;
        try { tail = TimedSwitchManager.GetInstance().GetRowTail(SwitchId); }
        catch (ConfigException) { tail = ""; }
        string[] f = tail.Split('|');
        unlockLevel = GameUtil.ParseInt(f[0]);
        unlockGuideStep = f.Length > 1 ? GameUtil.ParseInt(f[1]) : 0;
    }

    private static bool SwitchOpen()
    {
        try { return TimedSwitchManager.GetInstance().IsOpenNow(SwitchId); }
        catch (ConfigException) { return false; }
    }

    // Asks the server while the switch is open; otherwise answers at once.
    public void RequestInfo(Action callback)
    {
        if (SwitchOpen())
        {
            PortRegistry.get_Instance().GetPort<OnlineAwardStatePort>().Access(callback);
            return;
        }
        if (callback != null) callback();
    }

    // The menu's name for the same request.
    public void Refresh(Action callback) { RequestInfo(callback); }

    // {base time, online seconds at it, [claimed ids]}; the list may be
    // missing. Read whole before anything is stored.
    public void ParseInfo(ErlTerm info)
    {
        ErlTerm[] e = ReplyTerms.Tuple(info, 2, "online award");
        int time = ReplyTerms.Count(e[0], "online award base time");
        int seconds = ReplyTerms.Count(e[1], "online award seconds");
        List<int> ids = new List<int>();
        if (e.Length > 2 && e[2] is ErlArray) ids.AddRange(ReplyTerms.Ints(e[2], "online award ids"));
        loaded = true;
        baseTime = time;
        baseOnlineSeconds = seconds;
        claimedIds.Clear();
        claimedIds.AddRange(ids);
    }

    // Grows with the server clock from the base on, without a cap, and is
    // never less than the server's count: a client clock a part of a second
    // behind the server's would otherwise count back from it.
    public int GetOnlineSeconds()
    {
        long since = Math.Max(0L, (long)GameUtil.GetServerTimeSeconds() - baseTime);
        return (int)Math.Min(int.MaxValue, since + baseOnlineSeconds);
    }

    private OnlineAwardEntry[] SortedEntries()
    {
        List<OnlineAwardEntry> list = OnlineAwardSampleManager.GetInstance().GetEntries();
        object[] items = list.ToArray();
        GameUtil.Sort(items, comparer);
        return Array.ConvertAll(items, o => (OnlineAwardEntry)o);
    }

    // None before the info has come, or while the switch is closed.
    public OnlineAwardEntry GetNextAward()
    {
        if (!SwitchOpen() || !loaded) return null;
        foreach (OnlineAwardEntry e in SortedEntries())
            if (!claimedIds.Contains(e.id)) return e;
        return null;
    }

    public OnlineAwardEntry[] GetUnclaimedAwards()
    {
        return Array.FindAll(SortedEntries(), e => !claimedIds.Contains(e.id));
    }

    // Nothing is left to wait for: the info has come and every award is
    // claimed.
    public bool IsFinished()
    {
        return loaded && GetUnclaimedAwards().Length == 0;
    }

    public bool IsClaimed(int id) { return claimedIds.Contains(id); }
    public void AddClaimed(int id) { claimedIds.Add(id); }
    public void ClearClaimed() { claimedIds.Clear(); }
    public void SetLoaded(bool value) { loaded = value; }
    public int GetUnlockLevel() { return unlockLevel; }
    public int GetUnlockGuideStep() { return unlockGuideStep; }

    // A guide step of 0 names no step: only the level unlocks then (the
    // guide would count an unknown step as reached).
    public bool IsUnlocked()
    {
        if (PlayerManager.GetInstance().player.level >= unlockLevel) return true;
        return unlockGuideStep != 0 && GuideManager.GetInstance().IsAtOrAfterStep(unlockGuideStep);
    }

    // The award the menu's and the road's widgets show: none until the
    // feature is unlocked for the player.
    public OnlineAwardEntry GetShownAward()
    {
        return IsUnlocked() ? GetNextAward() : null;
    }

    public const string CardLineKey = "online_award_hero_road_card";
    public const string PrizeLineKey = "online_award_taken";

    // An id claimed already sends nothing. A refused claim fetches the state
    // again and calls back after that reply.
    public void Claim(OnlineAwardEntry entry, Action callback)
    {
        if (claimedIds.Contains(entry.id))
        {
            if (callback != null) callback();
            return;
        }
        PortRegistry.get_Instance().GetPort<OnlineAwardClaimPort>().Access(delegate(bool ok)
        {
            if (!ok)
            {
                RequestInfo(callback);
                return;
            }
            claimedIds.Add(entry.id);
            PrizeSample prize = entry.sample.prize;
            bool card = prize != null && prize.type == PrizeSample.TypeCard
                && HeroRoadManager.GetInstance().AddCard(CardManager.GetInstance().CreateCardBySid(prize.sid));
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(card ? CardLineKey : PrizeLineKey));
            if (callback != null) callback();
        }, entry.id);
    }
}
