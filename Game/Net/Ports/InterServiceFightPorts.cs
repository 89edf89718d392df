// The cross-server fight: its state snapshot and pushed updates, start
// time, count, line-up, entry, fight log, opponent view, ranking and award.
using System;
using System.Collections.Generic;

public static class InterServiceFightReplies
{
    public static bool Flag(ErlTerm t, string what) { return ReplyTerms.Text(t, what) == ProtocolLiterals.SharedFlagLiteral; }

    // The account and the chosen server of the channel login; without one,
    // both are the common flag text.
    public static void PutAccount(ErlKVMessage m)
    {
        string account = ProtocolLiterals.SharedFlagLiteral, server = ProtocolLiterals.SharedFlagLiteral;
        ChannelAccount login = AndroidSDKManager.Instance != null ? AndroidSDKManager.channelAccount : null;
        if (login != null && login.userData != null)
        {
            Json_ServerInfo chosen = ServerInfoManager.GetInstance().currentServer;
            account = login.userData.accountId ?? "";
            server = chosen != null ? chosen.serverId ?? "" : "";
        }
        m.Put(ProtocolLiterals.IsfAccountKey, new ErlString(account));
        m.Put(ProtocolLiterals.IsfServerKey, new ErlString(server));
    }

    public static void ReadGroupC(ErlTerm[] e)
    {
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        info.groupCPresent = true;
        info.groupCValue = ReplyTerms.Int(ArenaReplies.At(e, 0, "group C"), "group C value");
        info.SetGroupCFlag(Flag(ArenaReplies.At(e, 1, "group C"), "group C flag"));
    }

    public static void ReadTime(ErlTerm[] e)
    {
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        int start = ReplyTerms.Int(ArenaReplies.At(e, 1, "fight time"), "fight start");
        bool flag = Flag(ArenaReplies.At(e, 5, "fight time"), "fight time flag");
        info.startTime = start;
        info.secondFlag = flag;
    }

    // A refusal that is a key of the text table shows its text, any other
    // text as it came; a reply without a text shows nothing but frees the
    // screen.
    public static void ShowServerText(ErlTerm value)
    {
        string status = ArenaReplies.StatusText(value);
        if (string.IsNullOrEmpty(status))
        {
            MaskWindow.Unlock();
            return;
        }
        MessageWindow.Show(TextTableManager.GetInstance().GetTextOrSelf(status));
    }
}

// Asks with no keys; the subclass reads the reply.
public abstract class InterServiceFightPort : PortBase
{
    protected Action callback;

    protected abstract string Command { get; }

    public void Access(Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(Command);
        PutKeys(m);
        Send(m);
    }

    protected virtual void PutKeys(ErlKVMessage m) { }

    protected void Done()
    {
        if (callback != null) callback();
    }
}

// Success calls back; any other text is shown.
public class InterServiceFightActionPort : InterServiceFightPort
{
    protected override string Command { get { return ProtocolLiterals.IsfActionCommand; } }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (ArenaReplies.IsSuccess(value)) Done();
        else InterServiceFightReplies.ShowServerText(value);
    }
}

public class InterServiceFightEntryPort : InterServiceFightActionPort
{
    protected override string Command { get { return ProtocolLiterals.IsfEntryCommand; } }

    protected override void PutKeys(ErlKVMessage m) { InterServiceFightReplies.PutAccount(m); }
}

public class InterServiceFightCommandPort : InterServiceFightActionPort
{
    protected override string Command { get { return ProtocolLiterals.IsfCommandCommand; } }
}

public class InterServiceFightCountPort : InterServiceFightPort
{
    protected override string Command { get { return ProtocolLiterals.IsfCountCommand; } }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value == null) return;
        InterServiceFightManager.GetInstance().count = ReplyTerms.Int(value, "fight count");
        Done();
    }
}

public class InterServiceFightAwardPort : InterServiceFightPort
{
    protected override string Command { get { return ProtocolLiterals.IsfAwardCommand; } }

    protected override void PutKeys(ErlKVMessage m) { InterServiceFightReplies.PutAccount(m); }

    // [_, award key]: the award's prize is shown, then the callback runs.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            InterServiceFightReplies.ShowServerText(value);
            return;
        }
        ErlTerm[] e = ReplyTerms.Tuple(value, 2, "fight award");
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        info.SelectAward(ReplyTerms.Text(e[1], "fight award key"));
        TextTableManager texts = TextTableManager.GetInstance();
        PrizeSample prize = info.SelectedPrize();
        // The award reads as every other award the game names: its name,
        // then its count behind the count mark ("Coins x500").
        string award = prize == null ? "" : GoodsIconButton.NameAndCount(prize.GetName(), prize.num);
        MessageWindow.Show(texts.GetTextWithOneArg(ProtocolLiterals.IsfAwardTextId, award).Trim());
        Done();
    }
}

public class InterServiceFightAwardStatePort : InterServiceFightPort
{
    protected override string Command { get { return ProtocolLiterals.IsfAwardStateCommand; } }

    // The no-award status selects no award; [award key, value] selects one.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        if (ArenaReplies.StatusText(value) == ProtocolLiterals.IsfNoAwardStatus) info.SelectAward(null);
        else if (value is ErlArray)
        {
            ErlTerm[] e = ReplyTerms.Tuple(value, 2, "fight award state");
            int amount = TermToInt(e[1]);
            info.SelectAward(ReplyTerms.Text(e[0], "fight award key"));
            info.awardValue = amount;
        }
        Done();
    }
}

public class InterServiceFightStatePort : InterServiceFightPort
{
    public const int SnapshotLength = 8;

    protected override string Command { get { return ProtocolLiterals.IsfStateCommand; } }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (ArenaReplies.StatusText(value) == ProtocolLiterals.IsfClosedStatus)
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.IsfClosedStatus));
        else if (value is ErlArray)
        {
            ReadSnapshot(value);
            Done();
        }
        else MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.IsfStateFailedTextId));
    }

    // Own and opponent values arrive as 1, 3, 4, 5, 6, 2.
    private static readonly int[] ValueOrder = { 0, 2, 3, 4, 5, 1 };

    public static void ReadSnapshot(ErlTerm value)
    {
        const string what = "fight state";
        ErlTerm[] e = ReplyTerms.Tuple(value, SnapshotLength, what);
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        info.headValue = TermToInt(e[0]);
        ErlTerm[] own = ReplyTerms.Tuple(e[1], 6, "own values");
        for (int i = 0; i < 6; i++) info.ownValues[ValueOrder[i]] = ReplyTerms.Int(own[i], "own value");
        ErlTerm[] opp = ReplyTerms.Elements(e[2], "opponent");
        if (opp.Length == 0) info.ClearOpponent();
        else
        {
            if (opp.Length < 9) throw new ReplyFormatException("opponent has " + opp.Length + " elements, needs 9");
            for (int i = 0; i < 3; i++) info.opponentTexts[i] = ReplyTerms.Text(opp[i], "opponent text");
            for (int i = 0; i < 6; i++) info.opponentValues[ValueOrder[i]] = ReplyTerms.Int(opp[3 + i], "opponent value");
        }
        info.stageIndex = TermToInt(e[3]);
        ErlTerm[] group = ReplyTerms.Elements(e[5], "group C");
        if (group.Length == 0) info.groupCPresent = false;
        else InterServiceFightReplies.ReadGroupC(group);
        ErlTerm[] texts = ReplyTerms.Elements(e[6], "fight texts");
        if (texts.Length == 0) info.textList = null;
        else
        {
            string[] list = new string[texts.Length];
            for (int i = 0; i < list.Length; i++) list[i] = ReplyTerms.Text(texts[i], "fight text");
            info.textList = list;
        }
        info.lastValue = TermToInt(e[7]);
        info.refreshPending = false;
    }
}

// Asked by the player side for the start time; only logs and stores.
public class InterServiceFightTimePort : PortBase
{
    private const string AskedText = "cross-server fight time read";

    public void Access() { Send(new ErlKVMessage(ProtocolLiterals.IsfTimeCommand)); }

    public override void ReadReply(ErlKVMessage message)
    {
        Log.Debug(AskedText);
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value != null) InterServiceFightReplies.ReadTime(ReplyTerms.Elements(value, "fight time"));
    }
}

public class InterServiceFightLineupPort : PortBase
{
    public void Access(string[] entries)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.IsfLineupCommand);
        for (int i = 0; i < entries.Length; i++) m.Put(ProtocolLiterals.IsfLineupKeyPrefix + (i + 1), new ErlString(entries[i]));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!ArenaReplies.IsSuccess(value)) InterServiceFightReplies.ShowServerText(value);
    }
}

public class InterServiceFightLogPort : PortBase
{
    public const int KindOther = 3;

    private Action<ISFFightLog[]> callback;

    public void Access(Action<ISFFightLog[]> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.IsfLogCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (ReplyTerms.IsList(value))
        {
            ErlTerm[] list = ReplyTerms.Elements(value, "fight log");
            ISFFightLog[] logs = new ISFFightLog[list.Length];
            for (int i = 0; i < list.Length; i++) logs[i] = ReadEntry(list[i], i);
            if (callback != null) callback(logs);
        }
        else if (value == null) MaskWindow.Unlock();
        else if (ArenaReplies.StatusText(value) == ProtocolLiterals.IsfClosedStatus)
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.IsfLogClosedTextId));
        else InterServiceFightReplies.ShowServerText(value);
    }

    private static ISFFightLog ReadEntry(ErlTerm t, int index)
    {
        const string what = "fight log entry";
        ErlTerm[] e = ReplyTerms.Tuple(t, 4, what);
        ISFFightLog log = new ISFFightLog { kind = ReplyTerms.Int(e[0], what), sequence = (index + 1).ToString() };
        if (log.kind == KindOther)
        {
            log.text1 = ReplyTerms.Text(e[1], what);
            log.value2 = ReplyTerms.Int(e[2], what);
            log.value4 = ReplyTerms.Int(e[3], what);
            return log;
        }
        e = ReplyTerms.Tuple(t, 9, what);
        log.value1 = ReplyTerms.Int(e[1], what);
        log.text1 = ReplyTerms.Text(e[2], what);
        log.text2 = ReplyTerms.Text(e[3], what);
        ErlTerm[] texts = ReplyTerms.Elements(e[4], what);
        log.textList = new string[texts.Length];
        for (int i = 0; i < texts.Length; i++) log.textList[i] = ReplyTerms.Text(texts[i], what);
        log.value2 = ReplyTerms.Int(e[5], what);
        log.value3 = ReplyTerms.Int(e[6], what);
        log.value4 = ReplyTerms.Int(e[7], what);
        log.value5 = ReplyTerms.Int(e[8], what);
        return log;
    }
}

// Shows an opponent of the fight in the PvP player view.
public class InterServiceFightOpponentPort : PortBase
{
    public const int ViewMode = 7;
    public const int LevelTable = 1;

    public void Access()
    {
        PvpPlayerWindow.openMode = ViewMode;
        Send(new ErlKVMessage(ProtocolLiterals.IsfOpponentCommand));
    }

    public void Access(string first, string second)
    {
        PvpPlayerWindow.openMode = ViewMode;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.IsfOpponentCommand);
        m.Put(ProtocolLiterals.IsfOpponentKeyA, new ErlString(first));
        m.Put(ProtocolLiterals.IsfOpponentKeyB, new ErlString(second));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!(value is ErlArray))
        {
            InterServiceFightReplies.ShowServerText(value);
            return;
        }
        // The view covers the fight's window without closing it: its close
        // leads back there. The fight's battle follows once the view is
        // open; back from it, the view closes onto the hub.
        PvpOppInfo info = ReadOpponent(value);
        PvpPlayerCallback shown = new PvpPlayerCallback(info);
        BattleReportPort.HoldScene();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<PvpPlayerWindow>(delegate(PvpPlayerWindow w)
        {
            shown.Apply(w);
            // Open, the view begins on the next frame (which frees the
            // screen); the battle goes on after that.
            w.onOpenedCallbacks.Add(delegate { WindowManager.get_Instance().Defer(BattleReportPort.ReleaseScene); });
        });
    }

    public static PvpOppInfo ReadOpponent(ErlTerm value)
    {
        const string what = "fight opponent";
        ErlTerm[] t = ReplyTerms.Tuple(value, 6, what);
        long exp = LevelExpSampleManager.GetInstance().GetNextLevelExp(LevelTable, ReplyTerms.Int(t[3], what));
        int last = ReplyTerms.Int(t[5], what);
        return LadderPlayerDetailPort.BuildRecord(ReplyTerms.Text(t[0], what), ReplyTerms.Text(t[1], what), "",
            ReplyTerms.Int(t[2], what), exp, 0, t[4], last, 0, 0, last);
    }
}

public class InterServiceFightRankPort : PortBase
{
    private Action<isfRankData[]> callback;

    public void Access(int value, Action<isfRankData[]> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.IsfRankCommand);
        m.Put(ProtocolLiterals.IsfRankKey, new ErlString(value.ToString()));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        const string what = "fight ranking entry";
        ErlTerm value = ReplyValue(message);
        if (ArenaReplies.StatusText(value) == ProtocolLiterals.IsfRankStatus)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.IsfRankTextId));
            return;
        }
        if (!ReplyTerms.IsList(value))
        {
            InterServiceFightReplies.ShowServerText(value);
            return;
        }
        ErlTerm[] list = ReplyTerms.Elements(value, "fight ranking");
        isfRankData[] rows = new isfRankData[list.Length];
        for (int i = 0; i < list.Length; i++)
        {
            ErlTerm[] e = ReplyTerms.Tuple(list[i], 7, what);
            rows[i] = new isfRankData
            {
                text = ReplyTerms.Text(e[3], what),
                value1 = ReplyTerms.Int(e[0], what), value2 = ReplyTerms.Int(e[1], what), value3 = ReplyTerms.Int(e[2], what),
                value4 = ReplyTerms.Int(e[4], what), value5 = ReplyTerms.Int(e[5], what), value6 = ReplyTerms.Int(e[6], what),
            };
        }
        if (callback != null) callback(rows);
    }
}

// Pushed: only the first of the three keys present is read.
public class InterServiceFightPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm group = message.Get(ProtocolLiterals.IsfGroupPushKey) as ErlTerm;
        ErlTerm time = message.Get(ProtocolLiterals.IsfTimePushKey) as ErlTerm;
        ErlTerm display = message.Get(ProtocolLiterals.IsfDisplayPushKey) as ErlTerm;
        if (group != null || time != null) InterServiceFightManager.GetInstance().refreshPending = true;
        if (group != null) InterServiceFightReplies.ReadGroupC(ReplyTerms.Elements(group, "pushed group C"));
        else if (time != null) InterServiceFightReplies.ReadTime(ReplyTerms.Elements(time, "pushed fight time"));
        else if (display != null) ShowDisplay(ReplyTerms.Int(display, "fight display row"));
    }

    // A promotion: the new division's window shows it.
    private static void ShowDisplay(int division)
    {
        InterServiceFightManager.GetInstance().displayRowId = division;
        WindowManager.get_Instance().OpenPopupWithCallback<DanUpLevelWindow>(delegate(DanUpLevelWindow w) { w.ShowDivision(division); });
    }
}
