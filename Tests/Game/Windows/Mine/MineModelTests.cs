using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class MineModelTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        PlayerManager.GetInstance().player.uid = "me";
    }

    // The server clock stands at the second (and half a second more).
    private static void SetNow(int seconds) { GameUtil.SetServerTime((seconds + 1) * 1000L + 500, 0); }

    private static ErlArray Occupant(string uid, int baseOutput, int start, int rate, params int[] beaten)
    {
        List<ErlTerm> e = new List<ErlTerm> { S(uid), N(0), N(300), S("Name " + uid), N(baseOutput), N(start + 1), N(rate), N(2), N(7) };
        foreach (int b in beaten) e.Add(N(b));
        return A(e.ToArray());
    }

    private static ErlArray EightValues() { return A(S("x"), N(0), N(1), S("X"), N(0), N(1), N(1000), N(2)); }

    [TestCase("mine_begin", 101, "startTime", 100)]
    [TestCase("mine_time", 3600, "duration", 3600)]
    [TestCase("mine_slots", 3, "slotCount", 3)]
    [TestCase("mine_extra", 9, "extraValue", 9)]
    [TestCase("mine_output", 77, "output", 77)]
    [TestCase("no_such_key", 5, "output", 0)]
    public void AKeyedPairSetsItsField(string key, int value, string field, int expected)
    {
        Mine mine = new Mine("m");
        mine.SetByKey(key, N(value));
        Assert.AreEqual(expected, typeof(Mine).GetField(field).GetValue(mine));
    }

    [Test]
    public void PositionsSetRewardRateAndOutputAndTheRestIsIgnored()
    {
        Mine mine = new Mine("m");
        mine.SetByIndex(1, N(50));
        mine.SetByIndex(2, N(6));
        Assert.AreEqual(new[] { 6, 6, 0 }, new[] { mine.reward, mine.output, mine.rate }, "index 2 is the reward, shown as the output");
        mine.SetByIndex(3, N(2000));
        mine.SetByIndex(4, N(70));
        mine.SetByIndex(9, N(1));
        Assert.AreEqual(new[] { 6, 70, 2000 }, new[] { mine.reward, mine.output, mine.rate });
    }

    [Test]
    public void OccupantsOfNineValuesAreReadAndOneOfEightRefusesTheListKeepingTheOld()
    {
        Mine mine = new Mine("m");
        Assert.IsTrue(mine.SetByKey(ProtocolLiterals.MineKeyOccupants, L(Occupant("me", 5, 100, 1000), Occupant("bo", 0, 200, 500, 1))));
        MineOccupant a = mine.occupants[0], b = mine.occupants[1];
        Assert.AreEqual(new object[] { "me", "Name me", 300, 5, 100, 1000, 2, 7, 0 },
            new object[] { a.playerUid, a.name, a.power, a.baseOutput, a.startTime, a.rate, a.headIndex, a.level, a.beaten });
        Assert.AreEqual(1, b.beaten, "a tenth value is the beaten mark");

        MineOccupant[] kept = mine.occupants;
        Assert.IsFalse(mine.SetByKey(ProtocolLiterals.MineKeyOccupants, L(Occupant("cy", 0, 0, 1), EightValues())));
        Assert.AreSame(kept, mine.occupants, "a short occupant leaves the occupants there were");
        Assert.IsFalse(mine.ParseOccupants(S("text")));
        Assert.AreSame(kept, mine.occupants);
    }

    [Test]
    public void AReplysPairsAfterARefusedOccupantListAreNotRead()
    {
        MineManager.get_Instance();
        ErlList reply = L(A(new ErlAtom(ProtocolLiterals.MineStartName), S("m5")), A(new ErlAtom(ProtocolLiterals.MineKeyDuration), N(60)),
            A(new ErlAtom(ProtocolLiterals.MineKeyOccupants), L(EightValues())), A(new ErlAtom(ProtocolLiterals.MineKeySlots), N(4)));
        Mine mine = MineReplies.ReadProperties(reply, 1);
        Assert.AreEqual(new[] { 60, 0, 0 }, new[] { mine.duration, mine.slotCount, mine.occupants.Length });
    }

    [Test]
    public void OutputGrowsWithTheRateAndStopsAtTheEndTime()
    {
        Mine mine = new Mine("m") { startTime = 1000, duration = 3600 };
        mine.ParseOccupants(L(Occupant("me", 10, 1000, 1000), Occupant("bo", 0, 1000, 500)));
        SetNow(1000 + 1800);
        Assert.AreEqual(new[] { 10 + 1800 + 900, 10 + 1800 }, new[] { mine.ComputeOutput(), mine.ComputeOwnOutput() });
        SetNow(1000 + 3600);
        int atEnd = mine.ComputeOutput();
        SetNow(1000 + 3600 + 5000);
        Assert.AreEqual(new[] { 10 + 3600 + 1800, 10 + 3600 + 1800, 10 + 3600 }, new[] { atEnd, mine.ComputeOutput(), mine.ComputeOwnOutput() });
        Assert.AreEqual(new[] { 1000, 1500 }, new[] { mine.TakeOwnRate(), mine.SumRates() });

        PlayerManager.GetInstance().player.uid = "nobody";
        Assert.AreEqual(new[] { 0, 0 }, new[] { mine.ComputeOwnOutput(), mine.TakeOwnRate() }, "without the player's team");
    }

    [Test]
    public void TwelveHoursAtARateAbove49710DoNotWrapRound()
    {
        Mine mine = new Mine("m") { startTime = 0, duration = 12 * 3600 };
        mine.ParseOccupants(L(Occupant("me", 0, 0, 50000)));
        SetNow(12 * 3600);
        Assert.AreEqual(new[] { 2160000, 2160000 }, new[] { mine.ComputeOwnOutput(), mine.ComputeOutput() });
    }

    // Each row: the attempts and the base time's age in periods, then the
    // attempts after each of three ticks.
    [TestCase(2, 0, 2, 2, 2, TestName = "No base time: nothing is regained")]
    [TestCase(3, 1, 4, 4, 4, TestName = "One period late: one back, then full")]
    [TestCase(0, 3, 1, 2, 3, TestName = "Three periods late: one a tick")]
    [TestCase(4, 5, 4, 4, 4, TestName = "Full: nothing more")]
    public void SearchAttemptsComeBackOneATick(int count, int periodsLate, int first, int second, int third)
    {
        const int now = 1000000;
        SetNow(now);
        MineManager mines = MineManager.get_Instance();
        mines.searchCount = count;
        mines.searchRegenTime = periodsLate == 0 ? 0 : now - periodsLate * MineManager.SearchPeriod - 1;
        int[] seen = new int[3];
        for (int i = 0; i < 3; i++)
        {
            mines.OnTimerTick();
            seen[i] = mines.searchCount;
        }
        Assert.AreEqual(new[] { first, second, third }, seen);
        if (count == 3) Assert.AreEqual(now - 1, mines.searchRegenTime, "the base moves one period");
    }

    [Test]
    public void MinesAreFoundInBothListsAndTheSlotsKeepAMineOfTheSameId()
    {
        MineManager mines = MineManager.get_Instance();
        Assert.IsTrue(TimerManager.get_Instance().Holds(mines.timer) && mines.timer.IsRunning, "the regeneration's timer runs from the first use");
        int completes = 0;
        EventDispatcher.AddEventListener(MineManager.MineEventId, Mine.CompleteEvent, delegate { completes++; });
        Mine worked = mines.GetOrCreateMine("a", 1);
        Assert.AreEqual(new object[] { false, 0 }, new object[] { worked.isComplete, completes });
        Assert.AreSame(worked, mines.GetOrCreateMine("a", 2), "kind 2 finds an occupied mine");
        Mine done = mines.GetOrCreateMine("b", 2);
        Assert.AreEqual(new object[] { true, 1, worked, done }, new object[] { done.isComplete, completes, mines.occupiedMines[0], mines.finishedMines[0] });
        Assert.AreSame(done, MineManager.eventTarget, "the event names its mine");
        Mine searched = mines.GetOrCreateMine("s", 3);
        Assert.AreSame(searched, mines.GetOrCreateMine("s", 3));
        Assert.AreNotSame(searched, mines.GetOrCreateMine("t", 3));
        Mine viewed = mines.GetOrCreateMine("v", 4);
        Assert.AreSame(mines.viewedMine, viewed);

        worked.SetComplete(true);
        Assert.AreEqual(new object[] { 2, false }, new object[] { mines.CountCollectable(), mines.HasTwoRunning() });
        worked.isComplete = false;
        mines.GetOrCreateMine("c", 1);
        Assert.AreEqual(new object[] { 1, true }, new object[] { mines.CountCollectable(), mines.HasTwoRunning() });
        mines.RemoveMine(new Mine("b"));
        mines.RemoveMine(new Mine("a"));
        Assert.AreEqual(new[] { "c" }, mines.occupiedMines.ConvertAll(m => m.uid).ToArray());
        Assert.AreEqual(0, mines.finishedMines.Count);

        mines.Reset();
        Assert.AreEqual(new object[] { 0, 0, null, null }, new object[] { mines.occupiedMines.Count, mines.finishedMines.Count, mines.viewedMine, mines.searchedMine });
    }

    [Test]
    public void TheSearchedMineIsCompleteOnceEveryDefenderIsBeaten()
    {
        MineManager mines = MineManager.get_Instance();
        Mine s = mines.GetOrCreateMine("s", 3);
        s.ParseOccupants(L(Occupant("a", 0, 0, 1, 1), Occupant("b", 0, 0, 1, 0)));
        s.RefreshBeatenState();
        Assert.AreEqual(new object[] { false, 1 }, new object[] { s.isComplete, s.FirstUnbeaten() });
        s.occupants[1].beaten = 1;
        s.RefreshBeatenState();
        Assert.AreEqual(new object[] { true, -1 }, new object[] { s.isComplete, s.FirstUnbeaten() });
        s.ParseOccupants(L());
        s.RefreshBeatenState();
        Assert.IsTrue(s.isComplete, "a mine without defenders");
    }

    // A won raid fight beats only the first defender still standing.
    [TestCase(new[] { 1, 0, 0 }, 1, new[] { 1, 1, 0 })]
    [TestCase(new[] { 0, 0 }, 0, new[] { 1, 0 })]
    [TestCase(new[] { 1, 1 }, -1, new[] { 1, 1 })]
    public void AWonRaidFightMarksTheFirstUnbeatenDefender(int[] before, int marked, int[] after)
    {
        MineManager mines = MineManager.get_Instance();
        Mine s = new Mine("s");
        List<ErlTerm> occupants = new List<ErlTerm>();
        for (int i = 0; i < before.Length; i++) occupants.Add(Occupant("o" + i, 0, 0, 1, before[i]));
        s.ParseOccupants(L(occupants.ToArray()));
        mines.searchedMine = s;
        Assert.AreEqual(marked, mines.MarkRaidDefenderBeaten());
        CollectionAssert.AreEqual(after, Array.ConvertAll(s.occupants, o => o.beaten));
        mines.searchedMine = null;
        Assert.AreEqual(-1, mines.MarkRaidDefenderBeaten(), "no searched mine");
    }

    [Test]
    public void TheCooldownRefusesForTwentySecondsWithTheSecondsLeft()
    {
        TextTableManager.GetInstance().SetText(MineManager.CooldownTextId, "wait %1");
        MineManager mines = MineManager.get_Instance();
        SetNow(5000);
        Assert.IsTrue(mines.CanActOn("m"));
        mines.StartCooldown("m");
        SetNow(5007);
        Assert.IsFalse(mines.CanActOn("m"));
        CollectionAssert.AreEqual(new[] { "wait 13" }, TestWorld.Lines());
        SetNow(5020);
        Assert.IsTrue(mines.CanActOn("m"));
        Assert.IsTrue(mines.CanActOn("other"));
    }

    [Test]
    public void BusyCardsAndTheEmptyPlace()
    {
        MineManager mines = MineManager.get_Instance();
        Assert.IsTrue(mines.IsCardBusy("-"), "the empty place is never offered");
        Assert.IsFalse(mines.IsCardBusy("c1"));
        mines.busyCards.AddRange(new[] { "c1", "c2", "c1" });
        mines.ReleaseBusyCards(new ErlTerm[] { S("c1"), null, S("c9") });
        CollectionAssert.AreEqual(new[] { "c2", "c1" }, mines.busyCards);
        Assert.IsTrue(mines.IsCardBusy("c1"));
    }

    // The first team's five places and five substitutes, "-" for empty.
    [TestCase("a b c d e", "f g h - -", "", "a b c d e", TestName = "Eight free cards fill five places in the team's order")]
    [TestCase("a b c - -", "d - - - -", "b", "a c d - -", TestName = "A busy card in place 2 gives its place to the next free card")]
    [TestCase("a - - - -", "- - - - -", "a", "- - - - -", TestName = "No free card leaves every place empty")]
    public void TheFillTakesTheFirstTeamsFreeCardsInOrder(string main, string subs, string busy, string expected)
    {
        MineManager.get_Instance().busyCards.AddRange(busy.Split(new[] { ' ' }, System.StringSplitOptions.RemoveEmptyEntries));
        Army first = new Army(1, 0, "", main.Split(' '), subs.Split(' '), 1);
        Assert.AreEqual(expected.Split(' '), MineTeamCreateWindow.AutoFill(first));
    }

    [Test]
    public void TheKeptOutputMayBeNegative()
    {
        Assert.AreEqual(-5, new MineLogAndAward(3600, 10, 15, null).Kept());
    }
}
