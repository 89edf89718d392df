// What the serve mode announces to a role from its own record, read by the
// game's own ports: the notices of its notice update (server_notices), one
// of each kind the server builds, and the broadcast lines of a lucky
// activity's standing (lucky_lines). A kept entry that reads as none is
// left out by the server with a line; the others still come.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeAnnouncedNoticeTests
{
    private const int Activity = 362;

    private const string Role =
        "server_notices => [#{notice => 9701, kind => countdown, text => <<\"The harvest fair opens soon.\">>}, "
        + "#{notice => 9702, kind => discount, text => <<\"Every stall sells for less this week.\">>}, "
        + "#{notice => 9703, kind => prize, text => <<\"A gift for the wardens.\">>, prizes => [{money, 500}, {gem, 20}], extra => <<\"Take it before the moon turns.\">>}, "
        + "#{notice => 9704, kind => rewards, text => <<\"The fair's rewards\">>, rewards => [{1, 200}, {2, 10}]}, "
        + "#{notice => 9705, kind => rewards, text => <<\"A reward of no count\">>, rewards => [{1, -3}]}, "
        + "#{notice => 9706, kind => parade, text => <<\"A kind the server has no group for\">>}], "
        + "lucky_lines => [#{activity => 362, name => <<\"Gil\">>, level => 12, count => 1, card => 103}, "
        + "#{activity => 362, name => <<\"Mae\">>, level => 0, count => 0, card => 105}, "
        + "#{activity => 361, name => <<\"Ivo\">>, level => 3, count => 1, card => 104}, "
        + "#{activity => 362, name => <<>>, level => 1, count => 1, card => 103}]";

    [Test]
    public void TheNoticeUpdateAnnouncesTheKeptNoticesOfEachKind()
    {
        using (ServeServer server = ServeServer.WithNewRole(Role))
        using (ServeSession s = ServeSession.Enter(server, "herald"))
        {
            TextTableManager.GetInstance().SetText(ProtocolLiterals.NoticeRewardsTextId, "Rewards#%1#-#1#0#-#0");
            TextTableManager.GetInstance().SetText(ProtocolLiterals.NoticeRewardTextPrefix + "1", "%1 gold");
            TextTableManager.GetInstance().SetText(ProtocolLiterals.NoticeRewardTextPrefix + "2", "%1 gems");
            TextTableManager.GetInstance().SetText(ProtocolLiterals.NoticeRewardSeparatorTextId, " / ");
            bool updated = false;
            ServeSession.Port<NoticeUpdatePort>().Access(delegate { updated = true; });
            s.Pump(delegate { return updated; }, "the notice update");
            NoticeManager notices = NoticeManager.GetInstance();
            List<Notice> listed = notices.GetSecondaryNotices();
            var kinds = new[]
            {
                // The countdown notice, the discount notice, the prize notice
                // of variant 6 and the guide its rewards make.
                new { sid = 9701, type = 55, text = "The harvest fair opens soon." },
                new { sid = 9702, type = 5, text = "Every stall sells for less this week." },
                new { sid = 9703, type = 6, text = "A gift for the wardens." },
                new { sid = 9704, type = 600, text = "The fair's rewards" },
            };
            foreach (var k in kinds)
            {
                Notice n = notices.FindNotice(k.sid);
                Assert.IsNotNull(n, "notice " + k.sid + " announced");
                Assert.AreEqual(new object[] { k.type, k.text }, new object[] { n.GetNoticeType(), n.GetSample().text3 }, "notice " + k.sid);
                Assert.IsTrue(n.IsOpen(), "notice " + k.sid + " is open throughout");
                Assert.IsTrue(listed.Contains(n), "notice " + k.sid + " has its row among the notices");
            }
            PrizeNotice prize = (PrizeNotice)notices.FindNotice(9703);
            Assert.AreEqual(new object[] { "Take it before the moon turns.", 2, 500, 20 },
                new object[] { prize.extraText, prize.prizes.Length, prize.prizes[0].num, prize.prizes[1].num });
            NoticeGuideRecord guide = NoticeGuideRecord.Of(notices.FindNotice(9704));
            Assert.AreEqual(new object[] { "Rewards", "200 gold / 10 gems", 0 }, new object[] { guide.title, guide.content, guide.jumpKind },
                "the rewards' guide names them and has no way on");
            Assert.IsNull(notices.FindNotice(9705), "a reward of no count is no notice");
            Assert.IsNull(notices.FindNotice(9706), "a kind the server has no group for is none");
            CollectionAssert.Contains(server.Lines, "NOTICE UPDATE: 2 kept notices left out");
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    [Test]
    public void TheLuckyActivitysStandingTellsItsKeptBroadcastLines()
    {
        using (ServeServer server = ServeServer.WithNewRole(Role))
        using (ServeSession s = ServeSession.Enter(server, "herald"))
        {
            RadioManager.GetInstance().ClearChannel(LuckyActivityRankPort.Channel);
            int[] standing = null;
            ServeSession.Port<LuckyActivityRankPort>().Access(Activity, delegate(int value, int place) { standing = new[] { value, place }; });
            s.Pump(delegate { return standing != null; }, "the lucky activity's standing");
            Assert.AreEqual(new[] { 0, -1 }, standing, "the role has not drawn there");
            CollectionAssert.AreEqual(new[] { "Gil,1,103", "Mae,0,105" }, RadioManager.GetInstance().GetAll(LuckyActivityRankPort.Channel),
                "the activity's own lines in their order, the nameless one left out");
            CollectionAssert.Contains(server.Lines, "LUCKY LINES: 1 kept lines of activity 362 left out");
        }
    }
}
