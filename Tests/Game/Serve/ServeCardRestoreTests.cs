// Reviving and healing a mission team's cards against the serve mode through
// the game's own ports: a use spends one prop of its kind whatever the number
// of cards it is used on, and the bag learns the stack that is left; a use
// without the prop, or on a card the role lacks, is refused with the server's
// text in a message box and leaves the record as it was.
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
}
