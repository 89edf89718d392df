using System;
using System.Collections.Generic;
using NUnit.Framework;

// The award popups' walk over one part: which pieces pop up, in which
// order, and how the walk ends, by the part's kind.
[TestFixture]
public class AwardPopupChainTests
{
    [SetUp]
    public void SetUp() { EngineLog.Sink = new RecordingSink(); }

    [TearDown]
    public void TearDown() { EngineLog.Sink = null; }

    // Each popup opens and, here, closes at once, as its button or timer
    // would; the way the walk ends is recorded.
    private class Walk : AwardPopupChain
    {
        public readonly List<string> popups = new List<string>();
        public readonly List<ItemGivenWindow> windows = new List<ItemGivenWindow>();
        public string ending = "";
        public bool autoClose = true;

        public override void OpenPopup(Action<ItemGivenWindow> filler)
        {
            ItemGivenWindow w = new Popup();
            int before = popups.Count;
            filler(w);
            PrizeSample p = w.shown;
            popups.Add(w.popupKind != null ? w.popupKind + " " + p.num : PieceName(p));
            Assert.AreEqual(before + 1, popups.Count);
            windows.Add(w);
            if (!autoClose) return;
            w.StopAndForget();
            ShowNext();
        }

        private static string PieceName(PrizeSample p)
        {
            string kind = p.type == PrizeSample.TypeItem ? "prop" : p.type == PrizeSample.TypeEquip ? "equipment" : "card";
            return kind + " " + p.sid;
        }

        public override void RemoveChain() { ending += "destroyed;"; }
        public override void ReturnFromBattle() { ending += "returned;"; }
        public override void LeaveMap() { ending += "left map;"; }
        public override void ResumeMap() { ending += "resumed map;"; }
        public override void MissionAwardsDone() { ending += "mission done;"; }
        public override void ChapterAwardsDone() { ending += "chapter done;"; }
        public override void OpenWholeAward(string kind) { ending += "whole " + kind + " " + parts.Length + ";"; }

        // The experience award closes at once too and moves the walk on.
        public override void OpenExpAward()
        {
            popups.Add("exp award " + current.expGain);
            ShowNext();
        }
    }

    // A popup out of the window stack: its close only counts.
    private class Popup : ItemGivenWindow
    {
        public int closes;
        public override void CloseWindow() { closes++; }
    }

    // A mission battle's chain: its award window stands open until the
    // test closes it; the result panel is up or gone.
    private class BattleWalk : AwardPopupChain
    {
        public string ending = "";
        public bool resultGone;

        public override bool InBattle() { return true; }
        public override bool BattleResultOver() { return resultGone; }
        public override void OpenWholeAward(string kind) { wholeOpen = true; ending += "window;"; }
        public override void RemoveChain() { ending += "destroyed;"; }
        public override void ReturnFromBattle() { ending += "returned;"; }
    }

    private static AwardRecord Part(string kind, int first, int second, int third, int props, int equips, int cards)
    {
        AwardRecord r = new AwardRecord { tag = kind, moneyGain = first, currency2Gain = second, expGain = third };
        // The part holds something besides its three amounts, so it is not
        // empty.
        r.money = 1;
        for (int i = 1; i <= props; i++) r.props.Add(new PropAward(i, 1));
        for (int i = 1; i <= equips; i++) r.equips.Add(new EquipAward("", 10 + i));
        for (int i = 1; i <= cards; i++) r.cards.Add(new CardAward("", 20 + i));
        return r;
    }

    [TestCase("map_exit", 100, 0, 50, 2, 0, 1, "money 100|exp 50|prop 1|prop 2|card 21", "destroyed;left map;")]
    [TestCase("mission", 100, 20, 50, 1, 0, 0, "prop 1", "mission done;")]
    [TestCase("pvp", 10, 20, 30, 0, 0, 0, "money 10|exp 30", "returned;")]
    [TestCase("battle", 10, 20, 30, 0, 0, 0, "money 10|gem 20", "destroyed;returned;")]
    [TestCase("battle", 10, 0, 30, 0, 1, 0, "money 10|exp 30|equipment 11", "destroyed;returned;")]
    [TestCase("special_battle", 0, 0, 0, 1, 0, 1, "prop 1|card 21", "destroyed;returned;")]
    // Amounts of a special battle pop up nothing and hold nothing up.
    [TestCase("special_battle", 100, 20, 50, 1, 0, 0, "prop 1", "destroyed;returned;")]
    [TestCase("special_battle", 100, 0, 0, 0, 0, 0, "", "destroyed;returned;")]
    [TestCase("chapter", 0, 0, 0, 0, 0, 0, "", "chapter done;")]
    public void APartPopsUpItsPiecesInOrderAndEndsAsItsKindAsks(string kind, int first, int second, int third,
        int props, int equips, int cards, string expected, string ending)
    {
        Walk chain = new Walk();
        chain.parts = new[] { Part("battle", 1, 0, 0, 0, 0, 0), Part(kind, first, second, third, props, equips, cards) };
        chain.parts[0].tag = "other";
        Assert.AreSame(chain.parts[1], chain.Select(kind));
        chain.ShowNext();
        Assert.AreEqual(expected, string.Join("|", chain.popups.ToArray()));
        Assert.AreEqual(ending, chain.ending);
    }

    // Whether a part has a piece to pop up (the cup fight's award banner
    // shows only then) agrees with its walk: a PvP part whose only amount
    // is the second, which PvP passes, has none.
    [TestCase("pvp", 0, 20, 0, 0, 0, 0, false)]
    [TestCase("pvp", 0, 20, 30, 0, 0, 0, true)]
    [TestCase("pvp", 0, 0, 0, 1, 0, 0, true)]
    [TestCase("pvp", 0, 0, 0, 0, 0, 1, true)]
    [TestCase("battle", 0, 20, 0, 0, 0, 0, true)]
    [TestCase("battle", 0, 0, 0, 0, 0, 0, false)]
    public void APartHasAPieceToShowExactlyWhenItsWalkPopsOneUp(string kind, int first, int second, int third,
        int props, int equips, int cards, bool expected)
    {
        Walk chain = new Walk { parts = new[] { Part(kind, first, second, third, props, equips, cards) } };
        chain.Select(kind);
        Assert.AreEqual(expected, chain.HasPieceToShow());
        chain.ShowNext();
        Assert.AreEqual(expected, chain.popups.Count > 0, string.Join("|", chain.popups.ToArray()));
    }

    // A part that says how the player's experience changed shows its
    // experience in the experience award, in the item popup's place and
    // turn; a battle's part, whose second amount stands for the third,
    // still shows none.
    [TestCase("map_exit", "money 100|exp award 50|prop 1")]
    [TestCase("pvp", "money 100|exp award 50|prop 1")]
    [TestCase("battle", "money 100|gem 20|prop 1")]
    public void ThePlayersExperienceShowsInTheExperienceAward(string kind, string expected)
    {
        Walk chain = new Walk();
        AwardRecord part = Part(kind, 100, kind == "battle" ? 20 : 0, 50, 1, 0, 0);
        part.levelChange = new LevelChangeInfo { oldLevel = 5, newLevel = 6, oldExp = 980, newExp = 1030 };
        chain.parts = new[] { part };
        chain.Select(kind);
        chain.ShowNext();
        Assert.AreEqual(expected, string.Join("|", chain.popups.ToArray()));
    }

    // The mission's reply is shown whole, all its parts in one window; its
    // close hands over to the map. A map exit with no part of its own
    // leaves the map as it was.
    [Test]
    public void TheMissionsReplyShowsWholeAndHandsOverToTheMap()
    {
        Walk chain = new Walk();
        chain.Receive(new[] { Part("mission", 5, 0, 0, 0, 0, 0), Part("chapter", 3, 0, 0, 0, 0, 0) }, "mission");
        Assert.AreEqual("whole mission 2;", chain.ending);
        chain.ShowNext();
        Assert.AreEqual(0, chain.popups.Count);
        Assert.AreEqual("whole mission 2;mission done;", chain.ending);

        Walk exit = new Walk { parts = new[] { Part("chapter", 3, 0, 0, 0, 0, 0) } };
        Assert.IsNull(exit.Select("map_exit"));
        exit.ShowNext();
        Assert.AreEqual("destroyed;resumed map;", exit.ending);
    }

    // The kinds shown whole wait at a positive amount: no popup, no end.
    // The window's close ends the chain; the battle goes back then only
    // when its result panel has gone (else the panel's end takes it back).
    [TestCase(true, "window;destroyed;returned;")]
    [TestCase(false, "window;destroyed;")]
    public void AMissionBattlesAwardWindowTakesTheBattleBackOnceItsResultHasGone(bool resultGone, string ending)
    {
        BattleWalk chain = new BattleWalk { resultGone = resultGone };
        chain.Receive(new[] { Part("mission", 100, 0, 50, 1, 0, 0) }, "mission");
        Assert.IsTrue(chain.wholeOpen);
        Assert.IsNull(chain.current);
        chain.ShowNext();
        Assert.AreEqual(ending, chain.ending);
        Assert.IsTrue(chain.gone);
        Assert.IsFalse(chain.wholeOpen);
    }

    [TestCase("guild_fight")]
    [TestCase("chapter")]
    public void AWholeKindWaitsAtItsAmounts(string kind)
    {
        Walk chain = new Walk { parts = new[] { Part(kind, 5, 0, 0, 1, 0, 0) } };
        chain.Select(kind);
        chain.ShowNext();
        Assert.AreEqual(0, chain.popups.Count);
        Assert.AreEqual("", chain.ending);
        Assert.AreEqual(1, chain.step);
    }

    // Each call moves the walk to the next popup only; the last close ends
    // the part.
    [Test]
    public void EachShowNextOpensOnePopup()
    {
        Walk chain = new Walk { autoClose = false, parts = new[] { Part("battle", 10, 0, 0, 2, 0, 0) } };
        chain.Select("battle");
        chain.ShowNext();
        Assert.AreEqual(new[] { "money 10" }, chain.popups.ToArray());
        chain.ShowNext();
        chain.ShowNext();
        Assert.AreEqual(new[] { "money 10", "prop 1", "prop 2" }, chain.popups.ToArray());
        Assert.AreEqual("", chain.ending);
        chain.ShowNext();
        Assert.AreEqual(UsedUp, chain.propIndex);
        Assert.AreEqual("destroyed;returned;", chain.ending);
    }

    private const int UsedUp = -2;

    // An empty part ends at once, whatever its amounts; a kind with no
    // part, and a walk with no part selected, still goes back from the
    // battle.
    [Test]
    public void AnEmptyOrMissingPartEndsAtTheFirstShowNext()
    {
        AwardRecord empty = new AwardRecord { tag = "battle", moneyGain = 100, currency2Gain = 5 };
        Walk chain = new Walk { parts = new[] { empty } };
        chain.Select("battle");
        Assert.IsFalse(chain.HasPieceToShow());
        chain.ShowNext();
        Assert.AreEqual(0, chain.popups.Count);
        Assert.AreEqual("destroyed;returned;", chain.ending);

        Walk none = new Walk { parts = new[] { Part("mission", 1, 0, 0, 0, 0, 0) } };
        Assert.IsNull(none.Select("battle"));
        none.ShowNext();
        Assert.AreEqual("destroyed;returned;", none.ending);

        Walk never = new Walk();
        never.ShowNext();
        Assert.AreEqual(0, never.popups.Count);
        StringAssert.Contains("destroyed;", never.ending);
    }

    // A battle report's prizes make its own part: money, gems and
    // experience as the amounts, then its items, equipment and cards.
    [Test]
    public void AReportsPrizesMakeTheBattlesPart()
    {
        AwardRecord part = AwardPopupChain.BattlePart(new[]
        {
            PrizeSample.ConstructFromValues(1, 0, 300), PrizeSample.ConstructFromValues(3, 71, 2),
            PrizeSample.ConstructFromValues(2, 0, 5), PrizeSample.ConstructFromValues(5, 9, 1), null,
            PrizeSample.ConstructFromValues(4, 44, 1), PrizeSample.ConstructFromValues(3, 72, 0),
        });
        Assert.AreEqual("battle", part.tag);
        Assert.AreEqual(new[] { 300, 5, 0 }, new[] { part.moneyGain, part.currency2Gain, part.expGain });
        Assert.AreEqual(1, part.props.Count);
        Assert.AreEqual(new[] { 71, 2 }, new[] { part.props[0].sid, part.props[0].count });
        Assert.AreEqual(44, part.equips[0].sid);
        Assert.AreEqual(9, part.cards[0].sid);
        Assert.IsFalse(part.IsEmpty());
        Assert.IsTrue(AwardPopupChain.BattlePart(null).IsEmpty());
    }

    // A popup tapped before its 2000 ms ends at once and the chain moves on
    // exactly once: its timer never fires after. The next popup's own time
    // starts when it shows and ends it at 2000 ms, not a moment before.
    [Test]
    public void ATapEndsThePopupOnceAndItsTimerNeverFiresAfter()
    {
        long now = 0;
        TimeKit.SetSource(delegate { return now; });
        TimerManager timers = new TimerManager();
        TimerManager.SetInstance(timers);
        try
        {
            Walk chain = new Walk { autoClose = false, parts = new[] { Part("special_battle", 0, 0, 0, 2, 0, 0) } };
            chain.Select("special_battle");
            chain.ShowNext();
            ItemGivenWindow first = chain.windows[0];
            first.OnBegin();
            now = 1000;
            timers.Update();
            first.ButtonClicked("Frame");
            Assert.AreEqual("prop 1|prop 2", string.Join("|", chain.popups.ToArray()), "the tap shows the next piece");
            Assert.AreEqual(1, ((Popup)first).closes);
            ItemGivenWindow second = chain.windows[1];
            second.OnBegin();
            now = 2500;
            timers.Update();
            Assert.AreEqual(2, chain.popups.Count, "the first popup's timer does not fire after its tap");
            Assert.AreEqual("", chain.ending, "the second popup's time has not run out at 1500 ms");
            now = 3000;
            timers.Update();
            Assert.AreEqual("destroyed;returned;", chain.ending, "the second popup ends at its 2000 ms and the chain with it");
            now = 9000;
            timers.Update();
            Assert.AreEqual("destroyed;returned;", chain.ending);
            Assert.AreEqual(1, ((Popup)first).closes, "the first popup closed once");
            Assert.AreEqual(1, ((Popup)second).closes, "the second popup closed once");
        }
        finally
        {
            TimerManager.SetInstance(null);
            TimeKit.SetSource(null);
        }
    }

    // The three amounts' kinds show their currency; an amount of another
    // kind still shows, as its count alone.
    [TestCase("money", 1)]
    [TestCase("gem", 2)]
    [TestCase("exp", 17)]
    [TestCase("stone", 0)]
    public void AnAmountShowsItsCurrencyOnlyForTheThreeKinds(string kind, int type)
    {
        ItemGivenWindow w = new Popup();
        w.ShowAmount(null, kind, 40);
        if (type == 0) Assert.IsNull(w.shown, "no currency, so no picture");
        else Assert.AreEqual(new[] { type, 40 }, new[] { w.shown.type, w.shown.num });
    }
}
