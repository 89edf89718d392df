// The stream scrambler of the game framing. Each direction keeps eight
// 32-bit words seeded by the handshake; every scrambled frame advances the
// words once and XORs the body with their big-endian bytes. All arithmetic
// wraps at 32 bits, and the quotient passes through single precision, so
// both ends must compute exactly this.
public static class StreamScrambler
{
    private static readonly int[] Addends =
    {
        ProtocolLiterals.ScrambleAddend0, ProtocolLiterals.ScrambleAddend1,
        ProtocolLiterals.ScrambleAddend2, ProtocolLiterals.ScrambleAddend3,
        ProtocolLiterals.ScrambleAddend4, ProtocolLiterals.ScrambleAddend5,
        ProtocolLiterals.ScrambleAddend6, ProtocolLiterals.ScrambleAddend7,
    };

    public static int Step(int x)
    {
        unchecked
        {
            int t = (x ^ ProtocolLiterals.ScrambleMask) * ProtocolLiterals.ScrambleMultiplier;
            int q = RoundToSingle(t / ProtocolLiterals.ScrambleDivisor);
            int r = t - q * ProtocolLiterals.ScrambleModulus;
            if (r < 0) r += ProtocolLiterals.ScrambleCorrection;
            return r;
        }
    }

    // The int a single-precision float holds after converting v to it
    // (nearest, ties to even), computed exactly without floating point so no
    // runtime precision mode can change it.
    public static int RoundToSingle(int v)
    {
        long m = v < 0 ? -(long)v : v;
        if (m < (1L << 24)) return v;
        int shift = 0;
        while ((m >> shift) >= (1L << 24)) shift++;
        long unit = 1L << shift;
        long low = m & (unit - 1);
        long rounded = m - low;
        long half = unit >> 1;
        if (low > half || (low == half && ((rounded >> shift) & 1) != 0)) rounded += unit;
        long result = v < 0 ? -rounded : rounded;
        if (result > int.MaxValue) return int.MaxValue;
        return (int)result;
    }

    public static int[] BuildKey(int seed)
    {
        int[] w = new int[8];
        int prev = seed;
        for (int i = 0; i < 8; i++)
        {
            w[i] = unchecked(Step(prev) + Addends[i]);
            prev = w[i];
        }
        return w;
    }

    // Advances the state and returns the body XORed with the new key block,
    // as a new buffer read from position 0.
    public static ByteBuffer Apply(int[] state, ByteBuffer body)
    {
        byte[] key = new byte[32];
        for (int i = 0; i < 8; i++)
        {
            state[i] = Step(state[i]);
            ByteKit.WriteInt(state[i], key, i * 4);
        }
        byte[] data = body.ToArray();
        if (data.Length == 0) return new ByteBuffer(data);
        return new ByteBuffer(ByteUtil.XorWithKey(data, key));
    }
}
