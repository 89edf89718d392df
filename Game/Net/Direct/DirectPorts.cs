// The direct-send ports, each with the command (and keys) of the current
// port it stands beside.
using System;

public class DirectArenaStatePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.ArenaStateCommand; } }
}

public class DirectArmyListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.ArmyListCommand; } }
}

public class DirectBeastEvolveStatePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.BeastEvolveStateCommand; } }
}

public class DirectPlayerStatusPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.PlayerStatusCommand; } }
}

public class DirectExchangeListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.ExchangeListCommand; } }
}

public class DirectReportPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.DirectReportCommand; } }
}

public class DirectGuideStatePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.GuideStateCommand; } }
}

public class DirectGuildBuildingListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.GuildBuildingListCommand; } }
}

public class DirectGuildAppliedListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.GuildAppliedListCommand; } }
}

public class DirectGuildInfoPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.GuildInfoCommand; } }
}

public class DirectLuckyDrawListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.LuckyDrawListCommand; } }
}

public class DirectTaskListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.TaskListCommand; } }
}

public class DirectMailListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.MailListCommand; } }
}

public class DirectNoticeLimitPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.NoticeLimitCommand; } }
}

public class DirectHappySundayStatePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.HappySundayStateCommand; } }
}

public class DirectPvpInfoPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.PvpInfoCommand; } }
}

public class DirectPvpResultPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.PvpResultCommand; } }
}

public class DirectRankListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.RankListCommand; } }
}

public class DirectStorageRefreshPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.StorageRefreshCommand; } }
}

public class DirectPlayerInfoPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.PlayerInfoCommand; } }
}

public class DirectTimeActivityListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.TimeActivityListCommand; } }

    // The same command with no one to tell.
    public void AccessSilent() { Send(new ErlKVMessage(Command)); }
}

public class DirectHeroRoadListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.HeroRoadListCommand; } }

    public void AccessSecond() { Send(new ErlKVMessage(ProtocolLiterals.HeroRoadListSecondCommand)); }
}

public class DirectHeroRoadListCopyPort : DirectHeroRoadListPort
{
}

public class DirectRoleCreatePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.RoleCommand; } }

    public void Access(string name, int a, int b, int c, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(Command);
        m.Put(ProtocolLiterals.RoleNameKey, new ErlString(name));
        m.Put(ProtocolLiterals.RoleKeyA, new ErlInt(a));
        m.Put(ProtocolLiterals.RoleKeyB, new ErlInt(b));
        m.Put(ProtocolLiterals.RoleKeyC, new ErlInt(c));
        Request(m, callback);
    }
}

public class DirectFuBenInfoPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.FuBenInfoCommand; } }

    public void Access(int kind, Action callback)
    {
        RequestOne(Command, ProtocolLiterals.KindKey, new ErlInt(kind), callback);
    }
}

public class DirectNoticeListPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.NoticeListCommand; } }

    public void Access(string text, Action callback)
    {
        RequestOne(Command, ProtocolLiterals.NoticeListKey, new ErlString(text), callback);
    }
}

public class DirectAstrolabePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.AstrolabeInfoCommand; } }

    public void Access(int value, Action callback)
    {
        RequestOne(ProtocolLiterals.AstrolabeLightCommand, ProtocolLiterals.MissionIdKey, new ErlInt(value), callback);
    }
}

public class DirectBeastHallowsPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.BeastHallowsCommand; } }

    public void Access(int level, Action callback)
    {
        RequestOne(ProtocolLiterals.BeastHallowsLevelCommand, ProtocolLiterals.LevelKey, new ErlInt(level), callback);
    }
}

public class DirectFriendSharePort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.FriendShareListCommand; } }

    public void AccessClaimAll(Action callback) { Request(new ErlKVMessage(ProtocolLiterals.FriendShareClaimAllCommand), callback); }

    public void AccessClaim(Action callback) { Request(new ErlKVMessage(ProtocolLiterals.FriendShareClaimCommand), callback); }
}

public class DirectFriendPort : DirectCommandPort
{
    protected override string Command { get { return ProtocolLiterals.FriendOverviewCommand; } }

    private static ErlKVMessage Uid(string command, string uid)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.UidKey, new ErlString(uid));
        return m;
    }

    public void AccessAdd(string uid, Action callback) { Request(Uid(ProtocolLiterals.FriendAddCommand, uid), callback); }

    public void AccessRequest(string uid, Action callback) { Request(Uid(ProtocolLiterals.FriendAskCommand, uid), callback); }

    public void AccessAnswer(string uid, int kind, Action callback)
    {
        ErlKVMessage m = Uid(ProtocolLiterals.FriendAnswerCommand, uid);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        Request(m, callback);
    }

    public void AccessRecommend(Action callback) { Request(new ErlKVMessage(ProtocolLiterals.FriendRecommendCommand), callback); }

    public void AccessSearch(int kind, string text, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.FriendSearchCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        m.Put(ProtocolLiterals.SearchKey, new ErlString(text));
        Request(m, callback);
    }

    public void AccessRequestList(Action callback) { Request(new ErlKVMessage(ProtocolLiterals.FriendRequestListCommand), callback); }

    public void ShowLine(string text) { WindowManager.get_Instance().ShowMessageLine(text); }
}

public class DirectLoginPort : DirectPortBase
{
    private Action<string> callback;

    public void Access(string a, string b, string account, Action<string> callback)
    {
        this.callback = callback;
        Send(LoginPort.LoginMessage(a, b, account));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = message == null ? null : message.Get(ProtocolLiterals.CommonReplyKey) as ErlAtom;
        if (callback != null) callback(status == null ? null : status.value);
    }
}

public class DirectMissionProgressPort : DirectPortBase
{
    public const int NoValue = -1;
    public const int Finished = -2;
    private const string OtherStatusText = "mission progress: other status";

    private Action<int> resultCallback;
    private Action<int, int> progressCallback;
    private int missionId;

    public void Access(int missionId, int value, Action<int> callback)
    {
        this.missionId = missionId;
        resultCallback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.MissionStartCommand);
        m.Put(ProtocolLiterals.MissionKey, new ErlInt(missionId));
        m.Put(ProtocolLiterals.StepKey, new ErlInt(value));
        Send(m);
    }

    public void AccessProgress(Action<int, int> callback)
    {
        progressCallback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionProgressCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = message == null ? null : message.Get(ProtocolLiterals.CommonReplyKey) as ErlTerm;
        if (value == null)
        {
            Log.Error(ReplyTerms.DumpText(message), null);
            Result(NoValue);
            return;
        }
        string status = value.GetValueText();
        if (status == ProtocolLiterals.FinishedStatus)
        {
            int id = missionId;
            missionId = 0;
            Result(id);
        }
        else if (status == ProtocolLiterals.ProgressStatus)
        {
            ErlTerm[] p = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.ProgressKey), 2, ProtocolLiterals.ProgressKey);
            if (progressCallback != null) progressCallback(ReplyTerms.Int(p[0], "progress"), ReplyTerms.Int(p[1], "progress"));
        }
        else if (status == ProtocolLiterals.UnlockStatus) Result(Finished);
        else if (status == ProtocolLiterals.RefusedStatus) Result(NoValue);
        else BehaviourBase.DebugLog(OtherStatusText);
    }

    private void Result(int value)
    {
        if (resultCallback != null) resultCallback(value);
    }
}

// Walks the login snapshot handing each element, as a message, to the
// reading step of the direct port that owns it; elements 5 and 25 have no
// owner.
public class DirectLoginSnapshotPort : DirectCommandPort
{
    public static readonly Type[] Owners =
    {
        typeof(DirectPlayerInfoPort), typeof(DirectStorageRefreshPort), typeof(DirectArmyListPort), typeof(DirectTimeActivityListPort),
        typeof(DirectMailListPort), null, typeof(DirectTaskListPort), typeof(DirectPvpInfoPort), typeof(DirectExchangeListPort),
        typeof(DirectLuckyDrawListPort), typeof(DirectFuBenInfoPort), typeof(DirectFuBenInfoPort), typeof(DirectGuideStatePort),
        typeof(DirectBeastHallowsPort), typeof(DirectBeastEvolveStatePort), typeof(DirectFriendPort), typeof(DirectAstrolabePort),
        typeof(DirectReportPort), typeof(DirectFriendSharePort), typeof(DirectHeroRoadListCopyPort), typeof(DirectArenaStatePort),
        typeof(DirectGuildInfoPort), typeof(DirectGuildAppliedListPort), typeof(DirectPlayerStatusPort), typeof(DirectNoticeLimitPort),
        null, typeof(DirectHappySundayStatePort),
    };

    protected override string Command { get { return ProtocolLiterals.LoginSnapshotCommand; } }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Elements(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "login snapshot");
        for (int i = 0; i < e.Length && i < Owners.Length; i++)
        {
            if (Owners[i] == null) continue;
            DirectPortBase owner = (DirectPortBase)Activator.CreateInstance(Owners[i]);
            owner.connectManager = connectManager;
            owner.ReadStep(ToMessage(e[i]));
        }
        if (callback != null) callback();
    }

    // A list of {key, value} pairs put from the last pair to the first.
    public static ErlKVMessage ToMessage(ErlTerm element)
    {
        ErlKVMessage m = new ErlKVMessage(null);
        ErlTerm[] pairs = ReplyTerms.IsSequence(element) && !(element is ErlString) ? ReplyTerms.Elements(element, "snapshot element") : new ErlTerm[0];
        for (int i = pairs.Length - 1; i >= 0; i--)
        {
            ErlTerm[] p = ReplyTerms.Elements(pairs[i], "snapshot pair");
            if (p.Length >= 2) m.Put(p[0].GetValueText(), p[1]);
        }
        return m;
    }
}
