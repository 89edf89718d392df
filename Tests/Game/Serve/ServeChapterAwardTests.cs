// The chapters' star awards against the serve mode through the game's own
// port: a claim the role's stars in the story's first chapter reach is
// kept in the record, gives its prizes and is listed at the next query; a
// second claim of it, and one of an award the stars do not reach, are
// refused and change nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeChapterAwardTests
{
    private const string Role = "p1001";

    [Test]
    public void AReachedStarAwardIsClaimedOnceAndListed()
    {
        // Mission 1001 of chapter 1 cleared with three stars: chapter 1's
        // first award (3 stars, 500 coins) is reached, its second (6) is not.
        using (ServeServer server = ServeServer.WithNewRole("money => 100, missions => [#{id => 1001, stars => 3}]"))
        using (ServeSession s = ServeSession.Enter(server, "stars"))
        {
            ChapterAwardPort port = ServeSession.Port<ChapterAwardPort>();
            bool claimed = false;
            port.Access(1, 1, delegate { claimed = true; });
            s.Pump(delegate { return claimed; }, "the claim");
            string record = Regex.Replace(server.RecordText(Role), @"\s", "");
            StringAssert.Contains("chapter_awards=>[{1,[1]}]", record);
            StringAssert.Contains("money=>600", record);
            CollectionAssert.AreEqual(new[] { 1 }, FuBenManager.GetInstance().GetStarAwardClaims(1));

            foreach (int award in new[] { 1, 2 })
            {
                int served = s.Served;
                port.Access(1, award, delegate { Assert.Fail("a refused claim calls back"); });
                s.PumpServed(served, 1, "the refused claim of award " + award);
            }
            Assert.AreEqual(2, server.CountOnceAtLeast("REFUSED chapter_award_claim", 2), server.Output);
            Assert.AreEqual(record, Regex.Replace(server.RecordText(Role), @"\s", ""), "a refusal changes nothing");

            FuBenManager.GetInstance().SetStarAwardClaims(null);
            bool listed = false;
            port.Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the list");
            CollectionAssert.AreEqual(new[] { 1 }, FuBenManager.GetInstance().GetStarAwardClaims(1));
        }
    }
}
