// A piece put on with no card book standing opens the book on the card that
// wears it; with a book registered that book shows the change, and nothing
// more opens.
using NUnit.Framework;

[TestFixture]
public class CardBookFallbackTests
{
    private RecordingWindowLoader loader;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        loader = TestWorld.Loader;
        RecordingMaskWindow.Install();
        StorageManager.GetInstance().AddCard(new Card { uid = "c1", sid = 101 });
    }

    private int Books() { return loader.requests.FindAll(r => r.windowType == typeof(CardBookWindow)).Count; }

    [Test]
    public void WithNoBookTheWearOpensTheBookOnTheCardThatWearsThePiece()
    {
        EquipActionButton.OnWorn(null, "c1", "e1");
        Assert.AreEqual(1, Books());
        Assert.AreEqual("c1", loader.Last<CardBookWindow>().CurrentCard().uid);
    }

    [TestCase(true, "c1", TestName = "ABookRegisteredShowsTheChangeItself")]
    [TestCase(false, "nobody", TestName = "ACardNotHeldOpensNoBook")]
    public void NoBookOpens(bool registered, string cardUid)
    {
        if (registered) WindowManager.get_Instance().cardBookWindow = TestWorld.Open<CardBookWindow>();
        int before = Books();
        EquipActionButton.OnWorn(null, cardUid, "e1");
        Assert.AreEqual(before, Books());
    }
}
