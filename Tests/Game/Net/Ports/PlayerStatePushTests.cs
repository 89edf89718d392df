using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class PlayerStatePushTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Push(params object[] kv) { return PortSession.Reply(kv); }

    private static Player P { get { return PlayerManager.GetInstance().player; } }

    private static void State(params object[] kv) { new PlayerStatePushPort().ReadReply(Push(kv)); }

    [Test]
    public void OnlyTheFirstKeyOfTheOrderIsAppliedAndAValueOfAnotherKindCountsAsAbsent()
    {
        State(ProtocolLiterals.AwardGemName, N(70), ProtocolLiterals.AwardMoneyName, N(500));
        Assert.AreEqual(new long[] { 500, 0 }, new long[] { P.currency1, P.currency2 });
        TestWorld.Open<MainMenuWindow>();
        State(ProtocolLiterals.AwardMoneyName, A(N(1)), ProtocolLiterals.AwardGemName, N(70));
        Assert.AreEqual(new long[] { 500, 70 }, new long[] { P.currency1, P.currency2 }, "a tuple is no amount");
        MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
        Assert.AreEqual(new[] { "500", "70" }, new[] { main.currency1Label, main.currency2Label });
    }

    private static ErlArray NewBulletin(int id, int unread, int important)
    {
        ErlList props = L(A(S("unread"), N(unread)), A(S("important"), N(important)), A(S("title"), S("t" + id)));
        return A(N(0), N(0), N(0), A(N(0), props), S(id.ToString()));
    }

    [Test]
    public void PushedNewBulletinsReplaceTheListAndTheMenusEntryFollowsTheImportantUnreadOnes()
    {
        MainMenuWindow main = TestWorld.Open<MainMenuWindow>();
        BulletinManager board = BulletinManager.GetInstance();
        State(ProtocolLiterals.NewBulletinPushKey, N(3));
        Assert.AreEqual(0, board.get_NewBulletins().Count, "no tuple: an empty list, not none");
        int before = main.bulletinMarkRefreshes;
        State(ProtocolLiterals.NewBulletinPushKey, A(NewBulletin(8, 1, 1), NewBulletin(4, 1, 0)));
        Assert.AreEqual(new[] { 4, 8 }, board.get_NewBulletins().ConvertAll(b => b.id).ToArray());
        Assert.AreEqual(new[] { 8 }, board.GetPopupBulletins().ConvertAll(b => b.id).ToArray());
        Assert.AreEqual(before + 1, main.bulletinMarkRefreshes);
        State(ProtocolLiterals.NewBulletinPushKey, A(NewBulletin(9, 0, 1)));
        Assert.AreEqual(new[] { 9 }, board.get_NewBulletins().ConvertAll(b => b.id).ToArray(), "replaced, not merged");
        Assert.IsFalse(board.HasImportantBulletins());
    }

    [Test]
    public void ExperienceBeyondThirtyTwoBitsIsKeptWholeAndGivesTheLevel()
    {
        State(ProtocolLiterals.ExpKey, S("3000000000"));
        State(ProtocolLiterals.VipExpKey, S("2147483648"));
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        Assert.AreEqual(3000000000L, P.exp);
        Assert.AreEqual(curves.GetLevelForExp(Player.PlayerCurve, 3000000000L), P.level);
        Assert.AreEqual(2147483648L, P.vipExp);
        Assert.AreEqual(curves.GetLevelForExp(Player.VipCurve, 2147483648L), P.vipLevel);
        Assert.Greater(P.level, 1);
    }

    [Test]
    public void ShortCardRecordChangesNothing()
    {
        Card c = new Card();
        c.uid = "u1";
        c.sid = 7;
        StorageManager.GetInstance().cards.Hold(c);
        IncreaseManager.GetInstance().counters[3] = 4;
        Assert.Throws<ReplyFormatException>(delegate { State(ProtocolLiterals.AwardCardName, A(S("u1"), N(8))); });
        Assert.AreEqual(7, c.sid);
        Assert.AreEqual(4, IncreaseManager.GetInstance().counters[3]);
        CollectionAssert.IsEmpty(StorageManager.GetInstance().changeCounters);
    }

    [Test]
    public void ShopSaleOfOthersRaisesSoldCountsAndOwnSalesChangeNothing()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(301, F(1, "G301", 2, 0, 9, 50)));
        ShopManager shop = ShopManager.GetInstance();
        shop.AddGoods(1, 301);
        P.uid = "me";
        ErlArray goods = A(A(N(301), N(4)), A(N(999), N(1)));
        State(ProtocolLiterals.ShopSaleKey, A(S("me"), goods));
        Assert.AreEqual(0, shop.GetGoods(1)[0].boughtCount);
        State(ProtocolLiterals.ShopSaleKey, A(S("other"), goods));
        Assert.AreEqual(4, shop.GetGoods(1)[0].boughtCount);
    }

    [Test]
    public void MinesAreOpenedByTheStartPairAndTeamsCompleteThem()
    {
        int completes = 0, newLogs = 0;
        MineManager mines = MineManager.get_Instance();
        EventDispatcher.AddEventListener(MineManager.MineEventId, Mine.CompleteEvent, delegate { completes++; });
        EventDispatcher.AddEventListener(MineManager.MineEventId, MineManager.NewLogEvent, delegate { newLogs++; });
        State(ProtocolLiterals.MineListKey, A(A(new ErlAtom(ProtocolLiterals.MineKeySlots), N(7)),
            A(new ErlAtom(ProtocolLiterals.MineStartName), S("m1")), A(new ErlAtom(ProtocolLiterals.MineKeyDuration), N(60))));
        Assert.AreEqual(new object[] { "m1", 60, 0 }, new object[] { mines.current.uid, mines.current.duration, mines.current.slotCount },
            "a pair before the start pair has no mine to go to");
        State(ProtocolLiterals.MineTeamKey, A(S("m2"), S("x"), N(5), N(2)));
        Assert.AreEqual(new object[] { "m2", 5, 2, true, 1 },
            new object[] { mines.current.uid, mines.current.reward, mines.current.rate, mines.current.isComplete, completes });
        State(ProtocolLiterals.MineCountKey, N(6));
        State(ProtocolLiterals.MineStateKey, new ErlAtom(ProtocolLiterals.MineStateOn));
        Assert.AreEqual(new object[] { 6, true, 1 }, new object[] { mines.current.count, mines.hasNewLog, newLogs });
        State(ProtocolLiterals.MineLogKey, L(A(S("Bo"), N(9), S("r1"), S(ProtocolLiterals.MineLogWon))));
        Assert.AreEqual(new object[] { "r1", "Bo", 9 }, new object[] { mines.lastLogs[0].reportId, mines.lastLogs[0].opponent, mines.lastLogs[0].time });
        State(ProtocolLiterals.MineLogKey, L(A(S("Bo"))));
        Assert.AreEqual("r1", mines.lastLogs[0].reportId, "a bad line keeps the lines there were");
    }

    [Test]
    public void LimitsSetTimersFromTheServerClockAndCapStorages()
    {
        long now = GameUtil.GetServerTimeMs();
        new PlayerLimitsPushPort().ReadReply(Push(
            ProtocolLiterals.Resource1ElapsedKey, N(450000), ProtocolLiterals.Resource2ElapsedKey, N(0),
            ProtocolLiterals.Resource3TimerKey, N(-5), ProtocolLiterals.CardStorageSizeKey, N(12000),
            ProtocolLiterals.ItemStorageSizeKey, N(80), ProtocolLiterals.FriendLimitKey, N(40),
            ProtocolLiterals.LadderValueKey, N(12), ProtocolLiterals.Resource1AmountKey, A()));
        Assert.AreEqual(new[] { now, now + Player.Resource2PointMs, now }, new[] { P.staminaNextMs, P.resource2NextMs, P.resource3NextMs });
        StorageManager s = StorageManager.GetInstance();
        Assert.AreEqual(new[] { Storage<Card>.DefaultMaxCapacity, 80 }, new[] { s.cards.capacity, s.props.capacity });
        Assert.AreEqual(new[] { 40, 12, 0 }, new[] { FriendsManager.GetInstance().GetFriendLimit(), LadderManager.GetInstance().ownRank, P.stamina });
    }

    [Test]
    public void ResourceTwoCountsItsDuePointsBeforeThePushedAmount()
    {
        TestWorld.now = 100 * Player.Resource2PointMs;
        P.resource2 = 1;
        P.resource2Max = 10;
        P.resource2NextMs = GameUtil.GetServerTimeMs() - 2 * Player.Resource2PointMs;
        long next = P.resource2NextMs;
        new PlayerLimitsPushPort().ReadReply(Push(ProtocolLiterals.Resource2AmountKey, N(3)));
        Assert.AreEqual(3, P.resource2);
        Assert.AreEqual(next + 3 * Player.Resource2PointMs, P.resource2NextMs);
    }

    private const string GoodTable = "1|a|1,2|t3|4|5|6|7|c|9\n2|b|7|t3|4|5|6|8|c|9";

    [Test]
    public void NoticeTableReloadSwapsOnlyATextThatParsesWhole()
    {
        ConfigFixture.Reset();
        State(ProtocolLiterals.NoticeTableKey, S(GoodTable));
        NoticeSampleManager table = NoticeSampleManager.GetInstance();
        Assert.AreEqual(7, table.GetSample(1).noticeType);
        Assert.Throws<ConfigException>(delegate { State(ProtocolLiterals.NoticeTableKey, S("3|short|1")); });
        Assert.Throws<ConfigException>(delegate { State(ProtocolLiterals.NoticeTableKey, S("3|a|1|t|4|5|6|7|c|9\n3|a|1|t|4|5|6|7|c|9")); });
        Assert.Throws<ConfigException>(delegate { State(ProtocolLiterals.NoticeTableKey, S("3|a|1|t|4|5|6|20|1,2|9")); });
        Assert.AreEqual(new[] { 7, 8 }, new[] { table.GetSample(1).noticeType, table.GetSample(2).noticeType }, "a bad text keeps the table");
        Assert.IsTrue(table.IsRowMissing(3));

        NoticeWindow w = TestWorld.Open<NoticeWindow>();
        WindowManager.get_Instance().noticeWindow = w;
        State(ProtocolLiterals.NoticeTableKey, S("5|x|1,2,3|t|0|0|0|600|c|0"));
        Assert.IsTrue(table.IsRowMissing(1));
        CollectionAssert.AreEqual(new[] { 1, 2, 3 }, table.GetSample(5).modeValues);
        Assert.AreEqual(new[] { 1, 1 }, new[] { w.rebuilds, w.lastRebuildFlag }, "rebuilt with the choice reset");
        Assert.IsTrue(w.rebuildTimer != null && TimerManager.get_Instance().Holds(w.rebuildTimer), "the tabs are built on the next frame");
        Assert.AreEqual(1, TestWorld.Lines().Count, "announced by a message line");
    }

    [Test]
    public void EveryPlayerStateKeyReachesTheClientOverTheServer()
    {
        Card c = new Card();
        c.uid = "u7";
        string steps =
            "{delay, 300}.\n" +
            "{push, 'GameEventPush', [{'ExpKey', \"3000000000\"}]}.\n" +
            "{push, 'GameEventPush', [{'AwardCardName', {\"u7\", 3001, \"120\", 1, 2, 4, 3, 5, {}, {}, {}, {}, 0, 1, 2, 0, 0, 0, {}}}]}.\n" +
            "{push, 'GameEventPush', [{'HeldIdKey', \"gift9\"}]}.\n" +
            "{push, 'GameEventPush', [{'MessageLineKey', \"hello\"}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeRemovalKey', 6}]}.\n" +
            "{push, 'PlayerAttrPush', [{'Resource1CapKey', 120}, {'Resource1AmountKey', 90}, {'EquipStorageSizeKey', 300}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            StorageManager.GetInstance().cards.Hold(c);
            NoticeManager.GetInstance().notices = new List<Notice> { new Notice(6), new Notice(7) };
            Assert.IsTrue(net.PumpUntil(delegate { return P.staminaMax == 120; }), "limits push");
            CollectionAssert.AreEqual(new[] { 7 }, NoticeManager.GetInstance().notices.ConvertAll(n => n.sid), "notice 6 removed");
            Assert.AreEqual(3000000000L, P.exp);
            Assert.AreEqual(new object[] { 3001, 1, 1, 2, 1 }, new object[] { c.sid, c.training1, c.breakthrough, c.surmount, StorageManager.GetInstance().changeCounters[StorageManager.CardKind] });
            CollectionAssert.AreEqual(new[] { "gift9" }, P.textList);
            CollectionAssert.AreEqual(new[] { "hello" }, TestWorld.Lines());
            Assert.AreEqual(new[] { 90, 300 }, new[] { P.stamina, StorageManager.GetInstance().equips.capacity });
        });
    }

    [Test]
    public void NoticeUpdatesBuildRetextAndRetimeNoticesAndABadOneChangesNothing()
    {
        string kind1 = "{'$lit', 'NoticeFirstKind1'}";
        string fields = "[{f0, \"a\"}, {f1, \"b\"}, {f2, \"c\"}, {f3, \"d\"}, {f4, []}, {f5, \"title\"}]";
        string steps =
            "{delay, 300}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {1, {7, 0, 0, {" + kind1 + ", " + fields + "}}, {0, 6, {3, 4}}}}]}.\n" +
            "{request, 'NoticeDataCommand', [\"7\"]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {1, {7, 0, 0, {" + kind1 + ", [{f0, \"a\"}]}}, {0, 6, {3, 4}}}}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {1, {9, 0, 0, {{'$lit', 'NoticeFirstKind5'}, " + fields + "}}, {0, 5, {1, 2}}}}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {2, {8, 0, {{'$lit', 'NoticeSecondKind1'}, [{f0, [{{0, 2}, 5}]}, {f1, \"text\"}]}}, {0, 5, {1, 2}}}}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {4, {7, 5, {10, 20, 30}}}}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {3, {7, 5, {10, 20, 30}}}}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {3, {404, 5, {1, 2}}}}]}.\n" +
            "{push, 'GameEventPush', [{'NoticeUpdateKey', {3, {6, 6, {100, 50}}}}]}.\n";
        long oldBase = GameUtil.serverBaseTime;
        GameUtil.serverBaseTime = 1000;
        try
        {
            PortSession.Run(steps, delegate(NetHarness net)
            {
                TextTableManager texts = TextTableManager.GetInstance();
                texts.GetText(ProtocolLiterals.NoticeRewardsTextId);
                texts.SetText(ProtocolLiterals.NoticeRewardTextPrefix + "2", "%1 gems");
                texts.SetText(ProtocolLiterals.NoticeRewardsTextId, "a#b#c#1#2#%1#g");
                NoticeManager notices = NoticeManager.GetInstance();
                Notice plain = new InfoServerNotice(6);
                notices.notices = new List<Notice> { plain };
                Assert.IsTrue(net.PumpUntil(delegate { return plain.flag; }), "the last notice update");
                CollectionAssert.AreEqual(new[] { 6, 7, 9, 8 }, notices.notices.ConvertAll(n => n.sid), "the short record built no notice");
                ActivityNotice first = (ActivityNotice)notices.notices[1];
                Assert.AreEqual(new object[] { ProtocolLiterals.NoticeTextP, 55, "title", 6, true, 10 },
                    new object[] { first.GetSample().name, first.GetSample().noticeType, first.GetSample().text3, first.condition.type, first.updated, first.condition.first });
                CollectionAssert.AreEqual(new[] { 10, 20, 30 }, first.condition.values, "type 4 changed nothing, type 3 gave the new times");
                NoticeSample fifth = notices.notices[2].GetSample();
                Assert.AreEqual(new object[] { false, false }, new object[] { fifth.name == ProtocolLiterals.NoticeTextS, fifth.noticeType == 200 }, "the pushed update does not know the fifth kind");
                ActivityNotice text = (ActivityNotice)notices.notices[3];
                Assert.AreEqual(new object[] { 600, "text", "5 gems", 5 }, new object[] { text.GetSample().noticeType, text.GetSample().text3, text.textRecord.text5, text.condition.type });
                Assert.AreEqual(new object[] { 0, new[] { 1, 1100, 1150 } }, new object[] { plain.value, plain.GetSample().modeValues });
            });
        }
        finally { GameUtil.serverBaseTime = oldBase; }
        StringAssert.Contains("404", TestWorld.stdout.ToString(), "the update for an unknown notice is logged");
    }
}
