// The result screen's rules: how the award parts add up into the gains and
// the icons, which extra awards show first as marked ones, the bar of a
// level without a span, and the reveal's steps, which pass a row without
// icons and a gain of nothing without waiting.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class FubenAwardWindowTests
{
    private static AwardRecord Part(string tag, int money, int gems, int exp)
    {
        return new AwardRecord { tag = tag, moneyGain = money, currency2Gain = gems, expGain = exp };
    }

    [Test]
    public void TheMainPartsAddUpAndTheExtraPartStaysOutOfTheGains()
    {
        FubenAwardWindow w = new FubenAwardWindow();
        AwardRecord extra = Part(FubenAwardWindow.FirstExtraKind, 999, 999, 999);
        w.Init(new[] { Part("mission", 100, 0, 50), null, Part("chapter", 40, 3, -1), extra });
        Assert.AreEqual(140, w.gainB, "money");
        Assert.AreEqual(3, w.gainC, "gems");
        Assert.AreEqual(50, w.gainA, "experience: a part without any counts nothing");
        Assert.AreSame(extra, w.GetEntry(FubenAwardWindow.FirstExtraKind));
    }

    [Test]
    public void AResultWithoutMainPartsHasNoGainsAndNoIcons()
    {
        FubenAwardWindow w = new FubenAwardWindow();
        w.Init(new[] { Part(FubenAwardWindow.FirstExtraKind, 10, 10, 10) });
        Assert.IsNull(w.merged);
        Assert.AreEqual(new[] { 0, 0, 0 }, new[] { w.gainA, w.gainB, w.gainC });
        Assert.AreEqual(0, w.awardIcons.Count);
    }

    [Test]
    public void PropsAddUpBySampleHighestFirstAndPiecesKeepTheirFirstOrder()
    {
        AwardRecord r = new AwardRecord();
        r.props.AddRange(new[] { new PropAward(3, 2), new PropAward(7, 1), new PropAward(3, 5), new PropAward(5, 1) });
        List<KeyValuePair<int, int>> props = FubenAwardWindow.PropTotals(r);
        Assert.AreEqual(new[] { 7, 5, 3 }, props.ConvertAll(p => p.Key).ToArray());
        Assert.AreEqual(new[] { 1, 1, 7 }, props.ConvertAll(p => p.Value).ToArray());
        List<KeyValuePair<int, int>> pieces = FubenAwardWindow.PieceTotals(new List<int> { 40, 12, 40, 30 });
        Assert.AreEqual(new[] { 40, 12, 30 }, pieces.ConvertAll(p => p.Key).ToArray());
        Assert.AreEqual(new[] { 2, 1, 1 }, pieces.ConvertAll(p => p.Value).ToArray());
    }

    // k1 = 2, k2 = 1: the first three extra icons show as marked copies.
    [TestCase(0, 1)]
    [TestCase(1, 1)]
    [TestCase(2, 2)]
    [TestCase(3, 0)]
    [TestCase(6, 0)]
    public void TheFirstExtraIconsShowMarked(int index, int kind)
    {
        Assert.AreEqual(kind, FubenAwardWindow.MarkKindOf(index, 2, 1));
    }

    // The battle picture by the mission's picture index.
    [TestCase(2, 0)]
    [TestCase(3, 1)]
    [TestCase(5, 1)]
    [TestCase(6, 2)]
    [TestCase(10, 2)]
    [TestCase(11, 3)]
    [TestCase(-1, 3)]
    public void ThePictureIndexChoosesOneOfFourBattlePictures(int index, int picture)
    {
        Assert.AreEqual(picture, FubenAwardWindow.PictureOf(index));
    }

    [TestCase(50L, 20L, 20L, 0f)]
    [TestCase(30L, 20L, 60L, 0.25f)]
    [TestCase(20L, 20L, 60L, 0f)]
    public void TheBarShowsTheExperienceWithinTheLevel(long exp, long start, long end, float ratio)
    {
        Assert.AreEqual(ratio, FubenAwardWindow.BarRatio(exp, start, end), 1e-6);
    }

    private static List<int> RunReveal(FubenAwardWindow w, int ticks)
    {
        List<int> started = new List<int>();
        for (int i = 0; i < ticks; i++)
        {
            int before = w.shownStep;
            w.Tick();
            if (w.shownStep != before) started.Add(before);
        }
        return started;
    }

    [Test]
    public void NothingIsRevealedBeforeTheStartAndEmptyRowsAreNotWaitedFor()
    {
        FubenAwardWindow w = new FubenAwardWindow();
        w.Init(new[] { Part("mission", 0, 0, 0) });
        Assert.AreEqual(0, RunReveal(w, 3).Count, "the start's wait releases the first step");
        w.StartReveal();
        // Without icons and gains each step is released in the tick that
        // starts it, so the buttons come one tick after the gains.
        Assert.AreEqual(new[] { 0, 1, 2, 3, 4, 5 }, RunReveal(w, 6).ToArray());
        Assert.IsTrue(w.IsRevealOver());
        Assert.IsTrue(w.IsRevealDone());
        Assert.AreEqual(0, RunReveal(w, 3).Count, "nothing runs past the buttons");
        Assert.AreEqual("0", w.gainLabelA == null ? "0" : w.gainLabelA.text);
    }

    [Test]
    public void StartingAgainAfterTheRevealRunsNoFurtherStep()
    {
        FubenAwardWindow w = new FubenAwardWindow();
        w.Init(new AwardRecord[0]);
        w.StartReveal();
        RunReveal(w, 6);
        w.StartReveal();
        Assert.AreEqual(0, RunReveal(w, 3).Count);
        Assert.IsTrue(w.IsRevealDone());
    }

    [Test]
    public void OnTheHeroRoadNoStepOfTheRevealRuns()
    {
        FubenAwardWindow w = new FubenAwardWindow();
        w.Init(new[] { Part("mission", 10, 0, 5) });
        w.heroRoadMode = true;
        w.StartReveal();
        Assert.AreEqual(0, RunReveal(w, 6).Count);
        Assert.IsFalse(w.IsRevealDone(), "no panel, nothing finished");
    }
}

// The close offers the gained pieces a team card can wear before the way
// on, and the way on runs once, when the offer leaves.
[TestFixture]
public class FubenAwardWindowGearUpTests
{
    private StorageManager s;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ModelWorld.Write(new[] { ModelWorld.CardRow(101, 1, ModelWorld.F(5, 3, 31, 60)) },
            new[] { ModelWorld.EquipRow(2001, 1, null, null, null), ModelWorld.EquipRow(2002, 2, null, null, null) }, null, null);
        s = StorageManager.GetInstance();
        PlayerManager.GetInstance().player.level = 30;
        Card wearer = CardManager.GetInstance().CreateCard("wearer", 101, 0, 0);
        wearer.level = 10;
        s.cards.Hold(wearer);
        Equip worn = EquipManager.CreateEquip("worn", 2001, 0, 1, 0);
        s.equips.Hold(worn);
        wearer.equipUids = new[] { "worn", "-", "-", "-", "-" };
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "wearer", "-", "-", "-", "-" }, new string[0], 1);
        IncreaseManager.GetInstance().armyCards = null;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private Equip Gained(string uid, int sid)
    {
        Equip e = EquipManager.CreateEquip(uid, sid, 0, 0, 0);
        s.equips.Hold(e);
        return e;
    }

    private static AwardRecord PartWith(params string[] uids)
    {
        AwardRecord r = new AwardRecord { tag = "mission" };
        foreach (string uid in uids) r.equips.Add(new EquipAward(uid, 0));
        return r;
    }

    [Test]
    public void OnlyPiecesATeamCardCanWearAreOfferedAndTheWayOnWaitsForTheOffer()
    {
        Gained("sameType", 2001);
        Equip other = Gained("otherType", 2002);
        FubenAwardWindow w = new FubenAwardWindow();
        int onward = 0;
        List<Equip> offered = null;
        System.Action leave = null;
        w.closed = () => onward++;
        w.offerGearUp = (pieces, then) => { offered = pieces; leave = then; };
        // A piece the storage does not hold (sold, or never arrived) is left out.
        w.Init(new[] { PartWith("sameType", "otherType", "missing") });
        w.Close();
        Assert.AreEqual(new[] { other }, offered.ToArray(), "the card wears that type already; the other type fits");
        Assert.AreEqual(0, onward, "the way on waits for the offer");
        leave();
        Assert.AreEqual(1, onward);
        w.Close();
        Assert.AreEqual(1, onward, "a second close does nothing");
    }

    // A battle's own prizes name pieces by their sample alone: each is the
    // newest free piece of its sample not named already; a worn piece is
    // never one.
    [Test]
    public void PiecesNamedByTheirSampleAreTheNewestFreeOnes()
    {
        Equip older = Gained("older", 2002);
        Equip newer = Gained("newer", 2002);
        AwardRecord part = new AwardRecord { tag = "battle" };
        part.equips.Add(new EquipAward("", 2002));
        part.equips.Add(new EquipAward("", 2002));
        part.equips.Add(new EquipAward("", 2001));
        part.equips.Add(new EquipAward("", 2002));
        FubenAwardWindow w = new FubenAwardWindow();
        w.Init(new[] { part });
        Assert.AreEqual(new[] { newer, older }, w.CollectEquips().ToArray());
    }

    [Test]
    public void WithNothingToWearTheWayOnIsTakenAtOnce()
    {
        Gained("sameType", 2001);
        FubenAwardWindow w = new FubenAwardWindow();
        int onward = 0, offers = 0;
        w.closed = () => onward++;
        w.offerGearUp = (pieces, then) => offers++;
        w.Init(new[] { PartWith("sameType") });
        w.Close();
        Assert.AreEqual(1, onward);
        Assert.AreEqual(0, offers);
    }
}
