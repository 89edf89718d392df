using System;
using System.Collections.Generic;
using System.IO;
using ConfigGen;
using NUnit.Framework;

[TestFixture]
public class GeneratorTests
{
    private string dir;

    [SetUp]
    public void SetUp()
    {
        dir = Path.Combine(Path.GetTempPath(), "configgen-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(dir, "data"));
    }

    [TearDown]
    public void TearDown()
    {
        Directory.Delete(dir, true);
    }

    private void Records(string table, string text)
    {
        if (table == "part") File.WriteAllText(Path.Combine(dir, "data", PropSampleManager.TableName + Generator.RecordsExtension), "[5]\n");
        File.WriteAllText(Path.Combine(dir, "data", table + Generator.RecordsExtension), text);
    }

    private static List<TableSchema> Fixture()
    {
        TableSchema part = new TableSchema("part", TableKind.Records)
            .F("name", FieldType.Text, null).F("size", FieldType.Int, "1").F("next", FieldType.Int, "0")
            .F("kit", FieldType.Int, "0").F("awards", FieldType.Prizes, "0");
        part.Find("next").Chain();
        part.Find("kit").Ref("kit");
        TableSchema kit = new TableSchema("kit", TableKind.Records).F("label", FieldType.Text, "");
        TableSchema words = new TableSchema("words", TableKind.Texts);
        TableSchema props = new TableSchema(PropSampleManager.TableName, TableKind.Records).F("label", FieldType.Text, "");
        return new List<TableSchema> { part, kit, words, props };
    }

    private Generator Run(out bool ok, params string[] keys)
    {
        Generator g = new Generator(Fixture());
        ok = g.Generate(Path.Combine(dir, "data"), Path.Combine(dir, "out"), new HashSet<string>(keys));
        return g;
    }

    // The VIP levels' curve: no VIP experience is VIP 0, and no level
    // beyond the VIP table's rows is reached.
    [TestCase("10,100", true, null, TestName = "VIP 0 below the first threshold, a level a row")]
    [TestCase("0,100", false, "start at 0, so a role with no VIP experience would be VIP 1", TestName = "a first threshold of 0")]
    [TestCase("10,100,240", false, "reaches VIP 3, and the VIP table has 2 levels", TestName = "more levels than the VIP table")]
    public void TheVipCurveStartsAboveNoExperienceAndEndsWithTheVipTable(string exps, bool valid, string error)
    {
        List<TableSchema> schemas = new List<TableSchema>
        {
            new TableSchema(LevelExpSampleManager.TableName, TableKind.Records).F("exps", FieldType.LongList, null),
            new TableSchema(VipSampleManager.TableName, TableKind.Records).F("name", FieldType.Text, null),
        };
        Records(LevelExpSampleManager.TableName, "[1]\nexps = 0,100\n\n[" + Player.VipCurve + "]\nexps = " + exps + "\n");
        Records(VipSampleManager.TableName, "[1]\nname = VIP 1\n\n[2]\nname = VIP 2\n");
        Generator g = new Generator(schemas);
        bool ok = g.Generate(Path.Combine(dir, "data"), Path.Combine(dir, "out"), new HashSet<string>());
        Assert.AreEqual(valid, ok, string.Join("\n", g.errors));
        if (error != null) StringAssert.Contains(error, string.Join("\n", g.errors));
    }

    // A text is what follows "= ": a suffix's own leading space stays, so
    // a number it follows does not run into it ("0 tier", not "0tier").
    [TestCase("suffix =  tier", " tier")]
    [TestCase("plain = Hello", "Hello")]
    [TestCase("tight =Hello  ", "Hello")]
    [TestCase("wide = \tTabbed", "\tTabbed")]
    public void ATextKeepsTheSpacesItStartsWith(string line, string text)
    {
        Records("part", "");
        Records("kit", "");
        Records("words", line + "\n");
        bool ok;
        string key = line.Substring(0, line.IndexOf('=')).Trim();
        Generator g = Run(out ok, key);
        Assert.IsTrue(ok, string.Join("\n", g.errors));
        Assert.AreEqual(key + "|" + text, File.ReadAllLines(Path.Combine(dir, "out", "words.txt"))[1]);
    }

    [Test]
    public void WritesExactRowsWithDefaults()
    {
        Records("part", "# parts\n[1]\nname = Bolt\nnext = 2\nkit = 9\n\n[2]\nname = Nut\nsize = 3\n");
        Records("kit", "[9]\nlabel = Tools\n");
        Records("words", "hello = Hello %1~again\n");
        bool ok;
        Generator g = Run(out ok, "hello");
        Assert.IsTrue(ok, string.Join("\n", g.errors));
        string[] lines = File.ReadAllLines(Path.Combine(dir, "out", "part.txt"));
        Assert.AreEqual(new[] { Generator.Header, "1|Bolt|1|2|9|0", "2|Nut|3|0|0|0" }, lines);
        Assert.AreEqual("hello|Hello %1~again", File.ReadAllLines(Path.Combine(dir, "out", "words.txt"))[1]);
    }

    // The toolkit's language table comes from the same texts and reads back
    // through the toolkit's own reader with the texts whole.
    [Test]
    public void TextsAlsoMakeTheLanguageTable()
    {
        Records("part", "");
        Records("kit", "");
        Records("words", "hello = Hello %1~again\nsay = Say \"hi\", friend\n");
        bool ok;
        Generator g = Run(out ok, "hello", "say");
        Assert.IsTrue(ok, string.Join("\n", g.errors));
        UILineReader reader = new UILineReader(File.ReadAllBytes(Path.Combine(dir, "out", "Localization.csv")));
        List<string[]> rows = new List<string[]>();
        for (UIBufferList<string> row = reader.ReadCsvRow(); row != null; row = reader.ReadCsvRow())
            rows.Add((string[])row.ToArray().Clone());
        Assert.AreEqual(3, rows.Count);
        Assert.AreEqual(new[] { "KEY", "English" }, rows[0]);
        Assert.AreEqual(new[] { "hello", "Hello %1\nagain" }, rows[1]);
        Assert.AreEqual(new[] { "say", "Say \"hi\", friend" }, rows[2]);
    }

    [TestCase("[1]\nname = A\n[1]\nname = B\n", "duplicate id 1")]
    [TestCase("[1]\nname = A\nsize = 1O\n", "size is not an integer")]
    [TestCase("[1]\nsize = 2\n", "field name is required")]
    [TestCase("[1]\nname = A\nsise = 2\n", "has no field sise")]
    [TestCase("[1]\nname = A\nkit = 8\n", "kit id 8, which does not exist")]
    [TestCase("[1]\nname = A|B\n", "holds a field or line separator")]
    [TestCase("[1]\nname = A\nnext = 2\n[2]\nname = B\nnext = 1\n", "chain of part loops back")]
    [TestCase("[1]\nname = A\nnext = 1\n", "chain of part loops back")]
    [TestCase("[1]\nname = A\nawards = 3,1001,2\n", "prop id 1001, which does not exist")]
    [TestCase("[1]\nname = A\nawards = 3,1001\n", "has a bad award")]
    [TestCase("name = A\n", "field before the first [id]")]
    public void LintsRejectBadRecordsAndWriteNothing(string parts, string expected)
    {
        Records("part", parts);
        Records("kit", "[9]\n");
        Records("words", "hello = Hello\n");
        bool ok;
        Generator g = Run(out ok, "hello");
        Assert.IsFalse(ok);
        Assert.IsTrue(g.errors.Exists(e => e.Contains(expected)), string.Join("\n", g.errors));
        Assert.IsFalse(Directory.Exists(Path.Combine(dir, "out")));
    }

    [Test]
    public void EveryKeyConstantNeedsAText()
    {
        Records("part", "");
        Records("kit", "");
        Records("words", "hello = Hello\nspare = Unused\n");
        bool ok;
        Generator g = Run(out ok, "hello", "bye");
        Assert.IsFalse(ok);
        CollectionAssert.Contains(g.errors, "words: no text for key bye");
        Assert.IsTrue(g.warnings.Exists(w => w.Contains("spare has no constant")));
    }

    [Test]
    public void GameTextKeysIncludeTheProtocolAndAwardTexts()
    {
        HashSet<string> keys = Program.TextKeys(typeof(TextTableManager).Assembly);
        Assert.IsTrue(keys.Contains(ProtocolLiterals.DefaultNameTextId));
        Assert.IsTrue(keys.Contains(ProtocolLiterals.RoleMessageTextId1));
        Assert.IsTrue(keys.Contains(PrizeSample.Name18TextKey));
    }

    [Test]
    public void GeneratedCardRowsLoadThroughTheCardTable()
    {
        Generator g = new Generator(Schemas.All());
        foreach (TableSchema s in Schemas.All())
            Records(s.table, "");
        Records(LevelExpSampleManager.TableName, "[2]\nexps = 0,100\n");
        Records(SkillSampleManager.TableName, "[7]\nname = Cut\n");
        Records(CardSampleManager.TableName, "[3]\nname = Hero\nskills = 7#-#7\n");
        g.ReadAll(Path.Combine(dir, "data"));
        TableSchema cards = Schemas.All().Find(s => s.table == CardSampleManager.TableName);
        List<string> rows = g.Rows(cards, new string[0]);
        Assert.IsEmpty(g.errors, string.Join("\n", g.errors));
        CardSample sample = new CardSample();
        sample.Parse(3, rows[0]);
        Assert.AreEqual("Hero", sample.name);
        CollectionAssert.AreEqual(new[] { 7 }, sample.skillSids3);
        Assert.IsNull(sample.skillSids2);
    }
}
