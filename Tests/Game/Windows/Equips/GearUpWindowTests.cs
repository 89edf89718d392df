using System.Collections.Generic;
using NUnit.Framework;

// The put-on window's passes: a piece taken from the list lets the next one
// slip into its place unseen until a reply's pass; once nothing is left to
// put on, the way back is taken once, however many replies still come.
[TestFixture]
public class GearUpWindowTests
{
    private static Equip Piece(string uid) { return new Equip { uid = uid }; }

    [Test]
    public void FourPiecesGoOnInTwoPassesAndTheWayBackIsTakenOnce()
    {
        Card wearer = new Card();
        List<string> sent = new List<string>();
        int replies = 0, leaves = 0;
        GearUpWindow w = new GearUpWindow();
        w.Init(new List<Equip> { Piece("A"), Piece("B"), Piece("C"), Piece("D") });
        w.targetOf = e => wearer;
        w.sendWear = (c, e) => { sent.Add(e.uid); replies++; };
        w.leave = () => leaves++;

        w.WearAll();
        Assert.AreEqual(new[] { "A", "C" }, sent.ToArray(), "the first pass");
        // A's reply passes again and sends B (D slips into B's place), C's
        // reply sends D.
        w.WearAll();
        Assert.AreEqual(new[] { "A", "C", "B" }, sent.ToArray(), "the first reply's pass");
        w.WearAll();
        Assert.AreEqual(new[] { "A", "C", "B", "D" }, sent.ToArray(), "the second reply's pass");
        Assert.AreEqual(0, leaves);
        // B's and D's replies find nothing to put on.
        w.WearAll();
        w.WearAll();
        Assert.AreEqual(4, replies);
        Assert.AreEqual(1, leaves, "the way back once");
    }

    [Test]
    public void APieceWithoutACardStaysAndDoesNotHoldTheWayBack()
    {
        Card wearer = new Card();
        List<string> sent = new List<string>();
        int leaves = 0;
        GearUpWindow w = new GearUpWindow();
        w.Init(new List<Equip> { Piece("A"), Piece("lone") });
        w.targetOf = e => e.uid == "lone" ? null : wearer;
        w.sendWear = (c, e) => sent.Add(e.uid);
        w.leave = () => leaves++;

        w.WearAll();
        w.WearAll();
        Assert.AreEqual(new[] { "A" }, sent.ToArray());
        Assert.AreEqual(1, w.equips.Count, "the piece without a card stays");
        Assert.AreEqual(1, leaves);
    }
}
