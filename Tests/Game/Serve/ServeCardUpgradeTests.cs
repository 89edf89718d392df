// The strengthening requests besides the card strengthening's own, and the
// card's equipment change, against the serve mode through the game's own
// ports: each strengthening adds its materials' values to the card for its
// money and takes the materials from the bag; money short of the price is
// refused and changes nothing. The equipment change puts a piece on, swaps
// it for another of the same part, takes it off, and refuses an empty part.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCardUpgradeTests
{
    private const string Uid = "p1001";

    private const string Cards =
        "cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"2\">>, sid => 101, exp => 0, t2 => 5, equips => []},"
        + " #{uid => <<\"3\">>, sid => 101, exp => 0, equips => []}]";

    private static int[] Attrs(Card c) { return new[] { c.training1, c.training2, c.training3, c.training4, c.training5 }; }

    // Each request strengthens card 1; the extra one takes card 3 under its
    // own key beside card 2.
    private static readonly object[] Kinds =
    {
        new object[] { "intensify_plain", 1 }, new object[] { "intensify_guided", 1 },
        new object[] { "intensify_extra", 2 }, new object[] { "intensify_count", 1 },
    };

    private static void Send(string kind, Action<string> done)
    {
        switch (kind)
        {
            case "intensify_plain": ServeSession.Port<IntensifyPlainPort>().Access("1", "2", done); break;
            case "intensify_guided": ServeSession.Port<IntensifyGuidedPort>().Access("1", "2", done); break;
            case "intensify_extra": ServeSession.Port<IntensifyExtraPort>().Access("1", "2", "3", done); break;
            default: ServeSession.Port<IntensifyCountPort>().Access("1", "2", 1, 2, 3, done); break;
        }
    }

    [TestCaseSource("Kinds")]
    public void AStrengtheningAddsTheMaterialsForTheirMoney(string kind, int materials)
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 5000, " + Cards))
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            StorageManager storage = StorageManager.GetInstance();
            bool done = false;
            Send(kind, delegate { done = true; });
            s.Pump(() => done && storage.GetCard("2") == null && s.Me.currency1 == 5000 - 1000 * materials, "the strengthening and its pushes");
            // Each material brings a training level: 1000 EXP on each attribute.
            int each = 1000 * materials;
            Assert.AreEqual(new[] { each, each + 5, each, each, each }, Attrs(storage.GetCard("1")));
            Assert.AreEqual(materials == 2, storage.GetCard("3") == null, "the extra material leaves the bag");
            StringAssert.Contains("t2 => " + (each + 5), server.RecordText(Uid));
        }
    }

    [TestCaseSource("Kinds")]
    public void AStrengtheningShortOfMoneyIsRefusedAndChangesNothing(string kind, int materials)
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 999, " + Cards))
        using (ServeSession s = ServeSession.Enter(server, "poor"))
        {
            string kept = server.RecordText(Uid);
            int served = s.Served;
            Send(kind, delegate { Assert.Fail("a refused strengthening called back"); });
            s.PumpServed(served, 1, "the refusal");
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusal changes nothing");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED " + kind + " not enough money"), server.Output);
            Assert.IsNotNull(StorageManager.GetInstance().GetCard("2"));
        }
    }

    // The surmount window's step: a spare of the card's sample raises it for
    // 1000 money and leaves the bag; a spare of another sample is refused.
    [Test]
    public void TheSurmountWindowsStepTakesASpareOfTheSameSample()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 5000, cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
                                                           + " #{uid => <<\"2\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []}]"))
        using (ServeSession s = ServeSession.Enter(server, "surmounter"))
        {
            StorageManager storage = StorageManager.GetInstance();
            bool? raised = null;
            ServeSession.Port<CardSurmountPort>().AccessThird(storage.GetCard("1"), storage.GetCard("2"), 1, delegate(bool b) { raised = b; });
            s.Pump(() => raised.HasValue && storage.GetCard("2") == null && s.Me.currency1 == 4000, "the surmount and its pushes");
            Assert.IsTrue(raised.Value);
            Assert.AreEqual(1, storage.GetCard("1").surmount);
            StringAssert.Contains("surmount => 1", server.RecordText(Uid));

            string kept = server.RecordText(Uid);
            int served = s.Served;
            ServeSession.Port<CardSurmountPort>().AccessThird(storage.GetCard("1"), storage.GetCard("3"), 1, null);
            s.PumpServed(served, 1, "the refusal");
            Assert.AreEqual(kept, server.RecordText(Uid));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED surmount_third a spare of another card"), server.Output);
        }
    }

    // The two-card control's request inherits as the inheritance does: the
    // source's values go to the target for 50 L^2 money and the source
    // leaves the bag; a card is not its own source.
    [Test]
    public void TheTwoCardControlsRequestInherits()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 5000, " + Cards))
        using (ServeSession s = ServeSession.Enter(server, "heir"))
        {
            StorageManager storage = StorageManager.GetInstance();
            bool done = false;
            ServeSession.Port<TextPairCommandPort>().Access("1", "2", 0, 0, delegate { done = true; });
            s.Pump(() => done && storage.GetCard("2") == null && s.Me.currency1 == 4950, "the inheritance and its pushes");
            Assert.AreEqual(new[] { 0, 5, 0, 0, 0 }, Attrs(storage.GetCard("1")));

            string kept = server.RecordText(Uid);
            int served = s.Served;
            ServeSession.Port<TextPairCommandPort>().Access("1", "1", 0, 0, delegate { Assert.Fail("a refused inheritance called back"); });
            s.PumpServed(served, 1, "the refusal");
            Assert.AreEqual(kept, server.RecordText(Uid));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED card_pair a card is its own source"), server.Output);
        }
    }

    [Test]
    public void APieceIsPutOnSwappedAndTakenOffAndAnEmptyPartRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole(
                   "equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e2\">>, sid => 5001, exp => 0}], " + Cards))
        using (ServeSession s = ServeSession.Enter(server, "dresser"))
        {
            Card card = StorageManager.GetInstance().GetCard("1");
            int? how = null;
            Action<string, int> change = delegate(string piece, int part)
            {
                how = null;
                ServeSession.Port<CardEquipChangePort>().Access("1", part, piece, 0, delegate(CardAttr a, int h) { how = h; });
                s.Pump(() => how.HasValue, "the change of " + piece);
            };

            change("e1", 1);
            Assert.AreEqual(CardEquipChangePort.PutOn, how);
            CollectionAssert.AreEqual(new[] { "e1" }, card.GetEquipUids());
            change("e2", 1);
            CollectionAssert.AreEqual(new[] { "e2" }, card.GetEquipUids(), "the part's piece swapped");
            StringAssert.Contains("equips=>[<<\"e2\">>]", Regex.Replace(server.RecordText(Uid), @"\s", ""));
            change(ProtocolLiterals.EquipTakeOffUid, 1);
            Assert.AreEqual(CardEquipChangePort.TakenOff, how);
            CollectionAssert.IsEmpty(card.GetEquipUids());

            string kept = server.RecordText(Uid);
            int served = s.Served;
            ServeSession.Port<CardEquipChangePort>().Access("1", 1, ProtocolLiterals.EquipTakeOffUid, 0, null);
            s.PumpServed(served, 1, "the refusal");
            Assert.AreEqual(kept, server.RecordText(Uid));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED card_equip_change the part is empty"), server.Output);
        }
    }
}
