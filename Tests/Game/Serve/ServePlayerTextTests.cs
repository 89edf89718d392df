// Texts players type (a role's name, a chat line) in characters beyond
// Latin-1 go through the server and come back as typed, in every reply that
// carries them; a stored record whose name is not UTF-8 is set aside at start
// and the server serves on.
using System;
using System.IO;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class ServePlayerTextTests
{
    private const string Wei = "张伟";

    private static string Status(ServeSession s, Action<Action<string>> send, string what)
    {
        string status = null;
        send(delegate(string st) { status = st; });
        s.Pump(delegate { return status != null; }, what);
        return status;
    }

    private static void LadderInfo(ServeSession s)
    {
        bool read = false;
        ServeSession.Port<LadderInfoPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the ladder state");
    }

    // 张伟 (p1001) names his role at creation and talks on the world channel;
    // Ann (p1002) then meets him in a ladder seat, named by the platform
    // profile the server gives for him.
    [Test]
    public void ARoleNamedInChineseIsReadBackByHisOwnAndAnotherRolesReplies()
    {
        using (ServeServer server = ServeServer.WithNewRole("ladder => #{rank => 42}"))
        {
            using (ServeSession wei = new ServeSession(server))
            {
                wei.LogIn("wei", Wei);
                wei.LoadPlayer();
                Assert.AreEqual(Wei, wei.Me.name, "his own player record");
                bool sent = false;
                ServeSession.Port<ChatSendPort>().Access(1, "你好，世界", "0", "0", delegate { sent = true; });
                Chat own = null;
                wei.Pump(delegate { return sent && (own = ChatManager.GetInstance().chats.Find(c => c.senderUid == "p1001")) != null; }, "his world line back");
                Assert.AreEqual(new object[] { Wei, "你好，世界" }, new object[] { own.senderName, own.content });
            }
            StringAssert.Contains("name => <<" + string.Join(",", Encoding.UTF8.GetBytes(Wei)) + ">>", server.RecordText("p1001"), "the record keeps the name's UTF-8");
            using (ServeSession ann = new ServeSession(server))
            {
                ann.LogIn("ann", "Ann");
                ann.LoadPlayer();
                Status(ann, ServeSession.Port<LadderEnterPort>().Access, "the entry");
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, Status(ann, cb => ServeSession.Port<LadderRefreshPort>().Refresh(false, cb), "new seats"));
                LadderInfo(ann);
                var players = LaddersWindow.SeatEntries(LadderManager.GetInstance()).FindAll(e => !LadderManager.IsRobot(e.seat));
                Assert.AreEqual(1, players.Count);
                Assert.AreEqual(new object[] { Wei, Wei }, new object[] { players[0].name, players[0].seat.GetName() }, "the seat and its profile");
            }
            Assert.AreEqual(0, server.LinesStartingWith("FAIL").Count, server.Output);
        }
    }

    // A name an earlier server stored twice encoded (the typed bytes taken
    // for characters) is read back as it was typed, while a name of
    // accented Latin letters stays as it is.
    [TestCase("<<195,165,194,188,194,160,195,164,194,188,194,159>>", "张伟")]
    [TestCase("<<74,111,115,195,169>>", "José")]
    public void AStoredNameReadsBackAsItWasTyped(string stored, string shown)
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-oldname-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "roles"));
        try
        {
            using (ServeServer first = new ServeServer(run, null))
            using (ServeSession s = new ServeSession(first))
            {
                s.LogIn("old", "Odo");
                s.LoadPlayer();
            }
            string file = Path.Combine(run, "roles", "p1001.terms");
            string text = File.ReadAllText(file);
            StringAssert.Contains("name => <<\"Odo\">>", text);
            File.WriteAllText(file, text.Replace("name => <<\"Odo\">>", "name => " + stored));
            string owners = Path.Combine(run, "roles.terms");
            string roles = File.ReadAllText(owners);
            StringAssert.Contains("<<\"Odo\">>", roles);
            File.WriteAllText(owners, roles.Replace("<<\"Odo\">>", stored));
            using (ServeServer server = new ServeServer(run, null))
            using (ServeSession s = new ServeSession(server))
            {
                s.LogIn("old");
                s.LoadPlayer();
                Assert.AreEqual(shown, s.Me.name, server.Output);
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    [Test]
    public void AStoredNameThatIsNotUtf8IsSetAsideAtStartItsMemberRefusedAndTheServerServesOn()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-badname-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "roles"));
        try
        {
            using (ServeServer first = new ServeServer(run, null))
            using (ServeSession s = new ServeSession(first))
            {
                s.LogIn("hurt", "Hale");
                s.LoadPlayer();
            }
            string file = Path.Combine(run, "roles", "p1001.terms");
            string text = File.ReadAllText(file);
            StringAssert.Contains("name => <<\"Hale\">>", text);
            File.WriteAllText(file, text.Replace("name => <<\"Hale\">>", "name => <<255,254,72>>"));
            using (ServeServer server = new ServeServer(run, null))
            {
                string line = server.WaitForLine("DAMAGED p1001.terms", 60000);
                Assert.IsNotNull(line, server.Output);
                StringAssert.Contains("[name]", line);
                // Its member is refused, never given a new player's record in
                // its place; the server serves the others.
                using (ServeSession s = new ServeSession(server))
                {
                    ErlKVMessage reply = null;
                    ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, ServeSession.ChannelLogin(server, "hurt"),
                                                       delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
                    s.Pump(delegate { return reply != null; }, "the login's reply");
                    Assert.AreEqual(ProtocolLiterals.LoginStatus11, ReplyTerms.Status(reply));
                }
                using (ServeSession s = ServeSession.Enter(server, "other", "Ola")) Assert.AreEqual("Ola", s.Me.name);
                Assert.IsFalse(File.Exists(file), "no record written in its place");
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }
}
