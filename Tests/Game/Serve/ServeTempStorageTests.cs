// The temporary storage against the serve mode through the game's own
// ports: a role whose clock stands past the timed items' opening gets its
// items with their expiry on that clock; one taken goes into the storage
// of its kind (pushed to the client and kept in the record), one discarded
// is gone; an expired item, a place the storage does not have and a kind
// that is not taken here are refused and change nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeTempStorageTests
{
    private const string Role = "p1001";
    // 1 January 2024 at 09:06:40, a day after the timed items opened.
    private const long ClockSeconds = 1704100000;

    private static string Record(ServeServer server) { return Regex.Replace(server.RecordText(Role), @"\s", ""); }

    private static string Item(string entry, int sid, string kind, int count, long expires)
    {
        return "#{entry => <<\"" + entry + "\">>, uid => <<\"" + entry + "\">>, sid => " + sid + ", kind => " + kind +
               ", count => " + count + ", expires => " + expires + "}";
    }

    // Four items: two potions for two days, a card for an hour, a potion
    // that ran out an hour ago and a beast's card.
    private static ServeServer Server()
    {
        return ServeServer.WithNewRole("clock_ms => " + ClockSeconds + "000, temp_items => [" +
                                       Item("t1", 71001, "prop", 2, ClockSeconds + 2 * 86400) + ", " +
                                       Item("t2", 101, "card", 1, ClockSeconds + 3600) + ", " +
                                       Item("t3", 71001, "prop", 1, ClockSeconds - 3600) + ", " +
                                       Item("t4", 101, "role", 1, ClockSeconds + 3600) + "]");
    }

    private static void LoadTempStore(ServeSession s)
    {
        bool read = false;
        ServeSession.Port<InventoryPort>().Access(ProtocolLiterals.InventoryName4, delegate { read = true; });
        s.Pump(delegate { return read; }, "the temporary storage");
    }

    // The reply: true on success; a refusal shows its message and calls
    // nothing back.
    private static bool Act<T>(ServeSession s, int place) where T : TempItemTakePort, new()
    {
        bool done = false;
        int served = s.Served;
        ServeSession.Port<T>().Send(place, delegate { done = true; });
        s.PumpServed(served, 1, "the request for place " + place);
        s.Pump(delegate { return done || TestWorld.Windows.Exists(w => w is MessageWindow); }, "the reply for place " + place);
        return done;
    }

    [Test]
    public void TheRolesItemsComeWithTheirExpiryOnItsClockAndATakenOneReachesItsStorage()
    {
        using (ServeServer server = Server())
        using (ServeSession s = ServeSession.Enter(server, "keeper"))
        {
            Assert.That(GameUtil.GetServerTimeSeconds(), Is.InRange(ClockSeconds - 5, ClockSeconds + 60), "the role's own clock");
            Assert.IsTrue(TimedSwitchManager.GetInstance().IsOpenNow(PlayerManager.FourthInventorySwitch), "past the timed items' opening");
            LoadTempStore(s);
            TempStorage temp = StorageManager.GetInstance().tempItems;
            Assert.AreEqual(new[] { "t1", "t2", "t3", "t4" }, temp.items.ConvertAll(t => t.entryId).ToArray());
            TimedItem potions = temp.GetTempItem("t1");
            Assert.AreEqual(new object[] { TimedItemKinds.PropKind, 71001, 2, (int)(ClockSeconds + 2 * 86400) },
                new object[] { potions.kind, potions.sid, potions.count, potions.expireTime });
            Assert.IsTrue(temp.GetTempItem("t3").IsExpired());

            int held = StorageManager.GetInstance().GetPropCount(71001);
            Assert.IsTrue(Act<TempItemTakePort>(s, 1), "the potions taken");
            s.Pump(delegate { return StorageManager.GetInstance().GetPropCount(71001) == held + 2; }, "the potions in the prop bag");
            StringAssert.Contains("#{count=>5,sid=>71001}", Record(server), "three held and two taken");
            StringAssert.DoesNotContain("<<\"t1\">>", Record(server));
            Assert.AreEqual(1, server.CountOnceAtLeast("TEMP taken place 1", 1), server.Output);
        }
    }

    [Test]
    public void ADiscardedItemIsGoneAndRefusedOnesChangeNothing()
    {
        using (ServeServer server = Server())
        using (ServeSession s = ServeSession.Enter(server, "thrower"))
        {
            LoadTempStore(s);
            // The expired potion, a place past the end, no place at all and
            // the beast's card: each refused, the record as it was.
            string before = Record(server);
            foreach (int place in new[] { 3, 5, 0, 4 })
            {
                Assert.IsFalse(Act<TempItemTakePort>(s, place), "place " + place);
                if (place == 3)
                    Assert.AreEqual("This item's time has run out.", ((MessageWindow)TestWorld.Windows.Find(w => w is MessageWindow)).text);
                TestWorld.Dismiss(w => w is MessageWindow);
            }
            Assert.AreEqual(before, Record(server));
            Assert.AreEqual(4, server.LinesOnceOneCame("REFUSED temp_store_take").Count, server.Output);

            Assert.IsTrue(Act<TempItemDiscardPort>(s, 2), "the card thrown away");
            string after = Record(server);
            StringAssert.DoesNotContain("<<\"t2\">>", after);
            StringAssert.Contains("<<\"t3\">>", after);
            StringAssert.DoesNotContain("uid=><<\"100\">>", after, "no card given for it");
            Assert.IsFalse(Act<TempItemDiscardPort>(s, 4), "the list is one shorter now");
            Assert.AreEqual(0, server.LinesStartingWith("FAIL").Count, server.Output);
        }
    }
}
