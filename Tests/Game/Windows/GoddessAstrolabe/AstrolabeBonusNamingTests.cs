// The formation choice's three astrolabe lines and the astrolabe summary's
// star-group lines show the same bonuses: group 1 the defence of its
// records, group 2 the magic, group 3 the hp, each named and counted alike
// on both screens.
using NUnit.Framework;

[TestFixture]
public class AstrolabeBonusNamingTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.CopyGenerated(GoddessAstrolabeManager.TableName);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Every attribute of every group a value of its own, so a line that
    // reads another attribute or another group shows another number.
    private static CardAttr Distinct(int group, float percentBase)
    {
        int b = group * 100;
        return new CardAttr
        {
            hp = b + 1, attack = b + 2, defense = b + 3, magic = b + 4, agile = b + 5,
            hpPercent = percentBase + 0.1f, attackPercent = percentBase + 0.2f, defensePercent = percentBase + 0.3f,
            magicPercent = percentBase + 0.4f, agilePercent = percentBase + 0.5f,
        };
    }

    [Test]
    public void BothScreensNameAndCountEachStarGroupsAttributeAlike()
    {
        GoddessAstrolabeInfo info = new GoddessAstrolabeInfo
        {
            flatBonus1 = Distinct(1, 0f), percentBonus1 = Distinct(0, 1f),
            flatBonus2 = Distinct(2, 0f), percentBonus2 = Distinct(0, 2f),
            flatBonus3 = Distinct(3, 0f), percentBonus3 = Distinct(0, 3f),
        };
        GoddessAstrolabeManager.GetInstance().info = info;

        string[] summary = GoddessAstrolabeInfoWindow.SideTexts(info);
        string[] formation = FormationSelectWindow.BonusTexts();

        Assert.AreEqual(new[] { "Defence +103 (+1.3%)", "Magic +204 (+2.4%)", "HP +301 (+3.1%)" }, summary);
        Assert.AreEqual(new[] { "Astrolabe: Defence +103 (+1.3%)", "Astrolabe: Magic +204 (+2.4%)", "Astrolabe: HP +301 (+3.1%)" }, formation);
    }
}
