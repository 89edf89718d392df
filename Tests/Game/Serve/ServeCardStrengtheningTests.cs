// The card strengthening against the serve mode through the game's own
// ports: a card's attributes strengthened by two spare cards, a feeding, an
// inheritance, a surmount by a spare and one by its rule's props, each paid
// for, each change in the
// record file and in the client's storage; a strengthening the money does
// not pay for is refused and changes nothing.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCardStrengtheningTests
{
    private const string First = "p1001";

    // c1 of sample 101 (quality 1) stands in the team; c2, c6 and c7 are
    // spares of the same sample, c3 and c4 of sample 102 (quality 2); c5
    // holds 3700 EXP (level 11 on the card curve) and attribute values.
    private const string Cards =
        "cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"2\">>, sid => 101, exp => 0, equips => []},"
        + " #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []}, #{uid => <<\"4\">>, sid => 102, exp => 200, equips => []},"
        + " #{uid => <<\"5\">>, sid => 102, exp => 3700, t1 => 40, t3 => 7, equips => []},"
        + " #{uid => <<\"6\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"7\">>, sid => 101, exp => 0, equips => []}],"
        + " props => [#{sid => 71130, count => 2}, #{sid => 71150, count => 3}]";

    private static string Compact(ServeServer server)
    {
        string text = server.RecordText(First);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    private static int[] Attrs(Card c) { return new[] { c.training1, c.training2, c.training3, c.training4, c.training5 }; }

    [Test]
    public void ACardIsStrengthenedFedInheritedToAndSurmounted()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 20000, " + Cards))
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            StorageManager storage = StorageManager.GetInstance();
            Player player = PlayerManager.GetInstance().player;
            Assert.AreEqual(new[] { 40, 0, 7, 0, 0 }, Attrs(storage.GetCard("5")), "the login brings the attribute values");

            // Two materials: 1000 money each, a training level (1000 EXP) on
            // each attribute.
            bool done = false, refused = false;
            ServeSession.Port<IntensifyCardPort>().Access("1", "2,3", delegate { done = true; }, delegate { refused = true; });
            s.Pump(() => done && storage.GetCard("2") == null && player.currency1 == 18000, "the strengthening and its pushes");
            Assert.IsFalse(refused);
            Assert.AreEqual(new[] { 2000, 2000, 2000, 2000, 2000 }, Attrs(storage.GetCard("1")));
            Assert.IsNull(storage.GetCard("3"));
            StringAssert.Contains("t1=>2000", Compact(server));

            // Fed c4 (quality 2, 200 money): 100 and half its 200 EXP.
            done = false;
            ServeSession.Port<CardFeedPort>().Access("1", "4", delegate { done = true; }, null);
            s.Pump(() => done && storage.GetCard("4") == null && player.currency1 == 17800, "the feeding and its pushes");
            Assert.AreEqual(200, storage.GetCard("1").exp);

            // c5 of level 11 hands on its EXP and attributes: 50 x 121 money
            // and one inheritance stone.
            done = false;
            ServeSession.Port<CardInheritPort>().Access("1", "5", false, false, delegate { done = true; }, null);
            s.Pump(() => done && storage.GetCard("5") == null && player.currency1 == 17800 - 6050 && storage.GetPropCount(71130) == 1,
                "the inheritance and its pushes");
            Assert.AreEqual(3900, storage.GetCard("1").exp);
            Assert.AreEqual(new[] { 2040, 2000, 2007, 2000, 2000 }, Attrs(storage.GetCard("1")));

            // A spare of the same sample raises a surmount step for 1000 and
            // hands on its training; the reply names the card's training
            // before and after.
            done = false;
            int[] was = Attrs(storage.GetCard("1"));
            int[] spare = Attrs(storage.GetCard("6"));
            ServeSession.Port<CardSurmountPort>().Access(storage.GetCard("1"), storage.GetCard("6"), 1, delegate { done = true; }, null);
            s.Pump(() => done && storage.GetCard("6") == null && player.currency1 == 10750, "the surmount by a spare");
            Assert.AreEqual(1, storage.GetCard("1").surmount);
            int[] trained = new int[5];
            for (int k = 0; k < 5; k++) trained[k] = was[k] + spare[k];
            CardSurmountPort surmount = ServeSession.Port<CardSurmountPort>();
            Assert.AreEqual(was, surmount.trainingBefore);
            Assert.AreEqual(trained, surmount.trainingAfter);
            Assert.AreEqual(trained, Attrs(storage.GetCard("1")), "the card's push carries the training");

            // By props and no card: the group's rule takes two stones 71150
            // for the second step, so one of the three is left.
            done = false;
            ServeSession.Port<CardSurmountPort>().Access(storage.GetCard("1"), null, CardSurmountPanel.PropKind, delegate { done = true; }, null);
            s.Pump(() => done && storage.GetPropCount(71150) == 1 && player.currency1 == 9750, "the surmount by props");
            Assert.AreEqual(2, storage.GetCard("1").surmount);
            Assert.AreEqual(trained, surmount.trainingBefore, "props train nothing");
            Assert.AreEqual(trained, surmount.trainingAfter, "props train nothing");
            string record = Compact(server);
            StringAssert.Contains("surmount=>2", record);
            s.Pump(() => server.Output.Contains("SURMOUNT 1 step 2 by props"), "the server's line of the surmount by props");

            // The rule has no third step: props are refused, and the stone and
            // the money stay.
            done = false;
            refused = false;
            ServeSession.Port<CardSurmountPort>().Access(storage.GetCard("1"), null, CardSurmountPanel.PropKind, delegate { done = true; }, delegate { refused = true; });
            s.Pump(() => done || refused, "the answer to a surmount past the rule");
            Assert.IsTrue(refused && !done, "props past the rule's last step are refused");
            Assert.AreEqual(record, Compact(server));
            Assert.AreEqual(1, storage.GetPropCount(71150));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // 500 money pays no material; a card that is its own material, a
    // material that stands in the team and a spare of another sample are
    // refused too. Each refusal runs the failure callback and leaves the
    // record as it was.
    [Test]
    public void RefusedStrengtheningChangesNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 500, " + Cards))
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            string before = Compact(server);
            Action<Action, Action>[] requests =
            {
                (ok, failed) => ServeSession.Port<IntensifyCardPort>().Access("2", "3", delegate { ok(); }, failed),
                (ok, failed) => ServeSession.Port<CardFeedPort>().Access("2", "2", ok, failed),
                (ok, failed) => ServeSession.Port<CardFeedPort>().Access("2", "1", ok, failed),
                (ok, failed) => ServeSession.Port<CardInheritPort>().Access("2", "5", false, false, ok, failed),
                (ok, failed) => ServeSession.Port<CardSurmountPort>().Access(StorageManager.GetInstance().GetCard("2"),
                    StorageManager.GetInstance().GetCard("3"), 1, ok, failed),
            };
            for (int i = 0; i < requests.Length; i++)
            {
                bool done = false, refused = false;
                requests[i](delegate { done = true; }, delegate { refused = true; });
                s.Pump(() => done || refused, "the answer to request " + i);
                Assert.IsTrue(refused && !done, "request " + i + " is refused");
                Assert.AreEqual(before, Compact(server), "request " + i);
            }
            Assert.IsNotNull(StorageManager.GetInstance().GetCard("3"), "nothing left the bag");
            Assert.AreEqual(500, PlayerManager.GetInstance().player.currency1);
        }
    }
}
