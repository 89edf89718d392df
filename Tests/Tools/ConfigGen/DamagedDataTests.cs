// The generator over copies of the shipped records with one damage each:
// every damage stops it with a single error that names the file, the row and
// the field, and no table is written.
using System;
using System.IO;
using ConfigGen;
using NUnit.Framework;

[TestFixture]
public class DamagedDataTests
{
    private string dir;

    [SetUp]
    public void SetUp()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        dir = Path.Combine(Path.GetTempPath(), "configgen-damaged-" + Guid.NewGuid().ToString("N"));
        Copy(Path.Combine(source, "Tools", "ConfigGen", "Data"), Path.Combine(dir, "data"));
        Copy(Path.Combine(source, "Content", "Texts"), Path.Combine(dir, "texts"));
    }

    [TearDown]
    public void TearDown()
    {
        Directory.Delete(dir, true);
    }

    private static void Copy(string from, string to)
    {
        Directory.CreateDirectory(to);
        foreach (string f in Directory.GetFiles(from, "*" + Generator.RecordsExtension))
            File.Copy(f, Path.Combine(to, Path.GetFileName(f)));
    }

    private string DataFile(string table)
    {
        return Path.Combine(dir, "data", table + Generator.RecordsExtension);
    }

    private Generator Run(out bool ok)
    {
        Generator g = new Generator(Schemas.All());
        ok = g.Generate(new[] { Path.Combine(dir, "data"), Path.Combine(dir, "texts") }, Path.Combine(dir, "out"),
            Program.TextKeys(typeof(TextTableManager).Assembly));
        return g;
    }

    [Test]
    public void TheShippedRecordsGenerateEveryTable()
    {
        bool ok;
        Generator g = Run(out ok);
        Assert.IsTrue(ok, string.Join("\n", g.errors));
        foreach (string table in new[] { "award_text", "blocked_word", "chapter_group", "daily_pack", "grade",
            "invite_reward", "level", "role_name", "talk", "talk_line", "growup_award" })
            Assert.Greater(File.ReadAllLines(Path.Combine(dir, "out", table + ".txt")).Length, 1, table);
    }

    // file, the row as shipped, the damaged row, the one error expected.
    [TestCase("stage", "|1001,1002,1003|1*3*1,0,500#2*6*2,0,20$3,71001,2$1,0,300|0|0", "|1001,1002,1003|1*3*1,0,500#2*6*2,0,20$3,71001,2$1,0,300",
        "stage.rec:4: row 1: 7 fields after the id, the table needs 9 to 10; number8 is missing")]
    [TestCase("mission", "1002|Old bridge|Bandits hold the bridge|1|3|", "1002|Old bridge|Bandits hold the bridge|1|3x|",
        "mission.rec:5: row 1002: field level is not an integer")]
    [TestCase("mission", "1001|Forest edge|Wolves at the forest's edge|1|", "1001|Forest edge|Wolves at the forest's edge|99|",
        "mission.rec:4: row 1001: chapter refers to stage id 99, which does not exist")]
    [TestCase("goods", "1|Full Draught|1|72|3|71002|1|2|0|50|5|0|0|0|0|0|1", "1|Full Draught|1|72|3|71002|1|2|0|50|5|0|0|0|0|0|1|9",
        "goods.rec:3: row 1: 17 fields after the id, the table needs 16; the field after sortOrder is extra")]
    [TestCase("beast_evolve", "201,301|202,302|203,303", "201,301|202,3O2|203,303",
        "beast_evolve.rec:2: row 1: field 2 (stage) has a list element that is not an integer: 3O2")]
    [TestCase("function_open", "2|501|2|0|2,0,10", "2|501|2|2,0,10",
        "function_open.rec:9: row 4: 4 fields, the table needs 5; prizes is missing")]
    [TestCase("time_activity_config", "202|1|1|3|0|2,0,30", "202|1|1|three|0|2,0,30",
        "field requirement is not an integer")]
    [TestCase("equip_step", "materialIdsA = 71150#71151#71151", "materialIdsA = 71150#71999#71151",
        "row 2003: materialIdsA refers to prop id 71999, which does not exist")]
    [TestCase("equip_step", "materialCountsA = 3#1#2", "materialCountsA = 3#one#2",
        "materialCountsA has a list element that is not an integer: one")]
    public void ADamagedRowStopsTheGeneratorWithOneError(string table, string shipped, string damaged, string expected)
    {
        string text = File.ReadAllText(DataFile(table));
        StringAssert.Contains(shipped, text);
        File.WriteAllText(DataFile(table), text.Replace(shipped, damaged));
        bool ok;
        Generator g = Run(out ok);
        Assert.IsFalse(ok);
        Assert.AreEqual(1, g.errors.Count, string.Join("\n", g.errors));
        StringAssert.EndsWith(expected, g.errors[0]);
        Assert.IsFalse(Directory.Exists(Path.Combine(dir, "out")));
    }

    // The card records cut inside their last line, after its "=", and right
    // after the last id: the other tables' references into the cards do not
    // add errors of their own.
    [TestCase("starCount = 5", "starCou", "expected name = value")]
    [TestCase("starCount = 5", "starCount = ", "starCount is not an integer")]
    [TestCase(null, null, "field name is required")]
    public void ACutCardFileGivesExactlyOneError(string lastLine, string cut, string expected)
    {
        string path = DataFile(CardSampleManager.TableName);
        string text = File.ReadAllText(path).TrimEnd('\n');
        if (lastLine != null)
        {
            Assert.IsTrue(text.EndsWith(lastLine), "the card records end with " + lastLine);
            text = text.Substring(0, text.Length - lastLine.Length) + cut;
        }
        else
        {
            text = text.Substring(0, text.LastIndexOf('[')) + text.Substring(text.LastIndexOf('[')).Split('\n')[0];
        }
        File.WriteAllText(path, text);
        bool ok;
        Generator g = Run(out ok);
        Assert.IsFalse(ok);
        Assert.AreEqual(1, g.errors.Count, string.Join("\n", g.errors));
        StringAssert.Contains("card.rec:", g.errors[0]);
        StringAssert.Contains(expected, g.errors[0]);
        Assert.IsFalse(Directory.Exists(Path.Combine(dir, "out")));
    }
}
