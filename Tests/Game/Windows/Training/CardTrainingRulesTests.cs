// The card training's rules lifted out of its screens: the gain of a time
// choice in 64 bits, the slots' unlock levels, the slot numbers on the wire
// and the reply's slot and end, and the card choice's view modes by owner.
using NUnit.Framework;

[TestFixture]
public class CardTrainingRulesTests
{
    private static readonly string[] Base = { "100", "200", "65536" };
    private static readonly string[] Multipliers = { "1", "4", "32768" };

    // A player of level L reads element L - 1; 65536 x 32768 is 2^31, past
    // int; the doubling comes before any cap test; a level or choice past
    // the lists gains nothing.
    [TestCase(1, 0, false, 100L)]
    [TestCase(2, 1, false, 800L)]
    [TestCase(2, 1, true, 1600L)]
    [TestCase(3, 2, false, 2147483648L)]
    [TestCase(3, 2, true, 4294967296L)]
    [TestCase(4, 0, false, 0L)]
    [TestCase(1, 3, false, 0L)]
    [TestCase(0, 0, false, 0L)]
    public void TheGainIsBaseTimesMultiplierIn64Bits(int level, int choice, bool doubled, long gain)
    {
        Assert.AreEqual(gain, CardTrainingTimeWindow.Gain(Base, Multipliers, level, choice, doubled));
    }

    // Requirements 10, 20 (player levels) and 3 (VIP level).
    [TestCase(0, 10, 0, true)]
    [TestCase(0, 9, 5, false)]
    [TestCase(1, 20, 0, true)]
    [TestCase(1, 19, 9, false)]
    [TestCase(2, 1, 3, true)]
    [TestCase(2, 99, 2, false)]
    [TestCase(3, 99, 99, false)]
    public void SlotsOpenAtTheirLevels(int slot, int level, int vip, bool open)
    {
        Assert.AreEqual(open, CardTrainingSlotView.IsUnlocked(slot, new[] { 10, 20, 3 }, level, vip));
    }

    [Test]
    public void SlotNamesReadAsTheirIndex()
    {
        Assert.AreEqual(new[] { 0, 2, -1, -1 }, new[]
        {
            CardTrainingSlotView.SlotIndexOf("slot_0"), CardTrainingSlotView.SlotIndexOf("slot_2"),
            CardTrainingSlotView.SlotIndexOf("slot_x"), CardTrainingSlotView.SlotIndexOf(null),
        });
    }

    // Slot 0 goes as 3, 1 as 2 and 2 as 1, and comes back the same way; a
    // reply of another slot is none. A bare end time is the asked slot's.
    [Test]
    public void SlotsAreReversedOnTheWire()
    {
        Assert.AreEqual(new[] { 3, 2, 1 }, new[] { CardTrainingTimePort.TimeMode(0), CardTrainingTimePort.TimeMode(1), CardTrainingTimePort.TimeMode(2) });
        Assert.AreEqual(new[] { 0, 1, 2, -1, -1 }, new[]
        {
            CardTrainingTimePort.ReplySlot(3), CardTrainingTimePort.ReplySlot(2), CardTrainingTimePort.ReplySlot(1),
            CardTrainingTimePort.ReplySlot(0), CardTrainingTimePort.ReplySlot(4),
        });
        Assert.AreEqual(new[] { 0, 1700003600 },
            CardTrainingTimePort.ReadSlotAndEnd(new ErlArray(new ErlTerm[] { new ErlByte(3), new ErlInt(1700003600) }), 2));
        Assert.AreEqual(new[] { 2, 99 }, CardTrainingTimePort.ReadSlotAndEnd(new ErlByte(99), 2));
    }

    // The card store shows mode 3 whatever it holds; the card choice by its
    // mode (8 is the training choice); any other owner the default 3.
    [TestCase(-1, 3)]
    [TestCase(1, 1)]
    [TestCase(9, 1)]
    [TestCase(2, 2)]
    [TestCase(5, 12)]
    [TestCase(8, 4)]
    [TestCase(0, 3)]
    [TestCase(7, 3)]
    public void PortraitViewModesComeFromTheOwner(int chooseMode, int viewMode)
    {
        object owner;
        if (chooseMode < 0) owner = new CardStoreWindow();
        else owner = new CardChooseWindow { mode = chooseMode };
        Assert.AreEqual(viewMode, CardPortraitListView.GetViewMode(owner));
        Assert.AreEqual(chooseMode == 1, CardPortraitListView.IsChooseModeOne(owner));
    }

    [Test]
    public void AnyOtherOwnerShowsTheDefaultMode()
    {
        Assert.AreEqual(3, CardPortraitListView.GetViewMode(null));
        Assert.AreEqual(3, CardPortraitListView.GetViewMode(new CardTrainingWindow()));
    }

    // A bar of no depth is drawn flat: its z scale is written as 1.
    [Test]
    public void AFlatBarScaleGetsDepthOne()
    {
        Assert.AreEqual(new NuvraEngine.Vector3(0.73f, 0.75f, 1f), ExpeditionPortrait.SafeScale(CardPortraitListView.ExpeditionLayout.barScale));
    }
}
