using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class TimedItemTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ModelWorld.Write(new[] { CardRow(11, 1, F(1, "Knight", 7, 33)) }, null, null, null);
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static TimedItem Item(string entryId, string uid, int expire, int sid, string kind, int count)
    {
        TimedItem t = TimedItemKinds.GetInstance().CreateItem();
        t.UpdateFromErlArray(1, A(N(0), S(entryId), S(uid), N(expire), N(sid), new ErlAtom(kind), N(count)));
        return t;
    }

    [Test]
    public void AnEntryIsReadFromItsStartAndNamedFromItsKindsTable()
    {
        TimedItem t = Item("e1", "u1", Now + 60, 11, TimedItemKinds.CardKind2, 1000000000);
        Assert.AreEqual(new object[] { "e1", "u1", Now + 60, 11, StorageItem.MaxCount, true },
            new object[] { t.entryId, t.uid, t.expireTime, t.sid, t.count, t.isUnique });
        Assert.AreEqual(new object[] { "Knight", 33 }, new object[] { t.GetName(), t.GetCardSampleValue() });
        Assert.IsFalse(Item("e2", "u2", 0, 5, TimedItemKinds.PropKind, 3).isUnique, "props are not individual");
        Assert.AreEqual("", Item("e3", "u3", 0, 99, TimedItemKinds.CardKind, 1).GetName(), "a sid the table lacks has no name");
        Assert.AreEqual("", Item("e4", "u4", 0, 11, "pet", 1).GetName());
    }

    [TestCase(-1, true)]
    [TestCase(0, true)]
    [TestCase(1, false)]
    public void AnEntryExpiresAtItsSecond(int offset, bool expired)
    {
        Assert.AreEqual(expired, Item("e", "u", Now + offset, 11, TimedItemKinds.CardKind, 1).IsExpired());
    }

    [Test]
    public void EntriesAreTheSameByEntryIdOnly()
    {
        TimedItem a = Item("e1", "u", 0, 11, TimedItemKinds.CardKind, 1);
        Assert.IsFalse(a.IsSameItem(Item("e2", "u", 0, 11, TimedItemKinds.CardKind, 1)));
        Assert.IsTrue(a.IsSameItem(Item("e1", "other", 0, 12, TimedItemKinds.PropKind, 1)));
    }

    [Test]
    public void ARecordTooShortOrWithoutAKindAtomIsRefusedAndChangesNothing()
    {
        TimedItem t = new TimedItem();
        Assert.Throws<ReplyFormatException>(() => t.UpdateFromErlArray(0, A(S("e"), S("u"), N(1), N(2), new ErlAtom("card"))));
        Assert.Throws<ReplyFormatException>(() => t.UpdateFromErlArray(0, A(S("e"), S("u"), N(1), N(2), S("card"), N(1))));
        Assert.AreEqual(new object[] { "", 1 }, new object[] { t.entryId, t.count });
    }
}
