using NUnit.Framework;

[TestFixture]
public class TextTableManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TextTableManager.TableName,
            "twice|%1 and %1\npair|%1 then %2\nwrap|a~b\nthree|kept|dropped\nempty|\n" +
            "ten|%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11\ngreet|Hello %1, meet %2!\n");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static TextTableManager T { get { return TextTableManager.GetInstance(); } }

    [TestCase("twice", new object[] { "x" }, "x and x")]
    [TestCase("pair", new object[] { "x" }, "x then %2")]
    [TestCase("wrap", null, "a\nb")]
    [TestCase("three", null, "kept")]
    [TestCase("pair", new object[] { 3, 4.5 }, "3 then 4.5")]
    public void FillsPlaceholdersAndLineBreaks(string key, object[] args, string expected)
    {
        Assert.AreEqual(expected, T.GetTextWithArgs(key, args));
    }

    // Arguments are put in in one pass: an argument's own text is never
    // rewritten, placeholders from %10 on work, and null shows as nothing.
    [Test]
    public void ArgumentTextIsNeverRewritten()
    {
        Assert.AreEqual("Hello %2~, meet Bob!", T.GetTextWithTwoArgs("greet", "%2~", "Bob"));
    }

    [Test]
    public void NumbersShowTheSameInEveryCulture()
    {
        System.Globalization.CultureInfo saved = System.Threading.Thread.CurrentThread.CurrentCulture;
        try
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo("de-DE");
            Assert.AreEqual("1.5 then 2", T.GetTextWithTwoArgs("pair", 1.5, 2));
        }
        finally
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = saved;
        }
    }

    [Test]
    public void TenOrMoreArgumentsEachFindTheirPlace()
    {
        object[] args = { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k" };
        Assert.AreEqual("a,b,c,d,e,f,g,h,i,j,k", T.GetTextWithArgs("ten", args));
    }

    [Test]
    public void NullArgumentShowsAsNothing()
    {
        Assert.AreEqual(" then y", T.GetTextWithTwoArgs("pair", null, "y"));
    }

    [Test]
    public void FiveArgumentFetchUsesEveryArgument()
    {
        Assert.AreEqual("1,2,3,4,5,%6,%7,%8,%9,%10,%11", T.GetTextWithFiveArgs("ten", 1, 2, 3, 4, 5));
    }

    [TestCase("empty")]
    [TestCase("absent")]
    public void MissingOrEmptyTextWarnsAndShowsTheKey(string key)
    {
        Assert.AreEqual(TextTableManager.MissingMarker + key, T.GetTextWithOneArg(key, "x"));
        Assert.AreEqual(1, TestWorld.sink.Count("log:[WARN] " + TextTableManager.WarningPrefix + key));
    }

    [Test]
    public void ClearThenInitReadsTheBundle()
    {
        Assert.AreEqual("a\nb", T.GetText("wrap"));
        T.Clear();
        Assert.AreEqual(TextTableManager.MissingMarker + "wrap", T.GetText("wrap"));
        MemoryBundle bundle = new MemoryBundle();
        bundle.assets[TextTableManager.TableName] = "wrap|from the bundle\r\n";
        ConfigAssets.OnBundleLoaded(bundle);
        Assert.AreEqual("from the bundle", T.GetText("wrap"));
    }

    [TestCase(null)]
    [TestCase("wrap|x\nwrap|y")]
    public void BadBundleKeepsTheTextsReadBefore(string bundleText)
    {
        Assert.AreEqual("a\nb", T.GetText("wrap"));
        MemoryBundle bundle = new MemoryBundle();
        if (bundleText != null) bundle.assets[TextTableManager.TableName] = bundleText;
        ConfigAssets.OnBundleLoaded(bundle);
        Assert.AreEqual("a\nb", T.GetText("wrap"));
        Assert.AreEqual(1, TestWorld.sink.Count("log:[ERROR] texts not reloaded"));
    }

    // A bundle whose text asset cannot be read while the texts reload.
    private class UnreadableBundle : IConfigBundle
    {
        public string LoadText(string name) { throw new System.IO.IOException("asset read failed"); }
    }

    [Test]
    public void UnreadableBundleKeepsTheTextsReadBefore()
    {
        Assert.AreEqual("x then y", T.GetTextWithTwoArgs("pair", "x", "y"));
        ConfigAssets.OnBundleLoaded(new UnreadableBundle());
        Assert.AreEqual("x then y", T.GetTextWithTwoArgs("pair", "x", "y"));
        Assert.AreEqual(1, TestWorld.sink.Count("log:[ERROR] texts not reloaded: IOException: asset read failed"));
    }

    [TestCase("k|a\nk|b")]
    [TestCase("k|a\nnopipe")]
    public void BrokenTableFailsAndIsLoadedAgainNextTime(string text)
    {
        ConfigFixture.Write(TextTableManager.TableName, text);
        Assert.Throws<ConfigException>(delegate { TextTableManager.GetInstance(); });
        ConfigFixture.Write(TextTableManager.TableName, "k|a");
        Assert.AreEqual("a", T.GetText("k"));
    }

    [Test]
    public void MarkedTextResolvesOnlyOnceTheControllerRuns()
    {
        Assert.AreEqual("@", T.ResolveMarkedText("@"));
        Assert.AreEqual("@three", T.ResolveMarkedText("@three"));
        GameController.instance = new RecordingController();
        Assert.AreEqual("kept", T.ResolveMarkedText("@three"));
        Assert.AreEqual("plain", T.ResolveMarkedText("plain"));
    }

    [Test]
    public void DirectConstructionIsRefused()
    {
        Assert.Throws<ConfigException>(delegate { new TextTableManager(); });
    }
}
