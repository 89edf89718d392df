using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class RankManagerTests
{
    private const int Now = 1700000000;
    private RankManager m;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        NoticeManagerTests.Clock(Now);
        PlayerManager.GetInstance().player.uid = "me";
        m = RankManager.GetInstance();
    }

    private static ErlArray Row(string id) { return A(S(id), S("n" + id), N(5), N(6)); }
    private static ErlArray Row4(string id) { return A(S(id), S("n"), S("t3"), S("t4"), N(9)); }

    private static ErlArray Rows(int kind, int time, params ErlTerm[] rows) { return A(N(kind), new ErlInt(time), A(rows)); }

    [Test]
    public void ListsRefreshTimesAndOwnPositions()
    {
        m.ReadRankings(A(
            Rows(1, Now + 100, Row("a"), Row("me"), Row("me")),
            Rows(4, Now + 100, Row4("a"), Row4("b"), Row4("me"), Row4("c"), Row4("me")),
            Rows(5, Now + 100, A(S("g1"), S("G1"), N(1)), A(S("me"), S("G2"), N(2))),
            Rows(8, Now + 5)));
        Assert.AreEqual(new object[] { 3, 3, 3, 0, 2 }, new object[] { m.kind1Rows.Count, m.GetMyPosition(1), m.GetMyPosition(4), m.GetMyPosition(5), m.guildRows.Count },
            "kind 1 the last matching row, kind 4 the first, guilds none");
        Assert.AreEqual(new object[] { "t4", 9 }, new object[] { m.kind4Rows[2].text4, m.kind4Rows[2].value1 });
        Assert.AreEqual(new[] { Now + 100, Now + 5, 0 }, new[] { m.GetRefreshTime(1), m.GetRefreshTime(8), m.GetRefreshTime(2) });

        m.ReadRankings(A(Rows(1, Now + 200, Row("me")), Rows(4, Now + 200, Row4("a"), Row4("b"), Row4("c"), Row4("d"), Row4("e"), Row4("f"), Row4("me")),
            Rows(2, Now + 200, Row("x"))));
        Assert.AreEqual(new[] { 1, 3, 0 }, new[] { m.GetMyPosition(1), m.GetMyPosition(4), m.GetMyPosition(2) }, "kind 4 keeps its best position; a list without the player keeps none");
        Assert.AreEqual(1, m.kind1Rows.Count);

        Assert.Throws<ReplyFormatException>(() => m.ReadRankings(A(Rows(2, Now + 300, Row("me")), Rows(3, Now, A(S("short"))))));
        Assert.AreEqual(new[] { 0, Now + 200 }, new[] { m.GetMyPosition(2), m.GetRefreshTime(2) }, "a bad reply changes nothing");
    }

    [Test]
    public void AFreshListIsServedWithoutARequest()
    {
        m.refreshTimes[1] = Now + 10;
        m.refreshTimes[RankManager.OpponentKind] = Now + 10;
        int calls = 0;
        m.RequestRanking(1, () => calls++);
        m.RequestRanking(RankManager.OpponentKind, () => calls++);
        Assert.AreEqual(2, calls);
    }

    [Test]
    public void GuildPositionComesFromTheGuildRows()
    {
        Assert.AreEqual(0, m.GetMyGuildPosition(), "no guild");
        m.guildRows.Add(new RankItemGuild { guildId = "g1" });
        m.guildRows.Add(new RankItemGuild { guildId = "g2" });
        GuildManager.GetInstance().guild = new Guild { guildId = "g2" };
        Assert.AreEqual(2, m.GetMyGuildPosition());
        GuildManager.GetInstance().guild = new Guild { guildId = "g9" };
        Assert.AreEqual(0, m.GetMyGuildPosition());
    }

    private static ErlArray Opponent(string uid)
    {
        return A(S(uid), S("N" + uid), S(""), N(10), N(0), N(0), A(N(0), A(), A()), N(0), N(0), N(0), N(0));
    }

    [Test]
    public void OpponentsAreKeptLastFirstWithTheServersPosition()
    {
        List<string> ids = m.ReadOpponentRanking(A(A(N(7), N(1), N(2), Opponent("a")), A(N(40), N(3), N(4), Opponent("me"))));
        Assert.AreEqual(new[] { "me", "a" }, ids.ToArray());
        Assert.AreEqual(new object[] { 40, 40, 7, 1 }, new object[] { m.GetMyPosition(8), m.opponentRows[0].rankPosition, m.opponentRows[1].rankPosition, m.opponentRows[1].rankValue1 });
        Assert.AreEqual(Now + 60, m.GetRefreshTime(8));
        ErlArray detail = A(S("a"), S("more"));
        m.StoreOpponentDetails(A(detail, A(S("zz"))));
        Assert.AreEqual(new object[] { detail, null }, new object[] { m.opponentRows[1].extraInfo, m.opponentRows[0].extraInfo });

        AwardRankItem2 row = new AwardRankItem2();
        row.Parse(1, A(N(0), S("p"), N(3), S("Pat"), N(4), N(5)));
        Assert.AreEqual(new object[] { "p", 3, "Pat", 4, 5 }, new object[] { row.id, row.value1, row.name, row.value2, row.value3 });
    }
}
