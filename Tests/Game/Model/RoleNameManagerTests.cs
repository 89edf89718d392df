using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class RoleNameManagerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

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
}
