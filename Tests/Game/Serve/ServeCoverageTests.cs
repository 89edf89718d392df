// Every command a port of the game sends, answered by the serve mode's
// rules and read by the port itself: the commands come from the ports'
// sources (each class that derives from PortBase and names a command
// literal), each is sent over the game's connection to the server, and the
// reply goes to a fresh port of each class that sends the command. A
// command without a rule, or a reply its port cannot read, fails the test
// by name.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCoverageTests
{
    // The values a request carries where the rule reads them: the card, the
    // mission, the goods or the mail that the new player has (the others
    // carry no keys, and the rules answer them from the record).
    private static readonly Dictionary<string, object[]> Requests = new Dictionary<string, object[]>
    {
        { ProtocolLiterals.MissionStartCommand, new object[] { ProtocolLiterals.MissionKey, 1001, ProtocolLiterals.IntKey, 0, ProtocolLiterals.StepKey, 1 } },
        { ProtocolLiterals.MissionStartSilentCommand, new object[] { ProtocolLiterals.MissionKey, 1901, ProtocolLiterals.IntKey, 0, ProtocolLiterals.StepKey, 1 } },
        { ProtocolLiterals.ActivityFightCommand, new object[] { ProtocolLiterals.MissionKey, 5001, ProtocolLiterals.IntKey, 0, ProtocolLiterals.StepKey, 1 } },
        { ProtocolLiterals.FuBenInfoCommand, new object[] { ProtocolLiterals.KindKey, 1 } },
        { ProtocolLiterals.BuyCountCommand, new object[] { ProtocolLiterals.GoodsKey, 2, ProtocolLiterals.CountKey, 1 } },
        { ProtocolLiterals.AutoEquipCommand, new object[] { ProtocolLiterals.CardUidKey, "1" } },
        { ProtocolLiterals.EquipWearCommand, new object[] { ProtocolLiterals.CardUidKey, "1", ProtocolLiterals.EquipWearCardSidKey, 101,
            ProtocolLiterals.EquipWearEquipKey, ProtocolLiterals.EquipTakeOffUid, ProtocolLiterals.EquipWearPartKey, 1 } },
        { ProtocolLiterals.VipGiftCommand, new object[] { ProtocolLiterals.LevelKey, 1 } },
        { ProtocolLiterals.InventoryCommand, new object[] { ProtocolLiterals.InventoryNameKey, "card_store" } },
        { ProtocolLiterals.LoginCommand, new object[] { ProtocolLiterals.LoginKeyA, 1, ProtocolLiterals.LoginKeyB, 1, ProtocolLiterals.AccountKey, "coverage" } },
        { ProtocolLiterals.ReloginCommand, new object[] { ProtocolLiterals.AccountKey, "coverage", ProtocolLiterals.LoginKeyB, 1 } },
        { ProtocolLiterals.RoleCommand, new object[] { ProtocolLiterals.RoleNameKey, "Cove", ProtocolLiterals.RoleKeyA, 1, ProtocolLiterals.RoleKeyB, 1, ProtocolLiterals.RoleKeyC, 1 } },
        { ProtocolLiterals.CardEquipSetCommand, new object[] { ProtocolLiterals.CardEquipKey, "1" } },
        { ProtocolLiterals.ArmyInfoCommand, new object[] { ProtocolLiterals.ArmyKey, "1|1||1|" } },
        { ProtocolLiterals.CardViewCommand, new object[] { ProtocolLiterals.CardUidKey, "99", ProtocolLiterals.PlayerKey, "p2" } },
        { ProtocolLiterals.IdNumberCommand, new object[] { ProtocolLiterals.IdKey, 12 } },
        { ProtocolLiterals.MissionListCommand, new object[] { ProtocolLiterals.MissionKey, 1001, ProtocolLiterals.KindKey, 1 } },
        { ProtocolLiterals.GuideStepCommand, new object[] { ProtocolLiterals.KindKey, 2, ProtocolLiterals.GuideStepKey, 200001000 } },
        { ProtocolLiterals.UsePropCommand, new object[] { ProtocolLiterals.IdKey, 71001, ProtocolLiterals.CountKey, 1 } },
        { ProtocolLiterals.PropBoxOpenCommand, new object[] { ProtocolLiterals.IdKey, 71240, ProtocolLiterals.CountKey, 1 } },
        { ProtocolLiterals.RefreshCountCommand, new object[] { ProtocolLiterals.ShopKey, ProtocolLiterals.RefreshShopName0 } },
        { ProtocolLiterals.RefreshShopInfoCommand, new object[] { ProtocolLiterals.ShopKey, ProtocolLiterals.RefreshShopName0 } },
        { ProtocolLiterals.PlayerCommand, new object[] { ProtocolLiterals.PlayerKey, "cup_p1" } },
        { ProtocolLiterals.GuildMemberQueryCommand, new object[] { ProtocolLiterals.GuildMemberQueryKey, "g9" } },
        { ProtocolLiterals.AlchemyCommand, new object[] { ProtocolLiterals.AlchemyCountKey, 1 } },
        { ProtocolLiterals.LadderSlotRefreshCommand, new object[] { ProtocolLiterals.LadderSlotKey, 2 } },
    };

    // The road's commands in the order a road asks them, first: the start
    // enters mission 1901's road, so the formation and the events have a
    // mission to stand on.
    private static readonly string[] First =
    {
        "MissionStartSilentCommand", "MissionInfoCommand", "MissionFormationCommand", "MissionEventCommand", "MissionStepCommand",
        "MissionDetailCommand",
    };

    // Sent last, in this order: they change who the session plays.
    private static readonly string[] Last =
    {
        "RoleCommand", "LoginCommand", "ReloginCommand", "LogoutCommand",
    };

    // --- the ports' sources ---------------------------------------------------

    // Each command literal's name and the port classes that name it.
    public static SortedDictionary<string, List<Type>> CommandsOfPorts()
    {
        Dictionary<string, string> baseOf = new Dictionary<string, string>();
        Dictionary<string, List<string>> named = new Dictionary<string, List<string>>();
        Regex classLine = new Regex(@"^\s*(?:public |internal |sealed |abstract |static |partial )*class (\w+)(?:\s*:\s*(\w+))?");
        Regex literal = new Regex(@"ProtocolLiterals\.(\w*Command\w*)");
        foreach (string file in Directory.GetFiles(Path.Combine(ErlangServer.SourceDir, "Game"), "*.cs", SearchOption.AllDirectories))
        {
            if (Path.GetFileName(file) == "ProtocolLiterals.cs") continue;
            string cls = null;
            foreach (string line in File.ReadAllLines(file))
            {
                Match c = classLine.Match(line);
                if (c.Success)
                {
                    cls = c.Groups[1].Value;
                    if (c.Groups[2].Success) baseOf[cls] = c.Groups[2].Value;
                }
                if (cls == null) continue;
                foreach (Match m in literal.Matches(line))
                {
                    List<string> list;
                    if (!named.TryGetValue(m.Groups[1].Value, out list)) named[m.Groups[1].Value] = list = new List<string>();
                    if (!list.Contains(cls)) list.Add(cls);
                }
            }
        }
        Assembly game = typeof(PortBase).Assembly;
        SortedDictionary<string, List<Type>> commands = new SortedDictionary<string, List<Type>>(StringComparer.Ordinal);
        foreach (KeyValuePair<string, List<string>> kv in named)
        {
            if (kv.Key == "ReplyCommand" || kv.Key == "ReplyCommandAlt" || kv.Key == "CommandKey" || kv.Key == "TimeoutCommand") continue;
            List<Type> ports = new List<Type>();
            foreach (string cls in kv.Value)
            {
                Type t = game.GetType(cls);
                if (t != null && typeof(PortBase).IsAssignableFrom(t) && !t.IsAbstract) ports.Add(t);
            }
            if (ports.Count > 0) commands[kv.Key] = ports;
        }
        return commands;
    }

    private static string Literal(string name)
    {
        FieldInfo f = typeof(ProtocolLiterals).GetField(name);
        return f == null ? null : (string)f.GetValue(null);
    }

    private static object Value(object v)
    {
        if (v is int) return new ErlInt((int)v);
        return new ErlString((string)v);
    }

    // --- the run --------------------------------------------------------------

    private sealed class Answer
    {
        public string literal;
        public string command;
        public List<Type> ports;
        public ErlKVMessage reply;
    }

    // Sends every command, each followed by a heartbeat: the heartbeat's
    // reply comes after the command's, so a command without one has a rule
    // that answers nothing.
    private static List<Answer> AskEveryCommand(ServeSession s)
    {
        List<Answer> answers = new List<Answer>();
        List<KeyValuePair<string, List<Type>>> order = new List<KeyValuePair<string, List<Type>>>(CommandsOfPorts());
        Func<string, int> place = delegate(string k)
        {
            int f = Array.IndexOf(First, k), l = Array.IndexOf(Last, k);
            return f >= 0 ? f - First.Length : l >= 0 ? 1000 + l : 0;
        };
        order.Sort(delegate(KeyValuePair<string, List<Type>> x, KeyValuePair<string, List<Type>> y)
        {
            int a = place(x.Key), b = place(y.Key);
            return a != b ? a.CompareTo(b) : string.CompareOrdinal(x.Key, y.Key);
        });
        foreach (KeyValuePair<string, List<Type>> kv in order)
        {
            Answer a = new Answer { literal = kv.Key, command = Literal(kv.Key), ports = kv.Value };
            ErlKVMessage m = new ErlKVMessage(a.command);
            object[] values;
            if (Requests.TryGetValue(a.command, out values))
                for (int i = 0; i < values.Length; i += 2) m.Put((string)values[i], Value(values[i + 1]));
            bool pinged = false;
            ConnectManager connects = ConnectManager.get_Instance();
            connects.Send(s.net.Host, s.net.Port, m, delegate(Connect c, ErlKVMessage r) { a.reply = r; }, null);
            connects.Send(s.net.Host, s.net.Port, new ErlKVMessage(ProtocolLiterals.PingCommand),
                          delegate(Connect c, ErlKVMessage r) { pinged = true; }, null);
            s.Pump(delegate { return pinged; }, "the heartbeat after " + a.command);
            answers.Add(a);
        }
        return answers;
    }

    [Test]
    public void EveryCommandAPortSendsHasARule()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "coverage"))
        {
            List<Answer> answers = AskEveryCommand(s);
            Assert.Greater(answers.Count, 300, "the ports' commands were found");
            List<string> without = new List<string>();
            foreach (string line in server.LinesStartingWith("REFUSED "))
                if (line.EndsWith(" no rule", StringComparison.Ordinal)) without.Add(line.Split(' ')[1]);
            Assert.IsEmpty(without, without.Count + " commands without a rule:\n" + string.Join("\n", without.ToArray()));
            Console.WriteLine("COVERAGE commands=" + answers.Count + " rules=" + server.WaitForLine("RULES ", 0));
        }
    }

    [Test]
    public void EveryRulesReplyReadsThroughItsPort()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "coverage"))
        {
            List<Answer> answers = AskEveryCommand(s);
            List<string> failures = new List<string>();
            foreach (Answer a in answers)
            {
                foreach (Type t in a.ports)
                {
                    // A request the port sends without reading its reply is
                    // answered too: unanswered, it stays on the client's list
                    // of awaited requests until its time-out.
                    if (a.reply == null)
                    {
                        string source = SourceOf(t);
                        failures.Add(a.command + " " + t.Name + (source != null && source.Contains("SendWithoutReply")
                                     ? ": no reply, so it waits out its time-out" : ": no reply, and the port waits for one"));
                        continue;
                    }
                    int errors = s.Errors.Count;
                    try
                    {
                        PortBase port = (PortBase)Activator.CreateInstance(t);
                        GiveCallbacks(port);
                        Prepare(port, a);
                        port.ReadReply(a.reply);
                    }
                    catch (Exception e)
                    {
                        failures.Add(a.command + " " + t.Name + ": " + e.GetType().Name + " " + e.Message + " in " +
                                     ReplyTerms.DumpText(a.reply));
                        continue;
                    }
                    List<string> logged = s.Errors;
                    if (logged.Count > errors)
                        failures.Add(a.command + " " + t.Name + ": logged " + logged[logged.Count - 1] + " for " + ReplyTerms.DumpText(a.reply));
                }
            }
            Assert.IsEmpty(failures, failures.Count + " replies do not read:\n" + string.Join("\n", failures.ToArray()));
        }
    }

    // A role named in Chinese, and one in accented Latin letters, ask every
    // command a port sends: no action fails on the name (no FAIL line) and
    // no request is answered as the server's fault.
    [TestCase("张伟")]
    [TestCase("Élodie")]
    public void EveryCommandPlaysForANameOfAnyScript(string name)
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "sweep", name))
        {
            Assert.AreEqual(name, s.Me.name);
            List<Answer> answers = AskEveryCommand(s);
            List<string> faults = answers.FindAll(a => a.reply != null && a.reply.Get(ProtocolLiterals.CommonReplyKey) is ErlAtom
                                                       && ((ErlAtom)a.reply.Get(ProtocolLiterals.CommonReplyKey)).value == "server_error")
                                         .ConvertAll(a => a.command);
            Assert.IsEmpty(faults, faults.Count + " commands answered as the server's fault:\n" + string.Join("\n", faults.ToArray()));
            List<string> failed = server.LinesStartingWith("FAIL");
            Assert.IsEmpty(failed, string.Join("\n", failed.ToArray()));
        }
    }

    [Test]
    public void AnUnknownCommandGetsAFailureStatusAndALogLine()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "coverage"))
        {
            ErlKVMessage reply = null;
            ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, new ErlKVMessage("no_such_command"),
                                               delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
            s.Pump(delegate { return reply != null; }, "the unknown command's reply");
            Assert.AreEqual("unknown_command", ReplyTerms.Status(reply));
            Assert.AreEqual(1, server.LinesOnceOneCame("REFUSED no_such_command unknown command").Count, server.Output);
        }
    }

    // A fresh port has the callbacks its request would have set: one that
    // does nothing for each delegate field that returns nothing.
    private static void GiveCallbacks(PortBase port)
    {
        for (Type t = port.GetType(); t != null && t != typeof(object); t = t.BaseType)
            foreach (FieldInfo f in t.GetFields(BindingFlags.Instance | BindingFlags.NonPublic | BindingFlags.Public | BindingFlags.DeclaredOnly))
            {
                if (!typeof(Delegate).IsAssignableFrom(f.FieldType) || f.GetValue(port) != null) continue;
                MethodInfo invoke = f.FieldType.GetMethod("Invoke");
                if (invoke.ReturnType != typeof(void)) continue;
                List<System.Linq.Expressions.ParameterExpression> ps = new List<System.Linq.Expressions.ParameterExpression>();
                foreach (ParameterInfo p in invoke.GetParameters()) ps.Add(System.Linq.Expressions.Expression.Parameter(p.ParameterType));
                f.SetValue(port, System.Linq.Expressions.Expression.Lambda(f.FieldType, System.Linq.Expressions.Expression.Empty(), ps).Compile());
            }
    }

    // What the request would have told the port: the mission it started.
    private static void Prepare(PortBase port, Answer a)
    {
        MissionProgressPort progress = port as MissionProgressPort;
        if (progress != null && (a.command == ProtocolLiterals.MissionStartCommand || a.command == ProtocolLiterals.MissionStartSilentCommand))
        {
            progress.missionId = a.command == ProtocolLiterals.MissionStartCommand ? 1001 : 1901;
            progress.stepValue = 1;
        }
        if (MissionManager.GetInstance().currentMission == null) MissionManager.GetInstance().SetCurrentMission(1901, 1);
        // A port that sends several commands reads by the mode its request set.
        string[,] modes =
        {
            { ProtocolLiterals.FriendShareListCommand, "ListMode" }, { ProtocolLiterals.FriendShareClaimAllCommand, "ClaimAllMode" },
            { ProtocolLiterals.FriendShareClaimCommand, "ClaimMode" },
        };
        for (int i = 0; i < modes.GetLength(0); i++)
        {
            if (modes[i, 0] != a.command) continue;
            FieldInfo mode = port.GetType().GetField("mode", BindingFlags.Instance | BindingFlags.NonPublic | BindingFlags.Public);
            FieldInfo value = port.GetType().GetField(modes[i, 1], BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic);
            if (mode != null && value != null) mode.SetValue(port, value.GetValue(null));
        }
    }

    private static readonly Dictionary<Type, string> Sources = new Dictionary<Type, string>();

    // The source file that declares the class.
    private static string SourceOf(Type t)
    {
        string text;
        if (Sources.TryGetValue(t, out text)) return text;
        foreach (string file in Directory.GetFiles(Path.Combine(ErlangServer.SourceDir, "Game"), "*.cs", SearchOption.AllDirectories))
        {
            string all = File.ReadAllText(file);
            if (Regex.IsMatch(all, @"class " + t.Name + @"\b")) { text = all; break; }
        }
        Sources[t] = text;
        return text;
    }
}
