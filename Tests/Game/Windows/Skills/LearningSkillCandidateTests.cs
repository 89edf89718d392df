// Which cards the learning window offers to give up a skill: never the
// learning card, the player's leader, a card in a team, one of the samples
// kept out of learning, or a card without a skill of the kind.
using System.Collections.Generic;
using System.Linq;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LearningSkillCandidateTests
{
    private static Card Holding(string uid, int sid, int kind)
    {
        Skill skill = new Skill { sid = 1003, kind = kind };
        Card c = new Card { uid = uid, sid = sid };
        if (kind == 1) c.skills1 = new[] { skill };
        else c.skills2 = new[] { skill };
        return c;
    }

    [TestCase(101, "", 1, true, TestName = "an ordinary card with a skill of the kind is offered")]
    [TestCase(11423, "", 1, false, TestName = "the first sample kept out is never offered")]
    [TestCase(11427, "", 1, false, TestName = "the last sample kept out is never offered")]
    [TestCase(11428, "", 1, true, TestName = "the sample after them is offered")]
    [TestCase(3, "", 1, false, TestName = "the leader card is never offered")]
    [TestCase(101, "team", 1, false, TestName = "a card in a team is never offered")]
    [TestCase(101, "", 2, false, TestName = "a card without a skill of the kind is not offered")]
    public void AGivingCard(int sid, string uid, int kind, bool offered)
    {
        Card main = Holding("main", 102, 1);
        Card giver = Holding(uid == "" ? "c1" : uid, sid, kind);
        Dictionary<Card, Skill[]> map = LearningSkillWindow.Candidates(new[] { main, giver }, main, 1, u => u == "team");
        Assert.AreEqual(offered, map.ContainsKey(giver));
        Assert.IsFalse(map.ContainsKey(main), "the learning card never gives to itself");
    }
    // The two-slot list from the storage's cards (quality, top level): with
    // a learning card, that card first and the givers of quality 4 or 5 at
    // their top level, lowest level first, never the leader nor a sample
    // kept out; without, the cards of quality 3 to 5.
    [Test]
    public void TheListHoldsTheLearnerFirstAndTheGiversAtTheirTopLevelOrElseTheLearners()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        try
        {
            Write(new[]
                {
                    CardRow(101, 1, F(5, 3, 6, 30)), CardRow(104, 1, F(5, 4, 6, 20)), CardRow(105, 1, F(5, 5, 6, 10)),
                    CardRow(106, 1, F(5, 6, 6, 10)), CardRow(107, 1, F(5, 4, 6, 40)), CardRow(11423, 1, F(5, 5, 6, 10)),
                    CardRow(3, 1, F(5, 4, 6, 10)), CardRow(102, 1, F(5, 2, 6, 10)),
                },
                null, null, null);
            Card learner = new Card { uid = "l", sid = 101, level = 30, combatPower = 100 };
            Card[] stored =
            {
                learner, new Card { uid = "a", sid = 104, level = 20, combatPower = 100 }, new Card { uid = "b", sid = 105, level = 10, combatPower = 100 },
                new Card { uid = "six", sid = 106, level = 10, combatPower = 100 }, new Card { uid = "short", sid = 107, level = 39, combatPower = 100 },
                new Card { uid = "kept", sid = 11423, level = 10, combatPower = 100 }, new Card { uid = "leader", sid = 3, level = 10, combatPower = 100 },
                new Card { uid = "two", sid = 102, level = 10, combatPower = 100 },
            };
            SortManager sort = SortManager.GetInstance();
            List<Card> learners = sort.SortCards(stored, LearningSkillWindow.MainConditions());
            List<Card> givers = sort.SortCards(learners, LearningSkillWindow.MaterialConditions());
            Assert.AreEqual("l,b,a", string.Join(",", LearningSkillWindow.ListedCards(learner, learners, givers).Select(c => c.uid)));
            Assert.AreEqual("b,leader,a,l,short", string.Join(",", LearningSkillWindow.ListedCards(null, learners, givers).Select(c => c.uid)));
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }
}
