using System;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class EquipSuitManagerTests
{
    private static string Step(int count, string effects, string text) { return count + "*" + effects + "*" + text; }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(null, new[]
        {
            EquipRow(601, 1, null, null, F(7, 7)),
            EquipRow(602, 1, null, null, F(7, 8)),
            EquipRow(603, 1, null, null, null),
        }, null, null);
        ConfigFixture.Write(EquipSetSampleManager.TableName, string.Join("\n", new[]
        {
            "7|Base|0|601|" + Step(2, "hp,10,0$attack_pct,2,0", "hp +%1") + "#" + Step(4, "attack,5,0$luck,1,0", "b") + "#" + Step(6, "defence,7,0", "c") + "|0|0",
            "7002|Tier2|0|601|" + Step(2, "hp,100,0", "t") + "#" + Step(6, "magic,50,0", "t6") + "|0|0",
            "8|Other|0|602|" + Step(1, "agility,3,0", "d") + "#" + Step(2, "agility_pct,1,0", "e") + "|0|0",
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string[] Wear(int sid, params int[] refine)
    {
        string[] uids = new string[refine.Length];
        for (int i = 0; i < refine.Length; i++)
        {
            uids[i] = sid + "-" + i;
            StorageManager.GetInstance().equips.Hold(EquipManager.CreateEquip(uids[i], sid, 0, 1, refine[i]));
        }
        return uids;
    }

    private static int[] Counts(EquipSetStep[] steps) { return Array.ConvertAll(steps, s => s.requiredCount); }

    [Test]
    public void FivePiecesOfASixPieceSetUnlockTwoAndFour()
    {
        EquipSuitManager m = EquipSuitManager.GetInstance();
        string[] uids = Wear(601, 90, 90, 90, 90, 90);
        Assert.AreEqual(new[] { 2, 4 }, Counts(m.GetActiveSteps(uids)), "base sample, however refined");
        CardAttr v = m.GetValueBonus(uids), p = m.GetPercentBonus(uids);
        Assert.AreEqual(new object[] { 10, 5, 0f }, new object[] { v.hp, v.attack, v.attackPercent });
        Assert.AreEqual(new object[] { 0, 2f }, new object[] { p.hp, p.attackPercent });
    }

    [TestCase(new[] { 25, 31, 40, 52, 60, 38 }, new[] { 2, 6 })]
    [TestCase(new[] { 25, 31, 40, 52, 60, 9 }, new[] { 2, 4, 6 })]
    public void ACompleteSetTakesTheSampleOfItsLowestTier(int[] refine, int[] steps)
    {
        Assert.AreEqual(steps, Counts(EquipSuitManager.GetInstance().GetActiveSteps(Wear(601, refine))));
    }

    [Test]
    public void SetsGroupInTheOrderFirstMetAndOthersAreLeftOut()
    {
        EquipSuitManager m = EquipSuitManager.GetInstance();
        string[] a = Wear(601, 0), b = Wear(602, 0, 0), none = Wear(603, 0);
        string[] uids = { b[0], a[0], ConfigMarkers.None, none[0], b[1], "missing" };
        EquipSuitGroup[] groups = m.GroupBySuit(uids);
        Assert.AreEqual(new[] { 8, 7 }, Array.ConvertAll(groups, g => g.suitId));
        Assert.AreEqual(new[] { b[0], b[1] }, groups[0].GetUids().ToArray());
        Assert.AreEqual(new[] { 1, 2 }, Counts(m.GetActiveSteps(uids)), "set 8 with two pieces; set 7 with one unlocks none");
        Assert.AreEqual(3, m.GetValueBonus(uids).agile);
        Assert.AreEqual(1f, m.GetPercentBonus(uids).agilePercent);
        Assert.IsNull(m.GetActiveSteps(none));
        Assert.IsNull(m.GroupBySuit(new string[0]));
    }

    [Test]
    public void AStepWithoutEffectsEndsTheSum()
    {
        EquipSuitManager m = EquipSuitManager.GetInstance();
        string[] uids = Wear(601, 0, 0, 0, 0);
        EquipSetSampleManager.GetInstance().GetSample(7).steps[0].effects = null;
        Assert.AreEqual(0, m.GetValueBonus(uids).attack, "the four-piece step after it adds nothing");
    }

    [Test]
    public void StepTexts()
    {
        EquipSetSample s = EquipSetSampleManager.GetInstance().GetSample(7);
        Assert.AreEqual("hp +10", EquipSuitManager.GetInstance().GetStepTextForCount(s, 2));
        Assert.AreEqual("", EquipSuitManager.GetInstance().GetStepTextForCount(s, 3));
    }
}
