// The ladder's title and grade tables as the windows read them: a title's
// description lines, the next title past the last, a grade by id and the
// player without a grade.
using NUnit.Framework;

[TestFixture]
public class LadderTablesTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LadderTitleTable.TableName, "1|0|Novice|1,0,100|0|0\n2|100|Fighter|1,0,200|a#b#c#d#e#f|500\n");
        ConfigFixture.Write(LadderGradeTable.TableName, "7|Bronze|first\n9|Silver|x#y\n");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ATitlesLinesAreItsHashSeparatedField()
    {
        LadderTitleTable titles = new LadderTitleTable();
        Assert.AreEqual(0, titles.FindByHonour(99).lines.Length, "0 is no line");
        Assert.AreEqual(new[] { "a", "b", "c", "d", "e", "f" }, titles.FindByHonour(100).lines);
        Assert.IsNull(titles.GetAt(titles.FindByHonour(500).index + 1), "nothing past the last title");
    }

    [TestCase(9, "Silver", 1)]
    [TestCase(0, null, -1)]
    [TestCase(8, null, -1)]
    public void AGradeIsFoundByItsId(int id, string name, int index)
    {
        LadderGradeTable grades = new LadderGradeTable();
        LadderGradeRow grade = grades.FindById(id);
        Assert.AreEqual(name, grade == null ? null : grade.name);
        Assert.AreEqual(index, grades.IndexOfId(id));
    }
}
