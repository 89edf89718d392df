using NUnit.Framework;

[TestFixture]
public class PlayerDataPortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ErlKVMessage Reply(ErlTerm value)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ReplyCommand);
        m.Put(ProtocolLiterals.CommonReplyKey, value);
        return m;
    }

    [Test]
    public void TextListIsStoredAndCallbackCleared()
    {
        PlayerTextListPort port = PortRegistry.get_Instance().GetPort<PlayerTextListPort>();
        int calls = 0;
        typeof(PlayerTextListPort).GetField("callback", System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic)
            .SetValue(port, (System.Action)delegate { calls++; });
        port.ReadReply(Reply(new ErlNil()));
        CollectionAssert.IsEmpty(PlayerManager.GetInstance().player.textList);
        port.ReadReply(Reply(new ErlList(new ErlTerm[] { new ErlString("a"), new ErlInt(2) })));
        CollectionAssert.AreEqual(new[] { "a", "2" }, PlayerManager.GetInstance().player.textList);
        Assert.AreEqual(1, calls);
    }

    [Test]
    public void ShortPlayerRecordFails()
    {
        Assert.Throws<ReplyFormatException>(delegate
        {
            PlayerInfoPort.ReadPlayer(Reply(new ErlArray(new ErlTerm[] { new ErlString("p") })));
        });
    }

    [Test]
    public void StorageItemsGoToTheirKind()
    {
        StorageRefreshPort.ReadItems(Reply(new ErlArray(new ErlTerm[]
        {
            new ErlArray(new ErlTerm[] { new ErlAtom("prop"), new ErlArray(new ErlTerm[] { new ErlInt(40), new ErlList(new ErlTerm[]
            {
                new ErlArray(new ErlTerm[] { new ErlInt(71001), new ErlInt(5) }),
            }) }) }),
        })));
        Prop p = StorageManager.GetInstance().GetProp(71001);
        Assert.AreEqual(new[] { 5, 40 }, new[] { p.count, StorageManager.GetInstance().props.capacity });
    }
}
