// The evolution choice's two answers: the spare card reports its option
// before it says a choice was made; the props of a card whose group has no
// rule are refused in a line and report nothing, the choice staying open;
// with a rule the record goes to the strengthening window and option 2 is
// reported.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class EvolutionChooseWindowTests
{
    // 101 is of group 60, whose rule's next step takes two props 71150;
    // 103 of group 61, which has no rule.
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(5, 3, 31, 60)), CardRow(103, 1, F(5, 2, 31, 61)) }, null, null, null);
        ConfigFixture.Write(CardRuleTable.TableName, "60|3|11,12,13|5,10,15|1,1,1|100,300,600|3,71150,2#3,71150,3#-|0,5,10|-|a#b#c|1,2,5|90");
        TextTableManager.GetInstance().SetText(EvolutionChooseWindow.NoRuleKey, "no way to advance");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static EvolutionChooseWindow Opened(int sid, List<string> heard)
    {
        IntensifyManager.GetInstance().SetSelectedCard(CardManager.GetInstance().CreateCard("c", sid, 0, 0));
        EvolutionChooseWindow w = TestWorld.OpenPopup<EvolutionChooseWindow>();
        w.Init(delegate { heard.Add("chosen"); }, delegate(int option) { heard.Add("option " + option); });
        return w;
    }

    [Test]
    public void TheSpareCardReportsItsOptionBeforeTheChoiceAndCloses()
    {
        List<string> heard = new List<string>();
        EvolutionChooseWindow w = Opened(101, heard);
        w.ButtonClicked(EvolutionChooseWindow.FirstName);
        w.ButtonClicked(EvolutionChooseWindow.FirstName);
        Assert.AreEqual(new[] { "option 1", "chosen" }, heard.ToArray(), "once, in this order");
        Assert.IsTrue(w.closeRequested);
    }

    // The props' way is open only to a player who holds what the rule's
    // next step takes (two props 71150); short of them it is shut and says
    // how many are held of how many.
    [TestCase(0, true, TestName = "WithNoPropsHeldThePropsWayIsShutAndSaysWhy")]
    [TestCase(1, true, TestName = "OnePropShortThePropsWayIsShut")]
    [TestCase(2, false, TestName = "WithThePropsHeldThePropsWayIsOpen")]
    public void ThePropsWayFollowsThePropsHeld(int held, bool shut)
    {
        TextTableManager.GetInstance().SetText(EvolutionChooseWindow.PropsShortKey, "%1 of %2");
        if (held > 0) StorageManager.GetInstance().props.Hold(new Prop(71150, held));
        IntensifyManager.GetInstance().SetSelectedCard(CardManager.GetInstance().CreateCard("c", 101, 0, 0));
        EvolutionChooseWindow w = TestWorld.OpenPopup<EvolutionChooseWindow>();
        w.propsButton = new ButtonBase();
        w.Init(delegate { }, delegate(int option) { });
        Assert.AreEqual(new object[] { shut, shut ? held + " of 2" : null }, new object[] { w.propsButton.disabled, w.propsButton.offText });
    }

    [TestCase(103, new string[0], false, TestName = "ACardWithoutARuleIsRefusedInALineAndTheChoiceStays")]
    [TestCase(101, new[] { "option 2" }, true, TestName = "ACardWithARuleHandsItOnAndReportsTheProps")]
    public void ThePropsNeedTheCardsRule(int sid, string[] expected, bool closes)
    {
        List<string> heard = new List<string>();
        EvolutionChooseWindow w = Opened(sid, heard);
        w.ButtonClicked(EvolutionChooseWindow.SecondName);
        Assert.AreEqual(expected, heard.ToArray());
        Assert.AreEqual(closes, w.closeRequested);
        Assert.AreEqual(closes, w.handedRule != null);
        Assert.AreEqual(!closes, TestWorld.Popup<MessageLineWindow>() != null, "the refusal's line");
    }
}
