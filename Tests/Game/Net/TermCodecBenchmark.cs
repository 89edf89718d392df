// Terms per second for a typical reply, the client's codec against the
// Erlang VM's own term_to_binary/binary_to_term on the same term in the same
// run. Explicit: run it by name, it is not part of the test suite.
using System;
using System.Diagnostics;
using System.IO;
using NUnit.Framework;

[TestFixture, Explicit]
public class TermCodecBenchmark
{
    private const int Rounds = 20000;

    [Test]
    public void ClientAgainstTheVm()
    {
        string file = Path.GetTempFileName();
        Process p = ErlangServer.Start(ErlangServer.Script + " bench " + Rounds + " " + file);
        string vm = p.StandardOutput.ReadToEnd();
        p.WaitForExit();
        byte[] standard = File.ReadAllBytes(file);

        ErlTerm term = ErlCodec.ReadTerm(new ByteBuffer(standard));
        ByteBuffer encoded = new ByteBuffer(4096);
        Stopwatch w = Stopwatch.StartNew();
        for (int i = 0; i < Rounds; i++)
        {
            encoded.Clear();
            term.Encode(encoded);
        }
        double encodePerSecond = Rounds / w.Elapsed.TotalSeconds;
        w = Stopwatch.StartNew();
        for (int i = 0; i < Rounds; i++) ErlCodec.ReadTerm(new ByteBuffer(standard));
        double decodePerSecond = Rounds / w.Elapsed.TotalSeconds;
        Console.WriteLine("CLIENT size={0} encode_per_s={1:F0} decode_per_s={2:F0}", standard.Length, encodePerSecond, decodePerSecond);
        Console.WriteLine(vm.Trim());
    }
}
