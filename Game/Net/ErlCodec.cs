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
        return ReadAll(ref c, one, true) ? one[0] : null;
    }

    // A container that ReadAll has opened: the slots it was read into, and
    // the slot it fills there.
    private struct Open
    {
        internal ErlTerm[] into;
        internal int slot;
        internal bool list;
    }

    // The open containers of the reads on this thread. A read leaves the
    // entries it used empty, unless it failed.
    [System.ThreadStatic] private static Open[] opened;

    // Fills every slot of into with a term picked by its tag. Into holds the
    // elements of a container nested c.depth deep, whose element of a tag no
    // reader handles cannot be skipped and fails the decoding; or, when top,
    // the one slot of a term on its own, for which that tag gives false with
    // the cursor on it. All terms of a reply are read by this one loop: it
    // reads the scalars in place with no call for their bodies (the layouts
    // of ErlByte.Decode, ErlInt.Decode and the rest), and keeps the tuples
    // and lists it enters on a stack of its own instead of calling itself.
    //
    // The cursor's position is kept in the local at, which the runtime holds
    // in a register, and is stored back into c before anything that reads c
    // (a failure, opening a container) and when the loop ends.
    private static bool ReadAll(ref TermCursor c, ErlTerm[] into, bool top)
    {
        byte[] a = c.data;
        int end = c.end;
        int at = c.at;
        Open[] stack = opened;
        if (stack == null) stack = opened = new Open[MaxDepth + 1];
        int open = 0;
        int i = 0;
        int n = into.Length;
        bool list = false;
        while (true)
        {
            if (i == n)
            {
                if (open == 0)
                {
                    c.at = at;
                    return true;
                }
                c.depth--;
                if (list)
                {
                    // The tail of a list, one byte after its elements.
                    if (end - at < 1) throw Short(ref c, at, 1);
                    at++;
                }
                open--;
                into = stack[open].into;
                n = into.Length;
                i = stack[open].slot + 1;
                list = stack[open].list;
                stack[open].into = null;
                continue;
            }
            if (end - at < 1) throw Short(ref c, at, 1);
            int t = a[at];
            if (t == VersionTag)
            {
                // Only the container kinds may follow a version byte.
                if (end - ++at < 1) throw Short(ref c, at, 1);
                t = a[at];
                if (t == VersionTag || t == ErlByte.Tag || t == ErlInt.Tag)
                {
                    c.at = at;
                    return Unsupported(ref c, top && open == 0);
                }
            }
            ErlTerm[] elements;
            bool isList = false;
            switch (t)
            {
                case ErlByte.Tag:
                {
                    if (end - ++at < 1) throw Short(ref c, at, 1);
                    Put(ref into[i++], SharedTerms.Bytes[a[at++]]);
                    continue;
                }
                case ErlInt.Tag:
                {
                    if (end - ++at < 4) throw Short(ref c, at, 4);
                    int v = (a[at] << 24) | (a[at + 1] << 16) | (a[at + 2] << 8) | a[at + 3];
                    at += 4;
                    uint slot = (uint)(v - SharedTerms.LeastInt);
                    ErlInt shared = slot < SharedTerms.IntSlots ? SharedTerms.Ints[slot] : null;
                    Put(ref into[i++], shared ?? SharedTerms.Int(v));
                    continue;
                }
                case ErlNil.Tag:
                {
                    at++;
                    Put(ref into[i++], SharedTerms.Nil);
                    continue;
                }
                case ErlAtom.Tag:
                {
                    // A u16 count read as signed: a count of 0 or above
                    // 0x7FFF is the empty name and leaves its bytes unread.
                    if (end - ++at < 2) throw Short(ref c, at, 2);
                    int length = (short)((a[at] << 8) | a[at + 1]);
                    at += 2;
                    if (length <= 0)
                    {
                        Put(ref into[i++], SharedTerms.EmptyAtom);
                        continue;
                    }
                    if (end - at < length) throw Short(ref c, at, length);
                    Put(ref into[i++], LatinNames.ReadAtom(a, at, length));
                    at += length;
                    continue;
                }
                case ErlString.Tag:
                {
                    if (end - ++at < 2) throw Short(ref c, at, 2);
                    int length = (a[at] << 8) | a[at + 1];
                    at += 2;
                    if (end - at < length) throw Short(ref c, at, length);
                    Put(ref into[i++], ErlString.Read(a, at, length));
                    at += length;
                    continue;
                }
                case ErlArray.SmallTag:
                {
                    if (end - ++at < 1) throw Short(ref c, at, 1);
                    c.at = ++at;
                    elements = OpenElements(ref c, a[at - 1], 0);
                    ErlArray tuple = new ErlArray(elements);
                    tuple.tag = t;
                    Put(ref into[i], tuple);
                    break;
                }
                case ErlArray.LargeTag:
                case ErlList.Tag:
                {
                    if (end - ++at < 4) throw Short(ref c, at, 4);
                    int count = (a[at] << 24) | (a[at + 1] << 16) | (a[at + 2] << 8) | a[at + 3];
                    c.at = at += 4;
                    ErlTerm container;
                    if (t == ErlList.Tag)
                    {
                        isList = true;
                        elements = OpenElements(ref c, count, 1);
                        container = new ErlList(elements);
                    }
                    else
                    {
                        elements = OpenElements(ref c, count, 0);
                        container = new ErlArray(elements);
                    }
                    container.tag = t;
                    Put(ref into[i], container);
                    break;
                }
                default:
                    c.at = at;
                    return Unsupported(ref c, top && open == 0);
            }
            // Into the container just opened.
            stack[open].into = into;
            stack[open].slot = i;
            stack[open].list = list;
            open++;
            into = elements;
            n = elements.Length;
            i = 0;
            list = isList;
        }
    }

    // The failure of a read that needs n bytes at at, with the cursor moved there.
    private static ErlDecodeException Short(ref TermCursor c, int at, int n)
    {
        c.at = at;
        return c.Short(n);
    }

    // A tag that no reader handles, at the cursor: the end of a term on its
    // own, else the failure of the container that holds it.
    private static bool Unsupported(ref TermCursor c, bool alone)
    {
        if (alone) return false;
        throw new ErlDecodeException("unsupported tag " + c.data[c.at] + " at " + c.at);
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

    // Reads n elements of a tuple or list (see OpenElements).
    internal static ErlTerm[] ReadElements(ref TermCursor c, int n, int trailing)
    {
        ErlTerm[] elements = OpenElements(ref c, n, trailing);
        ReadAll(ref c, elements, false);
        c.depth--;
        return elements;
    }

    // Enters a tuple or list of n elements: the slots for them, one level
    // deeper. Every element takes at least one byte, so a count beyond the
    // bytes left (less the trailing bytes the container still needs) is
    // malformed. A failure ends the whole decoding, so the depth is only
    // unwound when the container's elements have been read.
    private static ErlTerm[] OpenElements(ref TermCursor c, int n, int trailing)
    {
        int left = c.end - c.at;
        if (n < 0 || n > left - trailing)
            throw new ErlDecodeException("element count " + n + " beyond the " + left + " bytes left");
        if (++c.depth > MaxDepth)
            throw new ErlDecodeException("terms nested deeper than " + MaxDepth);
        return new ErlTerm[n];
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
