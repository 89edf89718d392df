using NUnit.Framework;

[TestFixture]
public class LoginPortTests
{
    private LoginPort port;
    private int calls;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo { host = "127.0.0.1", port = 1 };
        ConnectManager.get_Instance().Attach(new GameConnectPool());
        port = PortRegistry.get_Instance().GetPort<LoginPort>();
        calls = 0;
        typeof(LoginPort).GetField("callback", System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic)
            .SetValue(port, (System.Action)delegate { calls++; });
    }

    private static ErlKVMessage Status(ErlTerm value)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ReplyCommand);
        if (value != null) m.Put(ProtocolLiterals.CommonReplyKey, value);
        return m;
    }

    [TestCase(ProtocolLiterals.LoginStatus1, 1, null)]
    [TestCase(ProtocolLiterals.LoginStatus7, 1, null)]
    [TestCase(ProtocolLiterals.LoginStatus2, 0, null)]
    [TestCase(ProtocolLiterals.LoginStatus3, 0, "RoleNameWindow")]
    [TestCase(ProtocolLiterals.LoginStatus6, 0, "RoleNameWindow")]
    [TestCase(ProtocolLiterals.LoginStatus8, 0, ProtocolLiterals.LoginRefusal8TextId)]
    [TestCase(ProtocolLiterals.LoginStatus13, 0, ProtocolLiterals.LoginRefusal13TextId)]
    [TestCase("something_else", 0, ProtocolLiterals.LoginRefusal9TextId)]
    public void StatusDecidesTheOutcome(string status, int callbacks, string shown)
    {
        port.ReadReply(Status(new ErlAtom(status)));
        Assert.AreEqual(callbacks, calls);
        Assert.AreEqual(1, TestWorld.sink.Count("warn:login"));
        WindowBase w = TestWorld.Windows.Count > 0 ? TestWorld.Windows[0] : null;
        if (shown == null) Assert.IsNull(w);
        else if (w is MessageWindow) Assert.AreEqual(TextTableManager.MissingMarker + shown, ((MessageWindow)w).text);
        else Assert.AreEqual(shown, w.Name);
    }

    [Test]
    public void NonAtomStatusIsRefusedAndNameListsAreOptional()
    {
        port.ReadReply(Status(new ErlInt(1)));
        Assert.AreEqual(0, calls);
        Assert.IsInstanceOf<MessageWindow>(TestWorld.Windows[0]);

        ErlKVMessage withNames = Status(new ErlAtom(ProtocolLiterals.LoginStatus6));
        withNames.Put(ProtocolLiterals.NameListKey, new ErlArray(new ErlTerm[]
        {
            new ErlArray(new ErlTerm[] { new ErlString("Al"), new ErlString("Bo") }),
            new ErlArray(new ErlTerm[] { new ErlString("Cy") }),
        }));
        port.ReadReply(withNames);
        CollectionAssert.AreEqual(new[] { "Al", "Bo" }, RoleNameManager.GetInstance().nameList1);
        CollectionAssert.AreEqual(new[] { "Cy" }, RoleNameManager.GetInstance().nameList2);
    }

    [Test]
    public void LoginValuesNeverReachTheLog()
    {
        port.AccessDetailed("secret-account", "device", "1", "2", "os", "secret-sign", null);
        foreach (string line in TestWorld.sink.lines) StringAssert.DoesNotContain("secret", line);
        StringAssert.DoesNotContain("secret", TestWorld.stdout.ToString());
    }
}
