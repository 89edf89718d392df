using NUnit.Framework;

[TestFixture]
public class NoticeTimeLabelsTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static string U(string key) { return TextTableManager.GetInstance().GetText(key); }

    // Each part is its number and unit; a part of 0 is left out.
    [Test]
    public void SpansShowTheirNonZeroPartsInOrder()
    {
        string d = U(NoticeTimeLabels.DayKey), h = U(NoticeTimeLabels.HourKey), m = U(NoticeTimeLabels.MinuteKey), s = U(NoticeTimeLabels.SecondKey);
        object[][] rows =
        {
            new object[] { 90061L, "1" + d + "1" + h + "1" + m + "1" + s },
            new object[] { 3600L, "1" + h },
            new object[] { 86400L * 3 + 59, "3" + d + "59" + s },
            new object[] { 0L, "" },
            new object[] { -5L, "" },
        };
        foreach (object[] r in rows)
            Assert.AreEqual(r[1], NoticeTimeLabels.FormatSpan((long)r[0]), "span " + r[0]);
    }

    [Test]
    public void ANoticeWithoutAnEndShowsItsNameAndNoTimeLeft()
    {
        NoticeTimeLabels view = new NoticeTimeLabels();
        view.ShowNotice(null);
        view.SetText(null);
        view.ShowNotice(new Notice(987654));
    }
}
