// The one-key box's choice: the first ticked quality box counts, none
// ticked keeps the quality held; the extra box only ever turns the box off.
using NUnit.Framework;

[TestFixture]
public class OneKeyWindowRuleTests
{
    [TestCase(new[] { false, false, true, false, true }, 2, 4, TestName = "BoxesTwoAndFourTickedTakeQualityFour")]
    [TestCase(new[] { true, true, true, true, true }, 5, 2, TestName = "AllTickedTakeTheLowest")]
    [TestCase(new[] { false, false, false, false, true }, 2, 6, TestName = "TheLastBoxAloneTakesSix")]
    [TestCase(new[] { false, false, false, false, false }, 5, 5, TestName = "NoneTickedKeepsTheQualityHeld")]
    public void TheQualityChosen(bool[] ticked, int held, int chosen)
    {
        Assert.AreEqual(chosen, OneKeyWindow.ChosenQuality(ticked, held));
    }

    [TestCase(true, true, false)]
    [TestCase(true, false, false)]
    [TestCase(false, true, true)]
    [TestCase(false, false, false)]
    public void TheAskFlag(bool extraTicked, bool held, bool after)
    {
        Assert.AreEqual(after, OneKeyWindow.FlagAfter(extraTicked, held));
    }
}
