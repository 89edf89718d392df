// The record keeper's own rule, on its module as the serve mode compiles
// it: a change runs inside the keeper, so a call the change makes to the
// keeper would wait on the keeper itself, holding every role until the
// call's limit. Such a call fails at once, naming itself.
using System;
using System.Diagnostics;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class ServeKeeperTests
{
    private static string Run(string program, string arguments, string dir)
    {
        ProcessStartInfo info = new ProcessStartInfo(program, arguments);
        info.UseShellExecute = false;
        info.RedirectStandardOutput = true;
        info.RedirectStandardError = true;
        info.WorkingDirectory = dir;
        using (Process p = Process.Start(info))
        {
            string output = p.StandardOutput.ReadToEnd() + p.StandardError.ReadToEnd();
            p.WaitForExit();
            Assert.AreEqual(0, p.ExitCode, program + " " + arguments + ":\n" + output);
            return output;
        }
    }

    // A change of one role that reads another role's record (as a search
    // for an opponent once did), and one that asks for the uids: each is
    // refused with the call it made, and the keeper serves the next request.
    [TestCase("game_server_roles:record(<<\"p1002\">>)", "record")]
    [TestCase("game_server_roles:uids()", "uids")]
    public void AChangeThatCallsTheKeeperFailsAtOnceNamingTheCall(string call, string named)
    {
        string dir = Path.Combine(Path.GetTempPath(), "keeper-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(dir);
        try
        {
            string modules = Path.Combine(ErlangServer.SourceDir, "Tools", "GameServer");
            Run("sh", "-c \"erlc -o . '" + modules + "'/game_server_*.erl\"", dir);
            string eval = "game_server_roles:start_memory(#{cards => []}, [#{}]), "
                + "R = game_server_roles:update(<<\"p1001\">>, fun(Rec) -> {" + call + ", Rec} end), "
                + "N = maps:get(uid, game_server_roles:record(<<\"p1002\">>)), "
                + "io:format(\"~p ~s~n\", [R, N]), halt().";
            string said = Run("erl", "-noshell -pa . -eval '" + eval + "'", dir).Trim();
            Assert.AreEqual("{error,{error,{keeper_called_from_a_change," + named + "}}} p1002", said);
        }
        finally
        {
            Directory.Delete(dir, true);
        }
    }
}
