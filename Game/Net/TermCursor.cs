// The read cursor of one term decoding: the term readers take the bytes in
// place from the buffer's storage, between its position and its top, and
// hand the cursor back to the buffer once, when they are done or fail. The
// nesting depth travels with the cursor.
//
// Every reader checks the bytes it needs against the top before it reads
// them (if (c.end - c.at < n) throw c.Short(n)); the checks are written out
// in the readers because the runtime does not inline a call to a helper
// that small on this path. The range itself is checked once, when the cursor
// is made: it must lie inside the storage, so that a reader that has checked
// its bytes against the top may take them through a pointer.
internal struct TermCursor
{
    private readonly ByteBuffer buffer;
    internal readonly byte[] data;
    internal readonly int end;
    internal int at;
    internal int depth;
    private ErlTerm[] one;

    internal TermCursor(ByteBuffer buffer)
    {
        this.buffer = buffer;
        data = buffer.GetArray();
        end = buffer.Top;
        at = buffer.Position;
        if (at < 0 || end > data.Length)
            throw new ErlDecodeException("frame from " + at + " to " + end + " outside its storage of " + data.Length + " bytes");
        depth = 0;
        one = null;
    }

    // A slot for reading a single term.
    internal ErlTerm[] One()
    {
        if (one == null) one = new ErlTerm[1];
        return one;
    }

    // Moves the buffer's position to the cursor.
    internal void Commit()
    {
        buffer.SetPosition(at);
    }

    // The failure of a read that needs n bytes at the cursor.
    internal ErlDecodeException Short(int n)
    {
        return ErlCodec.ShortOf(n, at, end - at);
    }
}
