// A skill learned from another card into one slot, against the serve mode
// through the game's own port: the learning card takes the skill in the
// slot's place (or at the end of an empty list), the giver gives it up, and
// the giver's quality sets the money paid, in the record file and in the
// client's storage; a learning that does not hold changes nothing.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeSkillLearnTests
{
    private const string First = "p1001";

    // c1 stands in the team; c2 and c4 are Sorceresses (quality 4, all three
    // lists), c3 a Scout (quality 1, the first list only).
    private const string Cards =
        "money => 20000, cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"2\">>, sid => 104, exp => 0, equips => []},"
        + " #{uid => <<\"3\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"4\">>, sid => 104, exp => 0, equips => []}]";

    private static string Compact(ServeServer server)
    {
        string text = server.RecordText(First);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    private static string Sids(Skill[] list)
    {
        return list == null ? "" : string.Join(",", Array.ConvertAll(list, k => k.sid.ToString()));
    }

    private static string Learn(ServeSession s, string target, string source, int kind, int skill, int slot)
    {
        string answer = null;
        bool answered = false;
        ServeSession.Port<SkillLearnPort>().Access(target, source, kind, skill, slot, delegate(string refusal) { answer = refusal; answered = true; });
        s.Pump(() => answered, "the learning's answer");
        return answer;
    }

    // A Scout's skill into the Sorceress's first slot costs the first
    // quality's 1000; the Sorceress's second-list skill into the Scout's
    // empty second list costs the fourth quality's 8000.
    [Test]
    public void TheSkillMovesIntoTheSlotAndTheGiversQualitySetsThePrice()
    {
        using (ServeServer server = ServeServer.WithNewRole(Cards))
        using (ServeSession s = ServeSession.Enter(server, "learner"))
        {
            StorageManager storage = StorageManager.GetInstance();
            Assert.IsNull(Learn(s, "2", "3", 1, 1003, 1007), server.Output);
            s.Pump(() => Sids(storage.GetCard("2").skills1) == "1003" && Sids(storage.GetCard("3").skills1) == "", "the two cards' pushes");
            Assert.AreEqual(19000, PlayerManager.GetInstance().player.currency1, "a quality-1 giver costs 1000");

            Assert.IsNull(Learn(s, "3", "4", 2, 1006, 0), server.Output);
            s.Pump(() => Sids(storage.GetCard("3").skills2) == "1006", "the learner's push");
            Assert.AreEqual("", Sids(storage.GetCard("4").skills2), "the giver gave the skill up");
            Assert.AreEqual(11000, PlayerManager.GetInstance().player.currency1, "a quality-4 giver costs 8000");
            StringAssert.Contains("money=>11000", Compact(server));
            Assert.IsNotEmpty(server.LinesOnceOneCame("LEARN 3 takes 1006 from 4"), server.Output);
        }
    }

    [TestCase("2", "1", 1, 1003, 1007, TestName = "AGiverInTheTeamIsRefused")]
    [TestCase("2", "2", 1, 1007, 1007, TestName = "ACardDoesNotLearnFromItself")]
    [TestCase("2", "3", 1, 1005, 1007, TestName = "ASkillTheGiverLacksIsRefused")]
    [TestCase("2", "4", 1, 1007, 1007, TestName = "ASkillTheCardHasIsRefused")]
    [TestCase("2", "3", 1, 1003, 1006, TestName = "ASlotSkillTheCardLacksIsRefused")]
    [TestCase("2", "3", 4, 1003, 1007, TestName = "AKindPastTheThreeIsRefused")]
    [TestCase("2", "nobody", 1, 1003, 1007, TestName = "AGiverThePlayerLacksIsRefused")]
    public void ALearningThatDoesNotHoldChangesNothing(string target, string source, int kind, int skill, int slot)
    {
        using (ServeServer server = ServeServer.WithNewRole(Cards))
        using (ServeSession s = ServeSession.Enter(server, "learner"))
        {
            string before = Compact(server);
            string refusal = Learn(s, target, source, kind, skill, slot);
            Assert.AreEqual("The skill could not be learned.", refusal, server.Output);
            Assert.AreEqual(before, Compact(server));
        }
    }

    [Test]
    public void MoneyShortOfTheCostIsRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole(Cards.Replace("money => 20000", "money => 999")))
        using (ServeSession s = ServeSession.Enter(server, "learner"))
        {
            string before = Compact(server);
            Assert.AreEqual("You do not have enough money.", Learn(s, "2", "3", 1, 1003, 1007), "the Scout's 1000 is above 999");
            Assert.AreEqual(before, Compact(server));
            Assert.AreEqual("1007", Sids(StorageManager.GetInstance().GetCard("2").skills1));
        }
    }
}
