using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class StarSoulCarePortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, null) }, null, null, new[] { StarSoulRow(801, 1, "0") });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static StarSoul Soul(string uid, long exp, int state)
    {
        StarSoul s = new StarSoul(uid, 801, exp, state);
        s.flag = 1;
        return s;
    }

    private static ErlKVMessage Reply(string kind, ErlTerm data)
    {
        return PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom(kind), ProtocolLiterals.DataKey, data);
    }

    [Test]
    public void EquippingAnOccupiedSlotSwapsTheWornBitsAndResolvingSkipsUnknownIds()
    {
        StorageManager storage = StorageManager.GetInstance();
        StarSoul old = Soul("s1", 0, StarSoulManager.WornBit), worn = Soul("s2", 0, 0), kept = Soul("s3", 0, 0);
        storage.starSouls.Hold(old);
        storage.starSouls.Hold(worn);
        storage.starSouls.Hold(kept);
        Card card = new Card("c1", 101, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        card.SetStarSoul("s1", 2);
        storage.cards.Hold(card);
        StarSoulPort port = new StarSoulPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Reply(ProtocolLiterals.StarSoulEquipKind, A(S("c1"), S("2"), S("s2"))));
        Assert.AreEqual(new object[] { 0, 1, 1, "s2", (byte)0 }, new object[] { old.state, worn.state, card.starSoulSlots.Count, card.starSoulSlots[0].uid, old.flag });
        Assert.AreEqual(1, calls);

        port.ReadReply(Reply(ProtocolLiterals.StarSoulUnequipKind, S("not a tuple")));
        CollectionAssert.AreEqual(new[] { "not a tuple" }, PortSession.Windows(), "bad data is shown");

        StarSoulManager.GetInstance().SetState(new StarSoulState { exp = 10 });
        StarSoulResolvePort resolve = new StarSoulResolvePort();
        StarSoul[] got = null;
        PortSession.SetField(resolve, "callback", (Action<int, StarSoul[]>)delegate(int exp, StarSoul[] r) { got = r; });
        resolve.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(S(ProtocolLiterals.StarSoulResolveKind1), N(0), A(S("s1"), S("s3"), S("gone")))));
        Assert.AreEqual(new object[] { 3, old, kept, null, 1, 10L }, new object[] { got.Length, got[0], got[1], got[2], storage.starSouls.Count, StarSoulManager.GetInstance().GetExp() });
    }

    [Test]
    public void FeedAndRecordOverTheServer()
    {
        string steps =
            "{request, 'StarSoulFeedCommand', [\"s1\", \"5000000000\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'StarSoulFeedKind'}}, {'DataKey', {\"s1\", \"5000000000\"}}]}.\n" +
            "{request, 'StarSoulInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ListKey'}}, {'DataKey', {3, \"7000000000\", 40}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            StorageManager storage = StorageManager.GetInstance();
            StarSoul soul = Soul("s1", 7, 0);
            storage.starSouls.Hold(soul);
            StarSoulManager souls = StarSoulManager.GetInstance();
            souls.SetState(new StarSoulState { exp = 100 });
            bool fed = false;
            PortRegistry.get_Instance().GetPort<StarSoulPort>().Feed("s1", 5000000000L, delegate { fed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return fed; }), "feed reply");
            Assert.AreEqual(new object[] { 5000000007L, 100L, (byte)0 }, new object[] { soul.exp, souls.GetExp(), soul.flag }, "the pool cannot pay and stays");
            bool read = false;
            PortRegistry.get_Instance().GetPort<StarSoulInfoPort>().Access(delegate { read = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return read; }), "record reply");
            Assert.AreEqual(new object[] { 3, 7000000000L, 40 }, new object[] { souls.GetState().huntLevel, souls.GetExp(), souls.GetPoints() });
        });
    }
}
