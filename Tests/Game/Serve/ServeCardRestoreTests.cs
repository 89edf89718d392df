// Reviving and healing a mission team's cards against the serve mode through
// the game's own ports: a use spends one prop of its kind whatever the number
// of cards it is used on, and the bag learns the stack that is left; a use
// without the prop, or on a card the role lacks, is refused with the server's
// text in a message box and leaves the record as it was. On a mission's road
// the team's fights leave their wounds, which the battle formation names and
// a revive or a heal takes away.
using System;
using System.Collections.Generic;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCardRestoreTests
{
    private const string Uid = "p1001";
    private const int RevivePotion = 71008, HealPotion = 71009;

    private static string Shown()
    {
        List<WindowBase> boxes = TestWorld.Windows.FindAll(w => w is MessageWindow);
        return boxes.Count == 0 ? null : ((MessageWindow)boxes[boxes.Count - 1]).text;
    }

    // The use's answer: true when the port called back, false once a refusal
    // box has come up.
    private static bool Use<T>(ServeSession s, params string[] uids) where T : CardRestorePort, new()
    {
        TestWorld.Dismiss(w => w is MessageWindow);
        bool done = false;
        ServeSession.Port<T>().Access(uids, delegate { done = true; });
        s.Pump(delegate { return done || Shown() != null; }, typeof(T).Name + " of " + string.Join(",", uids));
        return done;
    }

    private static int Held(ServeServer server, int sid)
    {
        Match m = Regex.Match(server.RecordText(Uid) ?? "", @"#\{(?:count => (\d+),\s*sid => " + sid + @"|sid => " + sid + @",\s*count => (\d+))\}");
        return !m.Success ? 0 : int.Parse(m.Groups[1].Success ? m.Groups[1].Value : m.Groups[2].Value);
    }

    [Test]
    public void AUseSpendsOnePropOfItsKindAndARefusedOneSpendsNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole(
            "props => [#{sid => " + RevivePotion + ", count => 1}, #{sid => " + HealPotion + ", count => 2}]"))
        using (ServeSession s = ServeSession.Enter(server, "healer"))
        {
            StorageManager bag = StorageManager.GetInstance();
            Assert.AreEqual(new[] { 1, 2 }, new[] { bag.GetPropCount(RevivePotion), bag.GetPropCount(HealPotion) }, "the bag at the login");

            // Two cards healed by one use, then one: a potion each time.
            Assert.IsTrue(Use<HealCardsPort>(s, "1", "2"), server.Output);
            s.Pump(delegate { return bag.GetPropCount(HealPotion) == 1; }, "the healing potions' stack after the first use");
            Assert.AreEqual(new[] { 1, 1 }, new[] { Held(server, RevivePotion), Held(server, HealPotion) });
            Assert.IsTrue(Use<HealCardsPort>(s, "1"), server.Output);
            s.Pump(delegate { return bag.GetPropCount(HealPotion) == 0; }, "the healing potions' stack gone");
            Assert.AreEqual(0, Held(server, HealPotion));

            // Refusals: no potion left, a card the role lacks, no card at all.
            string before = server.RecordText(Uid);
            var refused = new[]
            {
                new { heal = true, cards = new[] { "1" }, text = "You have none of this prop left." },
                new { heal = false, cards = new[] { "1", "x9" }, text = "That card is not in your team." },
                new { heal = false, cards = new string[0], text = "No card to use it on." },
            };
            foreach (var r in refused)
            {
                bool done = r.heal ? Use<HealCardsPort>(s, r.cards) : Use<ReviveCardsPort>(s, r.cards);
                Assert.IsFalse(done, "[" + string.Join(",", r.cards) + "] is refused");
                Assert.AreEqual(r.text, Shown());
                Assert.AreEqual(before, server.RecordText(Uid), "a refused use changes nothing");
            }
            Assert.AreEqual(1, bag.GetPropCount(RevivePotion), "the refused revive spent nothing");

            Assert.IsTrue(Use<ReviveCardsPort>(s, "1"), server.Output);
            s.Pump(delegate { return bag.GetPropCount(RevivePotion) == 0; }, "the revive potion spent");
            Assert.AreEqual(0, Held(server, RevivePotion));
        }
    }

    // The mission team's hit points as the formation reply gives them, read
    // through the game's own formation port into the current mission.
    private static string Team(ServeSession s)
    {
        bool formed = false;
        ServeSession.Port<MissionFormationPort>().Access(delegate { formed = true; });
        s.Pump(delegate { return formed; }, "the battle's formations");
        return "fallen " + string.Join(",", TeamAlternateWindow.FallenUids()) + " wounded " + string.Join(",", TeamAlternateWindow.WoundedUids());
    }

    // The stone road's battle against a strong archer: the scout falls, the
    // two archers come back wounded, and the fight is won, so the road goes
    // on. Its wounds stand until a revive and a heal take them away, one prop
    // each.
    [Test]
    public void AMissionsFightLeavesItsWoundsUntilTheyAreRevivedAndHealed()
    {
        using (ServeServer server = ServeServer.WithRules(
            "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
            + " props => [#{sid => " + RevivePotion + ", count => 1}, #{sid => " + HealPotion + ", count => 1}]}}.\n"
            + "{opponent, 1901, [{102, 6, 140}]}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "healer"))
        {
            bool read = false;
            ServeSession.Port<ArmyListPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the armies");
            ServeSession.Port<MissionProgressPort>().Access(1901, 1, 0, null);
            s.Pump(delegate { return MissionManager.GetInstance().currentMission != null; }, "the road's entry");
            List<bool> events = new List<bool>();
            Action<bool> onEvent = delegate(bool yes) { events.Add(yes); };
            ServeSession.Port<MissionEventPort>().Access(onEvent);
            s.Pump(delegate { return events.Count == 1; }, "the reward's event");
            int served = s.Served;
            ServeSession.Port<MissionStepPort>().Access(null);
            s.PumpServed(served, 1, "the step to the battle");
            Assert.AreEqual("fallen  wounded ", Team(s), "a team that has not fought is whole");

            BattleSceneController.report = null;
            ServeSession.Port<MissionEventPort>().Access(onEvent);
            s.Pump(delegate { return events.Count == 2 && BattleSceneController.report != null; }, "the battle and its report");
            Assert.AreEqual(1, BattleSceneController.report.battleKind, "a won battle\n" + server.Output);
            Assert.AreEqual("fallen 1 wounded 2,3", Team(s), server.Output);
            BattleFormationCard scout = MissionManager.GetInstance().currentMission.firstFormation[0];
            // The scout's kind has 400 hit points at level 1 (the card table).
            Assert.AreEqual(new[] { 0, 400 }, new[] { scout.GetCurrentHp(), scout.GetMaxHp() }, "the scout has none of his hit points left");

            // A revive raises the fallen scout only; a heal then the archers.
            Assert.IsTrue(Use<ReviveCardsPort>(s, TeamAlternateWindow.FallenUids()), server.Output);
            Assert.AreEqual("fallen  wounded 2,3", Team(s));
            Assert.IsTrue(Use<HealCardsPort>(s, TeamAlternateWindow.WoundedUids()), server.Output);
            Assert.AreEqual("fallen  wounded ", Team(s));
            Assert.AreEqual(new[] { 0, 0 }, new[] { Held(server, RevivePotion), Held(server, HealPotion) }, "one prop of each kind spent");
            CollectionAssert.IsEmpty(s.Errors);
        }
    }
    // A road whose rules send its team out hurt: before any fight the
    // formation names the cards as the rules leave them, no fewer hit points
    // than none and no more than all, and a card the team lacks is passed
    // over; the rest of the team is whole.
    [Test]
    public void ARoadsRulesMaySendItsTeamOutWounded()
    {
        using (ServeServer server = ServeServer.WithRules(
            "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>, <<\"3\">>]}}.\n"
            + "{road_wounds, 1901, [{<<\"1\">>, -5}, {<<\"2\">>, 300}, {<<\"3\">>, 9999}, {<<\"x9\">>, 10}]}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "healer"))
        {
            bool read = false;
            ServeSession.Port<ArmyListPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the armies");
            ServeSession.Port<MissionProgressPort>().Access(1901, 1, 0, null);
            s.Pump(delegate { return MissionManager.GetInstance().currentMission != null; }, "the road's entry");
            Assert.AreEqual("fallen 1 wounded 2", Team(s), server.Output);
            BattleFormationCard archer = MissionManager.GetInstance().currentMission.firstFormation[1];
            // The archer's kind has 500 hit points at level 1 (the card table).
            Assert.AreEqual(new[] { 300, 500 }, new[] { archer.GetCurrentHp(), archer.GetMaxHp() }, "the archer sets out with 300 of his 500");
            // The team's swap names who a heal would mend, with what is left.
            Assert.AreEqual("Wounded: Archer (HP 300/500).", TeamAlternateWindow.WoundedLine());
            CollectionAssert.IsEmpty(s.Errors);
        }
    }
}
