// The friend activity's rewards against the serve mode through the game's
// own port: each reward row's progress comes from the friends the role
// invited or the stamina gifts it gave, and a reached row is claimed once;
// the summary pays its prize for the gifts received since the last one.
// What is not reached, or claimed already, is refused with its reason.
using System;
using System.Linq;
using NUnit.Framework;

[TestFixture]
public class ServeFriendRewardTests
{
    private static T Ask<T>(ServeSession s, Action<Action<T>> send, string what) where T : class
    {
        T got = null;
        send(delegate(T v) { got = v; });
        s.Pump(delegate { return got != null; }, what);
        return got;
    }

    private static int[] Ints(ErlTerm t)
    {
        ErlTerm[] e = ReplyTerms.Elements(t, "row");
        return Array.ConvertAll(e, x => int.Parse(x.GetValueText()));
    }

    [Test]
    public void ReachedRowsAndTheSummaryAreClaimedOnce()
    {
        // One friend invited, ten gifts given, three received.
        using (ServeServer server = ServeServer.WithNewRole(
                   "money => 0, gems => 0, pf_invited => [<<\"Ann\">>], pf_given_total => 10, pf_received_total => 3"))
        using (ServeSession s = ServeSession.Enter(server, "friendly"))
        {
            PlatformFriendRequestPort port = ServeSession.Port<PlatformFriendRequestPort>();
            ErlArray progress = Ask<ErlArray>(s, port.RequestProgress, "the progress");
            // invite_1 reached, invite_5 not, give_10 reached.
            CollectionAssert.AreEqual(new[] { 1, 1, 1, 2, 1, 0, 3, 10, 1 },
                                      progress.value.SelectMany(Ints).ToArray());

            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Ask<string>(s, cb => port.ClaimReward("1", cb), "the first row"));
            s.Pump(delegate { return s.Me.currency1 == 500; }, "its money");
            Assert.AreEqual(ProtocolLiterals.ClaimLimitStatus, Ask<string>(s, cb => port.ClaimReward("1", cb), "the first row again"));
            Assert.AreEqual("nothing_to_claim", Ask<string>(s, cb => port.ClaimReward("2", cb), "a row not reached"));

            Assert.AreEqual("3", Ask<ErlArray>(s, port.RequestLog, "the log").value[1].GetValueText(), "the gifts the summary counts");
            Ask<ErlArray>(s, port.ClaimSummary, "the summary");
            s.Pump(delegate { return s.Me.currency2 == 50; }, "the summary's gems");
            Assert.AreEqual("0", Ask<ErlArray>(s, port.RequestLog, "the log again").value[1].GetValueText());

            string kept = server.RecordText("p1001");
            int served = s.Served;
            port.ClaimSummary(delegate { Assert.Fail("a refused summary called back"); });
            s.PumpServed(served, 1, "the second summary");
            Assert.AreEqual(kept, server.RecordText("p1001"));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED pf_summary_claim no gift received since the last summary"), server.Output);
        }
    }

    // A shared text is kept for the platform friends, the last ten; one of
    // blanks or past the chat's 200 characters is refused and changes
    // nothing.
    [Test]
    public void ASharedTextIsKeptAndABlankOrOverlongOneRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 0"))
        using (ServeSession s = ServeSession.Enter(server, "sharer"))
        {
            PlatformFriendRequestPort port = ServeSession.Port<PlatformFriendRequestPort>();
            for (int i = 1; i <= 11; i++)
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, Ask<string>(s, cb => port.Share("Come and play " + i, cb), "share " + i));
            string kept = server.RecordText("p1001");
            StringAssert.Contains("Come and play 11", kept);
            StringAssert.Contains("Come and play 2\"", kept.Replace("\">>", "\""));
            StringAssert.DoesNotContain("Come and play 1\"", kept.Replace("\">>", "\""));
            foreach (string bad in new[] { "   ", new string('x', 201) })
            {
                Assert.AreNotEqual(ProtocolLiterals.SuccessStatus, Ask<string>(s, cb => port.Share(bad, cb), "a bad share"));
                Assert.AreEqual(kept, server.RecordText("p1001"));
            }
            Assert.IsNotEmpty(server.LinesLogged("REFUSED pf_share a share of nothing"), server.Output);
            Assert.IsNotEmpty(server.LinesLogged("REFUSED pf_share a share past the limit"), server.Output);
        }
    }
}
