// The player's state at start-up in one reply: a tuple of 29 elements, each
// a list of {key, value} pairs shaped like another port's reply and read by
// that port's own reading step.
using System;
using System.Collections.Generic;

public class LoginSnapshotPort : PortBase
{
    public const int ElementCount = 29;
    public const int AstrolabeGroup = 1;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LoginSnapshotCommand));
    }

    // The pairs are put from the last to the first, so of a repeated key the
    // earliest pair stays.
    public static ErlKVMessage ToMessage(ErlTerm element)
    {
        ErlKVMessage m = new ErlKVMessage(null);
        ErlTerm[] pairs = ReplyTerms.Elements(element, "snapshot element");
        for (int i = pairs.Length - 1; i >= 0; i--)
        {
            ErlTerm[] p = ReplyTerms.Tuple(pairs[i], 2, "snapshot pair");
            m.Put(ReplyTerms.Text(p[0], "snapshot key"), p[1]);
        }
        return m;
    }

    // Position 6 is never read.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), ElementCount, "login snapshot");
        Func<int, ErlKVMessage> at = i => ToMessage(e[i]);
        for (int i = 0; i < 4; i++) StorageQueryPort.ReadStorageList(at(i));
        ArmyListPort.ReadArmies(at(4));
        TimeActivityListPort.ReadState(at(5));
        TaskListPort.ReadTaskList(at(7));
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        pvp.ApplySnapshotResult(PvpInfoPort.ReadInfo(at(8)));
        ExchangeListPort.ReadList(at(9));
        LuckyDrawListPort.ReadList(at(10));
        FuBenInfoPort.ReadFuBenData(at(11));
        FuBenInfoPort.ReadFuBenData(at(12));
        GuideStatePort.ReadGuideState(at(13));
        BeastHallowsPort.ReadHallows(at(14));
        BeastEvolveStatePort.ReadState(at(15));
        FriendPort.ReadCounters(at(16));
        GoddessAstrolabeManager.GetInstance().ReadInfo(at(17));
        LevelInfoPort.ReadLevels(at(18));
        FriendSharePort.ReadShareList(at(19));
        HeroRoadListPort.ReadList(ReplyValue(at(20)));
        ArenaStatePort.ReadState(at(21));
        GuildInfoPort.ReadGuild(GuildReplies.Value(at(22)));
        GuildAppliedListPort.ReadList(GuildReplies.Value(at(23)));
        NoticeLimitPort.ReadLimits(at(24));
        NoticeManager.GetInstance().noticeCount = ReplyTerms.Int(ReplyTerms.Need(at(25), ProtocolLiterals.CommonReplyKey), "notice count");
        HappySundayStatePort.ReadState(at(26));
        NoticePrivilegePort.ReadSnapshot(at(27));
        SweepStateReader.ReadSweep(at(28));
        if (callback != null) callback();
        // The astrolabe mark is only ever set here, never cleared.
        GoddessAstrolabeManager astrolabe = GoddessAstrolabeManager.GetInstance();
        if (astrolabe.HasGroupAction(AstrolabeGroup) && astrolabe.CountActivatedInGroup(AstrolabeGroup) > 0)
            PlayerManager.GetInstance().player.astrolabeMark = true;
        PlayerManager.GetInstance().player.heroRoadMark = HeroRoadManager.GetInstance().HasMark();
    }
}
