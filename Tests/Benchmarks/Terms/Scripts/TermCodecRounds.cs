// The client's side of the term codec benchmark: rounds of the same number
// of calls, each encoding the reply's term and then decoding the reply's
// bytes, the way the game's connections do. The first round compiles and
// warms the caches and is left out; the line reports the median round.
// The benchmark's host calls Start once, then Round for each round (taking
// turns with the Erlang VM's rounds), then Line.
using System;
using System.Diagnostics;
using System.IO;

public static class TermCodecRounds
{
    private static byte[] reply;
    private static ErlTerm term;
    private static ByteBuffer encoded;
    private static int calls;
    private static int rounds;
    private static double[] encodeRates;
    private static double[] decodeRates;

    public static void Start(string replyFile, int callsPerRound, int roundCount)
    {
        reply = File.ReadAllBytes(replyFile);
        term = ErlCodec.ReadTerm(new ByteBuffer(reply));
        if (term == null) throw new InvalidDataException("the reply in " + replyFile + " holds no term the client reads");
        encoded = new ByteBuffer(4096);
        calls = callsPerRound;
        rounds = 0;
        encodeRates = new double[roundCount - 1];
        decodeRates = new double[roundCount - 1];
    }

    public static void Round()
    {
        Stopwatch w = Stopwatch.StartNew();
        for (int i = 0; i < calls; i++)
        {
            encoded.Clear();
            term.Encode(encoded);
        }
        double encode = calls / w.Elapsed.TotalSeconds;
        w = Stopwatch.StartNew();
        for (int i = 0; i < calls; i++) ErlCodec.ReadTerm(new ByteBuffer(reply));
        double decode = calls / w.Elapsed.TotalSeconds;
        if (rounds > 0 && rounds <= encodeRates.Length)
        {
            encodeRates[rounds - 1] = encode;
            decodeRates[rounds - 1] = decode;
        }
        rounds++;
    }

    public static string Line()
    {
        return string.Format("CLIENT size={0} encode_per_s={1:F0} decode_per_s={2:F0} rounds={3}",
                             reply.Length, Median(encodeRates), Median(decodeRates), encodeRates.Length);
    }

    private static double Median(double[] rates)
    {
        double[] sorted = (double[])rates.Clone();
        Array.Sort(sorted);
        return sorted[(sorted.Length - 1) / 2];
    }
}
