// The activity page of the platform friends: the log of what happened
// among them and the reward entries of the friend reward table (entry 0 the
// summary), with what the server says of their progress and claims.
using System;
using System.Collections.Generic;

public class FriendActivityManager
{
    public const string FirstEntryTextKey = "friend_activity_summary_title";
    public const string LogLineTextKey = "friend_activity_log_line";
    public const string ClaimedLineTextKey = "friend_activity_claimed_line";
    public const string EmptyLogTextKey = "friend_activity_log_empty";
    public const string NothingToClaimTextKey = "friend_activity_nothing_to_claim";
    public const string LogSeparator = "~";
    public const int ShownLines = 10;
    public const int RecordFields = 5;

    public FriendRewardRow[] entries = new FriendRewardRow[0];
    public string firstEntryTitle;
    public List<string> newLines = new List<string>();
    public List<string> logLines;
    public string lastLogText = "";
    public Action onProgress;
    public bool logOpened;
    public int badgeCount;
    public int loadKey;

    public static FriendActivityManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FriendActivityManager") as FriendActivityManager;
    }

    private static PlatformFriendRequestPort Port { get { return PortRegistry.get_Instance().GetPort<PlatformFriendRequestPort>(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void SetLoadKey(int v)
    {
        if (v == loadKey) return;
        loadKey = v;
        Load();
    }

    public void SetProgressCallback(Action callback)
    {
        if (callback != null) onProgress = callback;
        Load();
    }

    public void Load()
    {
        entries = FriendRewardTable.GetInstance().GetRows();
        Port.RequestLog(OnLogReply);
    }

    // [activity records, summary count].
    public void OnLogReply(ErlArray data)
    {
        if (entries.Length > 0)
        {
            if (firstEntryTitle == null) firstEntryTitle = Texts.GetText(FirstEntryTextKey);
            entries[0].title = firstEntryTitle;
        }
        badgeCount = 0;
        ErlTerm[] d = data.value ?? new ErlTerm[0];
        newLines.AddRange(Lines(d.Length > 0 ? d[0] : null, LogLineTextKey));
        if (entries.Length > 0)
        {
            entries[0].summaryCount = Number(d, 1);
            entries[0].hasSummaryCount = entries[0].summaryCount > 0;
            if (entries[0].hasSummaryCount) badgeCount++;
        }
        Port.RequestProgress(OnProgressReply);
    }

    // One [claim id, progress, claimable] per entry after the summary.
    public void OnProgressReply(ErlArray data)
    {
        ErlTerm[] d = data.value ?? new ErlTerm[0];
        for (int i = 0; i < d.Length && i + 1 < entries.Length; i++)
        {
            ErlTerm[] s = Elements(d[i]);
            FriendRewardRow e = entries[i + 1];
            e.claimId = Number(s, 0);
            e.remaining = e.target - Number(s, 1);
            e.claimable = Number(s, 2);
            e.isClaimable = e.claimable > 0;
            if (e.isClaimable) badgeCount++;
        }
        if (onProgress != null) onProgress();
    }

    public void ShowLog()
    {
        if (logLines == null && !logOpened)
        {
            logLines = new List<string>();
            MessageWindow.Show(Texts.GetText(EmptyLogTextKey));
            return;
        }
        if (logLines == null || newLines == null)
        {
            MessageWindow.Show(Texts.GetText(EmptyLogTextKey));
            return;
        }
        lastLogText = string.Join(LogSeparator, ShownLog(logLines, newLines).ToArray());
        Log.Debug(lastLogText);
        MessageWindow.Show(lastLogText.Length > 0 ? lastLogText : Texts.GetText(EmptyLogTextKey));
    }

    // The non-empty old lines, then the new ones; the last ten of them.
    public static List<string> ShownLog(List<string> old, List<string> fresh)
    {
        List<string> shown = new List<string>();
        foreach (string t in old) if (!string.IsNullOrEmpty(t)) shown.Add(t);
        foreach (string t in fresh) if (!string.IsNullOrEmpty(t)) shown.Add(t);
        if (shown.Count > ShownLines) shown.RemoveRange(0, shown.Count - ShownLines);
        return shown;
    }

    public void ClaimSummary(FriendRewardRow entry, Action callback)
    {
        Port.ClaimSummary(delegate(ErlArray data) { OnSummaryClaimed(data, entry, callback); });
    }

    public void OnSummaryClaimed(ErlArray data, FriendRewardRow entry, Action callback)
    {
        badgeCount = Math.Max(0, badgeCount - 1);
        List<string> lines = Lines(data, ClaimedLineTextKey);
        if (entry != null)
        {
            entry.summaryCount = 0;
            entry.hasSummaryCount = false;
        }
        if (logLines == null) logLines = new List<string>();
        logLines.AddRange(newLines);
        logLines.AddRange(lines);
        newLines.Clear();
        PlatformFriendManager.GetInstance().ShowMessageLine(Texts.GetText(PlatformFriendManager.SuccessTextKey));
        if (callback != null) callback();
    }

    public void ClaimEntry(FriendRewardRow entry, Action callback)
    {
        if (entry.remaining < 1)
        {
            ShowMessageLine(Texts.GetText(NothingToClaimTextKey));
            return;
        }
        Port.ClaimReward(entry.claimId.ToString(), delegate(string text) { OnEntryClaimed(text, entry, callback); });
    }

    public void OnEntryClaimed(string text, FriendRewardRow entry, Action callback)
    {
        if (!PlatformFriendRequestPort.IsSuccess(text))
        {
            ShowMessageLine(Texts.GetText(PlatformFriendManager.FailureTextKey));
            return;
        }
        entry.isClaimable = false;
        entry.remaining = Math.Max(0, entry.remaining - 1);
        entry.claimable = 0;
        badgeCount = Math.Max(0, badgeCount - 1);
        ShowMessageLine(Texts.GetText(PlatformFriendManager.SuccessTextKey));
        if (callback != null) callback();
    }

    public void ShowMessageLine(string text) { PlatformFriendManager.GetInstance().ShowMessageLine(text); }

    // Records of five elements in the order 1, 2, 0, 3, 4 of the template's
    // arguments; shorter ones are passed over.
    private static List<string> Lines(ErlTerm records, string key)
    {
        List<string> lines = new List<string>();
        foreach (ErlTerm t in Elements(records))
        {
            ErlTerm[] e = Elements(t);
            if (e.Length < RecordFields) continue;
            lines.Add(Texts.GetTextWithFiveArgs(key, e[1].GetValueText(), e[2].GetValueText(), e[0].GetValueText(), e[3].GetValueText(), e[4].GetValueText()));
        }
        return lines;
    }

    private static ErlTerm[] Elements(ErlTerm t)
    {
        ErlArray a = t as ErlArray;
        if (a != null) return a.value ?? new ErlTerm[0];
        ErlList l = t as ErlList;
        if (l != null) return l.value ?? new ErlTerm[0];
        return new ErlTerm[0];
    }

    // A missing element is 0; one that is there must be a number of 32 bits.
    private static int Number(ErlTerm[] e, int i)
    {
        return i < e.Length && e[i] != null ? ReplyTerms.Int(e[i], "friend activity record's element " + i) : 0;
    }
}
