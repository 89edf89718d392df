// The game server of Tools/GameServer in its serve mode, as the README's run
// command starts it: on a run folder of its own (a temporary one unless the
// test names one), answering by the rules beside the script until the test
// stops it. Its output lines are collected as they come.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Threading;

public sealed class ServeServer : IDisposable
{
    public readonly string runDir;
    public readonly int port;
    private readonly Process process;
    private readonly List<string> lines = new List<string>();
    private readonly bool ownRunDir;

    public ServeServer() : this(null, null) { }

    // runDir null: a new temporary folder, removed at the end. extraRules:
    // a rules file answered before the server's own, or null.
    public ServeServer(string runDir, string extraRules) : this(runDir, extraRules, runDir == null) { }

    // A server whose new roles start with these fields of their record
    // changed ("money => 5000, gems => 200"): a rules file in the server's
    // own run folder, removed with it.
    public static ServeServer WithNewRole(string fields)
    {
        return WithRules("{new_role_with, #{" + fields + "}}.\n");
    }

    // A server answering by these rules before its own, from a file in its
    // own run folder, removed with it.
    public static ServeServer WithRules(string terms)
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = Path.Combine(run, "new-role.terms");
        File.WriteAllText(rules, terms);
        return new ServeServer(run, rules, true);
    }

    // A server that may open at most this many descriptors (the shell's
    // limit), on a temporary run folder of its own, answering by these
    // rules (if any) before its own.
    public static ServeServer WithDescriptorLimit(int descriptors, string terms = null)
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = null;
        if (terms != null)
        {
            rules = Path.Combine(run, "new-role.terms");
            File.WriteAllText(rules, terms);
        }
        return new ServeServer(run, rules, true, descriptors);
    }

    private ServeServer(string runDir, string extraRules, bool ownRunDir) : this(runDir, extraRules, ownRunDir, 0) { }

    private ServeServer(string runDir, string extraRules, bool ownRunDir, int descriptors)
    {
        this.ownRunDir = ownRunDir;
        this.runDir = runDir ?? Path.Combine(Path.GetTempPath(), "serve-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(this.runDir);
        string args = Quote(ErlangServer.Script) + " serve " + Quote(ErlangServer.Literals) + " " + Quote(this.runDir)
            + (extraRules == null ? "" : " " + Quote(extraRules));
        ProcessStartInfo info = descriptors > 0
            ? new ProcessStartInfo("sh", "-c " + Quote("ulimit -n " + descriptors + " && exec escript " + args))
            : new ProcessStartInfo("escript", args);
        // A crash dump, should the VM write one, stays in the run folder.
        info.EnvironmentVariables["ERL_CRASH_DUMP"] = Path.Combine(this.runDir, "erl_crash.dump");
        info.UseShellExecute = false;
        info.RedirectStandardOutput = true;
        info.RedirectStandardInput = true;
        process = Process.Start(info);
        process.OutputDataReceived += delegate(object sender, DataReceivedEventArgs e)
        {
            if (e.Data == null) return;
            lock (lines) lines.Add(e.Data);
        };
        process.BeginOutputReadLine();
        // Only a hung start reaches the limit: a loaded machine can take
        // many seconds to start the runtime.
        string portLine = WaitForLine("PORT ", 120000);
        if (portLine == null)
        {
            // A server that started but never said its port is stopped: no
            // one else holds it, and a live one would outlast the run.
            string said = Output;
            Dispose();
            throw new InvalidOperationException("the server did not start:\n" + said);
        }
        port = int.Parse(portLine.Substring(5));
    }

    private static string Quote(string s) { return "'" + s.Replace("'", "'\\''") + "'"; }

    public int Pid { get { return process.Id; } }

    public bool HasExited { get { return process.HasExited; } }

    // The first line starting with the prefix, waiting up to the bound; null
    // when none came.
    public string WaitForLine(string prefix, int boundMs)
    {
        Stopwatch w = Stopwatch.StartNew();
        while (w.ElapsedMilliseconds < boundMs)
        {
            lock (lines)
                foreach (string l in lines)
                    if (l.StartsWith(prefix, StringComparison.Ordinal)) return l;
            if (process.HasExited) break;
            Thread.Sleep(5);
        }
        lock (lines)
            foreach (string l in lines)
                if (l.StartsWith(prefix, StringComparison.Ordinal)) return l;
        return null;
    }

    public List<string> Lines
    {
        get { lock (lines) return new List<string>(lines); }
    }

    // The lines starting with the prefix once at least one has come (up to
    // a minute): a reply can reach the client before the line the server wrote
    // with it has been read from its output, and other sessions' lines make
    // a count of served requests no sign of this one's.
    public List<string> LinesOnceOneCame(string prefix)
    {
        WaitForLine(prefix, 60000);
        return LinesStartingWith(prefix);
    }

    // The count of lines starting with the prefix once at least n have come
    // (up to a minute), for a count checked after a reply: the client may
    // read the reply before the lines the server wrote with it are read.
    public int CountOnceAtLeast(string prefix, int n)
    {
        return CountOnceAtLeast(n, prefix);
    }

    // The same over lines starting with any of the prefixes.
    public int CountOnceAtLeast(int n, params string[] prefixes)
    {
        Stopwatch w = Stopwatch.StartNew();
        while (CountStartingWith(prefixes) < n && w.ElapsedMilliseconds < 60000 && !process.HasExited) Thread.Sleep(5);
        return CountStartingWith(prefixes);
    }

    private int CountStartingWith(string[] prefixes)
    {
        return Lines.FindAll(delegate(string l)
        {
            foreach (string p in prefixes)
                if (l.StartsWith(p, StringComparison.Ordinal)) return true;
            return false;
        }).Count;
    }

    // The lines starting with prefix once one has come (the server's output
    // is read on its own thread, so a reply can come before its log line).
    public List<string> LinesLogged(string prefix)
    {
        CountOnceAtLeast(prefix, 1);
        return LinesStartingWith(prefix);
    }

    public List<string> LinesStartingWith(string prefix)
    {
        return Lines.FindAll(delegate(string l) { return l.StartsWith(prefix, StringComparison.Ordinal); });
    }

    public string Output { get { return string.Join("\n", Lines.ToArray()); } }

    // A login token for the member, handed over as the local services hand
    // one over: a line "<member> <token>" of the run folder's
    // "channel-tokens". The serve mode takes a login only with one.
    public string IssueToken(string member)
    {
        string token = Guid.NewGuid().ToString("N");
        lock (lines) File.AppendAllText(Path.Combine(runDir, "channel-tokens"), member + " " + token + "\n");
        return token;
    }

    public string RecordFile(string uid) { return Path.Combine(runDir, "roles", uid + ".terms"); }

    public string RecordText(string uid)
    {
        string f = RecordFile(uid);
        return File.Exists(f) ? File.ReadAllText(f) : null;
    }

    // Asks the server to stop as the roads and the run command do
    // (SIGTERM); true once it has ended and its output is read, within the
    // bound, which only a stop that hangs reaches.
    public bool Terminate(int boundMs)
    {
        using (Process kill = Process.Start("kill", "-TERM " + process.Id)) kill.WaitForExit();
        if (!process.WaitForExit(boundMs)) return false;
        process.WaitForExit();
        return true;
    }

    public int ExitCode { get { return process.ExitCode; } }

    // Stops the server at once, as a kill would.
    public void Kill()
    {
        if (!process.HasExited)
        {
            process.Kill();
            process.WaitForExit(5000);
        }
    }

    public void Dispose()
    {
        Kill();
        process.Dispose();
        if (ownRunDir && Directory.Exists(runDir)) Directory.Delete(runDir, true);
    }
}
