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
        StorageManager.GetInstance().beasts.Hold(owned);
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

    private static string Offer(int sid, string conditions, string costs)
    {
        return sid + "|X|1|5|9001|0|0|0|0|" + conditions + "|" + costs;
    }

    [Test]
    public void EvolutionChecksReadTheNextStagesOffer()
    {
        ConfigFixture.Write(ExchangeSampleManager.TableName, string.Join("\n", new[]
        {
            Offer(5, "0", "3*71001*1"),
            Offer(6, BeastEvolve.PlayerLevelKind + "*10*Lv10#" + BeastEvolve.StageLevelKind + "*3*Stage3#" + BeastEvolve.ExchangeDoneKind + "*5*Offer5#other*1*x",
                "1*0*100#2*0*5#5*102*1#9*0*99"),
        }));
        TextTableManager.GetInstance().SetText(BeastEvolve.ConditionTextKey, "need %1");
        TextTableManager.GetInstance().SetText(BeastEvolve.AllMetTextKey, "ready");
        BeastEvolve chain = BeastEvolveManager.GetInstance().GetChain(0);
        Assert.AreEqual(6, chain.GetExchange(102).sid);
        Assert.IsNull(chain.GetExchange(999));

        Card owned = CardManager.GetInstance().CreateCard("b1", 101, 0, 0);
        owned.level = 3;
        StorageManager.GetInstance().beasts.Hold(owned);
        Player p = PlayerManager.GetInstance().player;
        p.level = 9;
        CollectionAssert.AreEqual(new[] { "need Lv10", "need Stage3", "need Offer5", "need x" }, chain.GetConditionTexts(chain));
        CollectionAssert.AreEqual(new[] { null, "need Stage3", null, "need x" }, chain.GetMetConditionTexts(chain));
        Assert.AreEqual("need Lv10", chain.GetFirstFailureText(chain));
        Assert.IsFalse(chain.IsFirstConditionMet(chain) || chain.CanEvolve(chain));

        p.level = 10;
        ExchangeManager.GetInstance().MarkTaken(5);
        Assert.AreEqual("ready", chain.GetFirstFailureText(chain));
        Assert.IsTrue(chain.AreConditionsMet(chain) && chain.IsFirstConditionMet(chain));
        Assert.IsFalse(chain.CanEvolve(chain), "the costs are not held");
        p.currency1 = 100;
        p.currency2 = 5;
        Assert.IsFalse(chain.CanEvolve(chain), "no card of sid 102");
        StorageManager.GetInstance().cards.Hold(CardManager.GetInstance().CreateCard("c2", 102, 0, 0));
        Assert.IsTrue(chain.CanEvolve(chain), "a cost of another type is not counted");

        Assert.IsFalse(BeastEvolve.HasCosts(ExchangeSampleManager.GetInstance().GetSample(5)), "a prop the player lacks fails");
        Assert.IsTrue(BeastEvolveManager.GetInstance().IsEvolveMaterial(71001));
        Assert.IsFalse(BeastEvolveManager.GetInstance().IsEvolveMaterial(71002));
    }

    [Test]
    public void PresetsGiveTheirValueAndTexts()
    {
        ConfigFixture.Write(PresetSampleManager.TableName, "7|t|0|10|11|5|6|42|x\n8|t|0|12|13|0|0|0|x");
        ConfigFixture.Write(PrefixedTextTable.TableName, "10|first\n11|second\n20011|second alt\n13|plain");
        PresetEntry e = PresetEntry.Create(7);
        Assert.AreEqual(new[] { 7, 42, 5 }, new[] { e.id, e.GetValue(), PresetEntry.GetValue5(7) });
        e.SetValue(3);
        Assert.AreEqual(3, e.GetValue());
        PresetText t = PresetText.GetInstance();
        Assert.AreEqual(new[] { "first", "second", "second alt", "plain" },
            new[] { t.GetFirstText(7), t.GetSecondText(7), t.GetAlternativeText(7), t.GetAlternativeText(8) });
        Assert.Throws<ConfigException>(delegate { PresetEntry.Create(99); }, "an id without a row fails like every table look-up");
    }

    [Test]
    public void ValueChangesBecomeOneColouredLineEach()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < 4; i++) texts.SetText(ValueChangeNotice.LabelTextKeys[i], "L" + i);
        texts.SetText(ValueChangeNotice.GainSuffixTextKey, "+");
        texts.SetText(ValueChangeNotice.LossSuffixTextKey, "-");
        ValueChangeNotice n = NoticeRegistry.CreateNotice("source", 4, 9);
        Assert.AreEqual(new object[] { 9, 4, 1, null }, new object[] { n.id, n.value, n.count, n.preset });
        Assert.IsEmpty(n.GetLines());
        n.changeA = 5;
        n.changeC = -3;
        CollectionAssert.AreEqual(new[] { ValueChangeNotice.GainColour + "L0+", ValueChangeNotice.LossColour + "L2-" }, n.GetLines());

        NoticeRegistry r = NoticeRegistry.GetInstance();
        NoticeEntry e = NoticeRegistry.CreateEntry();
        Assert.IsFalse(r.Remove(e), "nothing to remove before the first add");
        e.key = 3;
        r.Add(e);
        Assert.AreSame(e, r.FindByKey(3));
        Assert.IsNull(r.FindByKey(4));
        Assert.AreEqual(new[] { 1, 1 }, new[] { e.count, r.GetCount() });
    }
}
