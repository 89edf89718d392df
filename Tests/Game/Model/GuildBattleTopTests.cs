// The guild battle's ranking: the five best by score, equal scores by the
// second value; and a battle state that does not read changes nothing.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuildBattleTopTests
{
    private static GuildBattleParticipant P(string name, int score, int second)
    {
        return new GuildBattleParticipant { name = name, score = score, second = second };
    }

    private static string Names(List<GuildBattleParticipant> list)
    {
        List<string> names = new List<string>();
        foreach (GuildBattleParticipant p in list) names.Add(p.name);
        return string.Join(",", names.ToArray());
    }

    [Test]
    public void TheFiveBestByScoreThenBySecondValue()
    {
        GuildManager m = new GuildManager();
        m.battleParticipants = new List<GuildBattleParticipant>
        {
            P("a", 10, 1), P("b", 30, 0), P("c", 10, 5), P("d", 50, 0), P("e", 5, 0), P("f", 20, 0), P("g", 1, 9),
        };
        Assert.AreEqual("d,b,f,c,a", Names(m.GetBattleTop5()));
        Assert.AreEqual(7, m.battleParticipants.Count, "the held list is left as it came");
    }

    [Test]
    public void FewerThanFiveAreAllShown()
    {
        GuildManager m = new GuildManager();
        m.battleParticipants = new List<GuildBattleParticipant> { P("a", 0, 0), P("b", 0, 3) };
        Assert.AreEqual("b,a", Names(m.GetBattleTop5()));
    }

    [TestCase("a participant without its second value")]
    [TestCase("a record without its value")]
    public void AStateThatDoesNotReadLeavesTheHeldOne(string what)
    {
        GuildManager m = GuildManager.GetInstance();
        m.battleId = 1;
        m.battleParticipants = new List<GuildBattleParticipant> { P("kept", 1, 1) };
        ErlTerm state = what.StartsWith("a participant")
            ? (ErlTerm)A(A(N(1), N(0)), L(A(S("x"), N(3))))
            : A(A(N(1)), L());
        GuildBattleStatePort port = new GuildBattleStatePort();
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, state)); });
        Assert.AreEqual(1, m.battleId);
        Assert.AreEqual("kept", Names(m.battleParticipants));
    }
}
