// The mine ports: the log-in snapshot of the player's mines, single mine
// views, searches and lists, teams and the mine logs with their awards.
// Failure texts from the server are keys of the text table.
using System;
using System.Collections.Generic;

public static class MineReplies
{
    public static string Text(ErlTerm value) { return ArenaReplies.StatusText(value) ?? ""; }

    public static void ShowFailure(ErlTerm value) { MessageWindow.Show(TextTableManager.GetInstance().GetText(Text(value))); }

    // [name atom, value] pairs: the id pair, first, selects the mine and
    // every other pair is one of its keys. None without an id pair; a pair
    // that is no pair, or a refused occupant list, ends the list there and
    // the mine keeps what was set before.
    public static Mine ReadProperties(ErlTerm list, int kind)
    {
        Mine mine = null;
        foreach (ErlTerm t in ReplyTerms.Elements(list, "mine properties"))
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2)
            {
                Log.Warn("mine properties: an element is no pair; the rest is not read");
                break;
            }
            string key = pair.value[0].GetValueText();
            if (mine == null)
            {
                if (key != ProtocolLiterals.MineStartName) continue;
                mine = MineManager.get_Instance().GetOrCreateMine(pair.value[1].GetValueText(), kind);
            }
            else if (!mine.SetByKey(key, pair.value[1])) break;
        }
        return mine;
    }

    // [mine id, value 1, value 2, ...].
    public static Mine ReadIndexed(ErlTerm tuple, int kind)
    {
        ErlTerm[] e = ReplyTerms.Tuple(tuple, 1, "indexed mine");
        Mine mine = MineManager.get_Instance().GetOrCreateMine(ReplyTerms.Text(e[0], "mine id"), kind);
        for (int i = 1; i < e.Length; i++) mine.SetByIndex(i, e[i]);
        return mine;
    }

    public static MineLog ReadLog(ErlTerm t)
    {
        const string what = "mine log";
        ErlTerm[] e = ReplyTerms.Tuple(t, 4, what);
        return new MineLog
        {
            reportId = ReplyTerms.Text(e[2], what), resultCode = ReplyTerms.Text(e[3], what),
            opponent = ReplyTerms.Text(e[0], what), time = ReplyTerms.Int(e[1], what),
        };
    }

    public static MineLog[] ReadLogs(ErlTerm list)
    {
        ErlTerm[] e = ReplyTerms.Elements(list, "mine logs");
        if (e.Length == 0) return null;
        MineLog[] logs = new MineLog[e.Length];
        for (int i = 0; i < e.Length; i++) logs[i] = ReadLog(e[i]);
        return logs;
    }

    public static string JoinIds(string[] ids) { return string.Join(ProtocolLiterals.ListSeparator, ids ?? new string[0]); }

    public const string SeparatorInIdText = "mine team: a card id holds the list separator, not sent: ";

    // A card id that holds the separator would split into other ids on the
    // server: such a team is not sent.
    public static bool CanJoin(string[] ids)
    {
        foreach (string id in ids ?? new string[0])
            if (id != null && id.Contains(ProtocolLiterals.ListSeparator))
            {
                Log.Warn(SeparatorInIdText + id);
                MaskWindow.Unlock();
                return false;
            }
        return true;
    }

    public static ErlKVMessage WithMineId(string command, string key, string mineId)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(key, new ErlString(mineId ?? ""));
        return m;
    }
}

public class MineQueryPort : PortBase
{
    private Action<int> countCallback;
    private Action callback;

    public void Access(Action<int> callback)
    {
        countCallback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MineQueryCommand));
    }

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MineQuerySecondCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray)
        {
            int n = ReplyTerms.Int(ReplyTerms.Tuple(value, 2, "mine query")[1], "mine query");
            Action<int> c = countCallback;
            countCallback = null;
            if (c != null) c(n);
        }
        else if (ArenaReplies.IsSuccess(value))
        {
            if (callback != null) callback();
        }
        else MineReplies.ShowFailure(value);
    }
}

public class MineTeamSendPort : PortBase
{
    private static readonly string[] FailureStatuses =
    {
        ProtocolLiterals.MineEventName, ProtocolLiterals.MineStatus2, ProtocolLiterals.MineStatus3, ProtocolLiterals.MineStatus4,
    };

    private Action failureCallback;
    private Action<Mine> mineCallback;
    private string keptId;

    public void Access(Action failure, Action<Mine> mine, string mineId, string[] cardIds, int value, string text)
    {
        if (!MineReplies.CanJoin(cardIds)) return;
        failureCallback = failure;
        mineCallback = mine;
        ErlKVMessage m = MineReplies.WithMineId(ProtocolLiterals.MineTeamSendCommand, ProtocolLiterals.MineIdKey, mineId);
        m.Put(ProtocolLiterals.MineIdListKey, new ErlString(MineReplies.JoinIds(cardIds)));
        m.Put(ProtocolLiterals.MineTeamIntKey, new ErlInt(value));
        m.Put(ProtocolLiterals.MineTeamNameKey, new ErlString(text ?? ""));
        Send(m);
    }

    public void Access(string mineId)
    {
        keptId = mineId;
        Send(MineReplies.WithMineId(ProtocolLiterals.MineRecallCommand, ProtocolLiterals.MineIdKey, mineId));
    }

    public void Access(Action<Mine> mine, string mineId)
    {
        failureCallback = null;
        mineCallback = mine;
        Send(MineReplies.WithMineId(ProtocolLiterals.MineJoinCommand, ProtocolLiterals.MineIdKey, mineId));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray)
        {
            ErlTerm inner = ReplyTerms.Tuple(value, 2, "mine team reply")[1];
            if (ReplyTerms.IsSequence(inner) && !(inner is ErlString))
            {
                Mine mine = MineReplies.ReadProperties(inner, 4);
                Action<Mine> c = mineCallback;
                mineCallback = null;
                if (c != null) c(mine);
                return;
            }
            Action f = failureCallback;
            failureCallback = null;
            if (f != null && Array.IndexOf(FailureStatuses, MineReplies.Text(inner)) >= 0) f();
            MineReplies.ShowFailure(inner);
        }
        else if (ArenaReplies.IsSuccess(value))
        {
            MineManager.get_Instance().StartCooldown(keptId);
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.MineRecalledTextId));
        }
        else MineReplies.ShowFailure(value);
    }
}

public class MineSearchPort : PortBase
{
    public const int ThrottleSeconds = 3;

    private static readonly string[] CallbackStatuses =
    {
        ProtocolLiterals.MineEventName, ProtocolLiterals.MineSearchStatus1, ProtocolLiterals.MineSearchStatus2,
        ProtocolLiterals.MineSearchStatus3, ProtocolLiterals.MineSearchStatus4, ProtocolLiterals.MineSearchStatus5,
        ProtocolLiterals.MineSearchStatus6, ProtocolLiterals.MineStatus3, ProtocolLiterals.MineStatus4,
    };

    private Action callback;
    private Action<MineFightRecord> listCallback;
    // The window a fight report was asked from; its report opens over it.
    private WindowBase reportWindow;
    public int nextAllowed;

    public void Access(Action callback, string mineId)
    {
        this.callback = callback;
        Send(MineReplies.WithMineId(ProtocolLiterals.MineSearchCommand, ProtocolLiterals.MineIdKey, mineId));
    }

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MineSearchAllCommand));
    }

    // A log line's fight report: the report opens the fight log over the
    // window the line was shown in, which is its way back.
    public void Access(string reportId, int time, WindowBase window)
    {
        Access(reportId, time, (Action<MineFightRecord>)null);
        reportWindow = window;
    }

    public void Access(string text, int type, Action<MineFightRecord> listCallback)
    {
        this.listCallback = listCallback;
        reportWindow = null;
        ErlKVMessage m = MineReplies.WithMineId(ProtocolLiterals.MineSearchListCommand, ProtocolLiterals.MineSecondKey, text);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(type));
        Send(m);
    }

    // Whether a replay asked now would be sent.
    public bool ReplayAllowed() { return GameUtil.GetServerTimeSeconds() >= nextAllowed; }

    // Sent at most once every three seconds of server time.
    public void Access(string text)
    {
        int now = GameUtil.GetServerTimeSeconds();
        if (now < nextAllowed) return;
        nextAllowed = now + ThrottleSeconds;
        Send(MineReplies.WithMineId(ProtocolLiterals.MineSearchTextCommand, ProtocolLiterals.MineSearchWordKey, text));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (ReplyTerms.IsList(value))
        {
            ErlTerm[] list = ReplyTerms.Elements(value, "mine list");
            MineFightRecord[] entries = new MineFightRecord[list.Length];
            for (int i = 0; i < list.Length; i++) entries[i] = ReadEntry(list[i]);
            Action<MineFightRecord> chosen = listCallback;
            WindowBase from = reportWindow;
            reportWindow = null;
            if (from != null)
                WindowManager.get_Instance().OpenPopupWithCallback<MineFightLogWindow>(delegate(MineFightLogWindow w)
                {
                    w.Fill(entries);
                    w.previousWindow = from;
                });
            else WindowManager.get_Instance().OpenPopupWithCallback<MineFightLogWindow>(delegate(MineFightLogWindow w) { w.Init(entries, chosen); });
        }
        else if (ArenaReplies.IsSuccess(value))
        {
            Log.Debug(MineReplies.Text(value));
            MaskWindow.Unlock();
        }
        else
        {
            Action c = callback;
            callback = null;
            if (c != null && Array.IndexOf(CallbackStatuses, MineReplies.Text(value)) >= 0) c();
            // No fight follows a refusal: a raid's way back to the hub goes.
            GameController.ForgetBattleWindow(WindowManager.get_Instance().FindWindow<MineWindow>());
            MineReplies.ShowFailure(value);
        }
    }

    private static MineFightRecord ReadEntry(ErlTerm t)
    {
        const string what = "mine list entry";
        ErlTerm[] e = ReplyTerms.Tuple(t, 8, what);
        return new MineFightRecord
        {
            replayId = ReplyTerms.Text(e[7], what), resultCode = ReplyTerms.Text(e[6], what), firstName = ReplyTerms.Text(e[0], what),
            secondName = ReplyTerms.Text(e[3], what), firstLevel = ReplyTerms.Int(e[1], what), secondLevel = ReplyTerms.Int(e[4], what),
            firstHeadIndex = ReplyTerms.Int(e[2], what), secondHeadIndex = ReplyTerms.Int(e[5], what),
        };
    }
}

public class MineViewPort : PortBase
{
    private Action<Mine, string> callback;

    public void Access(Action<Mine, string> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MineViewCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray || value is ErlList)
        {
            Mine mine = MineReplies.ReadProperties(value, 3);
            if (callback != null) callback(mine, null);
        }
        else if (callback != null) callback(null, TextTableManager.GetInstance().GetText(MineReplies.Text(value)));
    }
}

public class MineRefreshPort : PortBase
{
    public void Access(string mineId)
    {
        Send(MineReplies.WithMineId(ProtocolLiterals.MineRefreshCommand, ProtocolLiterals.MineSecondKey, mineId));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value != null) MineReplies.ReadIndexed(value, 1).SetComplete(true);
    }
}

public class MineLogAwardPort : PortBase
{
    private Action<MineLogAndAward> callback;

    public void Access(Action<MineLogAndAward> callback, string mineId)
    {
        this.callback = callback;
        Send(MineReplies.WithMineId(ProtocolLiterals.MineLogAwardCommand, ProtocolLiterals.MineSecondKey, mineId));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            MineReplies.ShowFailure(value);
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 1, "mine log award");
        ErlTerm[] n = ReplyTerms.Tuple(e[0], 3, "mine award values");
        MineLog[] logs = e.Length > 1 ? MineReplies.ReadLogs(e[1]) : null;
        MineLogAndAward record = new MineLogAndAward(ReplyTerms.Int(n[0], "mine award"), ReplyTerms.Int(n[1], "mine award"), ReplyTerms.Int(n[2], "mine award"), logs);
        MineManager.get_Instance().lastAward = record;
        if (callback != null) callback(record);
    }
}

// Read at log-in; the callback is kept but never called.
public class MineSnapshotPort : PortBase
{
    // The refresh chain goes on from the callback once the snapshot is read.
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MineSnapshotCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadSnapshot(ReplyValue(message));
        Action done = callback;
        callback = null;
        if (done != null) done();
    }

    // The whole snapshot is checked before the first mine changes, so a bad
    // later part leaves the mines as they were.
    public static void ReadSnapshot(ErlTerm value)
    {
        ErlArray tuple = value as ErlArray;
        if (tuple == null) return;
        ErlTerm[] e = ReplyTerms.Elements(tuple, "mine snapshot");
        if (e.Length == 0) return;
        CheckSnapshot(e);
        MineManager mines = MineManager.get_Instance();
        foreach (ErlTerm t in Part(e, 0)) MineReplies.ReadIndexed(t, 2);
        foreach (ErlTerm t in Part(e, 1)) MineReplies.ReadProperties(t, 1);
        foreach (ErlTerm t in Part(e, 2)) mines.busyCards.Add(ReplyTerms.Text(t, "mine snapshot id"));
        foreach (ErlTerm t in Part(e, 3)) MineReplies.ReadProperties(t, 3);
        if (e.Length > 4 && e[4] is ErlArray && ReplyTerms.Elements(e[4], "mine snapshot values").Length > 0)
        {
            ErlTerm[] v = ReplyTerms.Tuple(e[4], 2, "mine snapshot values");
            mines.searchCount = ReplyTerms.Int(v[0], "mine snapshot value");
            mines.searchRegenTime = ReplyTerms.Int(v[1], "mine snapshot value");
        }
        if (e.Length > 5 && MineReplies.Text(e[5]) == ProtocolLiterals.MineTrueText) mines.SetHasNewLog(true);
    }

    private static void CheckSnapshot(ErlTerm[] e)
    {
        foreach (ErlTerm t in Part(e, 0)) ReplyTerms.Text(ReplyTerms.Tuple(t, 1, "indexed mine")[0], "mine id");
        foreach (int i in new[] { 1, 3 })
            foreach (ErlTerm t in Part(e, i))
                foreach (ErlTerm p in ReplyTerms.Elements(t, "mine properties"))
                {
                    ErlTerm[] pair = ReplyTerms.Tuple(p, 2, "mine property");
                    if (ReplyTerms.Text(pair[0], "mine property name") == ProtocolLiterals.MineStartName) ReplyTerms.Text(pair[1], "mine id");
                }
        foreach (ErlTerm t in Part(e, 2)) ReplyTerms.Text(t, "mine snapshot id");
        if (e.Length > 4 && e[4] is ErlArray && ReplyTerms.Elements(e[4], "mine snapshot values").Length > 0)
        {
            ErlTerm[] v = ReplyTerms.Tuple(e[4], 2, "mine snapshot values");
            ReplyTerms.Int(v[0], "mine snapshot value");
            ReplyTerms.Int(v[1], "mine snapshot value");
        }
    }

    // A missing or empty part reads as no elements.
    private static ErlTerm[] Part(ErlTerm[] e, int i)
    {
        if (i >= e.Length || !ReplyTerms.IsSequence(e[i]) || e[i] is ErlString) return new ErlTerm[0];
        return ReplyTerms.Elements(e[i], "mine snapshot part");
    }
}

public class MineLogListPort : PortBase
{
    private Action<MineLog[]> callback;

    public void Access(Action<MineLog[]> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MineLogListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (ReplyTerms.IsList(value))
        {
            MineLog[] logs = MineReplies.ReadLogs(value);
            if (callback != null) callback(logs);
        }
        else WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(MineReplies.Text(value)));
    }
}

public class MineTeamCreatePort : PortBase
{
    private Action<Mine> callback;

    public void Access(Action<Mine> callback, int type, string[] cardIds, int value, string text)
    {
        if (!MineReplies.CanJoin(cardIds)) return;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.MineTeamCreateCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(type));
        m.Put(ProtocolLiterals.MineIdListKey, new ErlString(MineReplies.JoinIds(cardIds)));
        m.Put(ProtocolLiterals.MineTeamIntKey, new ErlInt(value));
        m.Put(ProtocolLiterals.MineTeamNameKey, new ErlString(text ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray || value is ErlList)
        {
            Mine mine = MineReplies.ReadProperties(value, 1);
            if (callback != null) callback(mine);
        }
        else MineReplies.ShowFailure(value);
    }
}

public class MineTeamListPort : PortBase
{
    private Action<List<MineTeam>, int, int> callback;
    private Mine mine;

    public void Access(Action<List<MineTeam>, int, int> callback, Mine mine, int page)
    {
        this.callback = callback;
        this.mine = mine;
        ErlKVMessage m = MineReplies.WithMineId(ProtocolLiterals.MineTeamListCommand, ProtocolLiterals.MineSecondKey, mine.uid);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(page + 1));
        Send(m);
    }

    // [a, teams, b]: a team that is no tuple keeps its place as none.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            if (mine != null && ReferenceEquals(mine, MineManager.get_Instance().searchedMine))
                MineManager.SendEvent(MineManager.SearchedMineLostEvent, MineManager.get_Instance());
            MineReplies.ShowFailure(value);
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 3, "mine teams");
        int a = ReplyTerms.Int(e[0], "mine teams"), b = ReplyTerms.Int(e[2], "mine teams");
        List<MineTeam> teams = new List<MineTeam>();
        foreach (ErlTerm t in ReplyTerms.Elements(e[1], "mine team list"))
        {
            ErlArray tuple = t as ErlArray;
            if (tuple == null)
            {
                teams.Add(null);
                continue;
            }
            MineTeam team = new MineTeam();
            ErlTerm[] f = ReplyTerms.Elements(tuple, "mine team");
            for (int j = 0; j < f.Length; j++) team.SetByIndex(j, f[j]);
            teams.Add(team);
        }
        if (callback != null) callback(teams, b, a);
    }
}

// Opens one mine of the search list: the reply is {value, [mine id, count,
// ...]}; the mine window opens filled with the value and the caller's two
// arguments and shows the mine's count. A refusal is the server's text key.
public class MineOpenPort : PortBase
{
    private object argumentA;
    private object argumentB;

    public void Access(string mineId, object a, object b)
    {
        argumentA = a;
        argumentB = b;
        Send(MineReplies.WithMineId(ProtocolLiterals.MineOpenCommand, ProtocolLiterals.MineSecondKey, mineId));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            MineReplies.ShowFailure(value);
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 2, "mine open");
        int shown = ReplyTerms.Int(e[0], "mine open value");
        ErlTerm[] record = ReplyTerms.Tuple(e[1], 2, "opened mine");
        int count = ReplyTerms.Int(record[1], "opened mine count");
        Mine mine = MineReplies.ReadIndexed(e[1], 1);
        mine.count = count;
        object a = argumentA, b = argumentB;
        FillWindowCallback fill = new FillWindowCallback(shown, mine);
        WindowManager.get_Instance().OpenWindowWithCallback<MineWindow>(delegate(MineWindow w) { fill.Apply(w, a, b); });
    }
}
