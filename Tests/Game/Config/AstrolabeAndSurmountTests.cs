using System.Globalization;
using System.Threading;
using NUnit.Framework;

[TestFixture]
public class AstrolabeAndSurmountTests
{
    private const string Star = "5|1|2|level*10*Lv10#vip*2*V2|4|1,2|0.5,1.25|7|3|Dawn|3,71001,2";

    [Test]
    public void StarsReadTheirFieldsWhateverTheCulture()
    {
        CultureInfo saved = Thread.CurrentThread.CurrentCulture;
        Thread.CurrentThread.CurrentCulture = new CultureInfo("de-DE");
        try
        {
            GoddessAstrolabeSample s = new GoddessAstrolabeSample(Star);
            Assert.AreEqual(new object[] { 5, 1, 2, 4, 7, 3, "Dawn", false }, new object[] { s.starId, s.number1, s.number2, s.prerequisiteStarId, s.number7, s.rewardKind, s.name, s.lit });
            CollectionAssert.AreEqual(new[] { 0.5f, 1.25f }, s.valueList6);
            Assert.AreEqual(new object[] { "vip", "2", "V2" }, new object[] { s.conditions[1].kind, s.conditions[1].threshold, s.conditions[1].text3 });
            Assert.AreEqual(new[] { 3, 71001, 2 }, new[] { s.award.awardType, s.award.sid, s.award.amount });
        }
        finally
        {
            Thread.CurrentThread.CurrentCulture = saved;
        }
        Assert.IsNull(new GoddessAstrolabeSample("6|0|0|a*1*b|0|0|1|0|1|N|-").award);
        Assert.AreEqual(5, new GoddessAstrolabeSample(Star + "|extra").starId, "further fields are ignored");
    }

    [TestCase("6|0|0|a*1*b|0|0|1|0|1|N")]
    [TestCase("6|0|0|a*1|0|0|1|0|1|N|-")]
    [TestCase("6|0|0|a*1*b|0|0|1|0|1|N|3,1")]
    [TestCase("6|0|0|a*1*b|0|0|x|0|1|N|-")]
    public void MalformedStarsFail(string row)
    {
        Assert.Throws<ConfigException>(delegate { new GoddessAstrolabeSample(row); });
    }

    [Test]
    public void LevelsAndTheStarMatcher()
    {
        AstrolabeLevelSample level = new AstrolabeLevelSample();
        level.Parse(2, "2|5,6,7|7");
        Assert.AreEqual(new[] { 2, 7, 3 }, new[] { level.sid, level.keyStarId, level.starIds.Count });
        AstrolabeStarIdMatcher m = new AstrolabeStarIdMatcher();
        m.SetStarId(5);
        Assert.IsTrue(m.Matches(new GoddessAstrolabeSample(Star)));
        m.SetStarId(6);
        Assert.IsFalse(m.Matches(new GoddessAstrolabeSample(Star)));
        Assert.AreEqual(ConfigMarkers.None, new AstrolabeState().text);
    }

    [Test]
    public void StarTablesKeepRowOrderAndOpenStarsAfterTheirPrerequisite()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.Write(GoddessAstrolabeManager.TableName, string.Join("\n", new[]
            {
                "9|0|0|a*1*b|0|0|1|0|1|First|-", "4|0|0|a*1*b|9|0|1|0|1|Second|-", "7|0|0|a*1*b|3|0|1|0|1|Third|-",
            }));
            ConfigFixture.Write(AstrolabeSampleTable.TableName, "1|9,4|4");
            GoddessAstrolabeManager t = GoddessAstrolabeManager.GetInstance();
            Assert.AreEqual(new[] { 9, 4, 7 }, t.stars.ConvertAll(s => s.starId).ToArray());
            Assert.IsNull(t.FindStar(3));
            GoddessAstrolabeManager m = GoddessAstrolabeManager.GetInstance();
            Assert.IsTrue(m.IsPrerequisiteActivated(t.stars[0]), "no prerequisite");
            Assert.IsFalse(m.IsPrerequisiteActivated(t.stars[1]), "star 9 not lit");
            t.FindStar(9).lit = true;
            Assert.IsTrue(m.IsPrerequisiteActivated(t.stars[1]));
            Assert.IsTrue(m.IsPrerequisiteActivated(t.stars[2]), "a prerequisite the table lacks holds nothing back");
            Assert.AreEqual(4, AstrolabeSampleTable.GetInstance().GetSample(1).keyStarId);

            ConfigFixture.Write(AstrolabeSampleTable.TableName, "2|5");
            SingletonRegistry.Reset();
            Assert.Throws<ConfigException>(() => AstrolabeSampleTable.GetInstance().GetSample(2));
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }

    private const string Surmount = "3|3|0,0,0,0|1,2,3|3,4,5|100,300,600|1,71001,1*1,71002,2#1,71001,3|5,10,15|hp,100,10#-#atk,5,5*def,1,1|a~b#c#d";

    [Test]
    public void SurmountStepsCostTheirDifferenceAndKeepTheirLists()
    {
        SurmountRecord r = new SurmountRecord(Surmount);
        Assert.AreEqual(new[] { 3, 3 }, new[] { r.GetGroupId(), r.GetMaxCount() });
        Assert.AreEqual(new[] { 100, 200, 300 }, new[] { r.GetStepCost(0), r.GetStepCost(1), r.GetStepCost(2) });
        Assert.IsNull(r.GetIconIds(), "a first icon of 0 keeps the card's own icon");
        Assert.AreEqual(2, r.GetItemRequirements()[0].Length);
        Assert.AreEqual(71002, r.GetItemRequirements()[0][1].sid);
        Assert.IsNull(r.GetEffects()[1], "a step of the none marker has no effects");
        Assert.AreEqual(2, r.GetEffects()[2].Length);
        CollectionAssert.AreEqual(new[] { "a", "b" }, r.GetTexts()[0]);

        SurmountRecord copy = (SurmountRecord)r.Clone();
        Assert.IsNull(copy.effects[1]);
        copy.effects[0][0].key = "x";
        copy.texts[0][0] = "z";
        copy.qualities[0] = 9;
        Assert.AreEqual(new object[] { "hp", "a", 3 }, new object[] { r.effects[0][0].key, r.texts[0][0], r.qualities[0] }, "the copy has its own lists");

        SurmountRecord single = new SurmountRecord("3|1|7|1|3|100|1,71001,1|5|-|a");
        Assert.IsNull(single.GetItemRequirements(), "a single step requires no items");
        CollectionAssert.AreEqual(new[] { 7 }, single.GetIconIds());
        Assert.Throws<ConfigException>(delegate { new SurmountRecord("3|1|7|1|3|100|1,71001,1|5|-"); });
    }
}
