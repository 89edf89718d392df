// The kinds that cannot be changed once made and that the readers share
// (ErlByte, ErlInt, ErlAtom): one of them can carry its whole layout, made
// once, which the container writers copy with no call (see
// ErlCodec.WriteElementsInPlace).
public abstract class ErlSharedTerm : ErlTerm
{
    // A layout of up to 16 bytes, in the order the machine keeps them, the
    // last word padded; layoutLength counts its bytes.
    internal ulong layout0;
    internal ulong layout1;

    // A longer layout: its byte count, then its bytes eight to a word.
    internal ulong[] layoutWords;

    // Keeps the layout of the first n bytes; nothing on a machine that
    // keeps the highest byte first. A term may make its layout on the
    // thread that first writes it: a writer on another thread that sees
    // the count sees the bytes.
    internal void SetLayout(byte[] bytes, int n)
    {
        if (!System.BitConverter.IsLittleEndian || n <= 0) return;
        ulong[] words = new ulong[1 + ((n + 7) >> 3)];
        words[0] = (ulong)n;
        for (int i = 0; i < n; i++) words[1 + (i >> 3)] |= (ulong)bytes[i] << ((i & 7) * 8);
        if (n <= 16)
        {
            layout0 = words[1];
            layout1 = words.Length > 2 ? words[2] : 0;
        }
        else
        {
            layoutWords = words;
        }
        System.Threading.Thread.MemoryBarrier();
        layoutLength = n <= 16 ? n : -1;
    }
}
