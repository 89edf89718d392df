// A player's session against the serve mode through the game's own
// connection and ports: the channel login of a member with his token, the role
// created when the account has none, and the login sequence's data read
// into the game's managers by their ports, as the loading window reads them.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using NUnit.Framework;

public sealed class ServeSession : IDisposable
{
    public const string DefaultRoleName = "Tess";

    public readonly ServeServer server;
    public readonly NetHarness net;

    // The game's generated tables, then the connection to the server.
    public ServeSession(ServeServer server) : this(server, server.port) { }

    // The same through another port on loopback (a relay before the server).
    public ServeSession(ServeServer server, int port)
    {
        this.server = server;
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        net = new NetHarness(port);
        RunClockOnRealTime();
        net.OpenReady();
    }

    // The server's role clock runs on real time, so the game's clock runs on
    // with it from the test world's moment, as a player's does: held still,
    // the client's copy of the server's time would stay at the login's
    // moment while the server's went on, and a box or a wait granted from
    // "now" on the server would lie ahead of the client for good. The
    // network's waits keep the test world's still counter, so a loaded
    // machine loses no request to its time-out.
    private static void RunClockOnRealTime()
    {
        long from = TimeKit.NowMs;
        Stopwatch run = Stopwatch.StartNew();
        TimeKit.SetGameClock(delegate { return from + run.ElapsedMilliseconds; });
    }

    // A session logged in with the account and its player's data read.
    public static ServeSession Enter(ServeServer server, string account, string roleName = DefaultRoleName)
    {
        ServeSession s = new ServeSession(server);
        s.LogIn(account, roleName);
        s.LoadPlayer();
        return s;
    }

    public static T Port<T>() where T : PortBase, new() { return PortRegistry.get_Instance().GetPort<T>(); }

    // Logs in as the member named by the account, with a token handed over
    // for him as the channel's login does, creating his role when he has
    // none.
    public void LogIn(string account, string roleName = DefaultRoleName)
    {
        bool logged = false;
        string token = server.IssueToken(account);
        Port<LoginPort>().AccessChannel(account, 1, token, delegate { logged = true; });
        Pump(delegate { return logged || TestWorld.Windows.Exists(w => w is RoleNameWindow); }, "login reply");
        if (logged) return;
        bool created = false;
        Port<RoleCreatePort>().Access(roleName, 1, 1, 1, delegate { created = true; });
        Pump(delegate { return created; }, "role creation reply");
        Port<LoginPort>().AccessChannel(account, 1, token, delegate { logged = true; });
        Pump(delegate { return logged; }, "login reply after the role");
    }

    // The channel login of a member, with a token handed over for him, as
    // a message to send on any connection.
    public static ErlKVMessage ChannelLogin(ServeServer server, string member)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LoginCommand);
        m.Put(ProtocolLiterals.ChannelUserKey, new ErlString(member));
        m.Put(ProtocolLiterals.LoginKeyB, new ErlInt(1));
        m.Put(ProtocolLiterals.ChannelTokenKey, new ErlString(server.IssueToken(member)));
        return m;
    }

    // The member accepts the friend request of the role requester on a
    // connection of his own, beside this session's (a friend by an add or a
    // request is one only once the other has answered).
    public void AcceptAsAnotherMember(string member, string requester)
    {
        const string Other = "127.1";
        ConnectManager connects = ConnectManager.get_Instance();
        bool open = false;
        connects.Open(Other, server.port, delegate { open = true; });
        Pump(delegate { return open; }, member + "'s connection");
        ErlKVMessage reply = null;
        connects.Send(Other, server.port, ChannelLogin(server, member), delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
        Pump(delegate { return reply != null; }, member + "'s login");
        ErlKVMessage answer = new ErlKVMessage(ProtocolLiterals.FriendAnswerCommand);
        answer.Put(ProtocolLiterals.UidKey, new ErlString(requester));
        answer.Put(ProtocolLiterals.KindKey, new ErlInt(1));
        reply = null;
        connects.Send(Other, server.port, answer, delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
        Pump(delegate { return reply != null; }, member + "'s answer");
        Assert.AreEqual(ProtocolLiterals.SuccessStatus, ReplyTerms.Status(reply), member + " accepts\nserver:\n" + server.Output);
        connects.Close(Other, server.port);
    }

    // The login sequence's data: the player record, the three inventories
    // and the extra data, each read by its port.
    public void LoadPlayer()
    {
        int done = 0;
        Port<PlayerInfoPort>().Access(delegate { done++; });
        Pump(delegate { return done == 1; }, "player info");
        foreach (string store in new[] { "card_store", "equip_store", "prop_store" })
        {
            int before = done;
            Port<InventoryPort>().Access(store, delegate { done++; });
            Pump(delegate { return done == before + 1; }, "inventory " + store);
        }
        Port<PlayerExtraDataPort>().Access(delegate { done++; });
        Pump(delegate { return done == 5; }, "extra data");
    }

    public void Pump(Func<bool> condition, string what, int boundMs = 60000)
    {
        if (!net.PumpUntil(condition, boundMs))
            Assert.Fail("no " + what + " within " + boundMs + " ms\nserver:\n" + server.Output + "\nlog:\n" +
                        string.Join("\n", TestWorld.sink.lines.ToArray()));
    }

    // Frames until progress() reaches goal, failing only when it stands
    // still for stallMs: the client takes one frame off its connection a
    // poll, so a long burst of replies takes as many frames as it has
    // replies, and on a loaded machine a frame may take tens of ms. A stall
    // (no reply for stallMs) fails with the connection's state.
    public void PumpWhileProgressing(Func<int> progress, int goal, string what, int stallMs = 20000)
    {
        int last = progress(), frames = 0;
        Stopwatch still = Stopwatch.StartNew(), all = Stopwatch.StartNew();
        while (progress() < goal)
        {
            if (progress() != last)
            {
                last = progress();
                still.Restart();
            }
            else if (still.ElapsedMilliseconds > stallMs)
            {
                Connect c = ConnectManager.get_Instance().Pool.Find(net.Host, net.Port);
                Assert.Fail(what + ": " + last + " of " + goal + " after " + frames + " frames in " + all.ElapsedMilliseconds + " ms, none for "
                            + stallMs + " ms; requests pending " + RequestDispatcher.Instance.PendingCount + ", pushes " + net.defaults.Count
                            + ", connection " + (c == null ? "gone" : c.IsConnected() ? "connected" : "not connected")
                            + (c is GameConnect ? " (" + ((GameConnect)c).DescribeReceive() + ")" : "")
                            + ", served " + Served + (server.HasExited ? ", the server gone" : "")
                            + "\nlog:\n" + string.Join("\n", TestWorld.sink.lines.ToArray()));
            }
            net.Frame();
            frames++;
            System.Threading.Thread.Sleep(1);
        }
    }

    // Frames until the server has answered n more requests than before.
    public void PumpServed(int before, int n, string what)
    {
        Pump(delegate { return Served >= before + n; }, what);
        net.PumpUntil(delegate { return false; }, 50);
    }

    // The requests the server has answered, less the connection's heartbeat
    // pings, which come on the clock and not from the test.
    public int Served
    {
        get { return server.LinesStartingWith("SERVED ").Count - server.LinesStartingWith("SERVED " + ProtocolLiterals.PingCommand + " ").Count; }
    }

    public Player Me { get { return PlayerManager.GetInstance().player; } }

    public List<string> Errors
    {
        get { return TestWorld.sink.lines.FindAll(l => l.StartsWith("error:") || l.StartsWith("exception:")); }
    }

    public void Dispose()
    {
        ConnectManager.get_Instance().CloseAll();
        ConfigFixture.Cleanup();
    }
}
