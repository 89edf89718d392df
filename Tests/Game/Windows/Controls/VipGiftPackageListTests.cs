using System;
using NUnit.Framework;

// The VIP gift list: where it opens, its claim button, and a claim over the
// game server after which the list opens on the next package.
[TestFixture]
public class VipGiftPackageListTests
{
    private const string Privileges = "|1,0,100|t|1,2,3,4,5,6,7,8,9,10,11,12,13";

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(LevelExpSampleManager.TableName);
        string rows = "";
        // Gift sids 101 .. 107 for levels 1 .. 7.
        for (int level = 1; level <= 7; level++) rows += (100 + level) + "|VIP " + level + "|" + level + Privileges + "\n";
        ConfigFixture.Write(VipSampleManager.TableName, rows.TrimEnd('\n'));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static VipSample[] Packages() { return VipSampleManager.GetInstance().GetLevels(); }

    [TestCase(0, new int[0], 1, TestName = "VipZeroCountsAsOneAndOpensOnTheFirstPackage")]
    [TestCase(0, new[] { 1 }, 1, TestName = "VipZeroWithTheFirstClaimedLooksNoFurther")]
    [TestCase(5, new[] { 1, 2, 3, 4, 5 }, 5, TestName = "AllClaimedOpensOneLevelAboveThePlayer")]
    [TestCase(5, new[] { 1, 2 }, 3, TestName = "OpensOnTheFirstUnclaimedPackage")]
    [TestCase(5, new[] { 1, 3 }, 2, TestName = "AGapInTheClaimsIsFound")]
    public void TheListOpensOnTheFirstUnclaimedPackage(int vip, int[] claimed, int start)
    {
        VipManager.GetInstance().SetClaimedLevels(claimed);
        Assert.AreEqual(start, VipGiftPackageList.StartIndex(Packages(), vip));
    }

    [Test]
    public void TheClaimButtonFollowsClaimAndLevel()
    {
        VipManager.GetInstance().SetClaimedLevels(new[] { 2 });
        VipSample[] p = Packages();
        string key;
        Assert.AreEqual(new object[] { true, GiftPackageRow.ClaimTextKey },
            new object[] { GiftPackageRow.ButtonState(p[0], 3, out key), key }, "unclaimed and reached");
        Assert.AreEqual(new object[] { false, GiftPackageRow.BoughtTextKey },
            new object[] { GiftPackageRow.ButtonState(p[1], 3, out key), key }, "claimed, though the level suffices");
        Assert.AreEqual(new object[] { false, GiftPackageRow.NeedsLevelTextKey },
            new object[] { GiftPackageRow.ButtonState(p[3], 3, out key), key }, "above the player's level");
        TextTableManager.GetInstance().SetText(GiftPackageRow.NeedsLevelTextKey, "Needs %1");
        Assert.AreEqual("Needs VIP 4", GiftPackageRow.ButtonText(p[3], key), "the level it waits for, in words");
        Assert.AreEqual(new object[] { false, GiftPackageRow.BoughtTextKey },
            new object[] { GiftPackageRow.ButtonState("other", 9, out key), key }, "another kind of package");
    }

    [Test]
    public void AClaimAboveThePlayersLevelSendsNothing()
    {
        TestWorld.Reset();
        PlayerManager.GetInstance().player.vipLevel = 2;
        VipGiftPackageList list = new VipGiftPackageList();
        Assert.IsFalse(list.OnClaimPackage(Packages()[2]));
        Assert.AreEqual(new[] { TextTableManager.GetInstance().GetText(VipGiftPackageList.LowVipTextKey) }, TestWorld.Lines().ToArray());
        Assert.IsFalse(list.OnClaimPackage("not a package"));
    }

    [Test]
    public void AClaimOverTheServerSaysSoAndFillsItsGiftListWindowAgain()
    {
        string steps =
            "{expect, 'VipGiftCommand', [{'LevelKey', 101}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'IdKey', 101}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PlayerManager.GetInstance().player.vipLevel = 3;
            VipGiftPackageList list = new VipGiftPackageList();
            VipGiftListWindow window = new VipGiftListWindow();
            window.giftList = list;
            list.ownerWindow = window;
            list.SetPackages(Packages());
            Assert.AreEqual(1, VipGiftPackageList.StartIndex(list.packages, 3));
            // The row's claim button, pressed under the screen lock.
            RecordingMaskWindow mask = RecordingMaskWindow.Install();
            GiftPackageRow row = new GiftPackageRow();
            row.package = list.packages[0];
            row.claimCallback = list.ClaimFromRow;
            MaskWindow.Lock();
            row.OnClaimClicked(0);
            Assert.IsFalse(mask.locked, "the lock is free");
            Assert.IsTrue(net.PumpUntil(delegate { return VipManager.GetInstance().IsGiftClaimed(1); }), "claim reply");
            Assert.AreEqual(2, VipGiftPackageList.StartIndex(list.packages, 3), "the list now opens past the claimed package");
            Assert.AreEqual(new[] { TextTableManager.GetInstance().GetText(VipWindow.GiftClaimedKey) }, TestWorld.Lines().ToArray(), "one line: the gift is money, no hero road");
            Assert.IsNull(TestWorld.Loader.made.Find(w => w is AllAwardViewWindow), "no award window over the list");
            Assert.AreEqual(1, window.fills, "the gift list window fills again");
        });
    }
}
