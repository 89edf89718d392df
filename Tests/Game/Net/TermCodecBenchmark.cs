// Terms per second for a typical reply, the client's codec against the
// Erlang VM's own term_to_binary/binary_to_term on the same term in the same
// run. Both sides time rounds of the same number of calls, alternating encode
// and decode, leave out the first round (it compiles and warms the caches)
// and report the median round. Explicit: run it by name, it is not part of
// the test suite. The player runs the runtime with signal-based thread
// suspension, which also decides how the JIT compiles loops and how long
// collections stop the threads; for the player's figure run it the same way:
//   MONO_THREADS_SUSPEND=preemptive nunit-console -run=TermCodecBenchmark GameTests.dll
using System;
using System.Diagnostics;
using System.IO;
using NUnit.Framework;

[TestFixture, Explicit]
public class TermCodecBenchmark
{
    private const int Calls = 20000;
    private const int Rounds = 7;

    [Test]
    public void ClientAgainstTheVm()
    {
        string file = Path.GetTempFileName();
        Process p = ErlangServer.Start(ErlangServer.Script + " bench " + Calls + " " + file);
        string vm = p.StandardOutput.ReadToEnd();
        p.WaitForExit();
        byte[] standard = File.ReadAllBytes(file);

        ErlTerm term = ErlCodec.ReadTerm(new ByteBuffer(standard));
        ByteBuffer encoded = new ByteBuffer(4096);
        double[] encodeRates = new double[Rounds - 1];
        double[] decodeRates = new double[Rounds - 1];
        for (int r = 0; r < Rounds; r++)
        {
            Stopwatch w = Stopwatch.StartNew();
            for (int i = 0; i < Calls; i++)
            {
                encoded.Clear();
                term.Encode(encoded);
            }
            double encode = Calls / w.Elapsed.TotalSeconds;
            w = Stopwatch.StartNew();
            for (int i = 0; i < Calls; i++) ErlCodec.ReadTerm(new ByteBuffer(standard));
            double decode = Calls / w.Elapsed.TotalSeconds;
            if (r == 0) continue;
            encodeRates[r - 1] = encode;
            decodeRates[r - 1] = decode;
        }
        // The mode it ran under: only "preemptive" is the player's.
        Console.WriteLine("CLIENT size={0} encode_per_s={1:F0} decode_per_s={2:F0} rounds={3} suspend={4}",
                          standard.Length, Median(encodeRates), Median(decodeRates), Rounds - 1,
                          Environment.GetEnvironmentVariable("MONO_THREADS_SUSPEND") ?? "default");
        Console.WriteLine(vm.Trim());
    }

    private static double Median(double[] rates)
    {
        double[] sorted = (double[])rates.Clone();
        Array.Sort(sorted);
        return sorted[(sorted.Length - 1) / 2];
    }
}
