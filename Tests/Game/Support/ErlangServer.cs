// Runs the loopback game server of Tools/GameServer with a scenario and
// collects its verdict.
using System;
using System.Diagnostics;
using System.IO;
using System.Text;

public sealed class ErlangServer : IDisposable
{
    private readonly Process process;
    private readonly StringBuilder output = new StringBuilder();
    private readonly string scenarioFile;
    public readonly int port;

    public static string SourceDir
    {
        get
        {
            string dir = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
            if (string.IsNullOrEmpty(dir)) throw new InvalidOperationException("NUVRA_SOURCE_DIR is not set");
            return dir;
        }
    }

    public static string Script { get { return Path.Combine(SourceDir, "Tools/GameServer/game_server.escript"); } }
    public static string Literals { get { return Path.Combine(SourceDir, "Game/Net/ProtocolLiterals.cs"); } }

    public ErlangServer(string scenario)
    {
        scenarioFile = Path.GetTempFileName();
        File.WriteAllText(scenarioFile, scenario);
        process = Start(Script + " " + Literals + " " + scenarioFile);
        string line = process.StandardOutput.ReadLine();
        if (line == null || !line.StartsWith("PORT "))
            throw new InvalidOperationException("server did not start: " + line + process.StandardOutput.ReadToEnd());
        port = int.Parse(line.Substring(5));
    }

    public static Process Start(string arguments)
    {
        ProcessStartInfo info = new ProcessStartInfo("escript", arguments);
        info.UseShellExecute = false;
        info.RedirectStandardOutput = true;
        return Process.Start(info);
    }

    // The server's last line: OK or FAIL with its reason.
    public string Verdict()
    {
        if (!process.WaitForExit(25000)) return "FAIL server did not exit";
        output.Append(process.StandardOutput.ReadToEnd());
        string[] lines = output.ToString().Trim().Split('\n');
        return lines[lines.Length - 1].Trim() + (lines.Length > 1 ? "" : "");
    }

    public string Output { get { return output.ToString(); } }

    public void Dispose()
    {
        if (!process.HasExited) process.Kill();
        process.Dispose();
        File.Delete(scenarioFile);
    }
}
