// The stage column of the beasts' page: the connectors by the number of
// stages, and no stage for a beast of no chain.
using NUnit.Framework;

[TestFixture]
public class BeastStageRowTests
{
    [TestCase(0, false, false)]
    [TestCase(1, false, false)]
    [TestCase(2, true, false)]
    [TestCase(3, true, true)]
    [TestCase(4, true, true)]
    public void TheConnectorsFollowTheNumberOfStages(int stages, bool first, bool second)
    {
        Assert.AreEqual(new[] { first, second }, new[] { BeastStageRow.ShowsConnector(0, stages), BeastStageRow.ShowsConnector(1, stages) });
    }

    [Test]
    public void ABeastOfNoChainHasNoStage()
    {
        Assert.IsEmpty(BeastStageRow.StagesOf(null));
    }
}
