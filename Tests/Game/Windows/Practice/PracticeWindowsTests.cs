// The practice windows: the result's steps with and without a new record,
// and the mission window's title of attempts left.
using NUnit.Framework;

[TestFixture]
public class PracticeWindowsTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        RecordingMaskWindow.Install();
        PlayerManager.GetInstance().player = new Player { uid = "p1", level = 10 };
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Only a strictly lower second value is a new record.
    [TestCase(120, 150, false)]
    [TestCase(150, 150, false)]
    [TestCase(150, 120, true)]
    public void ANewRecordIsASecondValueBelowTheFirst(int a, int b, bool record)
    {
        PracticeAwardWindow w = new PracticeAwardWindow();
        w.Init(new PracticeResult(a, b));
        Assert.AreEqual(new object[] { a, b, record }, new object[] { w.valueA, w.valueB, w.newRecord });
    }

    // Without a record the stamp's step runs nothing and the last step
    // follows at once; the screen is freed there and not before.
    [Test]
    public void WithoutARecordTheStepsRunInOrderAndTheLastFreesTheScreen()
    {
        PracticeAwardWindow w = new PracticeAwardWindow();
        w.Init(new PracticeResult(120, 150));
        TestWorld.Mask.locked = true;
        w.OnBegin();
        Assert.IsTrue(TestWorld.Mask.locked, "the begin step keeps the lock");
        for (int frame = 0; frame < 10 && w.stepsDone < 3; frame++)
        {
            if (w.stepsDone == 2) Assert.IsTrue(TestWorld.Mask.locked, "locked until the last step");
            w.Update();
        }
        Assert.AreEqual(3, w.stepsDone);
        Assert.AreEqual(w.stepsRequested, w.stepsDone, "no step is left asked for");
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    // Attempts left over the chapter's most; none left, or more used than
    // allowed, reads 0.
    [TestCase(0, 3, "Practice 3/3")]
    [TestCase(3, 3, "Practice 0/3")]
    [TestCase(5, 3, "Practice 0/3")]
    public void TheMissionTitleShowsTheAttemptsLeftOfTheMost(int used, int most, string title)
    {
        ChapterRecord chapter = new ChapterRecord(0);
        chapter.SetTimes(used, 0, most);
        Assert.AreEqual(title, PracticeMissionWindow.TitleText("Practice", chapter));
        Assert.AreEqual("Practice 0/0", PracticeMissionWindow.TitleText("Practice", null));
    }
}
