// The arena's finals bracket: its groups and rounds, the player's group and
// final place, where each place stands, which matches are open for
// guessing, and the guess window's two sides.
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class ArenaFinalsWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        PlayerManager.GetInstance().player.uid = "p1";
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static List<ArenaBracketEntry> Bracket(params int[] mine)
    {
        List<ArenaBracketEntry> b = new List<ArenaBracketEntry>();
        for (int i = 0; i < ArenaManager.BracketSize; i++)
            b.Add(new ArenaBracketEntry { slot = i, name = System.Array.IndexOf(mine, i) >= 0 ? "p1" : "" });
        return b;
    }

    private static ArenaFinalsWindow Finals(List<ArenaBracketEntry> bracket)
    {
        ArenaFinalsWindow w = new ArenaFinalsWindow();
        w.arena = ArenaManager.GetInstance();
        w.arena.bracket = bracket;
        w.BuildGroupEntries();
        return w;
    }

    // Groups of 16, 8, 4, 2 and 1 for rounds 2 to 6, the last group from the
    // four winners (round 6) to the champion (round 8).
    [Test]
    public void TheBracketSplitsIntoFourGroupsAndTheirFinal()
    {
        ArenaFinalsWindow w = Finals(Bracket());
        Assert.AreEqual(new[] { 31, 31, 31, 31, 7 }, System.Array.ConvertAll(w.groupEntries, g => g.Count));
        List<ArenaBracketEntry> g1 = w.groupEntries[1];
        Assert.AreEqual(new[] { 16, 31, 72, 79, 100, 114, 121 }, new[] { g1[0].slot, g1[15].slot, g1[16].slot, g1[23].slot, g1[24].slot, g1[28].slot, g1[30].slot });
        Assert.AreEqual(new[] { 2, 3, 4, 5, 6 }, new[] { g1[0].round, g1[16].round, g1[24].round, g1[28].round, g1[30].round });
        List<ArenaBracketEntry> last = w.groupEntries[4];
        Assert.AreEqual(new[] { 120, 126, 6, 7, 8 }, new[] { last[0].slot, last[6].slot, last[3].round, last[4].round, last[6].round });
        Assert.AreEqual(new[] { -1, 0 }, new[] { w.playerGroup, w.finalPlace }, "a player outside the bracket");
    }

    // The player's group is his first round's; his final place is the last
    // round he reached less one, not his first.
    [TestCase(new[] { 35 }, 2, 1)]
    [TestCase(new[] { 3, 65, 96 }, 0, 3)]
    [TestCase(new[] { 50, 89, 108, 118, 123, 125, 126 }, 3, 7)]
    public void ThePlayersGroupAndFinalPlace(int[] places, int group, int finalPlace)
    {
        ArenaFinalsWindow w = Finals(Bracket(places));
        Assert.AreEqual(new[] { group, finalPlace }, new[] { w.playerGroup, w.GetFinalPlace() });
    }

    // Group 0: 16 places 233 apart from y 62, each later place 200 to the
    // right of its two feeders and halfway between them.
    [Test]
    public void GroupZerosPlacesStandBetweenTheirFeeders()
    {
        int[] counts = { 16, 8, 4, 2, 1 };
        List<Vector3> previous = null;
        List<List<Vector3>> columns = new List<List<Vector3>>();
        for (int c = 0; c < counts.Length; c++)
        {
            List<Vector3> column = new List<Vector3>();
            for (int j = 0; j < counts[c]; j++) column.Add(ArenaFinalsWindow.ItemPlace(c, j, previous));
            columns.Add(column);
            previous = column;
        }
        Assert.AreEqual(new[] { 62f, -171f, -3433f }, new[] { columns[0][0].y, columns[0][1].y, columns[0][15].y });
        Assert.AreEqual(new[] { -263f, -63f, -54.5f }, new[] { columns[0][0].x, columns[1][0].x, columns[1][0].y });
        Assert.AreEqual(new[] { 537f, 62f - 233f * 7.5f }, new[] { columns[4][0].x, columns[4][0].y });
    }

    // A pair is open a minute after its guessing starts and until it ends;
    // a guessed pair is live but no longer counted.
    [TestCase(59, false, 0, -1)]
    [TestCase(60, false, 1, 2)]
    [TestCase(60, true, 0, 2)]
    public void AMatchOpensAMinuteIntoItsGuessing(int since, bool guessed, int count, int liveGroup)
    {
        const int now = 100000;
        List<ArenaBracketEntry> pair = new List<ArenaBracketEntry>
        {
            new ArenaBracketEntry { name = "a", round = 2, value3 = now - since, value4 = now + 3000, flag1 = guessed },
            new ArenaBracketEntry { name = "b", round = 2, value3 = now - since, value4 = now + 3000 },
        };
        ArenaFinalsWindow w = new ArenaFinalsWindow();
        Assert.AreEqual(count, w.CountOpen(pair, now, 2));
        Assert.AreEqual(liveGroup, w.liveGroup);
    }

    // A match's state by its start (the end of its guessing), the minute
    // past each end and its sides: the start 59 s past is not yet over, 61 s
    // past it is; a decided place is over whatever the time.
    [TestCase(false, true, true, -59, 3)]
    [TestCase(false, true, true, -61, 0)]
    [TestCase(false, true, false, -61, 1)]
    [TestCase(false, false, false, -61, 1)]
    [TestCase(true, true, true, 3000, 0)]
    [TestCase(false, true, true, -1, 3)]
    [TestCase(false, true, false, 1000, 2)]
    [TestCase(false, false, false, 1000, 0)]
    public void AMatchIsComingOpenOrOverByItsTimes(bool decided, bool first, bool second, int startFromNow, int state)
    {
        const int now = 100000;
        // The guessing runs from an hour before the start to the start.
        int start = now + startFromNow;
        int guessStart = start - 3600;
        Assert.AreEqual(state, ArenaMatchNode.StateAt(decided, first, second, start, guessStart, start, now));
    }

    // Still to come: until a minute into its guessing.
    [TestCase(59, 3)]
    [TestCase(60, 2)]
    public void AMatchOpensForGuessingAMinuteIntoItsGuessing(int since, int state)
    {
        const int now = 100000;
        Assert.AreEqual(state, ArenaMatchNode.StateAt(false, true, true, now + 3000, now - since, now + 3000, now));
    }

    // A coming match names its start hour by its day (the server's UTC+8).
    [Test]
    public void AComingMatchsStartHourIsTodayTomorrowOrADate()
    {
        ConfigFixture.Write(TextTableManager.TableName, string.Join("\n", new[]
        {
            ArenaMatchNode.TimeTodayKey + "|Today %1", ArenaMatchNode.TimeTomorrowKey + "|Tomorrow %1", ArenaMatchNode.TimeLaterKey + "|%1 %2",
        }));
        int now = (int)TimeKit.ToSeconds(new System.DateTime(2027, 3, 9, 23, 0, 0));
        Assert.AreEqual("Today 23:30", ArenaMatchNode.StartText(now + 1800, now));
        Assert.AreEqual("Tomorrow 01:00", ArenaMatchNode.StartText(now + 7200, now));
        Assert.AreEqual("3/11 00:00", ArenaMatchNode.StartText(now + 25 * 3600, now));
    }

    [Test]
    public void ThePhaseTextNamesTheMatchesOnlyUpToTheLastEight()
    {
        ConfigFixture.Write(TextTableManager.TableName, string.Join("\n", new[]
        {
            ArenaFinalsWindow.RoundKeyPrefix + "3|Last 32", ArenaFinalsWindow.RoundKeyPrefix + "6|Last 4",
            ArenaFinalsWindow.PhaseOneArgKey + "|%1", ArenaFinalsWindow.PhaseTwoArgsKey + "|%1, %2 matches",
        }));
        Assert.AreEqual("Last 32, 3 matches", ArenaFinalsWindow.PhaseText(3, 3));
        Assert.AreEqual("Last 4", ArenaFinalsWindow.PhaseText(6, 3));
        Assert.AreEqual("Last 32", ArenaFinalsWindow.PhaseText(3, 0));
    }

    // A guess marks its side and unmarks the other; with only the first
    // side present nothing is marked on the missing one.
    [TestCase(true, 1, new[] { false, true })]
    [TestCase(false, 0, new[] { true })]
    public void AGuessMarksItsSideAndUnmarksTheOther(bool both, int chosen, bool[] marked)
    {
        ArenaGuessWindow w = new ArenaGuessWindow();
        ArenaGuessUser first = new ArenaGuessUser { uid = "a", isChosen = true };
        ArenaGuessUser second = both ? new ArenaGuessUser { uid = "b" } : null;
        w.ShowCandidates(new[] { first, second });
        w.chosenIndex = chosen;
        w.OnGuessed(true);
        bool[] got = both ? new[] { first.isChosen, second.isChosen } : new[] { first.isChosen };
        Assert.AreEqual(marked, got);
        w.chosenIndex = 1 - chosen;
        w.OnGuessed(false);
        Assert.AreEqual(marked, both ? new[] { first.isChosen, second.isChosen } : new[] { first.isChosen }, "a refused guess changes nothing");
    }

    [TestCase("guess_0", 0)]
    [TestCase("view_1", 1)]
    [TestCase("guess_2", -1)]
    [TestCase("guess", -1)]
    public void TheGuessWindowsButtonsNameTheirSide(string name, int index)
    {
        Assert.AreEqual(index, ArenaGuessWindow.IndexAfter(name));
    }
}
