using NUnit.Framework;

[TestFixture]
public class FormationManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(FormationSampleManager.TableName,
            "5|A|0|0|1,0,3|10|0|0|\n2|B|0|0|1,2,3,4,5|1|0|0|\n7|C|0|0|2,4|10|20|9|\n9|D|0|0|6|30|0|0|");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(5, 9, false)]
    [TestCase(5, 10, true)]
    [TestCase(5, 99, true)]
    [TestCase(7, 19, true)]
    [TestCase(7, 20, false)]
    [TestCase(404, 50, false)]
    public void AFormationIsOpenFromItsMinimumToBelowItsMaximum(int sid, int level, bool open)
    {
        Assert.AreEqual(open, FormationManager.GetInstance().IsFormationOpenAtLevel(sid, level));
    }

    [Test]
    public void AvailableAndNewlyOpenedFormationsFollowTheTableOrder()
    {
        FormationManager m = FormationManager.GetInstance();
        PlayerManager.GetInstance().player.level = 12;
        CollectionAssert.AreEqual(new[] { 5, 2, 7 }, m.GetAvailableFormations());
        Assert.IsNull(m.GetNewlyOpenedFormations(12, 12));
        CollectionAssert.AreEqual(new[] { 2, 7 }, m.GetNewlyOpenedFormations(5, 10),
            "the later list loses as many leading entries as were open before, whichever they are");
        Assert.IsNull(m.GetNewlyOpenedFormations(15, 25), "as many open before as after");
    }

    [Test]
    public void SlotsAndPositionsTranslateBothWays()
    {
        FormationManager m = FormationManager.GetInstance();
        Assert.AreEqual(new[] { 2, 3, -1, -1 },
            new[] { m.GetMemberCount(5), m.GetFormationPosition(5, 2), m.GetFormationPosition(5, 3), m.GetFormationPosition(404, 0) });
        Assert.AreEqual(new[] { 2, 0, 0 }, new[] { m.IndexOfPosition(5, 3), m.IndexOfPosition(5, 7), m.IndexOfPosition(5, 1) });
    }

    // The own side's formation 9 has one member, the other's (2) five, the
    // first army's (7) two.
    [TestCase(true, 1, false, false, 10)]
    [TestCase(true, 3, true, false, 1)]
    [TestCase(true, 3, false, true, 1)]
    [TestCase(true, 3, false, false, 2)]
    [TestCase(false, 1, true, false, 10)]
    [TestCase(false, 3, true, false, 5)]
    [TestCase(false, 1, false, true, 4)]
    public void BattleViewsLayOutTheirSidesMemberCount(bool ownSide, int mode, bool first, bool second, int expected)
    {
        BattleSceneController b = BattleSceneController.get_Instance();
        b.battleMode = mode;
        b.firstFlag = first;
        b.secondFlag = second;
        b.ownFormationSid = 9;
        b.otherFormationSid = 2;
        b.otherMemberCount = 4;
        ArmyManager.GetInstance().SetArmy(1, 7, "", new string[0], new string[0], 1);
        Assert.AreEqual(expected, FormationManager.GetInstance().GetBattleMemberCount(ownSide));
    }
}
