using System;
using NUnit.Framework;

[TestFixture]
public class FeatureJumpTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static WindowBase Last() { return TestWorld.Loader.made.Count == 0 ? null : TestWorld.Loader.made[TestWorld.Loader.made.Count - 1]; }

    [TestCase(1001, typeof(ShopWindow))]
    [TestCase(1002, typeof(StoreWindow))]
    [TestCase(1003, typeof(IntensifyCardWindow))]
    [TestCase(1004, typeof(MailWindow))]
    [TestCase(1008, typeof(StarSoulWindow))]
    [TestCase(1009, typeof(VipWindow))]
    [TestCase(1010, typeof(HonorWindow))]
    [TestCase(1011, typeof(FriendsWindow))]
    [TestCase(1012, typeof(GuildWindow))]
    [TestCase(1017, typeof(PlayerInfoWindow))]
    [TestCase(1018, typeof(MissionMainWindow))]
    [TestCase(1019, typeof(ShopWindow))]
    [TestCase(1020, typeof(LuckyDrawListWindow))]
    [TestCase(1021, typeof(PlatformFriendWindow))]
    public void EachFeatureOpensItsWindow(int id, Type window)
    {
        FeatureJump.Jump(id);
        Assert.AreEqual(window, Last() == null ? null : Last().GetType());
    }

    [Test]
    public void ModeFlagsAndRefreshesAreSetOnTheOpenedWindow()
    {
        FeatureJump.Jump(1003);
        Assert.IsTrue(Last().jumpEntryA);
        FeatureJump.Jump(1010);
        Assert.AreEqual(1, ((HonorWindow)Last()).refreshCount);
    }

    [Test]
    public void AChapterJumpWithItsFlagAndNoMissionOfItsKindOpensTheChapterAtOnce()
    {
        MissionManager.GetInstance().currentMission = null;
        FeatureJump.GoToChapter501(true);
        Assert.AreEqual(FuBenManager.ActivityKind, ((ChapterWindow)Last()).chapterKind);
    }

    [TestCase(1000)]
    [TestCase(1022)]
    [TestCase(1014)]
    [TestCase(0)]
    public void AnIdWithoutAFeatureOrANoticeOnlyReleasesTheLock(int id)
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        mask.locked = true;
        FeatureJump.Jump(id);
        Assert.IsFalse(mask.locked);
        Assert.AreEqual(0, TestWorld.Loader.made.FindAll(w => !(w is MessageWindow)).Count, "no window");
    }
}
