using NUnit.Framework;

[TestFixture]
public class VipManagerTests
{
    private VipManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        m = VipManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void SamplesByLevelWithOptionalItems()
    {
        Assert.IsNull(m.GetVipSample(0));
        Assert.IsNull(m.GetVipSample(-2));
        VipSample one = m.GetVipSample(1);
        Assert.AreEqual(1, one.level);
        Assert.AreEqual(new[] { 2, 0 }, new[] { one.GetPrivilege(13), one.GetPrivilege(14) }, "left out of the row");
        Assert.AreEqual(3, m.GetVipSample(5).GetPrivilege(13));
        Assert.IsNull(m.GetVipSample(16), "a server level beyond the table");
        StringAssert.Contains("VIP level 16 is beyond", TestWorld.stdout.ToString());
    }

    [Test]
    public void ALevelBeyondTheTableChangesNoCapacity()
    {
        m.ApplyLevelUp(0, 3);
        int cards = StorageManager.GetInstance().cards.capacity;
        m.ApplyLevelUp(3, 16);
        Assert.AreEqual(cards, StorageManager.GetInstance().cards.capacity);
    }

    [TestCase(0, 12)]
    [TestCase(11, 12)]
    [TestCase(12, 13)]
    [TestCase(15, 15)]
    public void ShownLevels(int vip, int shown)
    {
        PlayerManager.GetInstance().player.vipLevel = vip;
        Assert.AreEqual(shown, m.GetShownLevelCount());
        Assert.AreEqual(shown, m.GetShownSamples().Length);
    }

    [Test]
    public void LevelUpAddsTheDifferenceOfAbsoluteValues()
    {
        VipSample three = m.GetVipSample(3), five = m.GetVipSample(5);
        m.ApplyLevelUp(0, 3);
        StorageManager s = StorageManager.GetInstance();
        Assert.AreEqual(new[] { three.GetPrivilege(3), three.GetPrivilege(4), three.GetPrivilege(6), three.GetPrivilege(5) },
            new[] { s.cards.capacity, s.equips.capacity, PlayerManager.GetInstance().player.limitValue, FriendsManager.GetInstance().GetFriendLimit() });
        m.ApplyLevelUp(3, 5);
        Assert.AreEqual(five.GetPrivilege(3), s.cards.capacity, "a jump applies the whole difference");
        Assert.AreEqual(five.GetPrivilege(5), FriendsManager.GetInstance().GetFriendLimit());
    }

    [Test]
    public void ClaimsAndGiftSearch()
    {
        Assert.AreEqual(3, m.FindUnclaimedGiftLevel(2001), "the level-3 gift holds equipment 2001");
        m.AddClaimedLevel(3);
        m.AddClaimedLevel(1);
        Assert.AreEqual(new[] { 3, 1 }, m.GetClaimedLevels());
        Assert.IsTrue(m.IsGiftClaimed(1));
        Assert.AreEqual(0, m.FindUnclaimedGiftLevel(2001));
        Assert.AreEqual(0, m.FindUnclaimedGiftLevel(71001), "props are not equipment");
    }

    [Test]
    public void LevelTexts()
    {
        TextTableManager.GetInstance().SetText(ModelTexts.VipLevelPrefix + 13, "Grand");
        Assert.AreEqual(VipManager.LevelTextPrefix + "12", m.GetVipLevelText(12));
        Assert.AreEqual("Grand", m.GetVipLevelText(13));
        Assert.AreEqual(VipManager.OtherIndexText, m.GetIndexText(6));
        Assert.AreNotEqual(m.GetIndexText(0), m.GetIndexText(5));
    }
}
