using NUnit.Framework;

[TestFixture]
public class ExchangeButtonTests
{
    // With 5 exchanges left the count dialog offers what the storage takes;
    // an award kept in no storage of those three is never held back.
    [TestCase(ExchangeButton.CardAward, 5, 2, 2)]
    [TestCase(ExchangeButton.CardAward, 5, 5, 5)]
    [TestCase(ExchangeButton.EquipAward, 5, 9, 5)]
    [TestCase(ExchangeButton.PropAward, 5, 0, 0)]
    [TestCase(1, 5, 0, 5)]
    [TestCase(ExchangeButton.StarSoulAward, 5, 0, 5)]
    public void TheCountIsBoundByTheStoragesRoom(int awardType, int left, int free, int offered)
    {
        Assert.AreEqual(offered, ExchangeButton.StorageRoom(awardType, left, free));
    }

    [TestCase(1)]
    [TestCase(2)]
    [TestCase(7)]
    public void AnAwardOfAnotherKindNeverFindsItsStorageFull(int awardType)
    {
        TestWorld.Reset();
        Assert.IsFalse(ExchangeButton.StorageIsFull(awardType));
    }

    [Test]
    public void ACardAwardAsksOnlyTheCardStorage()
    {
        TestWorld.Reset();
        StorageManager storage = StorageManager.GetInstance();
        storage.cards.SetCapacity(0);
        storage.props.SetCapacity(50);
        Assert.IsTrue(ExchangeButton.StorageIsFull(ExchangeButton.CardAward));
        Assert.IsFalse(ExchangeButton.StorageIsFull(ExchangeButton.PropAward));
    }
}
