using System.Collections.Generic;
using NUnit.Framework;

// The card resolve window's rules over a small card table: what a card
// yields by its breakthrough step, the cap of the amounts held, the
// warnings and which cards are offered.
[TestFixture]
public class ResolveWindowTests
{
    // Card 101 (group 60) yields 10, 20 and 30 of the three props and its
    // rule's steps cost 100, 300, 600; card 104 is of quality 4 with the
    // same yields; card 150 yields nothing.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ModelWorld.Write(new[]
        {
            ModelWorld.CardRow(101, 0, ModelWorld.F(5, 1, 28, "10,20,30", 31, 60)),
            ModelWorld.CardRow(104, 0, ModelWorld.F(5, 4, 28, "10,20,30", 31, 60)),
            ModelWorld.CardRow(150, 0, ModelWorld.F(5, 1, 31, 61)),
        }, null, null, null);
        ConfigFixture.Write(CardRuleTable.TableName, "60|3|11,12,13|5,10,15|1,1,1|100,300,600|-#-#-|0,5,10|-|a#b#c|1,2,5|90");
        TextTableManager t = TextTableManager.GetInstance();
        for (int i = 0; i < ResolveWindow.WarningKeys.Length; i++) t.SetText(ResolveWindow.WarningKeys[i], "scan" + (i + 1));
        t.SetText(ResolveWindow.WarningEndReturnableKey, "end-returnable");
        t.SetText(ResolveWindow.WarningEndKey, "end");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card C(string uid, int sid, int step)
    {
        return new Card(uid, sid, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, step, 0, 0, 0, 0);
    }

    [TestCase(0, new[] { 10, 20, 30, 0 }, TestName = "StepZeroYieldsTheBasePropsOnceAndNoCoins")]
    [TestCase(2, new[] { 30, 60, 90, 210 }, TestName = "StepTwoYieldsThreeTimesAndSevenTenthsOfTheSecondCost")]
    public void Yields(int step, int[] gains)
    {
        CollectionAssert.AreEqual(gains, ResolveWindow.Gains(new[] { C("a", 101, step) }));
    }

    [Test]
    public void AnAmountThatWouldReachTheCapRefusesTheResolve()
    {
        StorageManager.GetInstance().props.SetCapacity(10);
        StorageManager.GetInstance().props.Add(new Prop(71150, 999990));
        Assert.IsTrue(ResolveWindow.WouldOverflow(new[] { 9, 0, 0, 0 }), "999990 + 9 reaches 999999");
        Assert.IsFalse(ResolveWindow.WouldOverflow(new[] { 8, 0, 0, 0 }), "999990 + 8 stays below");
    }

    [TestCase(5, 0, "5")]
    [TestCase(5, 30, "5 + 30")]
    [TestCase(0, 30, "+30")]
    [TestCase(0, 0, "0")]
    public void AYieldLabelShowsAGainExactlyWithItsPlus(int held, int gain, string text)
    {
        Assert.AreEqual(text, ResolveWindow.YieldText(held, gain));
    }

    [Test]
    public void AGoodUntouchedCardWarnsWithTwoButtonsAndALevelledOneOffersTheInherit()
    {
        bool levelled, skills;
        Card good = C("g", 104, 0);
        Assert.AreEqual("\nscan1\nend", ResolveWindow.BuildResolveWarning(new[] { good }, out levelled, out skills));
        Assert.IsFalse(levelled || skills, "two buttons");
        Card stepped = C("s", 101, 1);
        Assert.AreEqual("\nscan1\nscan3\nscan6\nend-returnable", ResolveWindow.BuildResolveWarning(new[] { good, stepped }, out levelled, out skills));
        Assert.IsTrue(levelled, "three buttons");
        CollectionAssert.AreEqual(new[] { stepped }, ResolveWindow.CollectReturnableCards(new[] { good, stepped }));
        Assert.AreEqual("", ResolveWindow.BuildResolveWarning(new[] { C("p", 101, 0) }, out levelled, out skills));
    }

    [Test]
    public void CardsWithEquipmentTheMainCardAndCardsWithoutYieldsAreNotOffered()
    {
        Card plain = C("a", 101, 0), main = C("main", 101, 0), dressed = C("d", 101, 0), none = C("n", 150, 0), trained = C("t", 101, 0),
             team = C("f", 101, 0);
        dressed.equipUids = new[] { "e1" };
        trained.training1 = 1;
        List<Card> kept = ResolveWindow.FilterResolvableCards(new[] { plain, main, dressed, none, trained, team }, "main", c => c == team);
        CollectionAssert.AreEqual(new[] { plain }, kept);
        Assert.AreEqual("card,a,d", ResolveWindow.BuildResolveArgument(new[] { plain, dressed }));
    }
}
