// The expedition against the serve mode through the game's own ports: the
// information reply carries the role's wounds and the stage's opponent,
// and the supply actions heal and revive for supply points, each refusal
// leaving the record as it was.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeExpeditionTests
{
    private const string Uid = "p1001";

    private static void Info(ServeSession s)
    {
        bool read = false;
        ServeSession.Port<ExpeditionInfoPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the expedition information");
    }

    private static bool Supply(ServeSession s, string uid, int kind)
    {
        bool? answer = null;
        if (uid == null) ServeSession.Port<ExpeditionShopBuyPort>().Access(delegate(bool ok) { answer = ok; }, kind);
        else ServeSession.Port<ExpeditionShopBuyPort>().Access(delegate(bool ok) { answer = ok; }, uid, kind);
        s.Pump(delegate { return answer.HasValue; }, "supply kind " + kind + " for " + uid);
        return answer.Value;
    }

    private static int SupplyLeft(ServeServer server)
    {
        Match m = Regex.Match(server.RecordText(Uid) ?? "", @"\bsupply => (\d+)");
        Assert.IsTrue(m.Success, server.Output);
        return int.Parse(m.Groups[1].Value);
    }

    [Test]
    public void TheInformationCarriesTheWoundsAndTheOpponentInHisPlaces()
    {
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{supply => 40, states => [{<<\"2\">>, 0, 90}]}"))
        using (ServeSession s = ServeSession.Enter(server, "wounded"))
        {
            Info(s);
            ExpeditionManager e = ExpeditionManager.get_Instance();
            Assert.AreEqual(40, e.supply, server.Output);
            Assert.IsTrue(e.HasRecord("2"));
            Assert.AreEqual(0, e.GetRecordValue("2"));
            Assert.IsFalse(e.HasRecord("1"), "a whole card has no record");
            ExpeditionOpponent foe = e.opponent;
            Assert.AreEqual("Border warden", foe.name);
            Assert.AreEqual(640, foe.power);
            // Places 1 and 4 hold the slots 0 and 3; the rest are empty.
            string[] slots = new string[5];
            for (int i = 0; i < 5; i++)
            {
                ExpeditionOpponentCard c = ExpeditionPlayerWindow.FindCard(i, foe.cards);
                slots[i] = c == null ? "-" : c.uid + " " + c.hp + "/" + c.maxHp;
            }
            CollectionAssert.AreEqual(new[] { "w1 300/300", "-", "-", "w2 0/250", "-" }, slots);
        }
    }

    [Test]
    public void SupplyActionsHealAndReviveForTheirPointsAndRefusalsChangeNothing()
    {
        // 12 points: the archer c2 wounded, his duplicate c3 fallen.
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{supply => 12, states => [{<<\"2\">>, 20, 90}, {<<\"3\">>, 0, 90}]}"))
        using (ServeSession s = ServeSession.Enter(server, "healer"))
        {
            // Each refused: healing a fallen card, reviving a wounded one,
            // healing a whole card, a card not held, an unknown kind, the
            // boosted fight (12 points of its 100).
            string before = server.RecordText(Uid);
            foreach (object[] refused in new[]
                     {
                         new object[] { "3", 1 }, new object[] { "2", 2 }, new object[] { "1", 1 },
                         new object[] { "x9", 1 }, new object[] { null, 3 }, new object[] { null, 6 },
                     })
            {
                Assert.IsFalse(Supply(s, (string)refused[0], (int)refused[1]), "kind " + refused[1] + " for " + refused[0]);
                Assert.AreEqual(before, server.RecordText(Uid), "refused kind " + refused[1] + " for " + refused[0] + " changes nothing");
            }
            Assert.IsTrue(Supply(s, "2", 1), server.Output);
            Assert.AreEqual(7, SupplyLeft(server), "healing costs 5");
            // Reviving costs 10 of the 7 left; with only the fallen card
            // left there is nothing to heal all.
            before = server.RecordText(Uid);
            Assert.IsFalse(Supply(s, "3", 2), "too few points to revive");
            Assert.IsFalse(Supply(s, null, 4), "no wounded card to heal");
            Assert.AreEqual(before, server.RecordText(Uid));
            Info(s);
            Assert.IsFalse(ExpeditionManager.get_Instance().HasRecord("2"), "the healed card is whole again");
            Assert.AreEqual(0, ExpeditionManager.get_Instance().GetRecordValue("3"), "the fallen card stays fallen");
        }
    }

    // With the one team card fallen no fight is fought: the record stays.
    [Test]
    public void AFightWithEveryTeamCardFallenIsRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{states => [{<<\"1\">>, 0, 90}]}"))
        using (ServeSession s = ServeSession.Enter(server, "fallen"))
        {
            string before = server.RecordText(Uid);
            bool answered = false;
            ServeSession.Port<ExpeditionShopCommandPort>().Access(delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the fight");
            Assert.AreEqual(before, server.RecordText(Uid));
            StringAssert.DoesNotContain("EXPEDITION fight", server.Output);
        }
    }

    // The boosted fight takes its 100 points and is fought; with every
    // team card fallen it is refused before the points are taken.
    [Test]
    public void TheBoostedFightIsPaidAndFoughtOnlyWithACardStanding()
    {
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{supply => 120, states => [{<<\"1\">>, 0, 90}]}"))
        using (ServeSession s = ServeSession.Enter(server, "booster"))
        {
            string before = server.RecordText(Uid);
            Assert.IsFalse(Supply(s, null, 6), "every team card fallen");
            Assert.AreEqual(before, server.RecordText(Uid));
            Assert.IsTrue(Supply(s, "1", 2), "the main card revived\n" + server.Output);
            Assert.IsTrue(Supply(s, null, 6), server.Output);
            Assert.AreEqual(10, SupplyLeft(server), "120 less the revive's 10 and the boost's 100");
            Assert.IsNotEmpty(server.LinesOnceOneCame("EXPEDITION fight"), server.Output);
        }
    }

    private static bool Reset(ServeSession s)
    {
        bool? answer = null;
        ServeSession.Port<ExpeditionCommandPort>().Access(delegate(bool ok) { answer = ok; });
        s.Pump(delegate { return answer.HasValue; }, "the route's reset");
        return answer.Value;
    }

    // A route not begun has nothing to reset; one begun goes back to its
    // first stage with a full supply, whole cards and closed boxes, and the
    // information counts the day's reset; a second reset the same day is
    // refused, leaving the record as it was.
    [Test]
    public void TheRouteIsResetOnceADayAndOnlyOnceItHasBegun()
    {
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{supply => 12}"))
        using (ServeSession s = ServeSession.Enter(server, "fresh"))
        {
            string before = server.RecordText(Uid);
            Assert.IsFalse(Reset(s), "a route not begun");
            Assert.AreEqual(before, server.RecordText(Uid));
        }
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{stage => 3, supply => 12, states => [{<<\"2\">>, 20, 90}]}, expedition_claimed => [1]"))
        using (ServeSession s = ServeSession.Enter(server, "resetter"))
        {
            Assert.IsTrue(Reset(s), server.Output);
            Info(s);
            ExpeditionManager e = ExpeditionManager.get_Instance();
            Assert.AreEqual(new[] { 0, 100, 1 }, new[] { e.stage, e.supply, e.resetsUsed }, server.Output);
            Assert.IsFalse(e.HasRecord("2"), "the cards are whole again");
            Assert.AreEqual(new[] { -1, -1, 0 }, new[] { e.GetBoxState(0), e.GetBoxState(1), e.CountOpenRecords() },
                "no box reached again, the claim gone with the route");
            string after = server.RecordText(Uid);
            Assert.IsFalse(Reset(s), "the route has not begun again");
            Assert.AreEqual(after, server.RecordText(Uid));
        }
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{stage => 3, resets => {" + ((System.DateTimeOffset.UtcNow.ToUnixTimeSeconds() + 28800) / 86400) + ", 1}}"))
        using (ServeSession s = ServeSession.Enter(server, "used"))
        {
            string before = server.RecordText(Uid);
            Assert.IsFalse(Reset(s), "the day's reset is used");
            Assert.AreEqual(before, server.RecordText(Uid));
        }
    }

    private static AwardRecord[] OpenBox(ServeSession s, string key)
    {
        AwardRecord[] awards = null;
        bool answered = false;
        ServeSession.Port<ExpeditionTeamListPort>().Access(delegate(AwardRecord[] a) { awards = a; answered = true; }, key);
        s.Pump(delegate { return answered; }, "box " + key);
        return awards;
    }

    // The box beside each stage won is reached, the rest are not: a member
    // three stages in, his first box opened, sees boxes 1 to 3 reached (the
    // first opened) and the fourth without a state; the fourth is refused,
    // the second opens once. The route's fifteenth stage won leaves no
    // fight.
    [Test]
    public void TheBoxesOfTheStagesWonAreReachedAndTheRouteEndsAtItsFifteenthStage()
    {
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{stage => 3}, expedition_claimed => [1]"))
        using (ServeSession s = ServeSession.Enter(server, "boxes"))
        {
            Info(s);
            ExpeditionManager e = ExpeditionManager.get_Instance();
            Assert.AreEqual(new[] { 1, 0, 0, -1 }, new[] { e.GetBoxState(0), e.GetBoxState(1), e.GetBoxState(2), e.GetBoxState(3) }, server.Output);
            string before = server.RecordText(Uid);
            Assert.IsNull(OpenBox(s, "4"), "the fourth stage is not won");
            Assert.AreEqual(before, server.RecordText(Uid));
            Assert.IsNotNull(OpenBox(s, "2"), server.Output);
            Assert.IsNull(OpenBox(s, "2"), "a box opens once");
        }
        using (ServeServer server = ServeServer.WithNewRole("expedition => #{stage => 15}"))
        using (ServeSession s = ServeSession.Enter(server, "done"))
        {
            Info(s);
            Assert.AreEqual(15, ExpeditionManager.get_Instance().GetClaimableBoxCount(), "every box reached");
            string before = server.RecordText(Uid);
            bool answered = false;
            ServeSession.Port<ExpeditionShopCommandPort>().Access(delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the fight past the last stage");
            StringAssert.DoesNotContain("EXPEDITION fight", server.Output, "no fight was fought");
            Assert.AreEqual(before, server.RecordText(Uid));
        }
    }

    // A VIP level whose row adds resets lets a begun route be reset again
    // the same day, as many times as the client offers; a row that leaves
    // the privilege out adds none. The client's count of resets left and
    // the server's answer agree.
    [TestCase(2340, 1, true, TestName = "Vip10ResetsAgainAfterTheFreeReset")]
    [TestCase(2340, 2, true, TestName = "Vip10TakesItsLastExtraReset")]
    [TestCase(2340, 3, false, TestName = "Vip10IsRefusedOnceItsTwoExtraResetsAreUsed")]
    [TestCase(1920, 1, false, TestName = "Vip9WhoseRowAddsNoResetIsRefusedASecond")]
    public void AVipLevelAddsTheResetsOfItsRow(int vipExp, int used, bool accepted)
    {
        long day = (System.DateTimeOffset.UtcNow.ToUnixTimeSeconds() + 28800) / 86400;
        using (ServeServer server = ServeServer.WithNewRole("vip_exp => " + vipExp + ", expedition => #{stage => 3, resets => {" + day + ", " + used + "}}"))
        using (ServeSession s = ServeSession.Enter(server, "vip"))
        {
            Info(s);
            Assert.AreEqual(accepted, ExpeditionManager.get_Instance().GetRemainingResets() > 0, "the client's offer");
            string before = server.RecordText(Uid);
            Assert.AreEqual(accepted, Reset(s), server.Output);
            if (accepted)
            {
                Info(s);
                Assert.AreEqual(new[] { 0, used + 1 }, new[] { ExpeditionManager.get_Instance().stage, ExpeditionManager.get_Instance().resetsUsed }, server.Output);
            }
            else Assert.AreEqual(before, server.RecordText(Uid));
        }
    }
}
