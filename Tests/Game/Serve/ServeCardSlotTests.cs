// The main card's support slots against the serve mode through the game's
// own slot port: a card put into an open slot stands in it (the main card's
// record lists it, the card has its in-slot bit), another card takes its
// place, the emptied slot frees it, and the slots are read again at the
// next login; every refusal is said in the game's words and changes no
// record.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeCardSlotTests
{
    private const string Uid = "p1001";
    private const string Empty = ProtocolLiterals.PlaceholderId;

    private static bool Slot(ServeSession s, int slot, string main, string card)
    {
        bool? ok = null;
        ServeSession.Port<CardSlotPort>().Access(slot, main, card, delegate(bool b) { ok = b; });
        s.Pump(delegate { return ok.HasValue; }, "the slot's answer");
        return ok.Value;
    }

    private static Card Held(string uid) { return StorageManager.GetInstance().GetCard(uid); }

    // The new role: level 5, the main card "1" alone in the team, archers
    // "2" and "3"; the slots open at levels 1, 1, 5, 10 and 20.
    [Test]
    public void ACardStandsInTheSlotUntilAnotherTakesItsPlaceOrTheSlotIsEmptied()
    {
        using (ServeServer server = ServeServer.WithNewRole(""))
        {
            using (ServeSession s = ServeSession.Enter(server, "slots"))
            {
                Assert.IsTrue(Slot(s, 3, "1", "2"), "the third slot opens at level 5");
                s.Pump(delegate { return Held("2").HasStateFlag(CardBookWindow.InSlotFlag) && Held("1").GetAttachedCardUid(2) == "2"; },
                       "the pushed records: the card in the slot");
                Assert.IsTrue(Slot(s, 3, "1", "3"), "another card in its place");
                s.Pump(delegate { return Held("3").HasStateFlag(CardBookWindow.InSlotFlag) && !Held("2").HasStateFlag(CardBookWindow.InSlotFlag); },
                       "the card that left stands in no slot");
                Assert.IsTrue(Slot(s, 1, "1", "2"), "the first slot");
            }
            using (ServeSession again = ServeSession.Enter(server, "slots"))
            {
                Assert.AreEqual(new[] { "2", Empty, "3", Empty, Empty }, Held("1").attachedCardUids, "the slots read at the login");
                Assert.IsTrue(Held("2").HasStateFlag(CardBookWindow.InSlotFlag) && Held("3").HasStateFlag(CardBookWindow.InSlotFlag));
                Assert.IsTrue(Slot(again, 3, "1", Empty), "the slot emptied");
                again.Pump(delegate { return !Held("3").HasStateFlag(CardBookWindow.InSlotFlag) && Held("1").GetAttachedCardUid(2) == Empty; },
                           "the emptied slot's records");
            }
            StringAssert.Contains("support => [<<\"2\">>,<<\"0\">>,<<\"0\">>,<<\"0\">>,<<\"0\">>]", server.RecordText(Uid));
        }
    }

    // A card standing in a slot is no strengthening material: the slot
    // would keep a card the bag no longer holds.
    [Test]
    public void ACardInASlotIsNoMaterial()
    {
        using (ServeServer server = ServeServer.WithNewRole(Role))
        using (ServeSession s = ServeSession.Enter(server, "material"))
        {
            string kept = server.RecordText(Uid);
            bool refused = false;
            ServeSession.Port<IntensifyCardPort>().Access("2", "3", delegate { }, delegate { refused = true; });
            s.Pump(delegate { return refused; }, "the strengthening's refusal");
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusal changes nothing");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED intensify_card a material stands in the main card's slot"), server.Output);
        }
    }

    // Spirit "4" stands in the team; archer "3" already in the first slot.
    private const string Role = "team => [<<\"1\">>, <<\"4\">>], cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], "
                                + "support => [<<\"3\">>, <<\"0\">>, <<\"0\">>, <<\"0\">>, <<\"0\">>]}, #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}, "
                                + "#{uid => <<\"3\">>, sid => 102, exp => 0, equips => [], state => 4}, #{uid => <<\"4\">>, sid => 107, exp => 0, equips => []}]";

    // Each refusal: the slot, the main card and the card sent, the words the
    // player reads.
    [TestCase(6, "1", "2", "The main card has no such slot.")]
    [TestCase(1, "2", "3", "Only your main card has support slots.")]
    [TestCase(4, "1", "2", "This slot opens at a higher player level.")]
    [TestCase(2, "1", Empty, "The slot holds no card.")]
    [TestCase(1, "1", "1", "The main card cannot support itself.")]
    [TestCase(1, "1", "99", "You do not have that card.")]
    [TestCase(1, "1", "4", "A card of the team cannot stand in a slot.")]
    [TestCase(2, "1", "3", "The card already stands in a slot.")]
    public void ARefusalIsSaidInWordsAndChangesNothing(int slot, string main, string card, string words)
    {
        using (ServeServer server = ServeServer.WithNewRole(Role))
        using (ServeSession s = ServeSession.Enter(server, "refused"))
        {
            string kept = server.RecordText(Uid);
            Assert.IsFalse(Slot(s, slot, main, card));
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusal changes nothing");
            List<string> windows = PortSession.Windows();
            CollectionAssert.Contains(windows, words, string.Join(" | ", windows.ToArray()));
        }
    }
}
