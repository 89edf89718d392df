// The serve mode against what someone else on its port would try: logins
// into another member's role, a flood of idle connections at a low
// descriptor limit, names the role window never sends, and run folders a
// kill or a damaged disk left behind. Each case is one a server that took
// such input on trust lost a role, a record or its life to.
using System;
using System.Collections.Generic;
using System.IO;
using System.Net.Sockets;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class ServeHostileTests
{
    // Another device's connection to the same server.
    private const string Other = "127.1";

    private static ErlKVMessage Ask(ServeSession s, string host, ErlKVMessage m)
    {
        ErlKVMessage reply = null;
        ConnectManager.get_Instance().Send(host, s.server.port, m, delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
        s.Pump(delegate { return reply != null; }, "the reply to " + m.Command);
        return reply;
    }

    private static void OpenOther(ServeSession s)
    {
        bool ready = false;
        ConnectManager.get_Instance().Open(Other, s.server.port, delegate { ready = true; });
        s.Pump(delegate { return ready; }, "the second connection");
    }

    private static ErlKVMessage Message(string command, params object[] pairs)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        for (int i = 0; i < pairs.Length; i += 2)
            m.Put((string)pairs[i], pairs[i + 1] is int ? (ErlTerm)new ErlInt((int)pairs[i + 1]) : new ErlString((string)pairs[i + 1]));
        return m;
    }

    // A record file as the server writes one, for the run folders below.
    private static string Record(string uid, string name, string owner, int gems, string friends)
    {
        return "{role_record, 1, #{uid => <<\"" + uid + "\">>, name => <<\"" + name + "\">>, exp => 1000, money => 10100, gems => " + gems
            + ", stamina => 30, cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
            + " missions => [], team => [<<\"1\">>], friends => [" + friends + "]"
            + (owner == null ? "" : ", owner => {member, <<\"" + owner + "\">>}") + "}}.\n";
    }

    private static string NewRunFolder(string what)
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-" + what + "-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "roles"));
        return run;
    }

    // Member ids are short numbers handed out in turn, so anyone can name
    // one: no login and no login again enters member 1001's role without
    // the token the services handed over for him, and none of them closes
    // his session. Only his own token enters his role again.
    [Test]
    public void NoLoginEntersAMembersRoleWithoutHisToken()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "1001", "Vic"))
        {
            string forged = "0123456789abcdef0123456789abcdef";
            string othersToken = server.IssueToken("1002");
            var attempts = new[]
            {
                new { what = "a login by account, no token", m = Message(ProtocolLiterals.LoginCommand, ProtocolLiterals.LoginKeyA, 1,
                                                                         ProtocolLiterals.LoginKeyB, 1, ProtocolLiterals.AccountKey, "1001") },
                new { what = "a channel login without a token", m = Message(ProtocolLiterals.LoginCommand, ProtocolLiterals.ChannelUserKey, "1001",
                                                                            ProtocolLiterals.LoginKeyB, 1) },
                new { what = "a channel login with a forged token", m = Message(ProtocolLiterals.LoginCommand, ProtocolLiterals.ChannelUserKey, "1001",
                                                                                ProtocolLiterals.LoginKeyB, 1, ProtocolLiterals.ChannelTokenKey, forged) },
                new { what = "a channel login with another member's token", m = Message(ProtocolLiterals.LoginCommand, ProtocolLiterals.ChannelUserKey, "1001",
                                                                                        ProtocolLiterals.LoginKeyB, 1, ProtocolLiterals.ChannelTokenKey, othersToken) },
                new { what = "a login again by member id", m = Message(ProtocolLiterals.ReloginCommand, ProtocolLiterals.AccountKey, "1001",
                                                                       ProtocolLiterals.LoginKeyB, 1) },
                new { what = "a login again with a forged token", m = Message(ProtocolLiterals.ReloginCommand, ProtocolLiterals.AccountKey, "1001",
                                                                              ProtocolLiterals.LoginKeyB, 1, ProtocolLiterals.ChannelTokenKey, forged) },
                new { what = "a login again with another member's token", m = Message(ProtocolLiterals.ReloginCommand, ProtocolLiterals.AccountKey, "1001",
                                                                                      ProtocolLiterals.LoginKeyB, 1, ProtocolLiterals.ChannelTokenKey, othersToken) },
            };
            OpenOther(s);
            foreach (var a in attempts)
            {
                Assert.AreEqual(ProtocolLiterals.LoginStatus9, ReplyTerms.Status(Ask(s, Other, a.m)), a.what);
                // Refused, the connection has no role to spend from.
                Assert.AreEqual(ProtocolLiterals.LoginStatus9, ReplyTerms.Status(Ask(s, Other, new ErlKVMessage(ProtocolLiterals.StaminaBuyCommand))),
                                a.what + ": no role");
            }
            Assert.IsEmpty(server.LinesStartingWith("TAKEOVER"), server.Output);
            Assert.AreEqual(1, server.CountOnceAtLeast("LOGIN role", 1), "the member's own login is the only one:\n" + server.Output);
            s.LoadPlayer();
            Assert.AreEqual(new object[] { "Vic", 20 }, new object[] { s.Me.name, s.Me.currency2 }, "his session and gems untouched");

            ErlKVMessage own = Message(ProtocolLiterals.ReloginCommand, ProtocolLiterals.AccountKey, "1001", ProtocolLiterals.LoginKeyB, 1,
                                       ProtocolLiterals.ChannelTokenKey, server.IssueToken("1001"));
            Assert.AreEqual(ProtocolLiterals.LoginStatus7, ReplyTerms.Status(Ask(s, Other, own)), "his own token enters again");
        }
    }

    // A connection from a loopback address of its own (127.0.0.N), as
    // another machine's would come.
    private static TcpClient From(int address, int port)
    {
        TcpClient c = new TcpClient(new System.Net.IPEndPoint(System.Net.IPAddress.Parse("127.0.0." + address), 0));
        c.Connect("127.0.0.1", port);
        return c;
    }

    // At a limit of 96 descriptors, a flood of 160 connections that never
    // send anything, from four addresses: the server turns away those of an
    // address past its share (half the cap) and those past its cap, stays
    // up, and a member logs in once the flood is gone; no crash dump is
    // written. The flood stays open until the server has answered each of
    // its connections (a session or a refusal), so what the cap says does
    // not race with the sessions the flood's end closes; the login time is
    // long enough that none of them is closed for it meanwhile.
    [Test]
    public void AFloodOfIdleConnectionsAtALowDescriptorLimitLeavesTheServerServing()
    {
        using (ServeServer server = ServeServer.WithDescriptorLimit(96, "{login_seconds, 600}.\n"))
        {
            StringAssert.StartsWith("CONNECTIONS at most 48, 24 from one address,", server.WaitForLine("CONNECTIONS", 60000));
            List<TcpClient> flood = new List<TcpClient>();
            try
            {
                for (int i = 0; i < 160; i++)
                {
                    try { flood.Add(From(2 + i / 40, server.port)); }
                    catch (SocketException) { break; }
                }
                // Each connection's session says "CONNECT" as it starts (the
                // line "CONNECTIONS ..." counts once more).
                Assert.GreaterOrEqual(server.CountOnceAtLeast(flood.Count + 1, "CONNECT", "REFUSED connection: "), flood.Count + 1,
                                      server.Output);
                Assert.IsFalse(server.HasExited, server.Output);
                // Half the descriptors, the rest left for the records and
                // the log; half of those for one address.
                Assert.IsNotNull(server.WaitForLine("REFUSED connection: 24 connections from its address already", 0), server.Output);
                Assert.IsNotNull(server.WaitForLine("REFUSED connection: 48 connections already", 0), server.Output);
            }
            finally
            {
                foreach (TcpClient c in flood) c.Close();
            }
            // The sessions the flood held say their end once the acceptor
            // knows it: once 48 have, the cap has room again. Most see their
            // peer go; one whose handshake was still unsent when its peer
            // went (a loaded machine) is dropped at its send.
            Assert.GreaterOrEqual(server.CountOnceAtLeast(48, "DISCONNECT", "DROP ", "CLOSE "), 48, server.Output);
            using (ServeSession s = ServeSession.Enter(server, "after"))
                Assert.AreEqual(10100, s.Me.currency1, "a new player's record");
            Assert.IsFalse(server.HasExited, server.Output);
            Assert.IsFalse(File.Exists(Path.Combine(server.runDir, "erl_crash.dump")));
        }
    }

    // A connection that sends nothing for the idle time the rules set (two
    // seconds here, where the run's default is 180) is closed by the server,
    // which goes on taking connections.
    [Test]
    public void AConnectionThatSendsNothingIsClosedOnceTheIdleTimeHasPassed()
    {
        using (ServeServer server = ServeServer.WithRules("{idle_seconds, 2}.\n"))
        {
            StringAssert.Contains(" idle 2 s,", server.WaitForLine("CONNECTIONS", 60000));
            using (TcpClient quiet = new TcpClient("127.0.0.1", server.port))
            {
                Assert.IsNotNull(server.WaitForLine("CLOSE idle", 60000), server.Output);
                // The server's seeds, then the end of the stream.
                NetworkStream stream = quiet.GetStream();
                byte[] buffer = new byte[64];
                int read, total = 0;
                while ((read = stream.Read(buffer, 0, buffer.Length)) > 0) total += read;
                Assert.AreEqual(10, total, "the handshake and nothing more before the close");
            }
            using (TcpClient next = new TcpClient("127.0.0.1", server.port))
                Assert.AreEqual(2, server.CountOnceAtLeast("CLOSE idle", 2), "the next connection served and closed in its turn\n" + server.Output);
            Assert.IsFalse(server.HasExited, server.Output);
        }
    }

    // The server's handshake read off a raw connection: the seed the
    // server reads the client's frames with.
    private static int ReadHandshake(NetworkStream stream)
    {
        byte[] handshake = new byte[10];
        int got = 0;
        while (got < handshake.Length)
        {
            int n = stream.Read(handshake, got, handshake.Length - got);
            if (n <= 0) throw new IOException("the handshake was cut short");
            got += n;
        }
        return ByteKit.ReadInt(handshake, 2);
    }

    private static void WriteFrame(NetworkStream stream, byte[] frame)
    {
        stream.Write(new[] { (byte)(frame.Length >> 8), (byte)frame.Length }, 0, 2);
        stream.Write(frame, 0, frame.Length);
        stream.Flush();
    }

    // Whether the server has closed the stream (a read of nothing), reading
    // whatever it sent before.
    private static bool ClosedByServer(NetworkStream stream)
    {
        byte[] buffer = new byte[256];
        try
        {
            while (true)
                if (stream.Read(buffer, 0, buffer.Length) <= 0) return true;
        }
        catch (IOException) { return true; }
    }

    // A connection that never logs in holds its place for the login time
    // the rules set (three seconds here) and no longer, though it sends the
    // heartbeat all the while; a session that logged in stays, and the
    // heartbeat keeps it.
    [Test]
    public void AConnectionThatDoesNotLogInIsClosedAtItsDeadlineWhateverItSends()
    {
        using (ServeServer server = ServeServer.WithRules("{login_seconds, 3}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "stays"))
        {
            using (TcpClient beating = new TcpClient("127.0.0.1", server.port))
            {
                NetworkStream stream = beating.GetStream();
                ReadHandshake(stream);
                System.Threading.Thread beat = new System.Threading.Thread(delegate()
                {
                    try
                    {
                        while (server.WaitForLine("CLOSE no login", 100) == null) WriteFrame(stream, new byte[] { 1 });
                    }
                    catch (IOException) { }
                    catch (ObjectDisposedException) { }
                });
                beat.Start();
                Assert.IsNotNull(server.WaitForLine("CLOSE no login", 60000), server.Output);
                beat.Join();
                Assert.IsTrue(ClosedByServer(stream), "the server closed it");
            }
            Assert.IsNull(server.WaitForLine("CLOSE idle", 0), server.Output);
            Assert.AreEqual(1, server.LinesStartingWith("CLOSE no login").Count, "the member's session stays:\n" + server.Output);
            s.LoadPlayer();
            StringAssert.EndsWith("login within 3 s", server.WaitForLine("CONNECTIONS", 0));
        }
    }

    // One address holds at most its share of the server's places (two
    // here): its next connection is turned away, another address's is
    // taken, and a place freed is taken again.
    [Test]
    public void OneAddressHoldsNoMoreThanItsShareOfTheConnections()
    {
        using (ServeServer server = ServeServer.WithRules("{connections_per_address, 2}.\n"))
        {
            using (TcpClient a = From(2, server.port))
            using (TcpClient b = From(2, server.port))
            {
                ReadHandshake(a.GetStream());
                ReadHandshake(b.GetStream());
                using (TcpClient c = From(2, server.port))
                {
                    Assert.IsNotNull(server.WaitForLine("REFUSED connection: 2 connections from its address already", 60000), server.Output);
                    Assert.IsTrue(ClosedByServer(c.GetStream()), "turned away");
                }
                using (TcpClient other = From(3, server.port)) ReadHandshake(other.GetStream());
                a.Close();
                Assert.GreaterOrEqual(server.CountOnceAtLeast("DISCONNECT", 1), 1, server.Output);
                using (TcpClient again = From(2, server.port))
                {
                    ReadHandshake(again.GetStream());
                    Assert.AreEqual(1, server.LinesStartingWith("REFUSED connection").Count, "taken once a place was free\n" + server.Output);
                }
            }
            StringAssert.Contains(", 2 from one address,", server.WaitForLine("CONNECTIONS", 0));
        }
    }

    // A frame whose message is cut short (its command's length past its
    // end), carrying a token: its refusal names the fault and the frame's
    // size, and no byte of it reaches the log.
    [Test]
    public void AMalformedFramesRefusalNamesItsKindAndSizeNeverItsBytes()
    {
        using (ServeServer server = new ServeServer())
        using (TcpClient raw = new TcpClient("127.0.0.1", server.port))
        {
            NetworkStream stream = raw.GetStream();
            int[] key = StreamScrambler.BuildKey(ReadHandshake(stream));
            string token = "SECRET" + Guid.NewGuid().ToString("N");
            byte[] text = Encoding.ASCII.GetBytes(token);
            byte[] message = new byte[1 + text.Length];
            message[0] = 0xFF;
            Buffer.BlockCopy(text, 0, message, 1, text.Length);
            byte[] body = new byte[4 + message.Length];
            ByteKit.WriteInt(Crc32.Adler32(message, 0, message.Length), body, 0);
            Buffer.BlockCopy(message, 0, body, 4, message.Length);
            byte[] scrambled = StreamScrambler.Apply(key, new ByteBuffer(body)).ToArray();
            byte[] frame = new byte[1 + scrambled.Length];
            frame[0] = 0x0D;
            Buffer.BlockCopy(scrambled, 0, frame, 1, scrambled.Length);
            WriteFrame(stream, frame);
            string line = server.WaitForLine("REFUSED (frame)", 60000);
            Assert.AreEqual("REFUSED (frame) malformed: badmatch, " + frame.Length + " bytes", line, server.Output);
            string log = server.Output;
            foreach (string part in new[] { token, "SECRET", string.Join(",", Array.ConvertAll(Encoding.ASCII.GetBytes("SECRET"), b => b.ToString())) })
                Assert.IsFalse(log.Contains(part), "the log holds " + part + ":\n" + log);
        }
    }

    // A member's token is his until he logs out or signs in anew: a login
    // again after a reconnect takes the live one; after a new sign-in the
    // earlier token enters nothing, and after the logout neither does the
    // last, which the hand-over file no longer holds.
    [Test]
    public void AHandedOverTokenEndsWithTheLogoutOrTheNextSignIn()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "1001", "Vic"))
        {
            OpenOther(s);
            Func<string, ErlKVMessage> again = delegate(string token)
            {
                return Message(ProtocolLiterals.ReloginCommand, ProtocolLiterals.AccountKey, "1001", ProtocolLiterals.LoginKeyB, 1,
                               ProtocolLiterals.ChannelTokenKey, token);
            };
            string first = server.IssueToken("1001");
            Assert.AreEqual(ProtocolLiterals.LoginStatus7, ReplyTerms.Status(Ask(s, Other, again(first))), "the live token");
            string second = server.IssueToken("1001");
            Assert.AreEqual(ProtocolLiterals.LoginStatus9, ReplyTerms.Status(Ask(s, Other, again(first))), "a token before the last sign-in");
            Assert.AreEqual(ProtocolLiterals.LoginStatus7, ReplyTerms.Status(Ask(s, Other, again(second))), "the new one");

            Ask(s, Other, new ErlKVMessage(ProtocolLiterals.LogoutCommand));
            Assert.IsNotNull(server.WaitForLine("TOKEN ended at the logout", 60000), server.Output);
            Assert.AreEqual(ProtocolLiterals.LoginStatus9, ReplyTerms.Status(Ask(s, Other, again(second))), "the token after the logout");
            ErlKVMessage login = Message(ProtocolLiterals.LoginCommand, ProtocolLiterals.ChannelUserKey, "1001", ProtocolLiterals.LoginKeyB, 1,
                                         ProtocolLiterals.ChannelTokenKey, second);
            Assert.AreEqual(ProtocolLiterals.LoginStatus9, ReplyTerms.Status(Ask(s, Other, login)), "nor a login with it");
            string kept = File.ReadAllText(Path.Combine(server.runDir, "channel-tokens"));
            StringAssert.DoesNotContain("1001 ", kept, "no token of his is kept");
        }
    }

    // Names the role window never sends, each refused with the status its
    // port shows, and none of them a role; then a name of the window's
    // rules makes one, and the player's record still reads whole.
    [Test]
    public void ARoleNameIsCheckedAsTheRoleWindowChecksIt()
    {
        var names = new[]
        {
            new { what = "60,000 characters", name = (ErlTerm)new ErlString(new string('A', 60000)), status = ProtocolLiterals.RoleStatus6 },
            new { what = "seven characters", name = (ErlTerm)new ErlString("Abcdefg"), status = ProtocolLiterals.RoleStatus6 },
            new { what = "empty", name = (ErlTerm)new ErlString(""), status = ProtocolLiterals.RoleStatus6 },
            new { what = "a NUL", name = (ErlTerm)new ErlString("A\0B"), status = ProtocolLiterals.RoleStatus3 },
            new { what = "a line break", name = (ErlTerm)new ErlString("A\nB"), status = ProtocolLiterals.RoleStatus3 },
            new { what = "the escaper's separator", name = (ErlTerm)new ErlString("A|B"), status = ProtocolLiterals.RoleStatus3 },
            new { what = "blanks only", name = (ErlTerm)new ErlString("   "), status = ProtocolLiterals.RoleStatus3 },
            new { what = "a right-to-left override", name = (ErlTerm)new ErlString("\u202Eabc"), status = ProtocolLiterals.RoleStatus3 },
            new { what = "bytes that are no UTF-8", name = (ErlTerm)new ErlBinary(new ByteBuffer(new byte[] { 0x41, 0xC3, 0x28 })),
                  status = ProtocolLiterals.RoleStatus3 },
        };
        using (ServeServer server = new ServeServer())
        using (ServeSession s = new ServeSession(server))
        {
            Assert.AreEqual(ProtocolLiterals.LoginStatus6, ReplyTerms.Status(Ask(s, s.net.Host, ServeSession.ChannelLogin(server, "namer"))));
            foreach (var n in names)
            {
                ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.RoleCommand);
                m.Put(ProtocolLiterals.RoleNameKey, n.name);
                m.Put(ProtocolLiterals.RoleKeyA, new ErlInt(1));
                m.Put(ProtocolLiterals.RoleKeyB, new ErlInt(1));
                m.Put(ProtocolLiterals.RoleKeyC, new ErlInt(1));
                Assert.AreEqual(n.status, ReplyTerms.Status(Ask(s, s.net.Host, m)), n.what);
            }
            Assert.IsFalse(File.Exists(server.RecordFile("p1001")), "no role was made");
            s.LogIn("namer", "名字Ab");
            s.LoadPlayer();
            Assert.AreEqual("名字Ab", s.Me.name);
        }
    }

    // A guild's name is checked the same way, with its own longest (8).
    [Test]
    public void AGuildNameIsCheckedAsARoleNameIs()
    {
        using (ServeServer server = ServeServer.WithNewRole("exp => 100000000, gems => 1000"))
        using (ServeSession s = ServeSession.Enter(server, "founder"))
        {
            foreach (string bad in new[] { "Oak\nWood", "Oak\u202E", "Oak|Wood", "NineChars" })
            {
                ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildCreateCommand);
                m.Put(ProtocolLiterals.GuildPriceKey, new ErlString("second"));
                m.Put(ProtocolLiterals.GuildNameKey, new ErlString(bad));
                Assert.AreEqual(ProtocolLiterals.GuildNameStatus, ReplyTerms.Status(Ask(s, s.net.Host, m)), bad);
            }
            ErlKVMessage good = new ErlKVMessage(ProtocolLiterals.GuildCreateCommand);
            good.Put(ProtocolLiterals.GuildPriceKey, new ErlString("second"));
            good.Put(ProtocolLiterals.GuildNameKey, new ErlString("Oak Wood"));
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, ReplyTerms.Status(Ask(s, s.net.Host, good)), server.Output);
        }
    }

    // A record an earlier server let in with a 70,000-character name: its
    // player's data no longer fit a value's 16-bit length, and are refused
    // whole with the status that says so, never sent with a wrapped length
    // that would make the rest of the stream unreadable; the session goes on.
    [Test]
    public void AReplyPastItsLengthFieldIsRefusedAndTheSessionGoesOn()
    {
        string run = NewRunFolder("long");
        string name = new string('L', 70000);
        try
        {
            File.WriteAllText(Path.Combine(run, "roles.terms"), "{role, {member, <<\"long\">>}, <<\"" + name + "\">>}.\n");
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"), Record("p1001", name, "long", 20, ""));
            using (ServeServer server = new ServeServer(run, null))
            using (ServeSession s = new ServeSession(server))
            {
                Assert.AreEqual(ProtocolLiterals.LoginStatus1, ReplyTerms.Status(Ask(s, s.net.Host, ServeSession.ChannelLogin(server, "long"))));
                Assert.AreEqual("too_long", ReplyTerms.Status(Ask(s, s.net.Host, new ErlKVMessage(ProtocolLiterals.PlayerInfoCommand))));
                Assert.IsNotNull(server.WaitForLine("REFUSED a reply: a value of ", 60000), server.Output);
                ErlKVMessage mails = Ask(s, s.net.Host, new ErlKVMessage(ProtocolLiterals.MailListCommand));
                Assert.AreEqual(ProtocolLiterals.ReplyCommand, mails.Command, "the next reply reads");
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // A damaged owners file: the owners are rebuilt from the records, which
    // name them, so member "first" keeps his role and his 996,020 gems and
    // the next new role takes the next uid, never his. A record the owners
    // file does not name, of an owner with no role, joins the owners. A
    // record that names no owner cannot be placed: the server does not
    // start, names the files, and leaves them as they are.
    [Test]
    public void ADamagedOwnersFileIsRebuiltFromTheRecordsOrTheServerDoesNotStart()
    {
        string run = NewRunFolder("owners");
        try
        {
            File.WriteAllText(Path.Combine(run, "roles.terms"), "{role, {member, <<\"fir");
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"), Record("p1001", "Ann", "first", 996020, ""));
            using (ServeServer server = new ServeServer(run, null))
            {
                using (ServeSession s = ServeSession.Enter(server, "second", "Bea")) Assert.AreEqual("Bea", s.Me.name);
                StringAssert.Contains("<<\"Bea\">>", server.RecordText("p1002"));
                using (ServeSession s = ServeSession.Enter(server, "first"))
                    Assert.AreEqual(new object[] { "Ann", 996020 }, new object[] { s.Me.name, s.Me.currency2 });
                Assert.IsNotNull(server.WaitForLine("REBUILT roles.terms from 1 records", 0), server.Output);
                Assert.AreEqual(1, Directory.GetFiles(run, "roles.terms.damaged-*").Length, "the damaged file is kept");
            }

            // A server stopped between a new role's record and its owners
            // line: the record joins the owners at the next start.
            File.WriteAllText(Path.Combine(run, "roles", "p1003.terms"), Record("p1003", "Cy", "late", 7, ""));
            using (ServeServer server = new ServeServer(run, null))
            {
                using (ServeSession s = ServeSession.Enter(server, "late"))
                    Assert.AreEqual(new object[] { "Cy", 7 }, new object[] { s.Me.name, s.Me.currency2 });
                Assert.IsNotNull(server.WaitForLine("ADOPTED 1 records", 0), server.Output);
            }

            File.WriteAllText(Path.Combine(run, "roles.terms"), "not terms");
            File.WriteAllText(Path.Combine(run, "roles", "p1004.terms"), Record("p1004", "Dee", null, 5, ""));
            InvalidOperationException refused = Assert.Throws<InvalidOperationException>(delegate { new ServeServer(run, null).Dispose(); });
            StringAssert.Contains("roles.terms", refused.Message);
            StringAssert.Contains("roles/p1004.terms names no owner", refused.Message);
            Assert.AreEqual("not terms", File.ReadAllText(Path.Combine(run, "roles.terms")), "left as it is");
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // A befriending changes two records. A server killed after it wrote the
    // change's transaction record and one of the two files finds the
    // transaction at start and writes the other: both are friends. A
    // transaction record cut short never stood whole, so neither file was
    // begun: it is set aside and neither is a friend.
    [Test]
    public void AKillBetweenTheTwoWritesOfABefriendingLeavesBothOrNeither()
    {
        string run = NewRunFolder("friends");
        try
        {
            string owners = "{role, {member, <<\"ann\">>}, <<\"Ann\">>}.\n{role, {member, <<\"bea\">>}, <<\"Bea\">>}.\n";
            string annFriend = Record("p1001", "Ann", "ann", 20, "<<\"p1002\">>");
            string beaFriend = Record("p1002", "Bea", "bea", 20, "<<\"p1001\">>");
            string transaction = "{transaction, 1, [{role, <<\"p1002\">>, " + Term(beaFriend) + "}, {role, <<\"p1001\">>, " + Term(annFriend) + "}]}.\n";
            File.WriteAllText(Path.Combine(run, "roles.terms"), owners);
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"), Record("p1001", "Ann", "ann", 20, ""));
            File.WriteAllText(Path.Combine(run, "roles", "p1002.terms"), beaFriend);
            File.WriteAllText(Path.Combine(run, "transaction.terms"), transaction);
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms.tmp"), "half a rec");
            using (ServeServer server = new ServeServer(run, null))
            {
                StringAssert.Contains("friends=>[<<\"p1002\">>]", Flat(server.RecordText("p1001")));
                StringAssert.Contains("friends=>[<<\"p1001\">>]", Flat(server.RecordText("p1002")));
                Assert.IsNotNull(server.WaitForLine("REPLAYED a change of 2 records", 0), server.Output);
                Assert.IsNotNull(server.WaitForLine("REMOVED 1 temporary files", 0), server.Output);
                Assert.IsFalse(File.Exists(Path.Combine(run, "transaction.terms")));
                Assert.IsFalse(File.Exists(Path.Combine(run, "roles", "p1001.terms.tmp")));
            }

            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"), Record("p1001", "Ann", "ann", 20, ""));
            File.WriteAllText(Path.Combine(run, "roles", "p1002.terms"), Record("p1002", "Bea", "bea", 20, ""));
            File.WriteAllText(Path.Combine(run, "transaction.terms"), transaction.Substring(0, transaction.Length / 2));
            using (ServeServer server = new ServeServer(run, null))
            {
                Assert.IsNotNull(server.WaitForLine("DAMAGED transaction.terms", 60000), server.Output);
                StringAssert.Contains("friends=>[]", Flat(server.RecordText("p1001")));
                StringAssert.Contains("friends=>[]", Flat(server.RecordText("p1002")));
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    private static string Flat(string text) { return System.Text.RegularExpressions.Regex.Replace(text ?? "", @"\s", ""); }

    // The map of a record file's text.
    private static string Term(string recordFile)
    {
        const string Head = "{role_record, 1, ";
        return recordFile.Substring(Head.Length, recordFile.LastIndexOf("}.", StringComparison.Ordinal) - Head.Length);
    }
}
