using NUnit.Framework;

[TestFixture]
public class CloneableObjectTests
{
    private class Shallow : CloneableObject
    {
        public int[] list = { 1, 2 };
    }

    private class Deep : Shallow
    {
        public override void CopyTo(object target) { ((Deep)target).list = CopyArray(list); }
    }

    [Test]
    public void WithoutAHookTheCloneSharesItsLists()
    {
        Shallow a = new Shallow();
        Shallow b = (Shallow)a.Clone();
        Assert.AreNotSame(a, b);
        b.list[0] = 9;
        Assert.AreEqual(9, a.list[0]);
    }

    [Test]
    public void TheHookRunsAtEveryGeneration()
    {
        Deep a = new Deep();
        Deep b = (Deep)a.Clone();
        Deep c = (Deep)b.Clone();
        Assert.IsInstanceOf<Deep>(c);
        b.list[0] = 8;
        c.list[1] = 7;
        CollectionAssert.AreEqual(new[] { 1, 2 }, a.list);
        CollectionAssert.AreEqual(new[] { 8, 2 }, b.list);
        CollectionAssert.AreEqual(new[] { 1, 7 }, c.list);
    }
}
