using System.Collections.Generic;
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
    public void TearDown()
    {
        FormationManager.prefabLoader = BehaviourBase.LoadPrefab;
        ConfigFixture.Cleanup();
    }

    // The resource paths the prefab loader asked for; nothing is found.
    private static List<string> Requests()
    {
        List<string> asked = new List<string>();
        FormationManager.prefabLoader = delegate(string path) { asked.Add(path); return new passObj(); };
        return asked;
    }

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
        BattleSceneController b = new BattleSceneController();
        BattleSceneController.RegisterInstance(b);
        b.battleMode = mode;
        b.firstFlag = first;
        b.secondFlag = second;
        b.ownFormationSid = 9;
        b.otherFormationSid = 2;
        b.otherMemberCount = 4;
        ArmyManager.GetInstance().SetArmy(1, 7, "", new string[0], new string[0], 1);
        Assert.AreEqual(expected, FormationManager.GetInstance().GetBattleMemberCount(ownSide));
    }

    // Each family picks its prefab by member count, 3 to 5 or any other; the
    // fifth swaps its any-count prefab for the wide one when asked.
    [Test]
    public void ViewsLoadTheirFamilysPrefabForTheMemberCount()
    {
        FormationManager m = FormationManager.GetInstance();
        List<string> asked = Requests();
        string[][] table =
        {
            new[] { "1:3", "Formation/ArmyView3" }, new[] { "1:10", "Formation/ArmyView" }, new[] { "2:4", "Formation/TeamView4" },
            new[] { "3:5", "Formation/OwnSide5" }, new[] { "4:0", "Formation/Preview" }, new[] { "5:4", "Formation/OtherSide4" },
            new[] { "5:10", "Formation/OtherSide" }, new[] { "5a:10", FormationManager.AlternativeOtherSidePrefab }, new[] { "5a:3", "Formation/OtherSide3" },
        };
        foreach (string[] c in table)
        {
            asked.Clear();
            string[] k = c[0].Split(':');
            int count = int.Parse(k[1]);
            passObj p;
            switch (k[0])
            {
                case "1": p = m.LoadFormationPrefab1(count); break;
                case "2": p = m.LoadFormationPrefab2(count); break;
                case "3": p = m.LoadFormationPrefab3(count); break;
                case "4": p = m.LoadFormationPrefab4(count); break;
                default: p = m.LoadFormationPrefab5(count, k[0] == "5a"); break;
            }
            Assert.IsNull(p.prefab, c[0]);
            Assert.AreEqual(c[1], asked[0], c[0]);
        }
    }

    // The views choose their family; without a prefab no view is made and
    // the battle's root is not looked for.
    [Test]
    public void ViewsChooseTheirFamilyAndMakeNothingWithoutAPrefab()
    {
        FormationManager m = FormationManager.GetInstance();
        List<string> asked = Requests();
        Assert.IsNull(m.CreateFormationView(3, null, true));
        Assert.IsNull(m.CreateFormationView(3, null, false));
        Assert.IsNull(m.CreateFormationViewEx(5, null, true, false));
        Assert.IsNull(m.CreateFormationViewEx(7, null, false, true));
        BattleSceneController b = new BattleSceneController();
        BattleSceneController.RegisterInstance(b);
        b.battleMode = 1;
        Assert.IsNull(m.CreateBattleFormationView(true, false));
        Assert.IsNull(m.CreateBattleFormationView(false, true));
        CollectionAssert.AreEqual(new[] { "Formation/ArmyView3", "Formation/TeamView3", "Formation/OwnSide5",
            FormationManager.AlternativeOtherSidePrefab, "Formation/OwnSide", FormationManager.AlternativeOtherSidePrefab },
            asked.FindAll(a => a.IndexOf('/') == a.LastIndexOf('/')));
    }

    // The current formation is the first team's; its model is its leader's
    // portrait: the main card when it stands in the team, else the team's
    // first card; none without a card whose sample has a picture.
    [Test]
    public void TheCurrentFormationShowsItsLeadersPortrait()
    {
        FormationManager m = FormationManager.GetInstance();
        Assert.IsNull(m.GetCurrentFormation(), "no team reply yet");
        ModelWorld.Write(new[]
        {
            ModelWorld.CardRow(101, 0, ModelWorld.F(3, "11")), ModelWorld.CardRow(102, 0, ModelWorld.F(3, "12")),
            ModelWorld.CardRow(103, 0, null),
        }, null, null, null);
        Storage<Card> cards = StorageManager.GetInstance().cards;
        CardManager made = CardManager.GetInstance();
        foreach (string[] c in new[] { new[] { "a", "101" }, new[] { "b", "102" }, new[] { "c", "103" } })
            cards.Hold(made.CreateCard(c[0], int.Parse(c[1]), 0, 0));
        Player player = PlayerManager.GetInstance().player;
        // main card, team's main row, formation, expected model
        object[][] table =
        {
            new object[] { "b", new[] { "a", "b" }, 5, 12 },
            new object[] { "b", new[] { "a" }, 7, 11 },
            new object[] { "", new[] { "b", "a" }, 2, 12 },
            new object[] { "a", new[] { "c" }, 5, 0 },
            new object[] { "", new[] { "-" }, 5, 0 },
            new object[] { "a", new string[0], 9, 0 },
        };
        foreach (object[] c in table)
        {
            player.mainCardUid = (string)c[0];
            ArmyManager.GetInstance().SetArmy(1, (int)c[2], "", (string[])c[1], new string[0], 1);
            FormationManager.CurrentFormation current = m.GetCurrentFormation();
            string what = c[0] + " leads " + string.Join(",", (string[])c[1]);
            Assert.AreEqual((int)c[2], current.formationSid, what);
            Assert.AreEqual((int)c[3], current.displayModelId, what);
            Assert.AreEqual((int)c[3] > 0, current.HasDisplayModel, what);
        }
    }
}
