using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class TabBarTests
{
    private sealed class ListeningWindow : WindowBase
    {
        public readonly List<bool> toggles = new List<bool>();
        public override void ToggleChanged(NuvraEngine.GameObject toggle, bool on) { toggles.Add(on); }
    }

    private TabBar bar;
    private ListeningWindow window;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        window = new ListeningWindow();
        bar = new TabBar { listener = window };
        bar.tabs = new[] { new TabButton { bar = bar }, new TabButton { bar = bar }, new TabButton { bar = bar } };
    }

    [Test]
    public void TheUnselectedTabsAreToldFirstThenTheSelectedOne()
    {
        bar.SelectTab(bar.tabs[1]);
        CollectionAssert.AreEqual(new[] { false, false, true }, window.toggles);
        Assert.AreEqual(new object[] { 1, false, true, false, TabBar.DefaultSelectedSpriteName, TabBar.DefaultNormalSpriteName },
            new object[] { bar.GetSelectedIndex(), bar.tabs[0].isSelected, bar.tabs[1].isSelected, bar.tabs[2].isSelected,
                bar.tabs[1].spriteName, bar.tabs[0].spriteName });
        Assert.AreSame(window, bar.tabs[2].ownerWindow, "a tab's clicks reach the listener");
    }

    [Test]
    public void SelectingTheSelectedTabDoesNothing()
    {
        bar.SelectTab(bar.tabs[0]);
        window.toggles.Clear();
        bar.tabs[0].OnTabClicked();
        CollectionAssert.IsEmpty(window.toggles);
    }

    [Test]
    public void AQuietRestoreAndTheIndexOfATabOutsideTheBar()
    {
        bar.SetSelected(bar.tabs[2], false);
        Assert.AreEqual(new object[] { 0, 2 }, new object[] { window.toggles.Count, bar.GetSelectedIndex() });
        bar.SetSelected(new TabButton { bar = bar }, false);
        Assert.AreEqual(-1, bar.GetSelectedIndex());
        bar.Deselect();
        Assert.AreEqual(-1, bar.GetSelectedIndex());
    }

    [Test]
    public void ANotificationWithoutAListenerIsLoggedAndKeepsTheSelection()
    {
        bar.listener = null;
        bar.SelectTab(bar.tabs[0]);
        Assert.AreEqual(0, bar.GetSelectedIndex());
        Assert.AreEqual(1, TestWorld.sink.Count("warn:tab bar"));
    }
}

[TestFixture]
public class PageDotsTests
{
    [TestCase(0f, 0)]
    [TestCase(922f, 1)]
    [TestCase(923f, 2)]
    [TestCase(307.5f, 0)]
    [TestCase(922.5f, 2)]
    public void TheShownPageIsTheNearestWholePageWithHalvesToEven(float offset, int page)
    {
        Assert.AreEqual(page, PageDots.PageFor(offset));
    }

    [Test]
    public void AnIndexOutsideTheDotsIsOnlyRecorded()
    {
        PageDots dots = new PageDots();
        List<int> changes = new List<int>();
        dots.onChanged = changes.Add;
        dots.SetIndex(3);
        dots.SetIndex(3);
        Assert.AreEqual(new object[] { 3, 0 }, new object[] { dots.currentIndex, changes.Count });
    }
}
