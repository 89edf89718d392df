using NUnit.Framework;

[TestFixture]
public class SmallLookupTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ItemEffectsAreMadeAfreshWithTheItemsIcon()
    {
        ConfigFixture.CopyGenerated(PropSampleManager.TableName);
        int item = PropSampleManager.GetInstance().GetSortedSids()[0];
        ConfigFixture.Write(ItemEffectManager.TableName, "3|" + item + ",sparkle\n4|" + item);
        ItemEffectManager t = ItemEffectManager.GetInstance();
        ItemEffectRecord a = t.GetRecord(3), b = t.GetRecord(3);
        Assert.AreNotSame(a, b);
        Assert.AreEqual(new object[] { item, "sparkle", PropSampleManager.GetInstance().GetSample(item).iconId }, new object[] { b.itemSid, b.text, b.iconNumber });
        Assert.IsNull(t.GetRecord(9));
        Assert.Throws<ConfigException>(delegate { t.GetRecord(4); });
    }

    [Test]
    public void LevelInfosUnlockLevelsAndJumpLinks()
    {
        ConfigFixture.Write(LevelInfoSampleManager.TableName, "2|7|Forest|lv_forest|extra");
        ConfigFixture.Write(UnlockLevelSampleManager.TableName, "1|1,5,10");
        ConfigFixture.Write(JumpLinkSampleManager.TableName, "20|shop,3#4|1\n21|mail|0");
        LevelInfoSampleManager infos = LevelInfoSampleManager.GetInstance();
        Assert.AreEqual(new object[] { 7, "Forest", "lv_forest" }, new object[] { infos.GetNumber(2), infos.GetText(2), infos.GetTextKey(2) });
        UnlockLevelSample slots = UnlockLevelSampleManager.GetInstance().GetSample(UnlockLevelSampleManager.TeamSlotsId);
        Assert.AreEqual(new[] { true, true, false }, new[] { slots.IsSlotOpen(0, 6), slots.IsSlotOpen(1, 6), slots.IsSlotOpen(2, 6) });
        UnlockLevelSample copy = (UnlockLevelSample)slots.Clone();
        copy.values[2] = 1;
        Assert.AreEqual(10, slots.values[2], "a copy has its own values");
        JumpLinkSampleManager links = JumpLinkSampleManager.GetInstance();
        Assert.AreEqual(new object[] { "shop", 2, true }, new object[] { links.GetSample(20).target, links.GetSample(20).arguments.Length, links.GetSample(20).flag });
        Assert.AreEqual(new object[] { "mail", 0, false }, new object[] { links.GetSample(21).target, links.GetSample(21).arguments.Length, links.GetSample(21).flag });
        Assert.AreEqual(0, new LevelInfoSampleManager().GetAllSids().Length, "built outside its getter it stays empty");
    }
}
