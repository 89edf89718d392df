// The strengthening result's bar against the line under it: the line reads
// the piece's whole experience over the next level's whole requirement
// ("EXP 200/240"), so the bar comes to rest at that share, within a level
// and after passing one, whatever the level's own start is.
using NUnit.Framework;

[TestFixture]
public class EquipIntensifyResultBarTests
{
    private static IntensifySnapshot Snapshot(int levelBefore, long expBefore, long startBefore, long nextBefore,
        int levelAfter, long expAfter, long startAfter, long nextAfter)
    {
        return new IntensifySnapshot
        {
            levelBefore = levelBefore, expBefore = expBefore, levelStartExpBefore = startBefore, nextLevelExpBefore = nextBefore,
            levelAfter = levelAfter, expAfter = expAfter, levelStartExpAfter = startAfter, nextLevelExpAfter = nextAfter,
        };
    }

    [TestCase(2, 160, 100, 240, 2, 200, 100, 240, 160f / 240, TestName = "AGainInsideLevel2StartsAt160Of240AndRestsAt200Of240")]
    [TestCase(1, 50, 0, 100, 2, 200, 100, 240, 50f / 100, TestName = "AGainFromLevel1To2StartsAt50Of100AndRestsAt200Of240")]
    public void TheBarRestsAtTheShareItsLineReads(int levelBefore, long expBefore, long startBefore, long nextBefore,
        int levelAfter, long expAfter, long startAfter, long nextAfter, float start)
    {
        ExpBar bar = new ExpBar();
        bar.SetExp(EquipIntensifyResultsWIndow.ChangeOf(Snapshot(levelBefore, expBefore, startBefore, nextBefore, levelAfter, expAfter, startAfter, nextAfter)));
        Assert.AreEqual((float)expAfter / nextAfter, bar.targetRatio, 1e-6f, "where the bar comes to rest");
        Assert.AreEqual(start, bar.startRatio, 1e-6f, "where the bar starts");
    }
}
