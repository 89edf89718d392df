using NUnit.Framework;
using static ModelWorld;

// The slot window's strengthen button: off at the star soul's last level
// and for a star soul of type 0; its EXP bar full at the last level; the
// stored star souls its replace offers.
[TestFixture]
public class StarSoulAWindowTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Samples of the last level 10: 5001 of type 1, 5000 of type 0.
    [TestCase(5001, 3, true, TestName = "ARisingStarSoulCanBeStrengthened")]
    [TestCase(5001, 10, false, TestName = "AtItsLastLevelItCannot")]
    [TestCase(5000, 3, false, TestName = "AStarSoulOfType0Cannot")]
    public void TheStrengthenButtonFollowsTheLevelAndType(int sid, int level, bool can)
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { StarSoulRow(5001, 1, "attack,20,6"), StarSoulRow(5000, 0, "attack,20,6") });
        Assert.AreEqual(can, StarSoulAWindow.CanStrengthen(new StarSoul { sid = sid, level = level }));
    }

    [Test]
    public void TheBarIsFullAtTheLastLevel()
    {
        Assert.AreEqual(new long[] { 30, 80 }, StarSoulAWindow.BarValues(30, 80, false));
        Assert.AreEqual(new long[] { 80, 80 }, StarSoulAWindow.BarValues(30, 80, true));
        Assert.IsFalse(StarSoulAWindow.CanStrengthen(null), "an empty slot");
    }

    // Offered: free star souls of a type other than 0 and the card's worn
    // types; none left means the replace asks instead of opening the store.
    [Test]
    public void TheReplacementsAreTheFreeStarSoulsOfTypesTheCardDoesNotWear()
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { StarSoulRow(5001, 1, "attack,20,6"), StarSoulRow(5000, 0, "attack,20,6"), StarSoulRow(5002, 2, "attack,20,6") });
        StorageManager storage = StorageManager.GetInstance();
        storage.starSouls.Hold(new StarSoul("s0", 5000, 0, 0));
        storage.starSouls.Hold(new StarSoul("s2", 5002, 0, StarSoulManager.WornBit));
        Card card = new Card { uid = "c1" };
        Assert.AreEqual(0, StarSoulSlotButton.Replacements(card, null).Count, "a type-0 one and a worn one: nothing to offer");
        storage.starSouls.Hold(new StarSoul("s1", 5001, 0, 0));
        Assert.AreEqual(new[] { "s1" }, StarSoulSlotButton.Replacements(card, null).ConvertAll(x => x.uid).ToArray());
    }

    // The star-soul window's marker: a card with an open empty slot and a
    // free star soul it could wear there; type 0 and worn ones never count,
    // nor a type the card wears already.
    [Test]
    public void ACardCouldWearAStarSoulOnlyWhenAFreeOneOfANewTypeFitsAnOpenEmptySlot()
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { StarSoulRow(5001, 1, "attack,20,6"), StarSoulRow(5000, 0, "attack,20,6"), StarSoulRow(5002, 2, "attack,20,6") });
        // The hunt table opens the slots from the player's level.
        ConfigFixture.CopyGenerated(StarSoulHuntTable.TableName);
        StorageManager storage = StorageManager.GetInstance();
        Card card = new Card { uid = "c1", level = 5 };
        Assert.IsFalse(CardManager.HasStarSoulToInlay(card), "an empty bag");
        storage.starSouls.Hold(new StarSoul("s0", 5000, 0, 0));
        storage.starSouls.Hold(new StarSoul("w2", 5002, 0, StarSoulManager.WornBit));
        Assert.IsFalse(CardManager.HasStarSoulToInlay(card), "a type-0 one and a worn one");
        storage.starSouls.Hold(new StarSoul("s1", 5001, 0, 0));
        Assert.IsTrue(CardManager.HasStarSoulToInlay(card), "a free type-1 one for the open slot 1");
        // Slot 1 (the only one open at level 5) filled: nothing to do.
        card.SetStarSoul("x1", 1);
        Assert.IsFalse(CardManager.HasStarSoulToInlay(card), "the open slot is taken");
        Assert.IsFalse(CardManager.HasStarSoulToInlay(null), "no card");
    }
}
