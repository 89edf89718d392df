// The card strengthening's rules: which cards the card and material lists
// offer by kind and mode, the strengthening's price and the material cap,
// the tab change's reset, the advance's preview and the milestone hints.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class StrengtheningRulesTests
{
    private IntensifyManager m;
    private StorageManager s;

    // 101 and 102 are plain cards of groups 1 and 2; 107 is of the
    // strengthening-material category (4).
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(5, 2, 31, 1)), CardRow(102, 1, F(5, 3, 31, 2)), CardRow(107, 1, F(5, 1, 31, 7)) }, null, null, null);
        ConfigFixture.Write(SidCategoryManager.TableName, "4|107|materials");
        m = IntensifyManager.GetInstance();
        s = StorageManager.GetInstance();
        PlayerManager.GetInstance().player.mainCardUid = "main";
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private Card Own(string uid, int sid)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        s.cards.Hold(c);
        return c;
    }

    private static string Uids(List<Card> list) { return string.Join(",", list.ConvertAll(c => c.uid).ToArray()); }

    private void InTeam(params string[] uids)
    {
        ArmyManager.GetInstance().armies = new[] { new Army(1, 0, "", uids, new string[0], 1) };
    }

    [Test]
    public void TheMaterialListsLeaveOutTeamEquippedLockedAndTheSelectedCard()
    {
        Own("main", 101);
        Card work = Own("work", 101);
        Own("team", 107);
        Own("worn1", 107).equipUids = new[] { "e1" };
        Own("worn2", 107).equipUids = new[] { "e2" };
        Own("lock1", 107).state = IntensifyCardChooseWindow.LockBit;
        Own("lock2", 107).state = IntensifyCardChooseWindow.LockBit;
        Own("free1", 107);
        Own("free2", 107);
        Own("plain", 102).exp = 50;
        InTeam("main", "team");

        // Strengthening: the material category and the spare plain cards
        // (not the invested one), every equipped and locked card out, the
        // team's card out.
        m.SetSelectedCard(work);
        Assert.AreEqual("free1,free2", Uids(IntensifyCardChooseWindow.ListFor(4, 2)));
        // The inheritance keeps team cards; its materials are the invested
        // cards other than the main card.
        Assert.AreEqual("plain", Uids(IntensifyCardChooseWindow.ListFor(5, 2)));
        Own("teamPlain", 102).exp = 10;
        InTeam("main", "team", "teamPlain");
        Assert.AreEqual("plain,teamPlain", Uids(IntensifyCardChooseWindow.ListFor(5, 2)), "team cards stay in the inheritance");
        Own("fresh", 102);
        Own("teamFresh", 102);
        InTeam("main", "team", "teamPlain", "teamFresh");
        Assert.AreEqual("fresh", Uids(IntensifyCardChooseWindow.ListFor(2, 2)), "and leave every other kind");

        // The card being worked on is never its own material; the plain
        // cards the automatic fill would take are offered too.
        m.SetSelectedCard(s.GetCard("free1"));
        Assert.AreEqual("work,free2,fresh", Uids(IntensifyCardChooseWindow.ListFor(4, 2)));
        Assert.IsFalse(IntensifyCardChooseWindow.IsListEmpty(4, 2));
        m.SetSelectedCard(s.GetCard("free2"));
        Assert.AreEqual("work,free1,fresh", Uids(IntensifyCardChooseWindow.ListFor(4, 2)));
    }

    // A player without material-category cards: the list offers the spare
    // cards the automatic fill takes, and says it is empty only when the
    // fill has none either.
    [Test]
    public void TheStrengtheningListOffersWhatTheAutomaticFillTakes()
    {
        Card work = Own("main", 101);
        Own("spare1", 102);
        Own("spare2", 101);
        InTeam("main");
        m.SetSelectedCard(work);
        Assert.AreEqual("spare1,spare2", Uids(IntensifyCardChooseWindow.ListFor(4, 2)));
        Assert.AreEqual(Uids(m.GetMaterialCandidates()), Uids(IntensifyCardChooseWindow.ListFor(4, 2)));
        InTeam("main", "spare1", "spare2");
        Assert.IsTrue(IntensifyCardChooseWindow.IsListEmpty(4, 2));
        CollectionAssert.IsEmpty(m.GetMaterialCandidates());
    }

    // The automatic fill takes no card the list leaves out: one locked or
    // in the main card's slot, one that wears equipment.
    [Test]
    public void TheAutomaticFillLeavesOutTheLockedAndTheEquippedCards()
    {
        Card work = Own("main", 101);
        Own("slotted", 102).state = IntensifyCardChooseWindow.LockBit;
        Own("worn", 102).equipUids = new[] { "e1" };
        Own("free", 102);
        InTeam("main");
        m.SetSelectedCard(work);
        Assert.AreEqual("free", Uids(m.GetMaterialCandidates()));
        Assert.AreEqual(Uids(IntensifyCardChooseWindow.ListFor(4, 2)), Uids(m.GetMaterialCandidates()));
    }

    [Test]
    public void TheAdvanceMaterialsNeedASelectedCardOfItsGroup()
    {
        Own("a", 101);
        Own("b", 101);
        Own("c", 102);
        m.ClearSelectedCard();
        Assert.IsEmpty(IntensifyCardChooseWindow.ListFor(3, 2), "no card chosen: no advance material");
        Assert.IsTrue(IntensifyCardChooseWindow.IsListEmpty(3, 2));
        m.SetSelectedCard(s.GetCard("a"));
        // Without a card rule the cards stand at their last stage.
        Assert.IsEmpty(IntensifyCardChooseWindow.ListFor(3, 2));
        Assert.IsEmpty(IntensifyCardChooseWindow.ListFor(3, 1), "nor is any card an advance target");
        // The mode-1 list of the strengthening: every card not yet a material.
        m.AddMaterial(s.GetCard("b"));
        Assert.AreEqual("a,c", Uids(IntensifyCardChooseWindow.ListFor(4, 1)));
    }

    [Test]
    public void TheStrengtheningCostsAThousandAMaterialUpToEight()
    {
        Player p = PlayerManager.GetInstance().player;
        m.SetSelectedCard(Own("work", 101));
        Assert.IsFalse(m.CanAffordStrengthen(), "no material");
        for (int i = 0; i < 7; i++) m.AddMaterial(Own("m" + i, 107));
        Assert.IsFalse(m.IsMaterialListFull(), "seven materials leave a place");
        m.AddMaterial(Own("m7", 107));
        Assert.IsTrue(m.IsMaterialListFull(), "the eighth fills the list");
        p.currency1 = 7999;
        Assert.IsFalse(m.CanAffordStrengthen());
        p.currency1 = 8000;
        Assert.IsTrue(m.CanAffordStrengthen(), "exactly 1000 a material is enough");
        m.ClearSelectedCard();
        Assert.IsFalse(m.CanAffordStrengthen(), "no card chosen");
        Assert.AreEqual("8000", m.GetCostText(), "1000 a material");
    }

    [Test]
    public void ATabChangeKeepsOnlyACardThatSuitsTheNewKind()
    {
        Card main = Own("main", 101);
        Card other = Own("other", 102);
        m.SetSelectedCard(main);
        m.AddMaterial(Own("x", 107));
        m.selectedCount = 2;
        m.returnToMainMenu = true;
        m.ResetForKind(4);
        Assert.AreEqual(new object[] { "main", true, 0, false }, new object[] { m.GetSelectedCard().uid, m.IsMaterialListEmpty(), m.selectedCount, m.returnToMainMenu });
        m.ResetForKind(5);
        Assert.IsNull(m.GetSelectedCard(), "no inheritance for the main card");
        m.SetSelectedCard(other);
        m.ResetForKind(3);
        Assert.IsNull(m.GetSelectedCard(), "a card at its last stage cannot advance");
    }

    [Test]
    public void TheAdvancePreviewAndItsHints()
    {
        Card work = Own("work", 101);
        work.exp = 100;
        Card spare = Own("spare", 101);
        spare.exp = 250;
        spare.breakthrough = 0;
        Card plain = IntensifyCardWindow.StagePreview(work, 1);
        Assert.AreNotSame(work, plain);
        Assert.AreEqual(new long[] { 100, 0 }, new long[] { plain.exp, work.breakthrough }, "the preview is a copy; the card is unchanged");
        Card merged = IntensifyCardWindow.MergePreview(work, spare);
        Assert.AreEqual(350, merged.exp, "a merge sums the experience");
        // The milestone hints by quality and stage (the preview names B
        // where the card names A below quality 3).
        string[,] cases =
        {
            { "2", "3", "False", IntensifyCardWindow.HintAKey }, { "2", "3", "True", IntensifyCardWindow.HintBKey },
            { "2", "2", "False", IntensifyCardWindow.HintNeutralKey }, { "3", "2", "False", IntensifyCardWindow.HintBKey },
            { "4", "5", "True", IntensifyCardWindow.HintAKey }, { "5", "9", "False", IntensifyCardWindow.HintCKey },
            { "5", "4", "False", IntensifyCardWindow.HintNeutralKey },
        };
        for (int i = 0; i < cases.GetLength(0); i++)
            Assert.AreEqual(cases[i, 3], IntensifyCardWindow.MilestoneHint(int.Parse(cases[i, 0]), int.Parse(cases[i, 1]), bool.Parse(cases[i, 2])),
                "quality " + cases[i, 0] + ", stage " + cases[i, 1] + ", preview " + cases[i, 2]);
    }
}
