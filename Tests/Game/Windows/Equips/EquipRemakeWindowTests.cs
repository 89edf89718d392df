using NUnit.Framework;
using static ModelWorld;

// The remake's rules away from its window: where the player holds the
// source piece, when the equipment bag is full, and how much material the
// count window lets a remake spend. The windows themselves run in the
// remake's road test.
[TestFixture]
public class EquipRemakeWindowTests
{
    private const int Source = 601;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        Write(null, new[] { EquipRow(Source, 1, null, null, null), EquipRow(602, 1, null, null, null) }, null, null);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static PortRecordA Attachment(int type, int sid)
    {
        PortRecordA a = new PortRecordA();
        a.prizes[0] = new PrizeSample { type = type, sid = sid };
        return a;
    }

    private static void HoldTemp(int sid)
    {
        TimedItem t = new TimedItem { kind = TimedItemKinds.EquipKind, sid = sid, expireTime = GameUtil.GetServerTimeSeconds() + 3600 };
        StorageManager.GetInstance().tempItems.Hold(t);
    }

    // The bag first, then the mails, then the storage of items kept for a
    // time; another sample, or a prop of the same id, is not the source.
    [Test]
    public void TheSourceIsLookedForInTheBagThenTheMailsThenTheTemporaryStorage()
    {
        Assert.AreEqual(EquipRemakeWindow.NotHeld, EquipRemakeWindow.GetSourceState(Source));
        StorageManager.GetInstance().AddEquip(EquipManager.CreateEquip("other", 602, 0, 0, 0));
        MailManager.GetInstance().AddMail("m0", 0, 0, 0, 3600, "t", "x", new[] { Attachment(PrizeSample.TypeItem, Source) }, Mail.Unread);
        Assert.AreEqual(EquipRemakeWindow.NotHeld, EquipRemakeWindow.GetSourceState(Source));
        HoldTemp(Source);
        Assert.AreEqual(EquipRemakeWindow.InTempStore, EquipRemakeWindow.GetSourceState(Source));
        MailManager.GetInstance().AddMail("m1", 0, 0, 0, 3600, "t", "x", new[] { Attachment(PrizeSample.TypeEquip, Source) }, Mail.Unread);
        Assert.AreEqual(EquipRemakeWindow.InMail, EquipRemakeWindow.GetSourceState(Source));
        StorageManager.GetInstance().AddEquip(EquipManager.CreateEquip("e1", Source, 0, 0, 0));
        Assert.AreEqual(EquipRemakeWindow.InStorage, EquipRemakeWindow.GetSourceState(Source));
        Assert.AreEqual("e1", EquipRemakeWindow.FirstStored(Source).uid);
    }

    [Test]
    public void TheBagIsFullWhenOneMorePieceWouldPassItsRoom()
    {
        StorageManager storage = StorageManager.GetInstance();
        storage.SetEquipCapacity(2);
        storage.AddEquip(EquipManager.CreateEquip("e1", Source, 0, 0, 0));
        Assert.IsFalse(EquipRemakeWindow.StorageFull());
        storage.AddEquip(EquipManager.CreateEquip("e2", Source, 0, 0, 0));
        Assert.IsTrue(EquipRemakeWindow.StorageFull());
    }

    // A cost of 250 at 100 a unit needs at most 2 units however many are
    // held; none held, a unit worth nothing or nothing to pay allows none.
    [TestCase(250, 100, 5, 2)]
    [TestCase(250, 100, 1, 1)]
    [TestCase(2500, 1000, 2, 2)]
    [TestCase(250, 100, 0, 0)]
    [TestCase(250, 0, 5, 0)]
    [TestCase(0, 100, 5, 0)]
    public void TheLargestCountIsTheUnitsHeldThatTheCostCanUse(int total, int unit, int held, int expected)
    {
        Assert.AreEqual(expected, RemakeBuyWindow.MaxCountFor(total, unit, held));
    }

    [TestCase(250, 2, 100, 50)]
    [TestCase(250, 0, 100, 250)]
    [TestCase(250, 3, 100, 0)]
    public void TheMoneyToPayIsTheCostLessTheUnitsNeverBelowNothing(int total, int count, int unit, int expected)
    {
        Assert.AreEqual(expected, RemakeBuyWindow.CurrencyToPay(total, count, unit));
    }

    // The slider's value times the largest count, rounded up: a slider a
    // little past the middle of two already asks for both; a value that is
    // a whole count in decimals is not pushed one further by float error.
    [TestCase(0f, 2, 0)]
    [TestCase(0.5f, 2, 1)]
    [TestCase(0.51f, 2, 2)]
    [TestCase(1f, 2, 2)]
    [TestCase(0.3f, 10, 3)]
    [TestCase(0.7f, 10, 7)]
    public void TheSliderAsksForItsShareOfTheLargestCountRoundedUp(float value, int max, int expected)
    {
        Assert.AreEqual(expected, RemakeBuyWindow.CountOfSlider(value, max, 0));
    }

    // The claim is open only to a player without the source, on an offer
    // not yet claimed whose new piece is known.
    [TestCase(false, false, true, null)]
    [TestCase(true, false, true, "remake_claim_held")]
    [TestCase(true, true, false, "remake_claim_held")]
    [TestCase(false, true, true, "remake_claim_taken")]
    [TestCase(false, false, false, "remake_no_offer")]
    public void TheClaimIsShutWithItsReason(bool hasSource, bool claimed, bool targetKnown, string reason)
    {
        Assert.AreEqual(reason, EquipRemakeWindow.ClaimShutKey(hasSource, claimed, targetKnown));
    }

    // The offer's nine numbers: source, target, the notice's two levels,
    // the VIP levels to remake and to claim, the material, the unit's
    // worth and the whole cost.
    [Test]
    public void TheOfferIsReadFromItsNoticesNineNumbers()
    {
        ThresholdContent c = new ThresholdContent();
        c.Parse("2001,2101,1,2,3,4,71420,1000,2500");
        RemakeOffer o = RemakeOffer.FromContent(c);
        Assert.AreEqual(new[] { 2001, 2101, 3, 4, 71420, 1000, 2500 },
                        new[] { o.sourceSid, o.targetSid, o.remakeVipLevel, o.claimVipLevel, o.propSid, o.unitValue, o.totalCost });
    }
}
