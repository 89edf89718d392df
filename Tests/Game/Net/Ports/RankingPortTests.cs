using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class RankingPortTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(Now);
        Write(new[] { CardRow(101, 1, F(5, 3)) }, new[] { EquipRow(2001, 3, null, null, null) }, null, null);
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(71001, 12, F(1, "Potion", 2, 7)));
        Texts();
    }

    // The texts and the player, which the login replaces.
    private static void Texts()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.LuckyLinePlayerLevelTextId, "%1 (Lv%2)");
        texts.SetText(ProtocolLiterals.LuckyLinePlayerTextId, "%1 drew");
        texts.SetText(ProtocolLiterals.LuckyLineItemTextId, "%1!");
        texts.SetText(ProtocolLiterals.LuckyLineJointTextId, " ");
        PlayerManager.GetInstance().player.uid = "me";
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ALuckyDrawLineNamesTheLevelOnlyAboveZeroAndTheItemOnlyOfAKnownType()
    {
        string me = ProtocolLiterals.LuckyLineNamePrefix;
        string p = ProtocolLiterals.LuckyLinePrefix;
        string label = QualityManager.GetQualityColorTag(3) + QualityManager.GetQualityLabel(3);
        Assert.AreEqual(p + me + "Ann drew" + p + label + " " + EquipSampleManager.GetInstance().GetSample(2001).name + "!",
            LuckyItemRankPort.Line("Ann", 0, ProtocolLiterals.AwardEquip2Name, 2001));
        Assert.AreEqual(p + me + "Ann (Lv12) drew" + p + " !", LuckyItemRankPort.Line("Ann", 12, "gem", 1));
    }

    [Test]
    public void AnActivityReplyWithoutLinesKeepsItsChannelAndClearsItsRanking()
    {
        RadioManager.GetInstance().Enqueue(ActivityRankPort.Channel, "old");
        RankManager.GetInstance().activityRows.Add(new ActivityRankRow());
        new ActivityRankPort().ReadReply(PortSession.Reply());
        CollectionAssert.AreEqual(new[] { "old" }, RadioManager.GetInstance().GetAll(ActivityRankPort.Channel));
        Assert.AreEqual(0, RankManager.GetInstance().activityRows.Count);
    }

    private static string Opponent(string uid) { return "{\"" + uid + "\", \"N" + uid + "\", \"t\", 10, 0, 0, {0, {}, {}}, 0, 0, 0, 0}"; }

    [Test]
    public void RankingsOverTheServer()
    {
        string steps =
            "{request, 'RankListCommand', [3]}.\n" +
            "{reply, [{'CommonReplyKey', [{3, " + (Now + 100) + ", [{\"p1\", \"Ann\", 5, 6}, {\"me\", \"Me\", 4, 4}]}]}]}.\n" +
            "{request, 'LuckyItemRankCommand', [7]}.\n" +
            "{reply, [{'ActivityStandingKey', {9, 2}}, {'ChatMessagePush', [{\"Ann\", 0, {'$lit', 'AwardProp2Name'}, 71001}]}, " +
                "{'LadderEntryD', [{\"p1\", 500, \"Ann\", 2, 9}]}]}.\n" +
            "{request, 'ActivityRankCommand', [8]}.\n" +
            "{reply, [{'ChatMessagePush', [{\"B\", 0, 1, 2}, {\"C\", 0, 3, 4}]}]}.\n" +
            "{request, 'PvpRankCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{1, 0, 0, " + Opponent("a") + "}, {2, 0, 0, " + Opponent("me") + "}, {3, 5, 6, " + Opponent("c") + "}]}]}.\n" +
            "{request, 'PlatformFriendCommand', [\"c,me,a\"]}.\n" +
            "{reply, [{'CommonReplyKey', [{\"c\", [{n, \"Cy\"}, {i, \"pic\"}]}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Texts();
            RankManager ranks = RankManager.GetInstance();
            int done = 0;
            ranks.RequestRanking(3, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "ranking reply");
            ranks.RequestRanking(3, delegate { done++; });
            Assert.AreEqual(2, done, "a kept ranking answers at once");
            Assert.AreEqual(new object[] { 2, "Ann", 2 }, new object[] { ranks.moneyRows.Count, ranks.moneyRows[0].name, ranks.GetMyPosition(3) });

            int[] standing = null;
            RadioManager.GetInstance().Enqueue(LuckyItemRankPort.Channel, "stale");
            PortRegistry.get_Instance().GetPort<LuckyItemRankPort>().Access(7, delegate(int v, int p) { standing = new[] { v, p }; });
            Assert.IsTrue(net.PumpUntil(delegate { return standing != null; }), "lucky item rank reply");
            CollectionAssert.AreEqual(new[] { 9, 2 }, standing);
            CollectionAssert.AreEqual(new[] { LuckyItemRankPort.Line("Ann", 0, ProtocolLiterals.AwardProp2Name, 71001) }, RadioManager.GetInstance().GetAll(LuckyItemRankPort.Channel));
            StringAssert.Contains("Potion", RadioManager.GetInstance().GetAll(LuckyItemRankPort.Channel)[0]);
            Assert.AreEqual("Ann", ranks.luckyItemRows[0].name);

            RadioManager.GetInstance().Enqueue(ActivityRankPort.Channel, "A");
            RadioManager.GetInstance().Enqueue(ActivityRankPort.Channel, "B,1,2");
            standing = null;
            PortRegistry.get_Instance().GetPort<ActivityRankPort>().Access(8, delegate(int v, int p) { standing = new[] { v, p }; });
            Assert.IsTrue(net.PumpUntil(delegate { return standing != null; }), "activity rank reply");
            CollectionAssert.AreEqual(new[] { 0, -1 }, standing);
            CollectionAssert.AreEqual(new[] { "A", "B,1,2", "C,3,4" }, RadioManager.GetInstance().GetAll(ActivityRankPort.Channel));

            ranks.RequestRanking(RankManager.OpponentKind, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 3; }), "opponent ranking and profiles");
            Assert.AreEqual("c,me,a", string.Join(",", ranks.opponentRows.ConvertAll(o => o.uid).ToArray()));
            Assert.AreEqual(new object[] { 2, 5, "Cy", null }, new object[] { ranks.GetMyPosition(8), ranks.opponentRows[0].rankValue1,
                ((PlatFormUserInfo)ranks.opponentRows[0].platformProfile).displayName, ranks.opponentRows[2].platformProfile });
            ranks.RequestRanking(RankManager.OpponentKind, delegate { done++; });
            Assert.AreEqual(4, done, "within a minute the opponents are served as kept");
        });
    }
}
