// The serve mode against what a client should not send and against its own
// end: malformed frames, unknown commands and keys, a flood of requests, a
// damaged record at start, a record an earlier server wrote, and a kill in
// the middle of a burst of changes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Net.Sockets;
using NUnit.Framework;

[TestFixture]
public class ServeRobustnessTests
{
    // A raw connection: the handshake read, then frames of the given bytes
    // (each behind its two-byte length), and the connection left open.
    private static TcpClient SendRawFrames(int port, params byte[][] frames)
    {
        TcpClient raw = new TcpClient("127.0.0.1", port);
        NetworkStream stream = raw.GetStream();
        byte[] handshake = new byte[10];
        int got = 0;
        while (got < handshake.Length) got += stream.Read(handshake, got, handshake.Length - got);
        foreach (byte[] f in frames)
        {
            stream.Write(new[] { (byte)(f.Length >> 8), (byte)f.Length }, 0, 2);
            stream.Write(f, 0, f.Length);
        }
        stream.Flush();
        return raw;
    }

    private static ErlKVMessage Ask(ServeSession s, ErlKVMessage m)
    {
        ErlKVMessage reply = null;
        ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, m, delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
        s.Pump(delegate { return reply != null; }, "the reply to " + m.Command);
        return reply;
    }

    [Test]
    public void BadRequestsGetAFailureAndALogLineAndTheServerGoesOn()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = new ServeSession(server))
        {
            s.LogIn("robust");
            // Frames that do not decode: a wrong checksum, an unknown flag, a
            // stream that does not inflate, an empty frame.
            using (TcpClient raw = SendRawFrames(server.port,
                       new byte[] { 0x0D, 1, 2, 3, 4, 5, 6 }, new byte[] { 0x42, 9 }, new byte[] { 0x0B, 0x78, 0x01, 0xFF, 0xFF },
                       new byte[0]))
            {
                s.Pump(delegate { return server.LinesStartingWith("REFUSED (frame) malformed").Count == 4; }, "the four refusals");
            }
            // An unknown command, a key the protocol lacks, and a request an
            // action cannot read each get a failure status naming which.
            Assert.AreEqual("unknown_command", ReplyTerms.Status(Ask(s, new ErlKVMessage("no_such_command"))));
            ErlKVMessage strange = new ErlKVMessage(ProtocolLiterals.MailListCommand);
            strange.Put("no_such_key", new ErlInt(1));
            Assert.AreEqual("unknown_key", ReplyTerms.Status(Ask(s, strange)));
            ErlKVMessage wrong = new ErlKVMessage(ProtocolLiterals.BuyCountCommand);
            wrong.Put(ProtocolLiterals.GoodsKey, new ErlArray(new ErlTerm[] { new ErlInt(1) }));
            Assert.AreEqual("bad_request", ReplyTerms.Status(Ask(s, wrong)));
            // A star-soul hunt names its mode under the kind key; one sent
            // under another key is refused and spends nothing.
            ErlKVMessage hunt = new ErlKVMessage(ProtocolLiterals.StarSoulObtainCommand1);
            hunt.Put(ProtocolLiterals.ArgumentKey, new ErlInt(0));
            Assert.AreEqual("bad_request", ReplyTerms.Status(Ask(s, hunt)));
            // The replies can come before the server's lines are read.
            server.WaitForLine("REFUSED star_soul_obtain", 60000);
            server.WaitForLine("REFUSED shop_buy", 60000);
            Assert.AreEqual(1, server.LinesStartingWith("REFUSED star_soul_obtain missing key KindKey").Count
                             + server.LinesStartingWith("REFUSED star_soul_obtain missing key kind").Count, server.Output);
            Assert.AreEqual(1, server.LinesOnceOneCame("REFUSED mail_list unknown key no_such_key").Count, server.Output);
            Assert.AreEqual(1, server.LinesStartingWith("REFUSED shop_buy missing key").Count
                             + server.LinesStartingWith("REFUSED shop_buy bad value").Count, server.Output);
            // The session that behaved goes on.
            s.LoadPlayer();
            Assert.IsFalse(server.HasExited);
        }
    }

    // Actions that fail on a record of another shape are refused, and the
    // server's lines name the fault's kind and place, not the values it
    // failed on (here texts where the mines' map and the stamina's count
    // belong, as a role's name or a chat line could be): a read that fails
    // outside the record's keeper and a change that fails inside it.
    [Test]
    public void AFailedActionsLineNamesTheFaultAndNoValue()
    {
        using (ServeServer server = ServeServer.WithNewRole("mine => \"hidden-words\", stamina => \"other-words\", gems => 200"))
        using (ServeSession s = new ServeSession(server))
        {
            s.LogIn("odd");
            Assert.AreEqual("server_error", ReplyTerms.Status(Ask(s, new ErlKVMessage(ProtocolLiterals.MineQueryCommand))));
            StringAssert.StartsWith("FAIL action mine_query: badmap at maps:merge/2 < game_server_mines:mine/1", server.WaitForLine("FAIL action mine_query", 60000));
            Assert.AreEqual("refused", ReplyTerms.Status(Ask(s, new ErlKVMessage(ProtocolLiterals.StaminaBuyCommand))));
            StringAssert.Contains("the record could not be changed: error badarith", server.WaitForLine("REFUSED stamina_buy", 60000));
            StringAssert.DoesNotContain("hidden-words", server.Output);
            StringAssert.DoesNotContain("other-words", server.Output);
            Assert.IsFalse(server.HasExited);
        }
    }

    [Test]
    public void AFloodFromOneSessionIsAnsweredInOrder()
    {
        const int Requests = 2000;
        using (ServeServer server = new ServeServer())
        using (ServeSession s = new ServeSession(server))
        {
            s.LogIn("flood");
            List<int> order = new List<int>();
            for (int i = 0; i < Requests; i++)
            {
                int n = i;
                ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, new ErlKVMessage(ProtocolLiterals.MissionInfoCommand),
                                                   delegate(Connect c, ErlKVMessage r) { order.Add(n); }, null);
            }
            s.PumpWhileProgressing(delegate { return order.Count; }, Requests, "the flood's replies");
            for (int i = 0; i < Requests; i++) Assert.AreEqual(i, order[i], "reply " + i);
        }
    }

    // A record as earlier servers wrote it, whose cards had texts with a
    // letter for uids: it is read with its cards numbered, "cN" as N and the
    // training spirits from the role's next uid on, and every place that
    // named a card names it by its number. Each card keeps its own
    // experience, so none is lost or swapped.
    [Test]
    public void AnEarlierServersRecordIsReadWithItsCardsNumbered()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-earlier-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "roles"));
        try
        {
            File.WriteAllText(Path.Combine(run, "roles.terms"), "{role, {member, <<\"old\">>}, <<\"Olga\">>}.\n");
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"),
                "{role_record, 1, #{uid => <<\"p1001\">>, name => <<\"Olga\">>, level => 5, exp => 1000, money => 10100, gems => 20,"
                + " vip_exp => 0, stamina => 30, stamina_max => 60, main_card => <<\"c1\">>,"
                + " cards => [#{uid => <<\"c1\">>, sid => 101, exp => 10, equips => [<<\"e1\">>]},"
                + " #{uid => <<\"c2\">>, sid => 102, exp => 20, equips => []}, #{uid => <<\"c3\">>, sid => 102, exp => 30, equips => []},"
                + " #{uid => <<\"m1\">>, sid => 107, exp => 50, equips => []}, #{uid => <<\"m2\">>, sid => 107, exp => 60, equips => []},"
                + " #{uid => <<\"c100\">>, sid => 103, exp => 40, equips => []}], card_places => 40,"
                + " equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}], equip_places => 30,"
                + " props => [], prop_places => 99, team => [<<\"c1\">>, <<\"m1\">>], team_subs => [<<\"c2\">>, <<\"-\">>],"
                + " team_beast => <<\"-\">>, formation => 1, missions => [], chapter => 1, current => #{mission => 0, step => 0},"
                + " mails => [], next_uid => 101, bought => [], renewals => 0, vip_claimed => [], friends => [], friend_requests => [],"
                + " guide => <<\"200001000\">>, guide_done => [], star_souls => [],"
                + " star_soul_hunt => #{level => 1, exp => 0, points => 0},"
                + " expedition => #{stage => 0, supply => 100, coins => 0, states => [{<<\"c2\">>, 20, 500}]}}}.\n");
            using (ServeServer server = new ServeServer(run, null))
            using (ServeSession s = new ServeSession(server))
            {
                s.LogIn("old");
                s.LoadPlayer();
                StorageManager bag = StorageManager.GetInstance();
                var cards = new[] { new { uid = "1", sid = 101, exp = 10 }, new { uid = "2", sid = 102, exp = 20 }, new { uid = "3", sid = 102, exp = 30 },
                                    new { uid = "100", sid = 103, exp = 40 }, new { uid = "101", sid = 107, exp = 50 }, new { uid = "102", sid = 107, exp = 60 } };
                foreach (var c in cards)
                {
                    Card card = bag.GetCard(c.uid);
                    Assert.IsNotNull(card, "card " + c.uid + "\n" + server.RecordText("p1001"));
                    Assert.AreEqual(new long[] { c.sid, c.exp }, new long[] { card.sid, card.exp }, "card " + c.uid);
                }
                Assert.AreEqual(new[] { "e1" }, bag.GetCard("1").equipUids, "the worn piece stays on its card");
                Assert.IsNull(bag.GetCard("c1"), "no card keeps its old uid");

                // The record is written again in the numbered form, nothing of it lost.
                string record = System.Text.RegularExpressions.Regex.Replace(server.RecordText("p1001"), @"\s", "");
                foreach (string named in new[] { "main_card=><<\"1\">>", "team=>[<<\"1\">>,<<\"101\">>]", "team_subs=>[<<\"2\">>,<<\"-\">>]",
                                                 "states=>[{<<\"2\">>,20,500}]", "next_uid=>103" })
                    StringAssert.Contains(named, record);
                StringAssert.DoesNotContain("<<\"c", record);
                StringAssert.DoesNotContain("<<\"m", record);
                CollectionAssert.IsEmpty(s.Errors);
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // A record that does not read at start is set aside and kept, and its
    // member is refused in words at the login, never played from a new
    // player's record written over his; the other members play on.
    [Test]
    public void ADamagedRecordIsReportedAtStartSetAsideAndItsMemberRefused()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-damaged-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "roles"));
        try
        {
            File.WriteAllText(Path.Combine(run, "roles.terms"), "{role, {member, <<\"hurt\">>}, <<\"Hale\">>}.\n");
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"), "{role_record, 1, #{uid => <<\"p1001\">>, money => ");
            using (ServeServer server = new ServeServer(run, null))
            {
                string line = server.WaitForLine("DAMAGED p1001.terms", 60000);
                Assert.IsNotNull(line, server.Output);
                StringAssert.Contains("set aside as p1001.terms.damaged-", line);
                StringAssert.Contains("its member is refused until it is mended", line);
                using (ServeSession s = new ServeSession(server))
                {
                    ServeSession.Port<LoginPort>().AccessChannel("hurt", 1, server.IssueToken("hurt"), delegate { Assert.Fail("the login was taken"); });
                    s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == "The server is under maintenance."); },
                           "the refusal's words");
                    TestWorld.Dismiss(w => w is MessageWindow);
                }
                Assert.IsNotNull(server.WaitForLine("REFUSED the login: the record of p1001 is damaged and set aside", 60000), server.Output);
                using (ServeSession s = ServeSession.Enter(server, "well", "Wes")) Assert.AreEqual("Wes", s.Me.name);
                Assert.IsFalse(File.Exists(Path.Combine(run, "roles", "p1001.terms")), "no new record in its place");
                Assert.AreEqual(1, Directory.GetFiles(Path.Combine(run, "roles"), "p1001.terms.damaged-*").Length, "the damaged one kept");
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // An owners file rebuilt from the records says each record it could
    // not read, and sets it aside; the readable one keeps its member.
    [Test]
    public void TheOwnersRebuildReportsEveryRecordItCouldNotRead()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-rebuild-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "roles"));
        try
        {
            File.WriteAllText(Path.Combine(run, "roles.terms"), "{role, {mem");
            File.WriteAllText(Path.Combine(run, "roles", "p1001.terms"),
                "{role_record, 1, #{uid => <<\"p1001\">>, name => <<\"Ann\">>, exp => 1000, money => 77, gems => 20, stamina => 30, cards => [],"
                + " equips => [], props => [], mails => [], missions => [], team => [], owner => {member, <<\"ann\">>}}}.\n");
            File.WriteAllText(Path.Combine(run, "roles", "p1002.terms"), "{role_record, 1, #{uid => <<\"p10");
            File.WriteAllText(Path.Combine(run, "roles", "p1003.terms"), "{something_else}.\n");
            using (ServeServer server = new ServeServer(run, null))
            {
                Assert.IsNotNull(server.WaitForLine("REBUILT roles.terms from 1 records", 60000), server.Output);
                foreach (string uid in new[] { "p1002", "p1003" })
                {
                    string line = server.WaitForLine("DAMAGED " + uid + ".terms", 0);
                    Assert.IsNotNull(line, server.Output);
                    StringAssert.Contains("left out of the rebuilt owners file", line);
                    Assert.AreEqual(1, Directory.GetFiles(Path.Combine(run, "roles"), uid + ".terms.damaged-*").Length, uid + " kept aside");
                }
                using (ServeSession s = ServeSession.Enter(server, "ann")) Assert.AreEqual(new object[] { "Ann", 77 }, new object[] { s.Me.name, s.Me.currency1 });
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // After a logout every request but a login gets the logged-out status,
    // whatever feature it asks of, and none fails on the missing role.
    [Test]
    public void EveryRequestAfterALogoutGetsTheLoggedOutRefusal()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "leaver"))
        {
            Ask(s, new ErlKVMessage(ProtocolLiterals.LogoutCommand));
            foreach (string command in new[] { ProtocolLiterals.MineQueryCommand, ProtocolLiterals.PlatformFriendListCommand,
                                               ProtocolLiterals.StaminaBuyCommand, ProtocolLiterals.PlayerInfoCommand, ProtocolLiterals.MailListCommand })
                Assert.AreEqual(ProtocolLiterals.LoginStatus9, ReplyTerms.Status(Ask(s, new ErlKVMessage(command))), command);
            Assert.IsEmpty(server.LinesStartingWith("FAIL"), server.Output);
            Assert.AreEqual(5, server.CountOnceAtLeast("REFUSED ", 5), server.Output);
        }
    }

    // A count sent as text (the game sends it as a whole number) is refused
    // with the request's refusal and buys nothing.
    [Test]
    public void ACountSentAsTextIsRefusedAndBuysNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 500"))
        using (ServeSession s = ServeSession.Enter(server, "typed"))
        {
            string before = server.RecordText("p1001");
            ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.BuyCountCommand);
            m.Put(ProtocolLiterals.GoodsKey, new ErlInt(2));
            m.Put(ProtocolLiterals.CountKey, new ErlString("1"));
            Assert.AreEqual("bad_request", ReplyTerms.Status(Ask(s, m)));
            Assert.IsNotNull(server.WaitForLine("REFUSED shop_buy bad value of CountKey", 60000), server.Output);
            Assert.AreEqual(before, server.RecordText("p1001"), "nothing bought");
            m = new ErlKVMessage(ProtocolLiterals.BuyCountCommand);
            m.Put(ProtocolLiterals.GoodsKey, new ErlInt(2));
            m.Put(ProtocolLiterals.CountKey, new ErlInt(1));
            Assert.IsInstanceOf<ErlArray>(Ask(s, m).Get(ProtocolLiterals.CommonReplyKey), "the same count as a number buys\n" + server.Output);
            Assert.AreNotEqual(before, server.RecordText("p1001"), "and is bought");
        }
    }

    [Test]
    public void AServerKilledDuringABurstOfChangesReadsItsRecordBackWhole()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-kill-" + Guid.NewGuid().ToString("N"));
        try
        {
            using (ServeServer server = new ServeServer(run, null))
            using (ServeSession s = new ServeSession(server))
            {
                s.LogIn("killed");
                s.LoadPlayer();
                // Each army text saves the team: a record written per request.
                for (int i = 0; i < 400; i++)
                {
                    ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArmyInfoCommand);
                    m.Put(ProtocolLiterals.ArmyKey, new ErlString("1|" + (1 + i % 3) + "||1|"));
                    ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, m, null, null);
                }
                s.Pump(delegate { return server.LinesStartingWith("SERVED army_info").Count >= 40; }, "a part of the burst");
                server.Kill();
            }
            using (ServeServer again = new ServeServer(run, null))
            {
                Assert.IsNull(again.WaitForLine("DAMAGED", 500), again.Output);
                string text = again.RecordText("p1001");
                StringAssert.StartsWith("%% The record of role p1001", text);
                StringAssert.Contains("team => [<<\"1\">>]", text);
                using (ServeSession s = new ServeSession(again))
                {
                    s.LogIn("killed");
                    s.LoadPlayer();
                    Assert.AreEqual("Tess", s.Me.name);
                }
            }
        }
        finally
        {
            if (Directory.Exists(run)) Directory.Delete(run, true);
        }
    }

    // A stop asked by SIGTERM with a player connected ends the server with
    // success, and the changes it answered stand in the record.
    [Test]
    public void ATermSignalEndsTheServerWithAPlayerConnectedAndKeepsWhatItAnswered()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 200"))
        using (ServeSession s = ServeSession.Enter(server, "stopped"))
        {
            for (int i = 1; i <= 2; i++)
            {
                int served = s.Served;
                ServeSession.Port<StaminaBuyPort>().Access(null, null, null);
                s.PumpServed(served, 1, "purchase " + i);
            }
            Assert.IsTrue(server.Terminate(60000), "the server still runs after SIGTERM\n" + server.Output);
            Assert.AreEqual(0, server.ExitCode, server.Output);
            StringAssert.Contains("gems => 190", server.RecordText("p1001"), "two purchases of 5 gems each");
        }
    }

    // The server's modules and its body compiled at its first start are
    // taken from its cache at the next; a cached module or body that does
    // not load is compiled again, and the server serves either way.
    [Test]
    public void TheModulesCompiledAtTheFirstStartAreTakenFromTheCacheAndADamagedOneIsCompiledAgain()
    {
        string cache = Path.Combine(Path.GetTempPath(), "serve-cache-" + Guid.NewGuid().ToString("N"));
        string before = Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_CACHE");
        Environment.SetEnvironmentVariable("NUVRA_GAME_SERVER_CACHE", cache);
        try
        {
            string first, second, third;
            using (ServeServer server = new ServeServer()) first = server.WaitForLine("MODULES ", 0);
            StringAssert.EndsWith(" compiled 0 cached", first);
            string[] beams = Directory.GetFiles(cache, "*.beam");
            Assert.IsNotEmpty(beams, "the compiled modules are kept");
            string[] body = Directory.GetFiles(Path.Combine(cache, "start"), "game_server_main-*.beam");
            Assert.AreEqual(1, body.Length, "the compiled body is kept");
            DateTime bodyWritten = File.GetLastWriteTimeUtc(body[0]);
            using (ServeServer server = new ServeServer()) second = server.WaitForLine("MODULES ", 0);
            Assert.AreEqual("MODULES 0 compiled " + beams.Length + " cached", second);
            Assert.AreEqual(bodyWritten, File.GetLastWriteTimeUtc(body[0]), "the second start loads the kept body");
            File.WriteAllText(beams[0], "not a module");
            File.WriteAllText(body[0], "not a module");
            using (ServeServer server = new ServeServer())
            {
                third = server.WaitForLine("MODULES ", 0);
                using (ServeSession s = ServeSession.Enter(server, "cached"))
                    Assert.AreEqual(10100, s.Me.currency1, "a new player's record");
            }
            Assert.AreEqual("MODULES 1 compiled " + (beams.Length - 1) + " cached", third);
            Assert.AreNotEqual("not a module", File.ReadAllText(beams[0]), "the damaged one is replaced");
            Assert.AreNotEqual("not a module", File.ReadAllText(body[0]), "the damaged body is replaced");
        }
        finally
        {
            Environment.SetEnvironmentVariable("NUVRA_GAME_SERVER_CACHE", before);
            if (Directory.Exists(cache)) Directory.Delete(cache, true);
        }
    }
}
