// The skill choice of two cards combined against the serve mode through
// the game's own port: the first card keeps the chosen skills, in the
// record file and in the client's storage, and the second leaves the bag;
// a choice that does not hold is refused and changes nothing.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeSkillChooseTests
{
    private const string First = "p1001";

    // c1 stands in the team; c2 (two third-list slots) and c6 are spares of
    // sample 101, c3 of 102.
    private const string Cards =
        "cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}, #{uid => <<\"2\">>, sid => 101, exp => 0, equips => [], skill_slots => 2},"
        + " #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []}, #{uid => <<\"6\">>, sid => 101, exp => 0, equips => []}]";

    private static string Compact(ServeServer server)
    {
        string text = server.RecordText(First);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    [Test]
    public void TheFirstCardKeepsTheChosenSkillsAndTheSecondIsUsedUp()
    {
        using (ServeServer server = ServeServer.WithNewRole(Cards))
        using (ServeSession s = ServeSession.Enter(server, "chooser"))
        {
            StorageManager storage = StorageManager.GetInstance();
            string shown = null;
            bool refused = false;
            ServeSession.Port<SkillChoosePort>().Access("2", "6", "2:1003,6:1004", delegate(string uid) { shown = uid; }, delegate { refused = true; });
            s.Pump(() => (shown != null && storage.GetCard("6") == null) || refused, "the choice and its pushes");
            Assert.IsFalse(refused, server.Output);
            Assert.AreEqual("2", shown, "the reply names the card that kept the skills");
            Skill[] kept = storage.GetCard("2").skills3;
            Assert.AreEqual(new[] { 1003, 1004 }, Array.ConvertAll(kept, k => k.sid));
            Assert.AreEqual(new[] { 3, 3 }, Array.ConvertAll(kept, k => k.kind), "kept as the third list");
            StringAssert.Contains("skills=>[{1003,0},{1004,0}]", Compact(server));
        }
    }

    // A card comes with the skills its kind gives, each list in its place
    // and with its slots; a third list a choice kept stays the card's own.
    [Test]
    public void ServedCardsCarryTheirKindsSkills()
    {
        const string cards = "cards => [#{uid => <<\"1\">>, sid => 104, exp => 0, equips => []}, #{uid => <<\"2\">>, sid => 101, exp => 0, equips => []},"
            + " #{uid => <<\"3\">>, sid => 104, exp => 0, equips => [], skills => [{1004, 0}], skill_slots => 2}]";
        using (ServeServer server = ServeServer.WithNewRole(cards))
        using (ServeSession.Enter(server, "holder"))
        {
            StorageManager storage = StorageManager.GetInstance();
            Func<Skill[], string> sids = list => list == null ? "none" : string.Join(",", Array.ConvertAll(list, k => k.sid + "/" + k.kind));
            Func<Card, string> shown = c => sids(c.skills1) + " " + sids(c.skills2) + " " + sids(c.skills3) + " " + string.Join(",", c.GetSkillSlotCounts());
            Assert.AreEqual("1007/1 1006/2 1008/3 1,1,1", shown(storage.GetCard("1")), "all three lists of its kind");
            Assert.AreEqual("1003/1 none none 1,0,0", shown(storage.GetCard("2")), "a kind with the first list only");
            Assert.AreEqual("1007/1 1006/2 1004/3 1,1,2", shown(storage.GetCard("3")), "the kept third list and its slots");
            Assert.AreEqual(1, storage.GetCard("1").skills1[0].GetLevel(), "a skill that came has no EXP yet");
        }
    }

    [TestCase("1", "1:1003", TestName = "AMaterialInTheTeamIsRefused")]
    [TestCase("2", "2:1003", TestName = "ACardIsNotItsOwnMaterial")]
    [TestCase("6", "", TestName = "AnEmptyChoiceIsRefused")]
    [TestCase("6", "3:1003", TestName = "ASkillOfAThirdCardIsRefused")]
    [TestCase("6", "2:1003,6:1003", TestName = "ASampleChosenTwiceIsRefused")]
    [TestCase("6", "2:x", TestName = "ASampleThatIsNoNumberIsRefused")]
    [TestCase("nobody", "2:1003", TestName = "AMaterialThePlayerLacksIsRefused")]
    [TestCase("6", "2:1003,6:1004,6:1005", TestName = "MoreSkillsThanTheCardsSlotsAreRefused")]
    public void AChoiceThatDoesNotHoldChangesNothing(string second, string choice)
    {
        using (ServeServer server = ServeServer.WithNewRole(Cards))
        using (ServeSession s = ServeSession.Enter(server, "chooser"))
        {
            string before = Compact(server);
            string shown = null;
            bool refused = false;
            ServeSession.Port<SkillChoosePort>().Access("2", second, choice, delegate(string uid) { shown = uid; }, delegate { refused = true; });
            s.Pump(() => shown != null || refused, "the answer");
            Assert.IsTrue(refused && shown == null, server.Output);
            Assert.AreEqual(before, Compact(server));
            Assert.IsNotNull(StorageManager.GetInstance().GetCard(second == "nobody" ? "6" : second), "nothing left the bag");
        }
    }
}
