// The team editor's card choice: which stored cards may replace a card of
// a team.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class CardChooseWindowTests
{
    private static Card C(string uid, int sid, int state = 0) { return new Card { uid = uid, sid = sid, state = state }; }

    // The team holds t1 (sample 30), training trains r1 (sample 40); s1 stands
    // in a support slot.
    [TestCase("t1", false, TestName = "ACardOfATeamIsNotOffered")]
    [TestCase("t2", false, TestName = "NorAnotherOfItsSample")]
    [TestCase("r1", false, TestName = "NorATrainingCard")]
    [TestCase("r2", false, TestName = "NorAnotherOfTheTrainingCardsSample")]
    [TestCase("s1", false, TestName = "NorACardInASupportSlot")]
    [TestCase("f1", true, TestName = "AFreeCardIsOffered")]
    public void TheTeamEditorsChoice(string uid, bool offered)
    {
        List<Card> stored = new List<Card>
        {
            C("f1", 50), C("t2", 30), C("t1", 30), C("r1", 40), C("r2", 40), C("s1", 60, CardBookWindow.InSlotFlag)
        };
        List<Card> got = CardChooseWindow.TeamCandidates(stored, u => u == "t1", new List<string> { "", "r1", "" });
        Assert.AreEqual(offered, got.Exists(c => c.uid == uid));
    }

    [Test]
    public void TheChoiceKeepsTheSortedOrder()
    {
        List<Card> stored = new List<Card> { C("c", 3), C("a", 1), C("b", 2) };
        List<Card> got = CardChooseWindow.TeamCandidates(stored, u => false, new List<string>());
        Assert.AreEqual(new[] { "c", "a", "b" }, got.ConvertAll(c => c.uid).ToArray());
    }

    // The mine team's choice: t1 is in a team, m1 in a mine team, each
    // keeps its sample out; f1 is free.
    [TestCase("t1", false)]
    [TestCase("t2", false)]
    [TestCase("m1", false)]
    [TestCase("m2", false)]
    [TestCase("f1", true)]
    public void TheMineTeamsChoice(string uid, bool offered)
    {
        List<Card> stored = new List<Card> { C("t1", 30), C("t2", 30), C("m1", 40), C("m2", 40), C("f1", 50) };
        List<Card> excluded = new List<Card>();
        List<Card> got = CardChooseWindow.MineCandidates(stored, u => u == "t1", u => u == "m1", excluded);
        Assert.AreEqual(offered, got.Exists(c => c.uid == uid));
        Assert.AreEqual(new[] { "t1", "m1" }, excluded.ConvertAll(c => c.uid).ToArray());
    }

    // While the expedition is open a card it keeps at no HP stays out; one
    // it keeps no record of, or keeps alive, may join.
    [Test]
    public void TheExpeditionKeepsOutOnlyItsFallenCards()
    {
        Dictionary<string, int> hp = new Dictionary<string, int> { { "fallen", 0 }, { "hurt", 12 } };
        List<Card> cards = new List<Card> { C("fallen", 1), C("hurt", 2), C("fresh", 3) };
        List<Card> got = CardChooseWindow.ExpeditionCandidates(cards, hp.ContainsKey, u => hp[u]);
        Assert.AreEqual(new[] { "hurt", "fresh" }, got.ConvertAll(c => c.uid).ToArray());
    }

    [TestCase("Place_1", 0)]
    [TestCase("Place_5", 4)]
    [TestCase("Place_0", -1)]
    [TestCase("Place_6", -1)]
    [TestCase("Place_+1", -1)]
    [TestCase("Card_3", 2)]
    [TestCase("Place_", -1)]
    [TestCase("close", -1)]
    public void AMineTeamsPlaceIsNamedOneToFive(string name, int place)
    {
        Assert.AreEqual(place, MineTeamCreateWindow.PlaceIndex(name));
    }
}
