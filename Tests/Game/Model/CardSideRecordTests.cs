using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardSideRecordTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ModelWorld.Write(new[] { CardRow(101, 2, null), CardRow(102, 2, null), CardRow(103, 2, null) }, null, null, null);
        ConfigFixture.Write(BeastEvolveTable.TableName, "101,5|102,6|103,0\n201,7");
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n4|0,10,30,60");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void LabelsOverridesAndShownCardLookups()
    {
        TextTableManager.GetInstance().SetText(AttrChange.LabelTextKeys[2], "Def");
        Assert.AreEqual(new[] { "Def", "", "" },
            new[] { new AttrChange(AttrKeys.Defense, 3).GetAttrLabel(), new AttrChange("luck", 3).GetAttrLabel(), new AttrChange(null, 1).GetAttrLabel() });

        BattleFormationCard f = new BattleFormationCard(CardManager.GetInstance().CreateCardBySid(101), 1);
        f.SetMaxHp(0);
        f.SetLevel(9);
        Assert.AreEqual(new[] { 0, 9 }, new[] { f.GetMaxHp(), f.GetLevel() }, "only -1 means none");

        Card own = new Card();
        own.uid = "u1";
        Card other = new Card();
        other.uid = "u2";
        CardShowRecord alone = new CardShowRecord(own, null, 1);
        CardShowRecord list = new CardShowRecord(own, null, 1, new List<CardShowRecord> { new CardShowRecord(other, null, 1) });
        Assert.IsNull(alone.FindByCardUid("u1"));
        Assert.IsNull(list.FindByCardUid("u1"), "the record's own card is not searched");
        Assert.AreSame(other, list.FindByCardUid("u2").card);
        Assert.AreEqual(new[] { 1, 50, 100000 }, new[] { new ActivityEntry(2, 3).GetValue1(), new ActivityEntry(2, 3).GetValue2(), new ActivityEntry(2, 3).GetValue3() });
    }

    [Test]
    public void ChainsReadTheirStagesAndStepFromTheOwnedCard()
    {
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        BeastEvolve chain = m.GetChain(0);
        CollectionAssert.AreEqual(new[] { 101, 102, 103 }, chain.stageSids);
        CollectionAssert.AreEqual(new[] { 5, 6, 0 }, chain.exchangeIds);
        Card display = chain.GetOwnedOrFirstStageCard();
        Assert.AreEqual(new object[] { 101, "" }, new object[] { display.sid, display.uid });
        Assert.AreEqual(101, chain.GetNextStageCard().sid, "a display card is its own next stage");
        Assert.IsFalse(chain.IsAnyStageOwned() || m.HasAnyBeast());

        Card owned = CardManager.GetInstance().CreateCard("b1", 102, 0, 0);
        StorageManager.GetInstance().cards2.Add(owned);
        Assert.AreEqual(new[] { 103, 101 }, new[] { chain.GetNextStageCard().sid, chain.GetPrevStageCard().sid });
        Assert.IsFalse(chain.IsAtLastStage());
        Assert.IsTrue(m.HasAnyBeast() && !chain.IsFirstStageOwned());
        Assert.AreEqual(new[] { 1, 0, 0 }, new[] { m.IndexOfChainContaining(201), m.IndexOfChainContaining(999), m.IndexOfChainContaining(101) });
        Assert.IsNull(m.FindChainContaining(999));
    }

    [TestCase(2050, 1)]
    [TestCase(2061, 12)]
    [TestCase(2055, 6)]
    [TestCase(3000, 1)]
    public void StagePropsNameTheirStage(int prop, int stage)
    {
        Assert.AreEqual(stage, BeastEvolveManager.GetStageForPropId(prop));
    }

    [Test]
    public void TrainingBonusesAndBeastLevel()
    {
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        m.SetTraining(3, 4);
        Assert.AreEqual(new[] { 14, 16, 9 }, new[] { m.GetTrainingBonus(), m.GetNextTrainingBonus(), BeastEvolveManager.TrainingBonus(2, 2) + 1 });
        Assert.AreEqual(14f, m.BuildTrainingAttr().magicPercent);
        m.SetBeastExp(35);
        Assert.AreEqual(3, m.GetBeastLevel());
        m.SetUsedCount(1);
        Assert.AreEqual(new[] { 1, 0 }, new[] { m.GetMaxCount(), m.GetRemainingCount() }, "no VIP bonus below VIP level 1");
    }
}
