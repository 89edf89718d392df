// Which cards the learning window offers to give up a skill: never the
// learning card, the player's leader, a card in a team, one of the samples
// kept out of learning, or a card without a skill of the kind.
using System.Collections.Generic;
using NUnit.Framework;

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
}
