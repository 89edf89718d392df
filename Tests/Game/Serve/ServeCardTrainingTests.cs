// The card training against the serve mode through the game's own port:
// slot 0 trained for the second time choice, doubled. The server keeps the
// end in its slot 3 (the slots go reversed), answers slot and end, and the
// card gains the doubled EXP; a second training in the busy slot is refused.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCardTrainingTests
{
    [Test]
    public void SlotZeroTrainsTheSecondChoiceDoubled()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "smith"))
        {
            int slot = -1, end = 0;
            int before = GameUtil.GetServerTimeSeconds();
            ServeSession.Port<CardTrainingTimePort>().AccessWithSlot(delegate(int sl, int e) { slot = sl; end = e; }, 1, "1", 0, 1);
            s.Pump(() => slot >= 0 && StorageManager.GetInstance().GetCard("1").exp > 0, "the training reply and the card's push");
            int after = GameUtil.GetServerTimeSeconds();
            Assert.AreEqual(0, slot, "the reply's slot 3 is slot 0");
            // The second choice is 4 hours on the client's clock from the
            // moment the server took it, between the request and the reply.
            Assert.That(end, Is.InRange(before + 4 * 3600 - 1, after + 4 * 3600 + 1));
            // Level 5's base EXP is 90, the second choice's multiplier 4,
            // doubled.
            Assert.AreEqual(720, StorageManager.GetInstance().GetCard("1").exp);
            StringAssert.Contains("trainings=>#{3=>" + end + "}", Regex.Replace(server.RecordText("p1001"), @"\s", ""));

            bool answered = false;
            int served = s.Served;
            ServeSession.Port<CardTrainingTimePort>().AccessWithSlot(delegate { answered = true; }, 0, "1", 0, 0);
            s.PumpServed(served, 1, "the busy slot's refusal");
            Assert.IsFalse(answered, "a refusal calls nothing back");
            Assert.AreEqual(720, StorageManager.GetInstance().GetCard("1").exp);
        }
    }
}
