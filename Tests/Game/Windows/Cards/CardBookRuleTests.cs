// The card book's rules: its arrows, its start index, the search for the
// very card, and the action buttons each mode lays out.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class CardBookRuleTests
{
    [TestCase(0, 1, false, false, TestName = "OneCardShowsNoArrow")]
    [TestCase(0, 3, false, true, TestName = "TheFirstOfSeveralOnlyTheNext")]
    [TestCase(1, 3, true, true, TestName = "AMiddleCardBoth")]
    [TestCase(2, 3, true, false, TestName = "TheLastOnlyThePrevious")]
    public void Arrows(int index, int count, bool prev, bool next)
    {
        Assert.AreEqual(new[] { prev, next }, new[] { CardBookWindow.ShowsPrev(index, count), CardBookWindow.ShowsNext(index, count) });
    }

    [TestCase(-1, 3, 0)]
    [TestCase(3, 3, 0)]
    [TestCase(2, 3, 2)]
    public void AnIndexOutsideTheListOpensAtTheFirstCard(int index, int count, int start)
    {
        Assert.AreEqual(start, CardBookWindow.StartIndex(index, count));
    }

    [Test]
    public void TheListIsSearchedForTheVeryCard()
    {
        Card a = new Card { uid = "a" }, b = new Card { uid = "b" }, likeA = new Card { uid = "a" };
        List<Card> list = new List<Card> { a, b };
        Assert.AreEqual(1, CardBookWindow.IndexOfSame(list, b));
        Assert.AreEqual(-1, CardBookWindow.IndexOfSame(list, likeA), "an equal but other card is not in the list");
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowCardList(list, likeA, 13, null));
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowCardList(new List<Card>(), a, 13, null));
        Assert.Throws<System.ArgumentException>(() => CardBookWindow.ShowCard((Card)null, 13, null));
    }

    // mode, can-train, can-awake, not-special, team edit open, main card, in slot;
    // shown left, second, primary, fourth, extra, right; primary x, left x; disabled
    [TestCase(1, true, true, true, false, false, false, "--P---", 0f, float.NaN, false, TestName = "ModeOneCentresThePrimary")]
    [TestCase(3, true, true, true, false, false, false, "LS-FE-", float.NaN, -160f, false, TestName = "ModeThreeWithAwakening")]
    [TestCase(3, false, false, false, false, false, false, "---F--", float.NaN, float.NaN, false, TestName = "ModeThreeForASpecialCard")]
    [TestCase(2, true, true, true, true, true, false, "--P---", 0f, float.NaN, true, TestName = "ModeTwoOverTheTeamEditDisablesTheMainCard")]
    [TestCase(2, true, true, true, false, false, false, "LSPFE-", 204f, -198f, false, TestName = "ModeTwoWithAwakening")]
    [TestCase(2, true, false, true, false, false, false, "L-PFE-", 148f, -160f, false, TestName = "ModeTwoWithoutAwakening")]
    [TestCase(12, true, true, true, false, false, false, "-----R", float.NaN, float.NaN, false, TestName = "ModeTwelveTheRightButton")]
    [TestCase(16, true, true, true, false, false, true, "LSPFE-", float.NaN, float.NaN, false, TestName = "ModeSixteenInASlotGoesHome")]
    [TestCase(16, true, true, true, false, false, false, "L-PFE-", 148f, -160f, false, TestName = "ModeSixteenOutOfASlot")]
    [TestCase(13, true, true, true, false, false, false, "------", float.NaN, float.NaN, false, TestName = "OtherModesNothing")]
    public void ActionButtons(int mode, bool train, bool awake, bool notSpecial, bool teamEdit, bool main, bool inSlot, string shown,
                              float primaryX, float leftX, bool disabled)
    {
        CardBookActionLayout l = CardBookActionLayout.For(mode, train, awake, notSpecial, teamEdit, main, inSlot);
        string got = (l.left ? "L" : "-") + (l.second ? "S" : "-") + (l.primary ? "P" : "-") + (l.fourth ? "F" : "-") + (l.extra ? "E" : "-")
                     + (l.right ? "R" : "-");
        Assert.AreEqual(shown, got);
        Assert.AreEqual(float.IsNaN(primaryX) ? (float?)null : primaryX, l.primaryX);
        Assert.AreEqual(float.IsNaN(leftX) ? (float?)null : leftX, l.leftX);
        Assert.AreEqual(disabled, l.primaryDisabled);
    }
}

[TestFixture]
public class AutoEquipReplyTests
{
    [Test]
    public void ARefusalChangesNothingAndAnswersKindZero()
    {
        TestWorld.Reset();
        AutoEquipPort port = new AutoEquipPort();
        int kind = -1;
        List<AttrChange> changes = null;
        System.Action<List<AttrChange>, int> answer = delegate(List<AttrChange> c, int k) { changes = c; kind = k; };
        typeof(AutoEquipPort).GetField("callback", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
            .SetValue(port, answer);
        ErlKVMessage refusal = new ErlKVMessage("r");
        refusal.Put(ProtocolLiterals.CommonReplyKey, new ErlAtom("no_card"));
        port.ReadReply(refusal);
        Assert.AreEqual(AutoEquipPort.Refused, kind);
        Assert.IsEmpty(changes);
    }
}
