// The competitions' hall and its tiles: the tutorial's step, the one
// ticking timer, the lock by level and the arena's phase texts.
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class ArenaHallWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        GuideFixture.Table(GuideFixture.Row(104, 104, 0, "-"), GuideFixture.Row(133002000, 133002000, 0, "-"), GuideFixture.Row(141002000, 141002000, 0, "-"),
            GuideFixture.Row(141003000, 141003000, 0, "-"), GuideFixture.Row(142002000, 142002000, 0, "-"), GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "-"));
        PlayerManager.GetInstance().player.level = 20;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // At the hall's step the tutorial moves on by one, though the steps
    // after it are hall steps too.
    [Test]
    public void TheHallsTutorialStepMovesOnOnce()
    {
        GuideManager guide = GuideManager.GetInstance();
        guide.stepIndex = GuideManager.IndexOf(141002000);
        TestWorld.Open<ArenaHallWindow>();
        Assert.AreEqual(GuideManager.IndexOf(141003000), guide.stepIndex);
    }

    // Shown twice over, the hall keeps one timer running; a tick over an
    // empty list does nothing.
    [Test]
    public void ReshowingKeepsOneTimerAndAnEmptyListTicksNothing()
    {
        ArenaHallWindow hall = TestWorld.Open<ArenaHallWindow>();
        System.Collections.Generic.List<Timer> made = new System.Collections.Generic.List<Timer> { hall.tickTimer };
        for (int i = 0; i < 2; i++)
        {
            hall.OnDeactivated();
            hall.OnBegin();
            made.Add(hall.tickTimer);
        }
        Assert.AreEqual(3, new System.Collections.Generic.HashSet<Timer>(made).Count, "each showing has a timer of its own");
        Assert.IsFalse(made[0].IsRunning || made[1].IsRunning, "the earlier ones are stopped");
        Assert.IsTrue(made[2].IsRunning);
        Assert.IsEmpty(hall.Items());
        Assert.DoesNotThrow(hall.OnTick);
        hall.OnDeactivated();
        Assert.IsFalse(made[2].IsRunning, "a hidden hall ticks no more");
        Assert.IsNull(hall.tickTimer);
    }

    // The hall lists the dungeon reply's levels, kind by place (the second
    // the ladder's), and takes a new list when one comes; without one it
    // lists its five competitions, the ladder, the mines, the expedition and
    // the cross-server fight open from the start, as the server takes them.
    [Test]
    public void TheHallListsTheLevelsTheDungeonReplyGave()
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        dungeon.levelList = new[] { 12, 15, 20, 25, 30 };
        ActivityEntryData[] entries = dungeon.GetUnlockLevels();
        Assert.AreEqual("0:12 1:15 2:20 3:25 4:30", Describe(entries));
        Assert.AreSame(entries, dungeon.GetUnlockLevels(), "kept while the list stands");
        dungeon.levelList = new[] { 12, 18 };
        Assert.AreEqual("0:12 1:18", Describe(dungeon.GetUnlockLevels()));
        dungeon.levelList = null;
        ActivityEntryData[] own = dungeon.GetUnlockLevels();
        Assert.AreEqual("1:1 2:1 3:1 4:1", Describe(own).Substring(Describe(own).IndexOf(' ') + 1));
        Assert.AreEqual(ActivityEntryData.Arena, own[0].kind);
    }

    private static string Describe(ActivityEntryData[] entries)
    {
        var parts = new System.Collections.Generic.List<string>();
        foreach (ActivityEntryData e in entries) parts.Add(e.kind + ":" + e.level);
        return string.Join(" ", parts.ToArray());
    }

    // At the tutorial's last-entry step the list starts at its last entry,
    // unless every entry is in view already; at other steps at its top.
    [TestCase(7, true, 5, 6)]
    [TestCase(4, true, 5, 0)]
    [TestCase(5, true, 5, 0)]
    [TestCase(7, false, 5, 0)]
    public void TheListStartsAtItsLastEntryAtTheTutorialsStep(int count, bool atStep, int inView, int start)
    {
        Assert.AreEqual(start, UnlockEntryListView.StartIndexFor(count, atStep, inView));
    }

    // Each competition kind's tile has a three-character name of its own; a
    // kind past the five has none, so its row is left as it was.
    [Test]
    public void EachCompetitionKindNamesItsRow()
    {
        var names = new System.Collections.Generic.HashSet<string>();
        for (int kind = 0; kind < 5; kind++)
        {
            string name = UnlockEntryListView.RowNameOfKind(kind);
            Assert.AreEqual(3, name.Length, "kind " + kind);
            names.Add(name);
        }
        Assert.AreEqual(5, names.Count, "five names apart");
        Assert.IsNull(UnlockEntryListView.RowNameOfKind(5));
        Assert.IsNull(UnlockEntryListView.RowNameOfKind(-1));
    }

    // A player exactly at the level has the tile open; below it the tile
    // is locked and its tap only frees the screen.
    [TestCase(20, true)]
    [TestCase(19, false)]
    public void ATileOpensAtItsLevel(int level, bool unlocked)
    {
        PlayerManager.GetInstance().player.level = level;
        ActivityEntryButton tile = new ActivityEntryButton();
        tile.Init(new ActivityEntryData(ActivityEntryData.Mine, 20), null);
        Assert.AreEqual(unlocked, tile.unlocked);
        if (unlocked) return;
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        tile.DoClickCallback();
        Assert.IsFalse(TestWorld.Mask.locked);
        Assert.AreEqual(0, TestWorld.Loader.made.Count, "nothing opens");
    }

    // The cross-server fight's tile in the hall and the menu's entry to the
    // fight open at one level, the dungeon reply's when it names one: below
    // it the tile shows that level and the menu's entry says it in a line;
    // at it the entry goes on to ask for the season.
    [TestCase(6, false)]
    [TestCase(7, true)]
    public void TheHallsTileAndTheMenusEntryOpenTheCrossFightAtOneLevel(int level, bool open)
    {
        TextTableManager.GetInstance().SetText(FeatureUnlockGate.LevelTextKey, "Opens at level %1.");
        FuBenManager.GetInstance().levelList = new[] { 3, 1, 1, 1, 7 };
        PlayerManager.GetInstance().player.level = level;
        ActivityEntryButton tile = new ActivityEntryButton();
        tile.Init(FuBenManager.GetInstance().GetUnlockLevels()[ActivityEntryData.CrossServer], null);
        Assert.AreEqual(new object[] { open, 7 }, new object[] { tile.unlocked, tile.entry.level }, "the tile, locked below level 7, says 7");
        TestWorld.Open<MainMenuWindow>().ButtonClicked(MainMenuWindow.CrossServerButton);
        Assert.AreEqual(open ? new string[0] : new[] { "Opens at level 7." }, TestWorld.Lines().ToArray());
        FuBenManager.GetInstance().levelList = null;
    }

    // Phases 0 and 8 share a text, and so do 1 and 9; a phase outside the
    // ten shows none.
    [TestCase(0, 8)]
    [TestCase(1, 9)]
    public void ArenaPhasesShareTheirTexts(int a, int b)
    {
        TextTableManager t = TextTableManager.GetInstance();
        for (int p = 0; p < 8; p++) t.SetText("activity_arena_phase_" + p, "phase " + p + " %1");
        Assert.AreEqual(ActivityEntryButton.ArenaPhaseText(a, 60), ActivityEntryButton.ArenaPhaseText(b, 60));
        StringAssert.StartsWith("phase " + a + " ", ActivityEntryButton.ArenaPhaseText(b, 60));
        Assert.AreEqual("", ActivityEntryButton.ArenaPhaseText(10, 60));
    }

    // The cross-server tile's phase and countdown at a second of a season
    // whose sign-up runs from 1000 for 500 s, whose last round is at 3000
    // and whose final phase lasts 200 s: before the start's first minute
    // is over the fight is not open (its text counts to the minute's end);
    // the sign-up's badge shows for a player not yet signed up; the final
    // phase counts its length less a minute; then the season is over.
    [TestCase(1000, false, 0, "opens", 60, false)]
    [TestCase(1059, false, 0, "opens", 1, false)]
    [TestCase(1060, false, 1, "signup", 440, true)]
    [TestCase(1200, true, 2, "signup", 300, false)]
    [TestCase(1500, true, 3, "rounds", 1500, false)]
    [TestCase(3000, false, 4, "final", 140, false)]
    [TestCase(3139, true, 4, "final", 1, false)]
    [TestCase(3140, true, 5, "over", -1, false)]
    public void TheCrossServerTileShowsTheSeasonsPhase(int now, bool signedUp, int state, string text, int left, bool badge)
    {
        TextTableManager t = TextTableManager.GetInstance();
        foreach (string key in new[] { "opens", "signup", "rounds", "final" }) t.SetText("activity_cross_" + key, key + " %1");
        t.SetText("activity_cross_over", "over");
        CrossServerFightInfo info = new CrossServerFightInfo
        {
            signUpStart = 1000, signUpDuration = 500, signedUp = signedUp, finalDuration = 200,
            schedule = new System.Collections.Generic.List<int[]> { new[] { 0, 100, 1000, 1050 }, new[] { 1800, 1900, 2000, 2050 } },
        };
        ActivityEntryButton tile = new ActivityEntryButton();
        tile.ReadFightState(info, now);
        string shown = tile.CrossCountdownText(info, now);
        Assert.AreEqual(state, tile.fightState);
        Assert.AreEqual(left < 0 ? text : text + " " + TimeKit.FormatDuration(left), shown);
        Assert.AreEqual(state == 5, tile.finished, "the countdown stops only once the season is over");
        Assert.AreEqual(badge, tile.fightState == CrossServerFightInfo.SignUpOpen);
    }

    // Read at the start's first minute, the tile moves on to the sign-up as
    // the seconds pass, and a season read again later starts afresh.
    [Test]
    public void TheCrossServerTileMovesOnWithTheClock()
    {
        TextTableManager.GetInstance().SetText("activity_cross_signup", "signup %1");
        CrossServerFightInfo info = new CrossServerFightInfo { signUpStart = 1000, signUpDuration = 500, schedule = { new[] { 0, 0, 2000 } } };
        ActivityEntryButton tile = new ActivityEntryButton();
        tile.ReadFightState(info, 1030);
        Assert.AreEqual(CrossServerFightInfo.BeforeStart, tile.fightState);
        tile.CrossCountdownText(info, 1100);
        Assert.AreEqual(CrossServerFightInfo.SignUpOpen, tile.fightState);
        info.signedUp = true;
        tile.ReadFightState(info, 1100);
        Assert.AreEqual(CrossServerFightInfo.SignedUp, tile.fightState);
    }

    // A season reply that does not read keeps the season read before.
    [Test]
    public void ABadSeasonReplyKeepsTheLastSeason()
    {
        CrossServerFightInfo info = new CrossServerFightInfo();
        info.Read(new ErlArray(new ErlTerm[] { new ErlInt(1000), new ErlInt(500), new ErlInt(1), new ErlList(new ErlTerm[] { new ErlList(new ErlTerm[] { new ErlInt(0), new ErlInt(300), new ErlInt(2000) }) }), new ErlInt(200) }));
        Assert.AreEqual(new[] { 1500, 3000 }, new[] { info.SignUpEnd, info.FightEnd });
        Assert.IsTrue(info.signedUp);
        foreach (ErlTerm bad in new ErlTerm[] { null, new ErlInt(3), new ErlArray(new ErlTerm[] { new ErlInt(9), new ErlInt(-5), new ErlInt(0), new ErlList(new ErlTerm[0]), new ErlInt(0) }) })
            Assert.Throws<ReplyFormatException>(() => info.Read(bad));
        Assert.AreEqual(new[] { 1000, 1500, 3000 }, new[] { info.signUpStart, info.SignUpEnd, info.FightEnd });
    }

    // During the auditions the arena's tile shows the player's score and his
    // challenges left (daily 5 and 1 bought, 2 used) from the audition
    // entry the auditions window reads too, each by its caption.
    [Test]
    public void TheArenaTileShowsTheAuditionEntrysScoreAndChallengesLeft()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        arena.ownFighter = new ArenaFighterInfo { value5 = 140 };
        arena.auditionValue2 = 5;
        arena.auditionValue4 = 2;
        arena.auditionValue6 = 1;
        TextTableManager.GetInstance().SetText(ActivityEntryButton.ScoreKey, "Score %1");
        TextTableManager.GetInstance().SetText(ActivityEntryButton.FightsKey, "Fights %1");
        ActivityEntryButton tile = new ActivityEntryButton { primaryNumberLabel = new UITextLabel(), secondaryNumberLabel = new UITextLabel() };
        tile.ShowArenaNumbers();
        Assert.AreEqual(new[] { "Score 140", "Fights 4" }, new[] { tile.primaryNumberLabel.text, tile.secondaryNumberLabel.text });
    }
}

// The arena's rankings: the player's own line, the refresh's count as a
// window opened again sees it, and the drags between the groups' tabs.
[TestFixture]
public class ArenaRankWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(ArenaRankWindow.OwnRankKey, "%1 place %2");
        t.SetText(ArenaRankWindow.NotRankedKey, "%1 unranked");
        t.SetText("arena_group_2", "Silver");
        PlayerManager.GetInstance().player.uid = "me";
        ArenaRankWindow.refreshAllowedAt = 0;
    }

    private static System.Collections.Generic.List<RankItemMoney> Rows(int n, int mineAt)
    {
        System.Collections.Generic.List<RankItemMoney> rows = new System.Collections.Generic.List<RankItemMoney>();
        for (int i = 0; i < n; i++) rows.Add(new RankItemMoney { id = i == mineAt ? "me" : "p" + i });
        return rows;
    }

    // Every group's list already kept, so no tab asks the server.
    private static ArenaRankWindow Window(int storedRank)
    {
        ArenaManager.GetInstance().ownFighter = new ArenaFighterInfo { value1 = 2, value3 = storedRank };
        ArenaRankWindow w = new ArenaRankWindow();
        for (int g = 0; g < ArenaRankWindow.Groups; g++) w.rankCache[g] = Rows(100, -1);
        w.myRankLabel = new UITextLabel();
        return w;
    }

    // In the list, the row's place; not in it, the stored place up to 100;
    // past 100, the unranked line. Another group's list leaves the line.
    [TestCase(4, 150, "Silver place 5")]
    [TestCase(-1, 100, "Silver place 100")]
    [TestCase(-1, 101, "Silver unranked")]
    public void TheOwnGroupTellsThePlayersPlace(int rowAt, int stored, string line)
    {
        ArenaRankWindow w = Window(stored);
        w.shownGroup = 2;
        w.OnRankList(Rows(100, rowAt));
        Assert.AreEqual(line, w.myRankLabel.text);
        w.shownGroup = 3;
        w.OnRankList(Rows(100, 0));
        Assert.AreEqual(line, w.myRankLabel.text, "another group's list leaves the line");
        Assert.AreEqual(1, w.myRank);
    }

    [Test]
    public void AWindowOpenedAfterARefreshShowsTheRestOfItsCount()
    {
        ArenaRankWindow.refreshAllowedAt = GameUtil.GetServerTimeSeconds() + 20;
        ArenaRankWindow w = Window(1);
        w.OnBegin();
        Assert.IsTrue(w.cooldownActive);
        Assert.AreEqual(20f, w.cooldownLeft, 1f);
        Assert.AreEqual(2, w.shownGroup, "the player's own group is shown");
    }

    // Exactly 40 moves nothing, nor does a drag past the last tab; a drag
    // within half a second of a switch moves nothing either.
    [Test]
    public void DragsMoveOneTabAtATime()
    {
        ArenaRankWindow w = Window(1);
        w.tabIndex = 1;
        w.OnDrag(new Vector2(-40, 0));
        Assert.AreEqual(1, w.tabIndex);
        w.OnDrag(new Vector2(-41, 0));
        Assert.AreEqual(2, w.tabIndex);
        Assert.AreEqual(3, w.shownGroup);
        w.OnDrag(new Vector2(-41, 0));
        Assert.AreEqual(2, w.tabIndex, "a second drag at once");
        TestWorld.Advance(600);
        w.OnDrag(new Vector2(41, 0));
        Assert.AreEqual(1, w.tabIndex, "to the right, the previous group");
        w.tabIndex = ArenaRankWindow.Groups - 1;
        TestWorld.Advance(600);
        w.OnDrag(new Vector2(-100, 0));
        Assert.AreEqual(ArenaRankWindow.Groups - 1, w.tabIndex, "nothing past the last tab");
    }
    // The auditions' cooldown clock: red from 10,400 s left or while locked,
    // the window's own colour below that, white once nothing is left, where
    // the lock no longer counts.
    [TestCase(10400, false, "red")]
    [TestCase(10399, false, "normal")]
    [TestCase(10399, true, "red")]
    [TestCase(1, false, "normal")]
    [TestCase(0, false, "white")]
    public void TheAuditionsCooldownClockIsRedFromItsLimitAndWhiteWhenDone(int left, bool locked, string colour)
    {
        Color normal = new Color(0.5f, 0.5f, 0.5f, 1f);
        Color expected = colour == "red" ? ArenaAuditionsWindow.Red : colour == "white" ? new Color(1f, 1f, 1f, 1f) : normal;
        Assert.AreEqual(expected, ArenaAuditionsWindow.ClockColour(left, locked, normal));
    }

    // Places 1 to 16 go on to the finals; no place (0) does not.
    [TestCase(1, true)]
    [TestCase(16, true)]
    [TestCase(17, false)]
    [TestCase(0, false)]
    public void TheSixteenBestPlacesAreMarkedQualified(int place, bool qualified)
    {
        Assert.AreEqual(qualified, ArenaAuditionsWindow.IsQualified(place));
    }
}
