// The item storage's expansion against the serve mode through the game's
// own port: each one opens ten places for twenty gems, the last one only
// the places left below the storage's most, and is kept across a login; a
// storage at its most, or gems short of the price, is refused with its
// reason and changes nothing.
using NUnit.Framework;

[TestFixture]
public class ServeStorageExpandTests
{
    private const string Uid = "p1001";

    private static int Expand(ServeSession s)
    {
        int served = s.Served;
        ServeSession.Port<StorageExpandPort>().Access(null);
        s.PumpServed(served, 1, "the expansion's answer");
        return StorageManager.GetInstance().props.capacity;
    }

    [Test]
    public void AnExpansionOpensPlacesForGemsUpToTheMostAndIsKept()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 45, prop_places => 9985"))
        {
            using (ServeSession s = ServeSession.Enter(server, "expander"))
            {
                Assert.AreEqual(9985, StorageManager.GetInstance().props.capacity, "the role's places as read");
                Assert.AreEqual(9995, Expand(s), "ten places opened");
                s.Pump(delegate { return PlayerManager.GetInstance().player.currency2 == 25; }, "the gems the first expansion left");
                Assert.AreEqual(9999, Expand(s), "only the places left below the most");
                s.Pump(delegate { return PlayerManager.GetInstance().player.currency2 == 5; }, "the gems the second expansion left");

                string kept = server.RecordText(Uid);
                Assert.AreEqual(9999, Expand(s), "a storage at its most opens nothing");
                Assert.AreEqual(kept, server.RecordText(Uid), "the refusal changes nothing");
                Assert.IsNotEmpty(server.LinesLogged("REFUSED storage_expand the storage has its most places"), server.Output);
            }
            using (ServeSession again = ServeSession.Enter(server, "expander"))
                Assert.AreEqual(9999, StorageManager.GetInstance().props.capacity, "the places after a new login");
        }
    }

    [Test]
    public void AnExpansionShortOfGemsIsRefusedAndPaysNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 19, prop_places => 99"))
        using (ServeSession s = ServeSession.Enter(server, "short"))
        {
            string kept = server.RecordText(Uid);
            Assert.AreEqual(99, Expand(s), "no place opened");
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusal changes nothing");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED storage_expand gems 1 short"), server.Output);
        }
    }
}
