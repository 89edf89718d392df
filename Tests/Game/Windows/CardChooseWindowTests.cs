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
}
