// The ladder list readers take a record whole or refuse it: the fields in
// their order, a grid place outside 3 x 3, a ranking record without a rank
// and a battle cut short are refused; an empty text may come as the empty
// list.
using System;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LadderListReaderTests
{
    private static ErlTerm Opponent(int row, int column) { return A(N(21), N(0), S("Foe"), N(11), N(0), new ErlNil(), N(99), N(row), N(column), N(1)); }

    [Test]
    public void AnOpponentIsReadInItsFieldOrder()
    {
        LadderEntryRecord r = LadderListPort.ReadEntry(A(N(21), N(1), S("Foe"), N(11), N(2), S("heads/f.png"), N(99), N(3), N(1), N(1)), true);
        Assert.AreEqual(new object[] { 21, true, "Foe", 11, 2, "heads/f.png", 99, 3, 1, true },
            new object[] { r.rank, r.isPlayer, r.name, r.level, r.vipLevel, r.headPath, r.value, r.row, r.column, r.beaten });
        LadderBattleRecord b = LadderRecordPort.ReadRecord(A(N(31), S("1800000000"), N(0), N(5), N(2), new ErlNil()));
        Assert.AreEqual(new object[] { 31, 1800000000L, false, 5, 2, "" }, new object[] { b.id, b.time, b.won, b.value, b.vipLevel, b.name });
        LadderRankRecord k = LadderRankPort.ReadRecord(A(S("Gus"), S("t"), N(1), N(2), N(1), N(2), N(2), S("9000"), N(1)));
        Assert.AreEqual(new object[] { "Gus", 1, 2, 9000L, 1 }, new object[] { k.name, k.rank, k.vipLevel, k.exp, k.titleId });
    }

    private static readonly object[] Refused =
    {
        new object[] { "an opponent at row 4", (Action)delegate { LadderListPort.ReadEntry(Opponent(4, 1), true); } },
        new object[] { "an opponent at column 0", (Action)delegate { LadderListPort.ReadEntry(Opponent(1, 0), true); } },
        new object[] { "an opponent without its grid place", (Action)delegate { LadderListPort.ReadEntry(A(N(21), N(0), S("Foe"), N(11), N(0), S(""), N(99)), true); } },
        new object[] { "a top entry whose name is a list", (Action)delegate { LadderListPort.ReadEntry(A(N(1), N(0), L(N(1)), N(30), N(0), S(""), N(900)), false); } },
        new object[] { "a ranking record of rank 0", (Action)delegate { LadderRankPort.ReadRecord(A(S("Fay"), S("t"), N(1), N(2), N(0), N(1), N(0), S("5000"), N(3))); } },
        new object[] { "a battle cut short", (Action)delegate { LadderRecordPort.ReadRecord(A(N(33), S("1800000000"), N(1), N(5), N(2))); } },
    };

    [TestCaseSource("Refused")]
    public void ARecordThatDoesNotReadIsRefused(string what, Action read)
    {
        Assert.Throws<ReplyFormatException>(delegate { read(); }, what);
    }
}
