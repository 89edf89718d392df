using System.Collections.Generic;
using NUnit.Framework;

// The treasure cut-in's effects by the mission's two counters, and the
// stage tip's timed steps by its kind.
[TestFixture]
public class MissionTipRulesTests
{
    [TestCase(0, 0, new[] { "1@main", "2@main" })]
    [TestCase(0, 4, new[] { "1@main" })]
    [TestCase(3, 0, new[] { "2@main" })]
    [TestCase(3, 4, new[] { "2@second", "1@third" })]
    public void TheTreasurePlaysTheEffectsItsCountersCallFor(int a, int b, string[] effects)
    {
        Assert.AreEqual(effects, OpenTreasureWindow.EffectsFor(a, b));
    }

    // Kind 1: the shake at 0.5 s, the first effect at 1.0 s, the
    // announcement gone and the screen free at 2.5 s; kind 3 the second
    // effect at 1.2 s and the badge gone at 2.5 s; kind 2 and the others
    // schedule nothing.
    [TestCase(1, new[] { 0.5f, 1.0f, 2.5f, 2.5f }, new[] { "shake", "effect1", "announcement", "unlock" })]
    [TestCase(3, new[] { 0.5f, 1.2f, 2.5f, 2.5f }, new[] { "shake", "effect2", "badge", "unlock" })]
    [TestCase(2, new float[0], new string[0])]
    [TestCase(0, new float[0], new string[0])]
    [TestCase(4, new float[0], new string[0])]
    public void AStageTipSchedulesTheStepsOfItsKind(int kind, float[] times, string[] steps)
    {
        KeyValuePair<float, string>[] schedule = MissionStageTipWindow.ScheduleOf(kind);
        Assert.AreEqual(steps.Length, schedule.Length);
        for (int i = 0; i < schedule.Length; i++)
        {
            Assert.That(schedule[i].Key, Is.EqualTo(times[i]).Within(1e-6f));
            Assert.AreEqual(steps[i], schedule[i].Value);
        }
    }
    // At the tutorial's army step the stage tip's close clears the army's
    // two selections and leads to the menu; the chapter the map chose stays
    // chosen for the missions' way back.
    [Test]
    public void TheArmyStepsCloseClearsTheArmysSelectionsAndKeepsTheChosenChapter()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        try
        {
            GuideFixture.Steps(MissionStageTipWindow.ArmySelectionStep, MissionStageTipWindow.ArmySelectionStep + 1000);
            GuideManager.GetInstance().SetStep(MissionStageTipWindow.ArmySelectionStep);
            ArmyManager army = ArmyManager.GetInstance();
            army.changeFlagA = 3;
            army.changeFlagB = 4;
            FuBenManager dungeon = FuBenManager.GetInstance();
            dungeon.selectionA = 1;
            dungeon.selectionB = 2;
            TestWorld.Open<MissionStageTipWindow>().ButtonClicked(MissionStageTipWindow.CloseName);
            Assert.AreEqual(new[] { 0, 0, 1, 2 }, new[] { army.changeFlagA, army.changeFlagB, dungeon.selectionA, dungeon.selectionB });
            CollectionAssert.Contains(PortSession.Windows(), "MainMenuWindow");
        }
        finally { ConfigFixture.Cleanup(); }
    }
}
