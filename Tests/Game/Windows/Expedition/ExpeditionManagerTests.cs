using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ExpeditionManagerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ExpeditionManager Fresh()
    {
        ExpeditionManager m = ExpeditionManager.get_Instance();
        m.config = new ExpeditionConfig("10|5|100|30|50|1|k1,k2,k3|7,8,9|1#2,3#4");
        return m;
    }

    // Each information reply in turn, as the server encodes it: six and five
    // elements, an opponent with head -1 and an unknown uid, a short reply
    // and a reply that is no array.
    [Test]
    public void InformationRepliesFillTheCopy()
    {
        string ask = "{request, 'ExpeditionInfoCommand', []}.\n";
        string steps =
            ask + "{reply, [{'CommonReplyKey', {{3, 40, 1, [{\"c1\", 5, 10}], [{\"k1\", \"open\"}, {\"k2\", \"claimed\"}], 77}, {}}}]}.\n" +
            ask + "{reply, [{'CommonReplyKey', {{4, 20, 0, [], []}, {[{\"o1\", 3, 9}], 1234, [{101, \"o1\", 20, 1, 2, 9, 1}, {102, \"o2\", 21, 0, 0, 8, 2}], 101, \"Rival\", 30, -1, 2, \"p9\"}}}]}.\n" +
            ask + "{reply, [{'CommonReplyKey', {{9, 9, 9}, {}}}]}.\n" +
            ask + "{reply, [{'CommonReplyKey', {'$atom', 'FalseStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // The login starts the managers afresh.
            ExpeditionManager m = Fresh();
            int replies = 0;
            ExpeditionInfoPort port = PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>();
            Action ask1 = delegate
            {
                int want = replies + 1;
                port.Access(delegate { replies++; });
                Assert.IsTrue(net.PumpUntil(delegate { return replies == want; }), "reply " + want);
            };

            ask1();
            Assert.AreEqual(new[] { 3, 40, 1, 77 }, new[] { m.stage, m.supply, m.resetsUsed, m.coins }, "six elements: coins from the sixth");
            Assert.IsTrue(m.loaded);
            Assert.AreEqual(new[] { 5, 10 }, m.cardStates["c1"]);
            Assert.AreEqual(5, m.GetRecordValue("c1"));
            Assert.AreEqual(new[] { 0, 1, -1, -1, -1 }, new[] { m.GetBoxState(0), m.GetBoxState(1), m.GetBoxState(2), m.GetBoxState(-1), m.GetBoxState(3) },
                "reached, opened, no state, and both sides out of range");
            Assert.AreEqual(1, m.GetClaimableBoxCount());
            Assert.AreEqual(0, m.GetFirstClaimableBoxIndex());
            Assert.AreEqual(0, m.opponent.cards.Count, "an empty opponent array leaves the opponent empty");
            Assert.AreEqual("", m.opponent.name);
            Assert.AreEqual(1, m.opponent.headIndex);

            ask1();
            Assert.AreEqual(new[] { 4, 20, 0, 0 }, new[] { m.stage, m.supply, m.resetsUsed, m.coins }, "five elements: no coins");
            Assert.IsFalse(m.HasRecord("c1"), "the card states are replaced");
            Assert.AreEqual(-1, m.GetBoxState(0), "the box states are replaced");
            ExpeditionOpponent o = m.opponent;
            Assert.AreEqual(new object[] { 1234, 101, "Rival", 30, 1, 2, "p9" }, new object[] { o.power, o.cardSid, o.name, o.level, o.headIndex, o.badge, o.playerId },
                "head -1 becomes 1");
            Assert.AreEqual(2, o.cards.Count);
            ExpeditionOpponentCard a = o.cards[0], b = o.cards[1];
            Assert.AreEqual(new object[] { 101, "o1", 20, 1, 2, 3, 9, 1 }, new object[] { a.sid, a.uid, a.level, a.extraValue1, a.extraValue2, a.hp, a.maxHp, a.position },
                "a card among the opponent's states takes its HP from them");
            Assert.AreEqual(new[] { 8, 8, 2 }, new[] { b.hp, b.maxHp, b.position }, "an unknown uid keeps element 5");

            // Bad replies are refused whole: nothing known is cleared, the
            // opponent and the loaded mark included, and the port says so.
            m.loaded = false;
            ask1();
            Assert.IsFalse(port.lastReplyRead);
            Assert.IsFalse(m.loaded, "a short reply does not mark the copy loaded");
            Assert.AreEqual(new[] { 4, 20, 0 }, new[] { m.stage, m.supply, m.resetsUsed }, "and changes nothing else");
            Assert.AreSame(o, m.opponent, "the known opponent stays");

            ask1();
            Assert.IsFalse(port.lastReplyRead);
            Assert.IsFalse(m.loaded, "nor does a reply that is no array");
            Assert.AreEqual(new[] { 4, 20 }, new[] { m.stage, m.supply });
            Assert.AreSame(o, m.opponent);
        });
    }

    [Test]
    public void ConfigurationRowAndItsDefaults()
    {
        ExpeditionConfig c = new ExpeditionConfig("11|6|101|31|40|2|a,b|4,5|1#2,3#4");
        Assert.AreEqual(new[] { 11, 6, 101, 31, 40, 2 }, new[] { c.reviveCost, c.healCost, c.boostCost, c.healAllCost, c.requiredLevel, c.column5 });
        Assert.AreEqual(new[] { "a", "b" }, c.boxKeys);
        Assert.AreEqual(new[] { 4, 5 }, c.boxIcons);
        Assert.AreEqual(new[] { new[] { 1, 2 }, new[] { 3, 4 } }, c.stagePairs);
        Assert.AreEqual(0, c.BoxIcon(2), "a box past the picture list shows picture 0");
        ExpeditionConfig d = new ExpeditionConfig("");
        Assert.AreEqual(new[] { 10, 5, 100, 30, 50, 1 }, new[] { d.reviveCost, d.healCost, d.boostCost, d.healAllCost, d.requiredLevel, d.column5 });
        Assert.AreEqual(15, d.boxIcons.Length);
    }

    [Test]
    public void SupplyCoinsBoxesAndResets()
    {
        ExpeditionManager m = Fresh();
        m.supply = 3;
        m.SpendSupply(5);
        Assert.AreEqual(0, m.supply, "supply stops at 0");
        m.coins = 2;
        m.SpendCoins(5);
        Assert.AreEqual(-3, m.coins, "coins have no lower bound");
        m.coins = int.MaxValue - 1;
        m.AddCoins(5);
        Assert.AreEqual(int.MaxValue, m.coins, "coins stop at the integer limit");
        m.boxStates["k2"] = "reached";
        m.MarkBoxClaimed(1);
        m.MarkBoxClaimed(7);
        m.MarkBoxClaimed(-1);
        Assert.AreEqual(1, m.GetBoxState(1));
        Assert.AreEqual(0, m.GetClaimableBoxCount());
        Assert.AreEqual(-1, m.GetFirstClaimableBoxIndex());
        Assert.AreEqual(1, m.GetRemainingResets(), "VIP 0 with no reset used has the free one");
        Assert.IsFalse(m.HasProgress());
        m.SetRecordValue("c1", 0);
        Assert.IsTrue(m.HasProgress());
        m.RemoveRecord("c1");
        Assert.IsFalse(m.HasRecord("c1"));
    }

    [Test]
    public void EnsureFreshAsksAgainAfterMidnight()
    {
        string steps = "{request, 'ExpeditionInfoCommand', []}.\n{reply, [{'CommonReplyKey', {{1, 2, 0, [], []}, {}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ExpeditionManager m = Fresh();
            PlayerManager.GetInstance().player.level = 60;
            m.loaded = true;
            m.loadTime = GameUtil.GetServerTimeSeconds() - 86400;
            int called = 0;
            m.EnsureFresh(delegate { called++; });
            Assert.IsTrue(net.PumpUntil(delegate { return called == 1; }), "the day passed: asked again");
            Assert.AreEqual(1, m.stage);
            m.EnsureFresh(delegate { called++; });
            Assert.AreEqual(2, called, "the same day: at once, without a request");
        });
    }
}
