// Reads Erlang terms by their tag. The server sends the standard external
// format inside containers; message values carry no version byte before a
// scalar. Input is bounded: nesting depth, element counts against the bytes
// left, and every read against the end of the data.
//
// The readers work on a TermCursor over the buffer's storage, so a term is
// read in place with one position update for the whole term; the buffer's
// position ends where the cursor stopped, also when reading fails.
public static class ErlCodec
{
    public const int VersionTag = 131;
    public const int MaxDepth = 64;

    private enum Reader { Any, Container, Scalar }

    public static ErlTerm ReadTerm(ByteBuffer buffer)
    {
        return ReadInPlace(buffer, Reader.Any);
    }

    public static ErlTerm ReadContainerTerm(ByteBuffer buffer)
    {
        return ReadInPlace(buffer, Reader.Container);
    }

    public static ErlTerm ReadScalarTerm(ByteBuffer buffer)
    {
        return ReadInPlace(buffer, Reader.Scalar);
    }

    public static ErlTerm ReadMessageValue(ByteBuffer buffer)
    {
        return ReadScalarTerm(buffer);
    }

    private static ErlTerm ReadInPlace(ByteBuffer buffer, Reader reader)
    {
        TermCursor c = new TermCursor(buffer);
        try
        {
            switch (reader)
            {
                case Reader.Container: return ReadContainerTerm(ref c);
                case Reader.Scalar: return ReadScalarTerm(ref c);
                default: return ReadTerm(ref c);
            }
        }
        finally
        {
            c.Commit();
        }
    }

    // One term; null for a tag that no reader handles, which stays unread
    // (a version byte before it does not).
    internal static ErlTerm ReadTerm(ref TermCursor c)
    {
        ErlTerm[] one = c.One();
        return ReadInto(ref c, one, 1) == 1 ? one[0] : null;
    }

    // Reads up to n terms into the slots of into, each kind picked by its
    // tag, and returns how many it read: it stops at a tag that no reader
    // handles, with the cursor on that tag. All terms of a reply are read
    // by this one loop; the scalars, the most frequent terms, are read in
    // it with no call for their bodies (the layouts of ErlByte.Decode and
    // ErlInt.Decode: one byte, a big-endian int32).
    private static int ReadInto(ref TermCursor c, ErlTerm[] into, int n)
    {
        byte[] a = c.data;
        for (int i = 0; i < n; i++)
        {
            int at = c.at;
            if (c.end - at < 1) throw c.Short(1);
            int t = a[at];
            if (t == VersionTag)
            {
                // Only the container kinds may follow a version byte.
                c.at = ++at;
                if (c.end - at < 1) throw c.Short(1);
                t = a[at];
                if (t == VersionTag || t == ErlByte.Tag || t == ErlInt.Tag) return i;
            }
            ErlTerm term;
            switch (t)
            {
                case ErlByte.Tag:
                {
                    c.at = ++at;
                    if (c.end - at < 1) throw c.Short(1);
                    c.at = at + 1;
                    Put(ref into[i], SharedTerms.Bytes[a[at]]);
                    continue;
                }
                case ErlInt.Tag:
                {
                    c.at = ++at;
                    if (c.end - at < 4) throw c.Short(4);
                    c.at = at + 4;
                    int v = (a[at] << 24) | (a[at + 1] << 16) | (a[at + 2] << 8) | a[at + 3];
                    uint slot = (uint)(v - SharedTerms.LeastInt);
                    ErlInt shared = slot < SharedTerms.IntSlots ? SharedTerms.Ints[slot] : null;
                    Put(ref into[i], shared ?? SharedTerms.Int(v));
                    continue;
                }
                case ErlNil.Tag:
                {
                    c.at = at + 1;
                    Put(ref into[i], SharedTerms.Nil);
                    continue;
                }
                case ErlAtom.Tag:
                {
                    // A u16 count read as signed: a count of 0 or above
                    // 0x7FFF is the empty name and leaves its bytes unread.
                    c.at = ++at;
                    if (c.end - at < 2) throw c.Short(2);
                    int length = (short)((a[at] << 8) | a[at + 1]);
                    c.at = at += 2;
                    if (length <= 0)
                    {
                        Put(ref into[i], SharedTerms.EmptyAtom);
                        continue;
                    }
                    if (c.end - at < length) throw c.Short(length);
                    Put(ref into[i], LatinNames.ReadAtom(a, at, length));
                    c.at = at + length;
                    continue;
                }
                case ErlArray.SmallTag:
                {
                    c.at = ++at;
                    if (c.end - at < 1) throw c.Short(1);
                    c.at = at + 1;
                    ErlArray tuple = new ErlArray(ReadElements(ref c, a[at], 0));
                    tuple.tag = t;
                    Put(ref into[i], tuple);
                    continue;
                }
                case ErlString.Tag:
                {
                    c.at = ++at;
                    if (c.end - at < 2) throw c.Short(2);
                    int length = (a[at] << 8) | a[at + 1];
                    c.at = at += 2;
                    if (c.end - at < length) throw c.Short(length);
                    Put(ref into[i], ErlString.Read(a, at, length));
                    c.at = at + length;
                    continue;
                }
                case ErlArray.LargeTag: term = new ErlArray(null); break;
                case ErlList.Tag: term = new ErlList(null); break;
                default: return i;
            }
            term.tag = t;
            c.at = at + 1;
            term.ReadBody(ref c);
            Put(ref into[i], term);
        }
        return n;
    }

    // Tuples, lists, nil, atoms and strings; the rest gives null.
    internal static ErlTerm ReadContainerTerm(ref TermCursor c)
    {
        if (c.end - c.at < 1) throw c.Short(1);
        int t = c.data[c.at];
        if (t == VersionTag || t == ErlByte.Tag || t == ErlInt.Tag) return null;
        return ReadTerm(ref c);
    }

    internal static ErlTerm ReadMessageValue(ref TermCursor c)
    {
        return ReadScalarTerm(ref c);
    }

    // Bytes, integers and strings; the rest gives null.
    private static ErlTerm ReadScalarTerm(ref TermCursor c)
    {
        if (c.end - c.at < 1) throw c.Short(1);
        int t = c.data[c.at];
        if (t != ErlByte.Tag && t != ErlInt.Tag && t != ErlString.Tag) return null;
        return ReadTerm(ref c);
    }

    // Reads the body of a kind whose tag ReadTag has taken: the public
    // Decode of a kind that the readers also build.
    internal static void ReadBodyInPlace(ErlTerm term, ByteBuffer buffer)
    {
        TermCursor c = new TermCursor(buffer);
        try
        {
            term.ReadBody(ref c);
        }
        finally
        {
            c.Commit();
        }
    }

    // Reads n elements of a tuple or list. Every element takes at least one
    // byte, so a count beyond the bytes left (less the trailing bytes the
    // container still needs) is malformed. An element whose tag no reader
    // handles cannot be skipped, so it ends the decoding. A failure ends the
    // whole decoding, so the depth is only unwound on success.
    internal static ErlTerm[] ReadElements(ref TermCursor c, int n, int trailing)
    {
        int left = c.end - c.at;
        if (n < 0 || n > left - trailing)
            throw new ErlDecodeException("element count " + n + " beyond the " + left + " bytes left");
        if (++c.depth > MaxDepth)
            throw new ErlDecodeException("terms nested deeper than " + MaxDepth);
        ErlTerm[] elements = new ErlTerm[n];
        if (ReadInto(ref c, elements, n) < n)
            throw new ErlDecodeException("unsupported tag " + c.data[c.at] + " at " + c.at);
        c.depth--;
        return elements;
    }

    // Stores through the element's address: a plain array store of a term
    // goes through the runtime's covariant store check, a call per element
    // that costs more than reading the element.
    private static void Put(ref ErlTerm slot, ErlTerm e)
    {
        slot = e;
    }

    internal static void WriteElements(ByteBuffer buffer, ErlTerm[] elements)
    {
        for (int i = 0; i < elements.Length; i++)
        {
            ErlTerm e = elements[i];
            if (e == null) buffer.WriteByte(ErlNil.Tag);
            else ((ErlEncodable)e).Encode(buffer);
        }
    }

    // Fails when fewer than n bytes of data are left.
    public static void Need(ByteBuffer buffer, int n)
    {
        if (buffer.Remaining < n) throw ShortOf(n, buffer.Position, buffer.Remaining);
    }

    internal static ErlDecodeException ShortOf(int n, int at, int left)
    {
        return new ErlDecodeException("term needs " + n + " bytes at " + at + ", " + left + " left");
    }
}
