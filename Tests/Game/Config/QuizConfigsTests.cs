using NUnit.Framework;

[TestFixture]
public class QuizConfigsTests
{
    private static QuizAwardConfig Awards(string text)
    {
        QuizAwardConfig c = new QuizAwardConfig();
        c.sets.Clear();
        c.Parse(text);
        return c;
    }

    // The tiers are read from the first row on: the first whose threshold
    // the score reaches; a score below every tier has none.
    [Test]
    public void AScoreGetsTheFirstTierItReaches()
    {
        QuizAwardConfig c = Awards("1|1|30|2,0,50\n2|1|20|1,0,3000\n3|1|10|1,0,1000\n4|2|0|3,71009,2#1,0,500\n");
        object[][] rows = { new object[] { 35, 1 }, new object[] { 30, 1 }, new object[] { 29, 2 }, new object[] { 10, 3 }, new object[] { 9, 0 } };
        foreach (object[] r in rows)
        {
            QuizAwardSet set = c.GetTierForScore((int)r[0]);
            Assert.AreEqual(r[1], set == null ? 0 : set.id, "score " + r[0]);
        }
        Assert.AreEqual(4, c.GetFinalSet().id);
        Assert.AreEqual(2, c.GetFinalSet().prizes.Count);
        Assert.AreEqual(4, c.GetAwardSet(16, 0).id, "kind 16 takes the final set whatever the score");
        Assert.IsNull(c.GetAwardSet(15, 0));
    }

    // A row that does not read refuses the table; the tab and the page
    // then ask nothing of it.
    [Test]
    public void ABadRowRefusesTheTable()
    {
        foreach (string text in new[] { "1|1|30|2,0\n", "2|1|20\n" })
            Assert.Throws<ConfigException>(() => Awards(text), text);
        QuizQuestionConfig q = new QuizQuestionConfig();
        q.questions.Clear();
        Assert.Throws<ConfigException>(() => q.Parse("2|Short|A#B\n"));
        q.Parse("1|Which?|A#B#C|2|10|1\n");
        QuizQuestion first = q.GetQuestion(1);
        Assert.AreEqual(3, first.captions.Count);
        Assert.AreEqual(2, first.correctAnswer);
        Assert.AreEqual(10, first.rightScore);
        Assert.AreEqual(1, first.wrongScore);
        Assert.IsNull(q.GetQuestion(2));
    }
}
