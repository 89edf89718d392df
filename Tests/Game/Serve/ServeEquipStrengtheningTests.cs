// The equipment strengthening against the serve mode through the game's own
// ports: a blade fed with a pair of boots from the bag, and a sword raised a
// star level for its stone and money; each change is in the record file and
// in the client's storage, and each refusal leaves the record as it was.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeEquipStrengtheningTests
{
    private const string First = "p1001";

    private static string Compact(ServeServer server)
    {
        string text = server.RecordText(First);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    // The star-up takes the star table's step for the piece's star level:
    // the sword's first costs one strengthening stone and 1000 money; with
    // no stone left the next is refused, and so is a piece whose sample the
    // table lacks.
    [Test]
    public void ABladeIsFedWithBootsAndASwordRaisedAStarForItsStoneAndMoney()
    {
        using (ServeServer server = ServeServer.WithNewRole("equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, "
            + "#{uid => <<\"e2\">>, sid => 2003, exp => 0}, #{uid => <<\"e4\">>, sid => 5001, exp => 0}], props => [#{sid => 71196, count => 1}]"))
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            StorageManager storage = StorageManager.GetInstance();
            Player player = PlayerManager.GetInstance().player;
            Assert.IsNotNull(storage.GetEquip("e1"), "the blade");
            Assert.IsNotNull(storage.GetEquip("e2"), "the boots in the bag");

            string fed = null;
            int money = player.currency1;
            ServeSession.Port<EquipIntensifyPort>().Access("e1", "e2", delegate(string uid) { fed = uid; });
            s.Pump(delegate { return fed != null && storage.GetEquip("e2") == null && player.currency1 != money; }, "the intensify reply and its pushes");
            Assert.AreEqual("e1", fed, "the reply names the piece strengthened");
            Assert.AreEqual(100, storage.GetEquip("e1").exp);
            StringAssert.Contains("#{exp=>100,sid=>2001,uid=><<\"e1\">>}", Compact(server));
            StringAssert.DoesNotContain("<<\"e2\">>", Compact(server));

            money = player.currency1;
            bool? starred = null;
            ServeSession.Port<EquipStarUpPort>().Access("e4", delegate(bool ok) { starred = ok; });
            s.Pump(delegate { return starred != null && storage.GetPropCount(71196) == 0 && player.currency1 != money; }, "the star-up reply and its pushes");
            Assert.IsTrue(starred.Value);
            Assert.AreEqual(1, storage.GetEquip("e4").GetEvolveValue());
            Assert.AreEqual(money - 1000, player.currency1);
            StringAssert.Contains("star=>1", Compact(server));
            StringAssert.DoesNotContain("71196", Compact(server));

            string before = Compact(server);
            foreach (string uid in new[] { "e4", "e1" })
            {
                starred = null;
                ServeSession.Port<EquipStarUpPort>().Access(uid, delegate(bool ok) { starred = ok; });
                s.Pump(delegate { return starred != null; }, "the refused star-up of " + uid);
                Assert.IsFalse(starred.Value, uid);
                Assert.AreEqual(before, Compact(server), uid);
            }
            Assert.AreEqual(1, storage.GetEquip("e4").GetEvolveValue());
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // A material gives what its sample's row says it is worth (the sword's
    // row 400) and what it had gathered (50): the figure the strengthening
    // screen shows for it before the feed.
    [Test]
    public void AMaterialGivesWhatItsRowSaysItIsWorthAndWhatItGathered()
    {
        using (ServeServer server = ServeServer.WithNewRole("equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, "
            + "#{uid => <<\"e3\">>, sid => 5001, exp => 50}], money => 1000000"))
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            StorageManager storage = StorageManager.GetInstance();
            long shown = storage.GetEquip("e3").GetMaterialExp();
            Assert.AreEqual(450, shown, "the screen's figure for the sword");

            string fed = null;
            ServeSession.Port<EquipIntensifyPort>().Access("e1", "e3", delegate(string uid) { fed = uid; });
            s.Pump(delegate { return fed != null && storage.GetEquip("e3") == null; }, "the intensify reply and its pushes");
            Assert.AreEqual(shown, storage.GetEquip("e1").exp);
            StringAssert.Contains("#{exp=>450,sid=>2001,uid=><<\"e1\">>}", Compact(server));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // A piece that is its own material, a worn material (the card wears the
    // blade here) and a piece the player lacks are refused; the record stays
    // as it was and the star-up answers false.
    [Test]
    public void RefusedStrengtheningChangesNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e1\">>]}]"))
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            string before = Compact(server);
            foreach (string[] request in new[] { new[] { "e1", "e1" }, new[] { "e2", "e1" }, new[] { "zz", "e2" } })
            {
                int served = s.Served;
                ServeSession.Port<EquipIntensifyPort>().Access(request[0], request[1], null);
                s.PumpServed(served, 1, "the refusal of " + request[0] + " fed " + request[1]);
                Assert.AreEqual(before, Compact(server), request[0] + " fed " + request[1]);
            }
            bool? starred = null;
            ServeSession.Port<EquipStarUpPort>().Access("zz", delegate(bool ok) { starred = ok; });
            s.Pump(delegate { return starred != null; }, "the refused star-up");
            Assert.IsFalse(starred.Value);
            Assert.AreEqual(before, Compact(server));
            Assert.IsNotNull(StorageManager.GetInstance().GetEquip("e2"), "nothing left the bag");
        }
    }
}
