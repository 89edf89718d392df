// The replies of the game server's serve mode to one request of a new
// player, as its own rules answer it (Tools/GameServer's term files): a
// port test that reads a reply of the shape the server sends, or a scripted
// scenario that answers with it, takes it from here, so the test and the
// server read one layout, not two copies of it.
// Each distinct request runs the script once in a process.
using System;
using System.Collections.Generic;
using System.Diagnostics;

public static class ServedReplies
{
    private static readonly Dictionary<string, ErlKVMessage[]> Answered = new Dictionary<string, ErlKVMessage[]>();
    private static readonly Dictionary<string, string[]> Steps = new Dictionary<string, string[]>();

    // The reply to the command (its name in ProtocolLiterals, e.g.
    // "PlayerCommand") with keys "KeyRole=Term" ("KindKey=2").
    public static ErlKVMessage Of(string commandRole, params string[] keys)
    {
        ErlKVMessage[] all = Answer(commandRole, keys);
        if (all.Length == 0) throw new InvalidOperationException("the server sent no reply to " + commandRole);
        return all[0];
    }

    // The value under the common reply key of that reply.
    public static ErlTerm ValueOf(string commandRole, params string[] keys)
    {
        return (ErlTerm)Of(commandRole, keys).Get(ProtocolLiterals.CommonReplyKey);
    }

    // The reply as the step of a scripted scenario that answers with it,
    // "{reply, [...]}." and its line end, for a scenario whose request the
    // server's rules answer.
    public static string Step(string commandRole, params string[] keys)
    {
        Answer(commandRole, keys);
        string[] steps = Steps[Request(commandRole, keys)];
        if (steps.Length == 0) throw new InvalidOperationException("the server sent no reply to " + commandRole);
        return steps[0] + "\n";
    }

    private static string Request(string commandRole, string[] keys) { return commandRole + " " + string.Join(" ", keys); }

    private static ErlKVMessage[] Answer(string commandRole, string[] keys)
    {
        string request = Request(commandRole, keys);
        ErlKVMessage[] known;
        if (Answered.TryGetValue(request, out known)) return known;
        string args = Quote(ErlangServer.Script) + " reply " + Quote(ErlangServer.Literals) + " " + Quote(commandRole);
        foreach (string k in keys) args += " " + Quote(k);
        ProcessStartInfo info = new ProcessStartInfo("escript", args);
        info.UseShellExecute = false;
        info.RedirectStandardOutput = true;
        List<ErlKVMessage> replies = new List<ErlKVMessage>();
        List<string> steps = new List<string>();
        using (Process p = Process.Start(info))
        {
            string text = p.StandardOutput.ReadToEnd();
            if (!p.WaitForExit(60000) || p.ExitCode != 0)
                throw new InvalidOperationException("the server's reply to " + request + " failed:\n" + text);
            foreach (string line in text.Split('\n'))
            {
                if (line.StartsWith("STEP ")) steps.Add(line.Substring(5).Trim());
                if (!line.StartsWith("REPLY ")) continue;
                ErlKVMessage m = new ErlKVMessage(null);
                m.Decode(new ByteBuffer(TestWorld.Hex(line.Substring(6).Trim())));
                if (m.DecodeError != null) throw new InvalidOperationException("the reply to " + request + " does not decode: " + m.DecodeError);
                replies.Add(m);
            }
        }
        known = replies.ToArray();
        Answered[request] = known;
        Steps[request] = steps.ToArray();
        return known;
    }

    private static string Quote(string s) { return "'" + s.Replace("'", "'\\''") + "'"; }
}
