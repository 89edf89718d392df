using System;
using System.Collections.Generic;
using NUnit.Framework;

// The rules of the chapter map, the mission entry window and its detail
// panel, and the sweep count window, from the cases their behaviour names.
[TestFixture]
public class MissionWindowRulesTests
{
    // A box stands at the end of its share of the 600-wide bar.
    [TestCase(0, 1, 280f)]
    [TestCase(0, 2, -20f)]
    [TestCase(1, 2, 280f)]
    [TestCase(0, 3, -120f)]
    [TestCase(2, 3, 280f)]
    public void AStarBoxStandsAtTheEndOfItsShareOfTheBar(int i, int n, float x)
    {
        Assert.That(MissionChapterWindow.BoxX(i, n), Is.EqualTo(x).Within(1e-4f));
    }

    // Requirements, collected stars -> the bar's fill.
    [TestCase(new[] { 10 }, 4, 0.4f)]
    [TestCase(new[] { 10 }, 10, 1f)]
    [TestCase(new[] { 3, 6 }, 0, 0f)]
    [TestCase(new[] { 3, 6 }, 3, 0.5f)]
    [TestCase(new[] { 3, 6 }, 4, 0.5f + 0.5f / 3f)]
    [TestCase(new[] { 3, 6 }, 6, 1f)]
    [TestCase(new[] { 3, 6, 9 }, 7, 2f / 3f + 1f / 9f)]
    [TestCase(new int[0], 5, 0f)]
    public void TheStarBarFillsAShareForEachAwardReachedAndPartOfTheNext(int[] requirements, int collected, float fill)
    {
        Assert.That(MissionChapterWindow.BarFill(requirements, collected), Is.EqualTo(fill).Within(1e-5f));
    }

    // A connector stands up from its node; turned by its angle about z
    // (anticlockwise, as the transforms turn) and as long as the distance,
    // its far end lands on the next node wherever the two stand.
    [TestCase(0f, 0f, 0f, 300f)]
    [TestCase(-60f, 0f, 80f, 300f)]
    [TestCase(90f, 300f, -40f, 600f)]
    [TestCase(25f, 900f, 25f, 1200f)]
    public void AConnectorsEndLandsOnTheNextNode(float ax, float ay, float bx, float by)
    {
        float dx = bx - ax, dy = by - ay;
        double turn = MissionChapterWindow.ConnectorAngle(dx, dy) * Math.PI / 180.0;
        double length = Math.Sqrt(dx * dx + dy * dy);
        // The up vector (0, length) turned anticlockwise by the angle.
        double endX = ax - Math.Sin(turn) * length, endY = ay + Math.Cos(turn) * length;
        Assert.That(endX, Is.EqualTo(bx).Within(1e-2));
        Assert.That(endY, Is.EqualTo(by).Within(1e-2));
    }

    [TestCase("Award_0", 0)]
    [TestCase("Award_3", 3)]
    [TestCase("Award", -1)]
    [TestCase(null, -1)]
    public void AnAwardItemIsFoundByTheIndexAfterItsName(string name, int index)
    {
        Assert.That(MissionAwardWindow.IndexOf(name), Is.EqualTo(index));
    }

    [TestCase("start:1", "start", 1)]
    [TestCase("start:3", "start", 3)]
    [TestCase("sweep:2", "sweep", 2)]
    [TestCase("sweep:2", "start", 0)]
    [TestCase("close", "start", 0)]
    public void ADifficultyButtonNamesItsDifficultyAfterItsPrefix(string name, string prefix, int difficulty)
    {
        Assert.That(MissionDetailPanel.DifficultyOf(name, prefix), Is.EqualTo(difficulty));
    }

    private static string Rows(MissionDetailPanel.RowState[] rows)
    {
        List<string> parts = new List<string>();
        foreach (MissionDetailPanel.RowState r in rows)
            parts.Add(!r.shown ? "-" : (r.startEnabled ? "S" : "s") + (r.sweepEnabled ? "W" : "w") + Note(r.noteKey));
        return string.Join(" ", parts.ToArray());
    }

    // Why a row's shut button is shut: the difficulty above it not cleared
    // (a), no attempt left today (t), the row not cleared yet, so no sweep
    // (c), the sweep level not reached (l); no note while both are open.
    private static string Note(string key)
    {
        if (key == null) return "";
        if (key == "mission_detail_clear_above") return "a";
        if (key == "mission_detail_no_attempts") return "t";
        if (key == "mission_detail_clear_to_sweep") return "c";
        if (key == "mission_detail_sweep_level") return "l";
        return "?" + key;
    }

    // Stars, cleared difficulty, attempts left, sweep level, unavailable ->
    // each row: hidden (-), start (S/s), sweep (W/w), and its note.
    [TestCase(3, 0, 5, true, false, "Swc swa swa")]
    [TestCase(3, 1, 5, true, false, "SW Swc swa")]
    [TestCase(3, 3, 5, true, false, "SW SW SW")]
    [TestCase(3, 3, 0, true, false, "SW SW swt")]
    [TestCase(3, 2, 0, true, false, "SW SW swt")]
    [TestCase(3, 2, 5, true, false, "SW SW Swc")]
    [TestCase(3, 3, 5, false, false, "Swl Swl Swl")]
    [TestCase(2, 2, 5, true, false, "SW SW -")]
    [TestCase(3, 3, 5, true, true, "- - -")]
    public void TheDifficultyRowsOpenByWhatIsClearedAndTheAttemptsLeft(int stars, int cleared, int remaining, bool levelOk,
        bool unavailable, string expected)
    {
        Assert.That(Rows(MissionDetailPanel.RowStates(3, stars, cleared, remaining, levelOk, unavailable)), Is.EqualTo(expected));
    }

    // A difficulty's value of a per-difficulty list.
    [TestCase(new[] { 10, 20, 30 }, 2, 20)]
    [TestCase(new[] { 10 }, 3, 10)]
    [TestCase(new int[0], 1, 0)]
    public void ADifficultyTakesItsOwnValueOrTheFirst(int[] list, int difficulty, int value)
    {
        Assert.That(MissionDetailPanel.ValueAt(list, difficulty), Is.EqualTo(value));
    }

    private static PrizeSample Prize(int n) { return PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, n); }

    [Test]
    public void APrizeListGivesAtMostTenIconsAndAMissingEntryKeepsItsPlace()
    {
        PrizeSample[] twelve = new PrizeSample[12];
        for (int i = 0; i < 12; i++) twelve[i] = Prize(i + 1);
        Assert.That(MissionJoinWindow.IconEntries(new[] { twelve, new PrizeSample[0] }).Count, Is.EqualTo(10));
        twelve[3] = null;
        List<KeyValuePair<int, PrizeSample>> shown = MissionJoinWindow.IconEntries(new[] { twelve, new[] { Prize(1), Prize(2) } });
        Assert.That(shown.Count, Is.EqualTo(9 + 2));
        Assert.That(shown[3].Value.num, Is.EqualTo(5), "the missing entry is skipped");
        Assert.That(shown[9].Key, Is.EqualTo(1), "the second list's icons follow, marked as its own");
    }

    [TestCase(1001, 10001000, 41002)]
    [TestCase(1001, 10002000, 1001)]
    [TestCase(1901, 0, 1901)]
    public void TheTutorialsSecondStepStartsItsOwnMission(int shown, int guideStep, int sent)
    {
        Assert.That(MissionJoinWindow.MissionToSend(shown, guideStep), Is.EqualTo(sent));
    }

    // Slider value, maximum -> the count: a step of one a count, 0 taken as
    // one step, nothing without a maximum.
    [TestCase(0f, 5, 1)]
    [TestCase(0.2f, 5, 1)]
    [TestCase(0.21f, 5, 2)]
    [TestCase(0.6f, 5, 3)]
    [TestCase(1f, 5, 5)]
    [TestCase(0.5f, 1, 1)]
    [TestCase(0.5f, 0, 0)]
    public void TheSliderPicksOneCountAStep(float value, int maximum, int count)
    {
        Assert.That(SweepNumberWindow.CountOfSlider(value, maximum), Is.EqualTo(count));
    }

    // A drag ending between steps moves to the next step up.
    [TestCase(0.1f, 5, 0.2f)]
    [TestCase(0.3f, 5, 0.4f)]
    [TestCase(0.9f, 5, 1f)]
    [TestCase(1f, 5, 1f)]
    [TestCase(0.5f, 0, 0f)]
    public void ADragEndsOnTheNextStepUp(float value, int maximum, float snapped)
    {
        Assert.That(SweepNumberWindow.SnapOfSlider(value, maximum), Is.EqualTo(snapped).Within(1e-5f));
    }

    // Count, maximum, mission type, times left -> start usable.
    [TestCase(2, 5, 3, 2, true)]
    [TestCase(3, 5, 3, 2, false)]
    [TestCase(3, 5, 1, 0, true)]
    [TestCase(1, 0, 1, 5, false)]
    [TestCase(0, 5, 1, 5, false)]
    public void ALimitedMissionStartsNoMoreSweepsThanItsTimesLeft(int n, int maximum, int type, int remaining, bool usable)
    {
        Assert.That(SweepNumberWindow.CanStart(n, maximum, type, remaining), Is.EqualTo(usable));
    }

    // Maximum, daily limit, times left today -> the slider's top count.
    [TestCase(5, 10, 3, 3)]
    [TestCase(5, 10, 8, 5)]
    [TestCase(5, 10, 0, 0)]
    [TestCase(5, 0, 0, 5)]
    [TestCase(2, 10, 3, 2)]
    public void TheSliderReachesNoFurtherThanTheTimesLeftToday(int maximum, int limit, int remaining, int top)
    {
        Assert.That(SweepNumberWindow.TopCount(maximum, limit, remaining), Is.EqualTo(top));
    }

    // Gems, times -> the purchase goes ahead at 25 gems a time.
    [TestCase(74, 3, false)]
    [TestCase(75, 3, true)]
    [TestCase(50, 2, true)]
    [TestCase(49, 2, false)]
    public void ChapterTimesCostTwentyFiveGemsEach(int gems, int times, bool paid)
    {
        Assert.That(SweepNumberWindow.CanPayTimes(gems, times), Is.EqualTo(paid));
    }

    // Stamina, its cap, cost a sweep, count -> the check.
    [TestCase(15, 60, 5, 3, SweepNumberWindow.StaminaCheck.Enough)]
    [TestCase(14, 15, 5, 3, SweepNumberWindow.StaminaCheck.Short)]
    [TestCase(14, 14, 5, 3, SweepNumberWindow.StaminaCheck.OverLimit)]
    public void AShortStaminaOpensTheStaminaBoxUnlessEvenAFullBarFallsShort(int stamina, int cap, int cost, int n,
        SweepNumberWindow.StaminaCheck check)
    {
        Assert.That(SweepNumberWindow.CheckStaminaFor(stamina, cap, cost, n), Is.EqualTo(check));
    }

    [TestCase(90, 1)]
    [TestCase(59, 0)]
    [TestCase(180, 3)]
    public void MinutesPerSweepAreWholeMinutes(int seconds, int minutes)
    {
        Assert.That(SweepNumberWindow.MinutesPerSweep(seconds), Is.EqualTo(minutes));
    }

    // At 60 frames a second the sweep clock changes twice a second.
    [Test]
    public void TheSweepClockRefreshesEveryThirtiethFrame()
    {
        int refreshes = 0;
        for (int frame = 1; frame <= 60; frame++) if (SweepMainWindow.RefreshesOn(frame)) refreshes++;
        Assert.That(refreshes, Is.EqualTo(2));
    }

    // Counter B in hundreds: 99 hides the badge, 100 shows 1.
    [TestCase(99, 0)]
    [TestCase(100, 1)]
    [TestCase(250, 2)]
    public void TheCounterBadgeCountsHundreds(int counterB, int badge)
    {
        Assert.That(MissionMainWindow.BadgeValue(counterB), Is.EqualTo(badge));
    }

    [Test]
    public void TheChaptersOpeningCountdownShowsTwoDigitsEach()
    {
        Assert.That(MissionMainWindow.CountdownParts(3725), Is.EqualTo(new[] { "01", "02", "05" }));
        Assert.That(MissionMainWindow.CountdownParts(0), Is.EqualTo(new[] { "00", "00", "00" }));
        Assert.That(MissionMainWindow.CountdownParts(36000 + 59), Is.EqualTo(new[] { "10", "00", "59" }));
    }

    // The time to the next stamina point as minutes and seconds.
    [TestCase(65000L, "01:05")]
    [TestCase(449000L, "07:29")]
    public void TheRegenerationCountdownIsMinutesAndSeconds(long ms, string text)
    {
        Assert.That(MissionMainWindow.ShortClock(ms), Is.EqualTo(text));
    }
    // A chapter's boxes and a sweep say their prizes in words, by name and
    // count in order; a prize the tables cannot name is left out rather
    // than shown as a bare count.
    [Test]
    public void PrizesAreSaidByNameAndCountLeavingOutWhatTheTablesCannotName()
    {
        TestWorld.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(PrizeSample.Name1TextKey, "Coins");
        texts.SetText(PrizeSample.Name2TextKey, "Gems");
        PrizeSample coins = new PrizeSample { type = 1, num = 500 }, gems = new PrizeSample { type = 2, num = 20 };
        PrizeSample unknown = new PrizeSample { type = PrizeSample.TypeItem, sid = 99999, num = 2 };
        Assert.AreEqual("Coins x500", PrizeWords.List(new[] { coins }));
        Assert.AreEqual("Gems x20, Coins x500", PrizeWords.List(new[] { gems, null, unknown, coins }));
        Assert.AreEqual("", PrizeWords.List(null));
    }

    // A point of the road says what it holds under its icon: the boss by
    // its card's name, or the plain word when the card is unknown; a kind
    // with no icon says nothing.
    [TestCase(3, 0, "Fight")]
    [TestCase(2, 0, "Chest")]
    [TestCase(7, 99999, "Boss")]
    [TestCase(5, 0, "")]
    public void ARoadPointsCaptionSaysWhatItHolds(int kind, int extra, string caption)
    {
        TestWorld.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText("mission_point_caption_3", "Fight");
        texts.SetText("mission_point_caption_2", "Chest");
        texts.SetText("mission_point_caption_7", "Boss: %1");
        texts.SetText("mission_point_caption_7_plain", "Boss");
        Assert.AreEqual(caption, MissionNodeMarker.CaptionOf(kind, extra));
    }
}
