// The menu's small pieces: a chain of fold-out links closes behind its
// first, and the level hint tells its number.
using NUnit.Framework;

[TestFixture]
public class SmallMenuPiecesTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(3, false)]
    [TestCase(3, true)]
    [TestCase(1, true)]
    public void ClosingTheFirstLinkClosesTheWholeChain(int links, bool backToFirst)
    {
        FoldOutPiece[] chain = new FoldOutPiece[links];
        for (int i = 0; i < links; i++) chain[i] = new FoldOutPiece();
        for (int i = 0; i + 1 < links; i++) chain[i].next = chain[i + 1];
        // A chain that leads back to its first still ends.
        if (backToFirst) chain[links - 1].next = chain[0];
        foreach (FoldOutPiece p in chain) p.Open();
        chain[0].Close();
        foreach (FoldOutPiece p in chain) Assert.IsFalse(p.shown);
    }

    [Test]
    public void AHintNobodySetTellsTen()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        Assert.AreEqual(10, new LevelHintButton().hintValue);
        Assert.AreEqual("Opens at level 10.", LevelHintButton.HintText(new LevelHintButton().hintValue));
    }
}
