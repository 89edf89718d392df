// The auditions' stage: which figure an opponent's entry stands for and
// whether it is posed, the camera's widening on tall screens, and when the
// auditions count as over.
using NUnit.Framework;

[TestFixture]
public class ArenaRoleStageTests
{
    [TestCase(6, 6, false)]
    [TestCase(9999, 9999, false)]
    [TestCase(10000, 1, true)]
    [TestCase(60000, 6, true)]
    public void AnEntryOfTenThousandOrMoreStandsForItsModelPosed(int entry, int model, bool posed)
    {
        Assert.AreEqual(model, ArenaRoleStage.ModelOf(entry));
        Assert.AreEqual(posed, ArenaRoleStage.IsPosed(entry));
    }

    // A beaten opponent's entry is his model times 10,000; a model beyond
    // the entry's range cannot pass for a posed one.
    [TestCase(6, false, 6)]
    [TestCase(6, true, 60000)]
    [TestCase(10006, false, 6)]
    public void ABeatenOpponentStandsPosed(int appearance, bool beaten, int entry)
    {
        ArenaFighterInfo o = new ArenaFighterInfo { value2 = appearance, flag = beaten };
        Assert.AreEqual(entry, ArenaAuditionsWindow.StageModel(o));
    }

    [TestCase(640, 960, 24f)]
    [TestCase(960, 640, 24f)]
    [TestCase(640, 1280, 32f)]
    public void TheStageWidensItsViewOnScreensTallerThanThreeToTwo(int width, int height, float fov)
    {
        Assert.AreEqual(fov, ArenaRoleStage.FieldOfViewFor(width, height), 0.001f);
    }

    // Over once the auditions' state has ended; a state not yet read, or
    // another state, keeps the window.
    [TestCase(1, 1000, 999, true)]
    [TestCase(1, 1000, 1000, false)]
    [TestCase(1, 0, 5000, true)]
    [TestCase(2, 1000, 5000, true)]
    public void TheAuditionsAreOverAtTheirStatesEnd(int state, int end, int now, bool open)
    {
        ArenaManager arena = new ArenaManager { state = state, stateEndTime = end };
        Assert.AreEqual(open, ArenaAuditionsWindow.AuditionsOpen(arena, now));
    }
}
