using System.Collections.Generic;
using NUnit.Framework;

// The skill choice's candidates: both cards' skills in list order, one per
// skill sample with the highest level, and only the third lists for a card
// that is not the player's main card.
[TestFixture]
public class SkillChooseWindowTests
{
    private static Card C(string uid) { return new Card { uid = uid }; }

    // Skills written "sid@level".
    private static Skill[] S(params string[] skills)
    {
        List<Skill> list = new List<Skill>();
        foreach (string s in skills)
        {
            string[] f = s.Split('@');
            list.Add(new Skill { sid = int.Parse(f[0]), level = int.Parse(f[1]) });
        }
        return list.ToArray();
    }

    private static string Shown(List<SkillChooseEntry> entries)
    {
        List<string> shown = new List<string>();
        foreach (SkillChooseEntry e in entries) shown.Add(e.card.uid + ":" + e.skill.sid + "@" + e.skill.level);
        return string.Join(" ", shown.ToArray());
    }

    [TestCase("1@3", "1@5", "b:1@5", TestName = "TheHigherLevelOfOneSampleIsOfferedOnce")]
    [TestCase("1@4", "1@4", "a:1@4", TestName = "ATieKeepsTheFirstCardsSkill")]
    [TestCase("1@2,2@1", "3@1,1@9", "b:1@9 a:2@1 b:3@1", TestName = "TheKeptSkillStandsAtItsSamplesFirstPlace")]
    public void TheMainCardsListsAreDeDuplicatedBySample(string firstList1, string secondList1, string shown)
    {
        Card a = C("a"), b = C("b");
        a.skills1 = S(firstList1.Split(','));
        b.skills1 = S(secondList1.Split(','));
        Assert.AreEqual(shown, Shown(SkillChooseWindow.BuildCandidates(a, b, true)));
    }

    [Test]
    public void TheListsComeFirstListsThenSecondThenThird()
    {
        Card a = C("a"), b = C("b");
        a.skills1 = S("1@1"); b.skills1 = S("2@1");
        a.skills2 = S("3@1"); b.skills2 = S("4@1");
        a.skills3 = S("5@1"); b.skills3 = S("6@1");
        Assert.AreEqual("a:1@1 b:2@1 a:3@1 b:4@1 a:5@1 b:6@1", Shown(SkillChooseWindow.BuildCandidates(a, b, true)));
        Assert.AreEqual("a:5@1 b:6@1", Shown(SkillChooseWindow.BuildCandidates(a, b, false)), "another card offers its third lists only");
    }

    [Test]
    public void MissingListsAndAMissingSpareAreSkipped()
    {
        Card a = C("a");
        a.skills3 = S("5@2");
        Assert.AreEqual("a:5@2", Shown(SkillChooseWindow.BuildCandidates(a, null, true)));
    }
}
