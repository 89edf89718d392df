using NUnit.Framework;
using static ModelWorld;

// The star-up reply: a success names the piece's new star level, which goes
// into the stored piece; a refusal, a level that does not read and a piece
// the player does not hold change nothing and answer false.
[TestFixture]
public class EquipStarUpPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        Write(null, new[] { EquipRow(601, 1, null, null, F(5, 5)) }, null, null);
        StorageManager.GetInstance().equips.Hold(EquipManager.CreateEquip("e1", 601, 0, 0, 0));
    }

    private static ErlKVMessage Reply(string status, ErlTerm result)
    {
        ErlKVMessage m = new ErlKVMessage(null);
        m.Put(ProtocolLiterals.CommonReplyKey, new ErlAtom(status));
        if (result != null) m.Put(ProtocolLiterals.UpgradeResultKey, result);
        return m;
    }

    [Test]
    public void ASuccessStoresTheNewStarLevel()
    {
        Assert.IsTrue(EquipStarUpPort.Apply(Reply(ProtocolLiterals.SuccessStatus, new ErlInt(10)), "e1"));
        Assert.AreEqual(10, StorageManager.GetInstance().GetEquip("e1").GetEvolveValue());
    }

    [TestCase("refused", "10", "e1")]
    [TestCase(ProtocolLiterals.SuccessStatus, "ten", "e1")]
    [TestCase(ProtocolLiterals.SuccessStatus, "-1", "e1")]
    [TestCase(ProtocolLiterals.SuccessStatus, null, "e1")]
    [TestCase(ProtocolLiterals.SuccessStatus, "10", "e9")]
    public void AReplyThatDoesNotReadChangesNothing(string status, string level, string uid)
    {
        Assert.IsFalse(EquipStarUpPort.Apply(Reply(status, level == null ? null : new ErlString(level)), uid));
        Assert.AreEqual(0, StorageManager.GetInstance().GetEquip("e1").GetEvolveValue());
    }
}
