using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// Every source puts a distinct power of two into hp and another into the hp
// percent (training alone gives 300), so each total names the sources and
// halves it took.
[TestFixture]
public class CardTotalsTests
{
    private static CardAttr Attr(int hp, float pct) { return new CardAttr { hp = hp, hpPercent = pct }; }

    private class Rules : ICardRules
    {
        public int MaxLevelBonus(Card card) { return 0; }
        public int BreakthroughLimit(Card card) { return 10; }
        public int[] RefundList(Card card) { return null; }
        public int MainCardQuality(Card card) { return -1; }
        public int IconId(Card card) { return -1; }
        public CardAttr RuleAttr(Card card) { return Attr(131072, 16); }
        public CardAttr SurmountAttr(Card card) { return Attr(262144, 32); }
        public bool HasSpareForBreakthrough(Card card) { return false; }
    }

    private class Bonuses : IPlayerBonuses
    {
        public CardAttr BeastBonus() { return Attr(0, 64); }
        public CardAttr AstrolabeValues() { return Attr(1048576, 1024); }
        public CardAttr AstrolabePercents() { return Attr(8388608, 128); }
        public CardAttr TitleValues(int title) { return Attr(title == 0 ? 2097152 : 4194304, 0); }
        public CardAttr TitlePercents(int title) { return Attr(0, title == 0 ? 256 : 512); }
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(8, 1024)), CardRow(102, 1, F(8, 1024)), CardRow(201, 2, F(8, 1024)), CardRow(105, 1, null) },
            new[] { EquipRow(501, 1, new[] { 16384, 0, 0, 0, 0 }, null, F(7, 9)) },
            new[] { SkillRow(1001, "hp,8192,0#hp_pct,2,0", 5), SkillRow(1003, "hp,33554432,0", 5) },
            new[] { StarSoulRow(801, 1, "hp,32768,0#hp_pct,4,0") });
        ConfigFixture.Write(HonorSampleManager.TableName, "1|Honour|2048,0,0,0,0");
        ConfigFixture.Write(FettersSampleManager.TableName, "1|Met|101,105|hp,4096$hp_pct,1|\n2|Unmet|101,999|hp,33554432|");
        ConfigFixture.Write(CardBondListSampleManager.TableName, "101|1,2,404\n102|1\n201|1");
        ConfigFixture.Write(EquipSetSampleManager.TableName, "9|Set|0|501|1*hp,65536,0$hp_pct,8,0*t|0|0");
        ConfigFixture.Write(GuildSkillSampleManager.TableName, "301|Vigour|1|100|1|t|hp,524288,0");
        Card.rules = new Rules();
        CardManager.playerBonuses = new Bonuses();
        PlayerManager.GetInstance().player.mainCardUid = "u1";
        StorageManager s = StorageManager.GetInstance();
        s.equips.Hold(EquipManager.CreateEquip("e1", 501, 0, 1, 0));
        s.starSouls.Hold(new StarSoul("s1", 801, 0, 1));
        s.cards.Hold(new Card { uid = "mate", sid = 105 });
        s.cards.Hold(new Card { uid = "x101", sid = 101 });
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "u1", "mate", "x101" }, new string[0], 0);
        GuildManager g = GuildManager.GetInstance();
        g.SetBuildingLevel(GuildManager.SkillHallKey, 1);
        g.AddSkill(new GuildSkill("301", 1));
    }

    [TearDown]
    public void TearDown()
    {
        Card.rules = null;
        CardManager.playerBonuses = null;
        ConfigFixture.Cleanup();
    }

    private static Card MakeCard(string uid, int sid)
    {
        Card c = new Card(uid, sid, 0, 0, 50, 0, 0, 0, 0, null,
            new[] { SkillManager.CreateSkill(1003, 0, 1) }, new[] { SkillManager.CreateSkill(1001, 0, 3) },
            new[] { "e1", "missing", ConfigMarkers.None }, 0, 0, 0, 0, 0, 0);
        c.SetStarSoul("s1", 1);
        StorageManager.GetInstance().cards.Hold(c);
        return c;
    }

    private static CardAttr Run(string variant, Card c)
    {
        CardManager m = CardManager.GetInstance();
        switch (variant)
        {
            case "total": return m.GetTotalAttr(c);
            case "training": return m.GetTotalAttrWithTraining(c);
            case "own": return m.GetCardOwnAttr(c);
            case "base": return m.GetBaseAttrTotal(c);
            case "pct": return m.GetPercentAttrTotal(c);
            case "trainingOnly": return m.GetTrainingAttr(c);
            default: return m.GetTrainingAttrWithSetPercent(c);
        }
    }

    [TestCase("total", 16776192, 2047)]
    [TestCase("training", 16776492, 2047)]
    [TestCase("own", 257324, 30)]
    [TestCase("base", 8387884, 48)]
    [TestCase("pct", 393216, 1023)]
    [TestCase("trainingOnly", 300, 0)]
    [TestCase("trainingSet", 300, 8)]
    public void EachVariantTakesItsSourcesAndHalves(string variant, int hp, float pct)
    {
        CardAttr a = Run(variant, MakeCard("u1", 101));
        Assert.AreEqual(new object[] { hp, pct }, new object[] { a.hp, a.hpPercent });
    }

    // The bench card's bond is met by the first army, but the card itself
    // stands outside it.
    [TestCase("", 101, 261120, 31)]
    [TestCase("u1", 201, 521216, 63)]
    [TestCase("u1", 102, 16772096, 2046)]
    public void DisplayBeastAndBenchCardsLoseTheirSources(string uid, int sid, int hp, float pct)
    {
        if (sid == 102) ArmyManager.GetInstance().FirstArmy().mainUids[0] = Army.EmptyPosition;
        CardAttr a = CardManager.GetInstance().GetTotalAttr(MakeCard(uid, sid));
        Assert.AreEqual(new object[] { hp, pct }, new object[] { a.hp, a.hpPercent });
    }

    [Test]
    public void MissingEquipmentIsLoggedAndTheRestCounts()
    {
        CardAttr a = CardManager.GetInstance().GetCardOwnAttr(MakeCard("u1", 101));
        Assert.AreEqual(1, TestWorld.sink.Count("log:" + ModelTexts.MissingEquipText + "101"));
        Assert.AreEqual(16384, a.hp & 16384, "the stored piece still counts");
    }

    [Test]
    public void TrainingLevelsAndTheirErrors()
    {
        CardManager m = CardManager.GetInstance();
        Card c = MakeCard("u1", 101);
        Assert.AreEqual(1, m.GetTrainingLevel(c, AttrType.Hp));
        Assert.AreEqual(0, m.GetTrainingLevel(c, AttrType.Attack), "level 1 on the curve is training level 0");
        Assert.AreEqual(900, m.GetTrainingValueForLevel(3, AttrType.Hp));
        Assert.AreEqual(300, m.GetTrainingValueForLevel(3, AttrType.Magic));
        Assert.Throws<System.ArgumentException>(delegate { m.GetTrainingValue(c, (AttrType)5); });
        Assert.Throws<System.ArgumentException>(delegate { m.GetLevelGrowthValue(c, (AttrType)(-1)); });
        PlayerManager.GetInstance().player.honorLevel = 9;
        Assert.AreEqual(1024, m.GetLevelGrowthValue(c, AttrType.Hp), "no honour row for level 9");
    }
}
