using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class RoleNameManagerTests
{
    private Queue<int> draws;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        draws = new Queue<int>();
        GameRandom.source = delegate(int min, int max)
        {
            int d = draws.Count > 0 ? draws.Dequeue() : min;
            Assert.That(d, Is.InRange(min, max - 1), "a scripted draw lies in the range");
            return d;
        };
    }

    [TearDown]
    public void TearDown()
    {
        GameRandom.source = delegate(int min, int max) { return new System.Random().Next(min, max); };
        ConfigFixture.Cleanup();
    }

    private static void Tables(string names, string blocked)
    {
        ConfigFixture.Write(RoleNameTable.TableName, names);
        ConfigFixture.Write(BlockedWordTable.TableName, blocked);
    }

    [Test]
    public void NameListsArriveAsListsAndOthersKeepTheirNames()
    {
        RoleNameManager m = RoleNameManager.GetInstance();
        m.SetNameLists(A(L(S("Al"), S("Bo")), L(S("Cy"))));
        Assert.AreEqual(new[] { "Al", "Bo" }, m.nameList1);
        Assert.AreEqual(new[] { "Cy" }, m.nameList2);
        m.SetNameLists(A(N(5), new ErlNil()));
        Assert.AreEqual(new[] { "Al", "Bo" }, m.nameList1, "no list keeps the names");
        Assert.AreEqual(new string[0], m.nameList2, "the empty list empties them");
        m.SetNameLists(A(L(S("Di"))));
        Assert.AreEqual(new[] { "Al", "Bo" }, m.nameList1, "a reply without both lists changes nothing");
    }

    [Test]
    public void TheTwoSetsWalkTheirListsSeparatelyAndOfferTheLastName()
    {
        RoleNameManager m = RoleNameManager.GetInstance();
        m.SetNameLists(A(L(S("A1"), S("A2"), S("A3")), L(S("B1"), S("B2"), S("B3"))));
        Assert.AreEqual(new[] { "A1", "A2", "B1", "A3", "A1" },
            new[] { m.NextName(true), m.NextName(true), m.NextName(false), m.NextName(true), m.NextName(true) });
        m.SetNameLists(A(L(S("C1")), L(S("D1"), S("D2"))));
        Assert.AreEqual("C1", m.NextName(true), "a position past a shorter list starts over");
        Assert.AreEqual("D2", m.NextName(false));
        Assert.AreEqual("D1", m.NextName(false));
    }

    [Test]
    public void WithoutServerNamesANameIsComposedFromTheChosenSet()
    {
        Tables("Gold,Iron|hawk,wolf|rose,lily", "xx");
        draws.Enqueue(1); draws.Enqueue(0); draws.Enqueue(0); draws.Enqueue(1);
        RoleNameManager m = RoleNameManager.GetInstance();
        Assert.AreEqual("Ironhawk", m.NextName(true));
        Assert.AreEqual("Goldlily", m.NextName(false));
    }

    [Test]
    public void ABlockedComposedNameIsDrawnAgain()
    {
        Tables("Gold,Iron|hawk,wolf|rose", "dh,nw");
        draws.Enqueue(0); draws.Enqueue(0); draws.Enqueue(1); draws.Enqueue(1); draws.Enqueue(1); draws.Enqueue(0);
        Assert.AreEqual("Ironhawk", RoleNameManager.GetInstance().RandomName(true), "Goldhawk and Ironwolf are blocked");
    }

    [TestCase("Gold|hawk|rose", "a,,b", TestName = "An empty blocked word blocks every name")]
    [TestCase("Gold|hawk|rose", "Goldhawk", TestName = "A table that blocks its only name")]
    [TestCase("|hawk|rose", "", TestName = "No first parts")]
    [TestCase("Gold||rose", "", TestName = "No second parts of the set")]
    public void CompositionThatCannotSucceedEndsWithTheEmptyName(string names, string blocked)
    {
        Tables(names, blocked);
        Assert.AreEqual("", RoleNameManager.GetInstance().RandomName(true));
    }

    [TestCase("cat", "cat", true)]
    [TestCase("concatenate", "dog,cat", true)]
    [TestCase("Cat", "cat", false)]
    [TestCase("bird", "dog,cat", false)]
    [TestCase("bird", "dog,,cat", true)]
    public void BlockedWordsMatchAsExactSubstrings(string text, string blocked, bool expected)
    {
        ConfigFixture.Write(BlockedWordTable.TableName, blocked);
        Assert.AreEqual(expected, BlockedWordManager.GetInstance().ContainsBlockedWord(text));
    }
}
