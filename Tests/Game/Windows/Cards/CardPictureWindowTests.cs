using NUnit.Framework;

// Which page of the card picture strip a position shows: the distance from
// the first page in whole pages, on either side of it; and which skill a
// page leads with.
[TestFixture]
public class CardPictureWindowTests
{
    [TestCase(0f, 0)]
    [TestCase(-639f, 0)]
    [TestCase(-640f, 1)]
    [TestCase(-1300f, 2)]
    // Dragged past the left end, the distance counts the same.
    [TestCase(700f, 1)]
    // A spring that rests a hair short of a page shows that page.
    [TestCase(-639.8f, 1)]
    public void ThePageIsTheDistanceInWholePages(float x, int expected)
    {
        Assert.AreEqual(expected, CardPictureWindow.PageAt(x, 640f));
    }

    [Test]
    public void AStripWithoutAWidthShowsNoPage()
    {
        Assert.AreEqual(-1, CardPictureWindow.PageAt(-640f, 0f));
    }

    // The page leads with the first list's skill, or the second's when the
    // card has no first; a card with both leads with the first, and one
    // with neither shows no skill frame at all.
    [TestCase(new[] { 11 }, null, 11)]
    [TestCase(null, new[] { 21 }, 21)]
    [TestCase(new[] { 11, 12 }, new[] { 21 }, 11)]
    [TestCase(new int[0], new[] { 21 }, 21)]
    [TestCase(null, null, 0)]
    public void ThePageLeadsWithTheFirstSkillItHas(int[] first, int[] second, int leading)
    {
        Card card = new Card { uid = "", sid = 1, skills1 = Skills(first, 1), skills2 = Skills(second, 2) };
        Skill shown = CardPicturePage.LeadingSkill(card);
        Assert.AreEqual(leading, shown == null ? 0 : shown.sid);
    }

    private static Skill[] Skills(int[] sids, int kind)
    {
        if (sids == null) return null;
        return System.Array.ConvertAll(sids, sid => new Skill { sid = sid, kind = kind });
    }
}
