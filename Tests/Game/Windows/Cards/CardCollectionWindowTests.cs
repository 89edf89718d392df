// The card collection's tabs: each category's cards in its own tab, the
// ordinary cards with the first, none for other categories, each tab's scroll kept and brought back, the
// current tab's toggle ignored, and the rows, one card's name each.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardCollectionWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        RecordingMaskWindow.Install();
        // Samples 1 to 4 of categories 1 to 4, 10 of category 0, 11 of 5.
        Write(new[] { CardRow(1, 1, null), CardRow(2, 2, null), CardRow(3, 3, null), CardRow(4, 4, null), CardRow(10, 0, null), CardRow(11, 5, null) }, null, null, null);
        // The sorts weigh a card's power: one row for the samples' card type.
        ConfigFixture.Write(CombatPowerManager.TableName, "0|1|1|1|1|1|0");
        PlayerManager.GetInstance().player = new Player { uid = "p1", level = 10 };
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static CardCollectionWindow Window()
    {
        return new CardCollectionWindow { listView = new CardCollectionListView() };
    }

    [Test]
    public void EachCategoryFillsItsTabAndOtherCategoriesNone()
    {
        StorageManager s = StorageManager.GetInstance();
        foreach (int sid in new[] { 1, 2, 3, 4, 10, 11, 1 })
            s.AddCard(new Card { uid = "c" + sid + "-" + s.GetCardItems().Count, sid = sid });
        CardCollectionWindow w = Window();
        w.OnBegin();
        // The ordinary card (category 0) stands with the first category's.
        Assert.AreEqual(new[] { 3, 1, 1, 1 }, new[] { w.cardLists[0].Count, w.cardLists[1].Count, w.cardLists[2].Count, w.cardLists[3].Count });
        Assert.IsTrue(w.cardLists[0].Exists(c => c.sid == 10));
        foreach (List<Card> list in w.cardLists)
            foreach (Card c in list) Assert.That(c.sid, Is.Not.EqualTo(11));
        Assert.AreSame(w.cardLists[0], w.listView.cards, "the first tab is shown");
        Assert.IsFalse(TestWorld.Mask.locked);
        // A later show keeps the lists as they were made.
        s.AddCard(new Card { uid = "late", sid = 2 });
        w.OnBegin();
        Assert.AreEqual(1, w.cardLists[1].Count);
        // A sort rebuilds only the tab shown, from the whole collection.
        w.SwitchTo(1);
        w.ApplySort();
        Assert.AreEqual(2, w.cardLists[1].Count);
        Assert.AreEqual(3, w.cardLists[0].Count);
    }

    [Test]
    public void AnEmptyCollectionShowsEmptyTabs()
    {
        CardCollectionWindow w = Window();
        w.OnBegin();
        Assert.AreEqual(0, w.listView.cards.Count);
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    // Tab 0 scrolled to 120, tab 2 shown and left: back on tab 0 the list
    // is at 120 again; tab 2, never scrolled, is not moved.
    [Test]
    public void ATabComesBackWhereItWasScrolledAndAnUnscrolledTabIsNotMoved()
    {
        CardCollectionWindow w = Window();
        w.OnBegin();
        w.listView.ContentY = 120f;
        w.SwitchTo(2);
        Assert.AreEqual(120f, w.scrollPositions[0]);
        Assert.AreEqual(120f, w.listView.ContentY, "tab 2 was never scrolled: the list is left where it is");
        w.listView.ContentY = 0f;
        w.SwitchTo(0);
        Assert.AreEqual(120f, w.listView.ContentY);
        Assert.AreEqual(0f, w.scrollPositions[2]);
    }

    [Test]
    public void TogglingTheCurrentTabDoesNothing()
    {
        CardCollectionWindow w = Window();
        w.tabBar = new TabBar { tabs = new[] { new TabButton(), new TabButton(), new TabButton(), new TabButton() } };
        w.OnBegin();
        w.listView.ContentY = 80f;
        w.ToggleChanged(null, true);
        Assert.AreEqual(0, w.currentTab);
        Assert.AreEqual(0f, w.scrollPositions[0], "nothing was saved");
    }

    // Rows of four, each of one card's name so that the row's head names
    // every card under it: the sids of the sorted list, and the rows they
    // make. The list in the gallery (two of one card, five of another, two
    // of a third and one of a fourth) is the second case.
    [TestCase(new[] { 1, 1, 1, 1, 1, 1, 1 }, "1,1,1,1|1,1,1")]
    [TestCase(new[] { 2, 2, 3, 3, 3, 3, 3, 1, 1, 4 }, "2,2|3,3,3,3|3|1,1|4")]
    [TestCase(new[] { 1, 2, 1 }, "1|2|1")]
    [TestCase(new int[0], "")]
    public void EachRowHoldsTheCardsOfOneHead(int[] sids, string rows)
    {
        List<Card> all = new List<Card>();
        for (int i = 0; i < sids.Length; i++) all.Add(new Card { uid = "c" + i, sid = sids[i] });
        List<string> made = new List<string>();
        foreach (List<Card> row in CardCollectionListView.Rows(all, 4))
            made.Add(string.Join(",", row.ConvertAll(c => c.sid.ToString()).ToArray()));
        Assert.AreEqual(rows, string.Join("|", made.ToArray()));
    }

    // The sort button opens the card filter on the tab's own sort kind.
    [Test]
    public void TheSortButtonOpensTheFilterOnTheTabsSortKind()
    {
        CardCollectionWindow w = Window();
        w.OnBegin();
        w.SwitchTo(2);
        w.ButtonClicked(CardCollectionWindow.SortName);
        SiftCardWindow sift = TestWorld.Popup<SiftCardWindow>();
        Assert.IsNotNull(sift);
        Assert.AreSame(w, sift.owner);
        Assert.AreSame(SortConditionManager.GetInstance().GetCondition(14), sift.conditions);
    }
}
