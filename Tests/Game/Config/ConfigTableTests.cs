using System;
using System.IO;
using NUnit.Framework;

// A table of two-field samples used to exercise the framework.
public class PairSample : ConfigSample
{
    public string text;
    public int number;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 2);
        text = f[1];
        number = GameUtil.ParseInt(f[2]);
    }
}

public class PairSampleManager : SampleManagerBase
{
    public const string TableName = "pairs";

    private static PairSampleManager instance;
    private static bool constructLocked = true;

    public static PairSampleManager GetInstance() { return TableGetter.Guarded(ref instance, ref constructLocked, () => new PairSampleManager()); }

    public PairSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new PairSample()); }

    public PairSample GetSample(int id) { return GetSampleOf<PairSample>(id); }

    public int RowCount { get { return rows.Count; } }
}

[TestFixture]
public class ConfigTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase("7|a|1\n8|b|2\n")]
    [TestCase("\uFEFF7|a|1\r\n8|b|2\r\n")]
    [TestCase("7|a|1\r8|b|2")]
    [TestCase("// heading\n\n7|a|1\n\r\n//7|x|9\n8|b|2\n\n")]
    public void LineBreaksCommentsAndMarksGiveTheSameRows(string text)
    {
        ConfigFixture.Write(PairSampleManager.TableName, text);
        PairSampleManager t = PairSampleManager.GetInstance();
        Assert.AreEqual(2, t.RowCount);
        Assert.AreEqual("a", t.GetSample(7).text);
        Assert.AreEqual(2, t.GetSample(8).number);
    }

    [Test]
    public void BundlePathNormalisesTheSameWay()
    {
        MemoryBundle bundle = new MemoryBundle();
        bundle.assets[PairSampleManager.TableName] = "\uFEFF7|a|1\r\n//c\r8|b|2";
        ConfigAssets.bundle = bundle;
        Assert.AreEqual("b", PairSampleManager.GetInstance().GetSample(8).text);
        Assert.AreEqual(2, PairSampleManager.GetInstance().RowCount);
        Assert.IsFalse(Directory.Exists(ConfigFixture.CacheDir), "no cache copy of a bundle table");
    }

    [Test]
    public void BundleWithoutTheTableFailsAndLocalSwitchReadsResources()
    {
        ConfigAssets.bundle = new MemoryBundle();
        ConfigFixture.Write(PairSampleManager.TableName, "7|a|1");
        Assert.Throws<ConfigException>(delegate { PairSampleManager.GetInstance(); });
        ConfigAssets.localResources = true;
        Assert.AreEqual("a", PairSampleManager.GetInstance().GetSample(7).text);
    }

    [Test]
    public void BlankBeforeTheMarkerIsARowUnderIdZero()
    {
        ConfigFixture.Write(PairSampleManager.TableName, " //x|c|3\n//y|d|4");
        PairSampleManager t = PairSampleManager.GetInstance();
        Assert.AreEqual(1, t.RowCount);
        Assert.AreEqual("c", t.GetSample(0).text);
    }

    [Test]
    public void FieldCountIsCheckedAtTheFirstRequest()
    {
        ConfigFixture.Write(PairSampleManager.TableName, "7|a|1|\n9|b|2");
        PairSampleManager t = PairSampleManager.GetInstance();
        ConfigException e = Assert.Throws<ConfigException>(delegate { t.GetSample(7); });
        StringAssert.Contains("PairSample", e.Message);
        StringAssert.Contains("row 7: 3 fields after the id, the table needs 2", e.Message);
        Assert.IsFalse(t.IsSampleCreated(7), "a failed parse stores nothing");
        Assert.AreSame(t.GetSample(9), t.GetSample(9));
    }

    [Test]
    public void MissingIdNamesTheTableAndTheId()
    {
        ConfigFixture.Write(PairSampleManager.TableName, "7|a|1");
        PairSampleManager t = PairSampleManager.GetInstance();
        Assert.IsTrue(t.IsRowMissing(8));
        ConfigException e = Assert.Throws<ConfigException>(delegate { t.GetSample(8); });
        Assert.AreEqual("PairSampleManager" + SampleManagerBase.MissingRowText + "8", e.Message);
    }

    [Test]
    public void DuplicateIdFailsTheLoadAndTheNextCallLoadsAgain()
    {
        ConfigFixture.Write(PairSampleManager.TableName, "7|a|1\n7|b|2");
        Assert.Throws<ConfigException>(delegate { PairSampleManager.GetInstance(); });
        ConfigFixture.Write(PairSampleManager.TableName, "7|a|1");
        Assert.AreEqual("a", PairSampleManager.GetInstance().GetSample(7).text);
    }

    [Test]
    public void GuardedTableRefusesDirectConstruction()
    {
        Assert.Throws<ConfigException>(delegate { new PairSampleManager(); });
        Assert.IsNotNull(PairSampleManager.GetInstance());
        Assert.Throws<ConfigException>(delegate { new PairSampleManager(); });
    }

    [Test]
    public void MissingTableIsEmpty()
    {
        Assert.AreEqual(0, PairSampleManager.GetInstance().RowCount);
    }

    [Test]
    public void CacheCopyIsReplacedWholeAndCreatesItsFolder()
    {
        ConfigFixture.Write(PairSampleManager.TableName, "7|a long first text|1");
        PairSampleManager.GetInstance();
        string cache = Path.Combine(ConfigFixture.CacheDir, "config", PairSampleManager.TableName + ".txt");
        Assert.AreEqual("7|a long first text|1", File.ReadAllText(cache));
        string first = ConfigFixture.root;
        ConfigFixture.Reset();
        try
        {
            ConfigAssets.cacheRoot = Path.GetDirectoryName(Path.GetDirectoryName(cache));
            ConfigFixture.Write(PairSampleManager.TableName, "7|b|1");
            PairSampleManager.GetInstance();
            Assert.AreEqual("7|b|1", File.ReadAllText(cache));
        }
        finally
        {
            if (Directory.Exists(first)) Directory.Delete(first, true);
        }
    }

    [Test]
    public void UnwritableCacheDoesNotFailTheLoad()
    {
        string blocker = Path.Combine(ConfigFixture.root, "file");
        File.WriteAllText(blocker, "");
        ConfigAssets.cacheRoot = blocker;
        ConfigFixture.Write(PairSampleManager.TableName, "7|a|1");
        Assert.AreEqual("a", PairSampleManager.GetInstance().GetSample(7).text);
        Assert.AreEqual(1, TestWorld.sink.Count("log:[WARN] table cache copy not written"));
    }

    [TestCase("config/pairs.txt", true)]
    [TestCase("/config/pairs.txt", true)]
    [TestCase("../escape.txt", false)]
    [TestCase("config/../../escape.txt", false)]
    public void CachePathStaysInsideItsFolder(string relative, bool inside)
    {
        string path = ConfigAssets.ResolveUnder(ConfigFixture.CacheDir, relative);
        if (inside) StringAssert.StartsWith(Path.GetFullPath(ConfigFixture.CacheDir) + "/", path);
        else Assert.IsNull(path);
    }
}
