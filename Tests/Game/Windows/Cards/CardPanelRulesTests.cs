// The rules of the card strengthening panels, on a small world of cards:
// the attribute preview and its row texts, the strengthening cost, the
// order the slots fill in, the rolling rating, the inheritance cost and
// its prop count, and the surmount's step cost and cap.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardPanelRulesTests
{
    private IntensifyManager m;
    private StorageManager s;

    // Cards 101 and 102 are of group 60 (qualities 3 and 2); the group's
    // rule has three steps costing 100, 300 and 600 in all, its next step
    // asking for two props 71150.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(5, 3, 31, 60)), CardRow(102, 1, F(5, 2, 31, 60)) }, null, null, null);
        ConfigFixture.Write(CardRuleTable.TableName, "60|3|11,12,13|5,10,15|1,1,1|100,300,600|3,71150,2#3,71150,3#-|0,5,10|-|a#b#c|1,2,5|90");
        m = IntensifyManager.GetInstance();
        s = StorageManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private Card Own(string uid, int sid, params int[] attrs)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        for (int k = 0; k < attrs.Length; k++) c.SetAttrExp(k, attrs[k]);
        s.cards.Hold(c);
        return c;
    }

    // The training curve's levels begin at 0, 50, 150, 300 and 500, so each
    // material brings every row the curve's first step, 50, besides its own
    // EXP, as the server adds it: the two materials' 40, 60, 160, 0, 0 and
    // 100 a row make 140 on row 0 (one level from 0), 160 on row 1 (two),
    // 360 on row 2 (from 100, level 1, to level 3) and 100 on rows 3 and 4
    // (one each).
    [Test]
    public void ThePreviewAddsTheMaterialsAttributesAndTheirWorthRowByRow()
    {
        Card card = Own("c", 101, 0, 0, 100, 0, 0);
        List<Card> materials = new List<Card> { Own("a", 102, 40, 60, 60), Own("b", 102, 0, 0, 100) };
        IntensifyPreview p = new IntensifyPreview();
        CardIntensifyPanel.FillPreview(p, card, materials);
        Assert.AreEqual(new[] { 140, 160, 260, 100, 100 }, p.materialExp);
        Assert.AreEqual(new[] { 0, 0, 1, 0, 0 }, p.currentLevel);
        Assert.AreEqual(new[] { 1, 2, 2, 1, 1 }, p.gainedLevels);
        CardIntensifyPanel.FillPreview(p, card, new List<Card>());
        Assert.AreEqual(new[] { 0, 0, 0, 0, 0 }, p.materialExp, "no material brings nothing");
        Assert.AreEqual(new[] { 0, 0, 0, 0, 0 }, p.gainedLevels);
        CardIntensifyPanel.FillPreview(p, null, materials);
        Assert.AreEqual(new[] { 140, 160, 260, 100, 100 }, p.materialExp);
        Assert.AreEqual(new[] { 0, 0, 0, 0, 0 }, p.gainedLevels, "no card: only the materials' EXP");
    }

    // Row 0 shows kind 1 (300 a level), row 1 kind 0 (100 a level); label B
    // stays empty without a gain, label C always shows the levels.
    [TestCase(0, 2, 0, "+600", "", "Lv+0")]
    [TestCase(1, 1, 3, "+100", "+300", "Lv+3")]
    [TestCase(4, 0, 1, "+0", "+100", "Lv+1")]
    public void AttributeRowsShowBonusGainAndLevels(int row, int level, int gained, string bonus, string gain, string levels)
    {
        IntensifyPreview p = new IntensifyPreview();
        p.currentLevel[row] = level;
        p.gainedLevels[row] = gained;
        string[] texts = CardIntensifyPanel.RowTexts(p, row, "N");
        Assert.AreEqual(new[] { CardIntensifyPanel.NamePrefix + "N" + bonus.Replace("+", " +"), gain, levels }, texts);
    }

    [Test]
    public void AnAttributeKindOutsideTheFiveIsAnError()
    {
        Assert.Throws<ConfigException>(() => Card.GetAttrBonus(1, 5));
    }

    // Three materials cost 3000; a balance of 2999 shows it red, 3000 not;
    // no material list costs the literal that reads as 0.
    [Test]
    public void TheStrengtheningCostsAThousandAMaterial()
    {
        Assert.AreEqual(0, GameUtil.ParseInt(m.GetCostText()));
        for (int i = 0; i < 3; i++) m.AddMaterial(Own("m" + i, 102));
        Assert.AreEqual("3000", m.GetCostText());
        Assert.AreEqual(CardIntensifyPanel.RedPrefix + "3000", CardPanelOwner.CostText(3000, 2999, "3000"));
        Assert.AreEqual("3000", CardPanelOwner.CostText(3000, 3000, "3000"));
    }

    // The automatic fill takes what the money pays for at 1000 a material,
    // beside those chosen; none when a thousand is not left.
    [TestCase(10100, 0, 10)]
    [TestCase(2500, 0, 2)]
    [TestCase(2500, 2, 0)]
    [TestCase(999, 0, 0)]
    [TestCase(0, 3, 0)]
    public void TheAutomaticFillTakesWhatTheMoneyPaysFor(long money, int chosen, int more)
    {
        Assert.AreEqual(more, CardIntensifyPanel.AffordableMaterials(money, chosen));
    }

    // A strengthening without materials, or dearer than the money, says
    // why in words that name the price and the money.
    [Test]
    public void AStrengtheningThatCannotGoSaysWhy()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(CardIntensifyPanel.NoMaterialChosenKey, "Add material cards first.");
        texts.SetText(CardIntensifyPanel.NoMoneyKey, "The strengthening costs %1 money, and you have %2.");
        List<Card> two = new List<Card> { Own("m1", 102), Own("m2", 102) };
        Assert.AreEqual("Add material cards first.", CardIntensifyPanel.RefusalOf(new List<Card>(), 5000));
        Assert.AreEqual("Add material cards first.", CardIntensifyPanel.RefusalOf(null, 5000));
        Assert.AreEqual("The strengthening costs 2000 money, and you have 1999.", CardIntensifyPanel.RefusalOf(two, 1999));
        Assert.IsNull(CardIntensifyPanel.RefusalOf(two, 2000));
    }

    [Test]
    public void MaterialSlotsFillFromTheMiddleOutwards()
    {
        bool[] filled = new bool[8];
        List<int> order = new List<int>();
        for (int i = CardSlotGroup.NextFreeIndex(filled); i >= 0; i = CardSlotGroup.NextFreeIndex(filled))
        {
            order.Add(i);
            filled[i] = true;
        }
        Assert.AreEqual(new[] { 4, 3, 2, 6, 1, 5, 7, 0 }, order.ToArray());
    }

    // The ring's own slots: the free one by the fill order, the slot holding
    // a card by the very object (a copy of the same uid is not it), the
    // first empty one in array order for no card, and an empty slot's uid.
    [Test]
    public void TheRingFindsItsSlotsByTheFillOrderAndByTheCardObject()
    {
        CardSlotGroup ring = new CardSlotGroup();
        CardSlot[] slots = new CardSlot[8];
        for (int i = 0; i < 8; i++) slots[i] = new CardSlot();
        ring.Bind(new CardSlot(), slots);
        Card a = new Card { uid = "a" }, b = new Card { uid = "b" };
        slots[4].card = a;
        slots[3].card = b;
        Assert.AreSame(slots[2], ring.GetFreeSlot());
        Assert.AreSame(slots[0], ring.FindSlotHolding(null));
        Assert.AreSame(slots[3], ring.FindSlotHolding(b));
        Assert.IsNull(ring.FindSlotHolding(new Card { uid = "b" }));
        Assert.AreEqual("b,a", ring.GetMaterialUidText());
        Assert.IsFalse(ring.IsFull() || ring.IsEmpty() || ring.HasTargetCard());
        Assert.AreEqual("0", slots[0].GetCardUid());
        Assert.AreEqual("a", slots[4].GetCardUid());
        foreach (CardSlot s in slots) s.card = a;
        Assert.IsNull(ring.GetFreeSlot());
        Assert.IsTrue(ring.IsFull());
    }

    // A roll moves a twentieth of the way a step (at least 1), ends on the
    // target and then stops.
    [TestCase(0, 100, 5, 20)]
    [TestCase(0, 7, 1, 7)]
    [TestCase(500, 100, 20, 20)]
    public void TheRatingRollsInAboutTwentySteps(int start, int target, int step, int steps)
    {
        CombatPowerManager power = CombatPowerManager.GetInstance();
        power.StartRolling(target, start);
        Assert.AreEqual(step, power.rollStep);
        string last = null;
        for (int i = 0; i < steps; i++) last = power.NextRollingText();
        Assert.AreEqual(target.ToString(), last);
        Assert.IsTrue(power.rolling);
        Assert.AreEqual(target.ToString(), power.NextRollingText());
        Assert.IsFalse(power.rolling);
    }

    // Without the surmount option: L / 10 props and 50 L² coins. With it the
    // weights and the source's surmounts add props (never fewer than none)
    // and the dearer surmount steps add coins.
    [TestCase(9, 0, false, 0, 0, 0, 0, 4050)]
    [TestCase(10, 0, false, 0, 0, 0, 1, 5000)]
    [TestCase(10, 2, true, 100, 30, 700, 4, 5700)]
    [TestCase(10, 2, true, 0, 300, 0, 1, 5000)]
    [TestCase(0, 0, false, 0, 0, 0, 0, 0)]
    public void InheritanceCostFollowsTheSourcesLevel(int level, int surmounts, bool withSurmount, int wT, int wS, int delta, int props, int coins)
    {
        Assert.AreEqual(new[] { props, coins }, CardInheritPanel.Cost(level, surmounts, withSurmount, wT, wS, delta));
    }

    [Test]
    public void InheritancePropsAreCountedHeldOverNeeded()
    {
        Assert.AreEqual(new[] { true, false, false, true, true },
            new[] { CardInheritPanel.PropsSuffice(0, 0), CardInheritPanel.PropsSuffice(1, 0), CardInheritPanel.PropsSuffice(2, 1),
                    CardInheritPanel.PropsSuffice(2, 2), CardInheritPanel.PropsSuffice(1, 5) });
        Assert.AreEqual(CardInheritPanel.RedPrefix + "1/2", CardInheritPanel.PropCountText(1, 2));
        Assert.AreEqual(CardInheritPanel.NormalPrefix + "3/2", CardInheritPanel.PropCountText(3, 2));
    }

    // The next step after a material's surmounts: count 2 prices step 3;
    // without a material step 1. The surmount count is capped at the rule's
    // three steps, and the prop surmount asks for the next step's props.
    [Test]
    public void SurmountStepsArePricedAndCappedByTheRule()
    {
        Card card = Own("c", 101);
        Card spare = Own("s", 101);
        spare.surmount = 2;
        Assert.AreEqual(600, CardSurmountPanel.StepCost(card, spare));
        Assert.AreEqual(100, CardSurmountPanel.StepCost(card, null));
        CardRuleTable rules = CardRuleTable.get_Instance();
        Assert.AreEqual(new[] { 2, 71150 }, new[] { rules.GetSurmountPropAmount(card), rules.GetSurmountPropSid(card) });
        card.surmount = 1;
        Assert.AreEqual(new[] { 3, 100, 90 }, new[] { rules.GetSurmountPropAmount(card), rules.GetSurmountCost(card), rules.GetInheritWeight(card) });
        card.SetSurmountCount(7);
        Assert.AreEqual(3, card.surmount, "capped at the rule's steps");
        Assert.AreEqual(0, rules.GetSurmountPropAmount(card), "no prop surmount past the last step");
        Assert.AreEqual(new[] { 0, 0, 0 }, new[] { rules.GetRequiredLevel(null), rules.GetSurmountCost(null), rules.GetSurmountStepCost(null, 1) });
    }

    // The strengthening result: every change is the prefix and the number
    // as it is; a rule text with '>' is a title without its first character
    // and a body, one without it fills the single line.
    [Test]
    public void TheResultWritesChangesWithThePrefixAndSplitsTheRuleText()
    {
        Assert.AreEqual(new[] { "+0", "+-5", "+12" }, new[] { CardAttrLevelInfo.ChangeText(0), CardAttrLevelInfo.ChangeText(-5), CardAttrLevelInfo.ChangeText(12) });
        Assert.AreEqual(new[] { "Plain rule", null, null }, CardAttrLevelInfo.SplitRule("Plain rule"));
        Assert.AreEqual(new[] { null, "Stage two", "Attack up" }, CardAttrLevelInfo.SplitRule("[Stage two>Attack up"));
    }
}
