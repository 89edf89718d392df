using NUnit.Framework;

[TestFixture]
public class PrizeListTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ARowGivesItsPrizesInOrderAndEachCallItsOwnCopy()
    {
        ConfigFixture.Write(PrizeListManager.TableName, "10000|5,101,1#1,0,500#3,71001,2");
        PrizeListManager t = PrizeListManager.GetInstance();
        PrizeSample[] row = t.GetSample(10000);
        Assert.AreEqual(new[] { 5, 101, 1, 1, 0, 500, 3, 71001, 2 },
            new[] { row[0].type, row[0].sid, row[0].num, row[1].type, row[1].sid, row[1].num, row[2].type, row[2].sid, row[2].num });
        row[0].num = 9;
        Assert.AreEqual(1, t.GetSample(10000)[0].num, "a caller's change stays in its copy");
        Assert.IsEmpty(t.GetSample(10001), "a row the table lacks is an empty list");
    }

    [TestCase("10000|5,101,1|7", TestName = "a row of three fields")]
    [TestCase("0|5,101,1", TestName = "a row without an id")]
    [TestCase("10000|0", TestName = "a row whose only prize is none")]
    [TestCase("10000|5,101,0", TestName = "a prize of amount 0")]
    [TestCase("10000|5,101,1\n10000|1,0,5", TestName = "a row given twice")]
    public void ABadRowIsRefusedByName(string rows)
    {
        ConfigFixture.Write(PrizeListManager.TableName, rows);
        Assert.Throws<ConfigException>(delegate { PrizeListManager.GetInstance(); });
    }
}
