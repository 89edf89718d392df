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

    // A container that ReadAll has opened: the slots of the container
    // around it and the slot it fills there, and whether it is a list (whose
    // tail byte follows its elements).
    private struct Open
    {
        internal ErlTerm[] into;
        internal int slot;
        internal bool list;
    }

    // The elements of every empty tuple and list read: an array of none
    // holds nothing to change.
    private static readonly ErlTerm[] NoElements = new ErlTerm[0];

    // The open containers of the reads on this thread. A read leaves the
    // entries it used empty, unless it failed.
    [System.ThreadStatic] private static Open[] opened;

    // Fills every slot of one with a term picked by its tag. One holds the
    // elements of a container nested c.depth deep, whose element of a tag no
    // reader handles cannot be skipped and fails the decoding; or, when top,
    // the one slot of a term on its own, for which that tag gives false with
    // the cursor on it. All terms of a reply are read by this one loop: it
    // reads the scalars in place with no call for their bodies (the layouts
    // of ErlByte.Decode, ErlInt.Decode and the rest), and keeps the tuples
    // and lists it enters on a stack of its own instead of calling itself.
    // The terms that cannot be changed (small integers, atoms, the empty
    // list) are the shared ones of their values; every other term it hands
    // out is new and belongs to its reply.
    //
    // The bytes are read through a pointer: the cursor has checked once that
    // its range lies in the storage, and every read here is checked against
    // the range's end before it is made, so nothing before the position or
    // past the top is read, whatever the bytes say.
    //
    // The tags are tested one after the other, the most frequent first: a
    // chain of compares is predicted better than one jump through a table
    // whose target changes with every element. Every scalar ends at the one
    // store of the loop's bottom. The cursor's position is kept in the local
    // at and stored back into c before anything that reads c (a failure,
    // opening a container) and when the loop ends; the containers opened
    // here count towards the depth limit on top of c.depth, which stays as
    // it was.
    private static unsafe bool ReadAll(ref TermCursor c, ErlTerm[] one, bool top)
    {
        int end = c.end;
        int at = c.at;
        Open[] stack = opened;
        if (stack == null) stack = opened = new Open[MaxDepth + 1];
        LatinNames.Entry[] names = LatinNames.Names;
        LatinNames.Entry[] texts = LatinNames.Texts;
        // The last atom, its length and where its bytes are.
        ErlAtom lastAtom = ErlAtom.ReadEmpty;
        int lastLength = 0;
        int lastAt = 0;
        // The slots being filled, in a local of its own: the runtime keeps
        // a parameter that changes in its place in memory.
        ErlTerm[] into = one;
        int open = 0;
        int i = 0;
        fixed (byte* p = c.data)
        {
            while (true)
            {
                if (i == into.Length)
                {
                    if (open == 0)
                    {
                        c.at = at;
                        return true;
                    }
                    open--;
                    ref Open done = ref stack[open];
                    if (done.list)
                    {
                        // The tail of a list, one byte after its elements.
                        if (at >= end) throw Short(ref c, at, 1);
                        at++;
                    }
                    into = done.into;
                    i = done.slot + 1;
                    done.into = null;
                    continue;
                }
                if (at >= end) throw Short(ref c, at, 1);
                int t = p[at];
                ErlTerm e;
                if (t == ErlByte.Tag)
                {
                    if (end - ++at < 1) throw Short(ref c, at, 1);
                    e = ErlByte.Of(p[at++]);
                }
                else if (t == ErlString.Tag)
                {
                    if (end - ++at < 2) throw Short(ref c, at, 2);
                    int length = (p[at] << 8) | p[at + 1];
                    at += 2;
                    if (end - at < length) throw Short(ref c, at, length);
                    e = ErlString.Read(p + at, length, texts);
                    at += length;
                }
                else if (t == ErlInt.Tag)
                {
                    if (end - ++at < 4) throw Short(ref c, at, 4);
                    int v = (p[at] << 24) | (p[at + 1] << 16) | (p[at + 2] << 8) | p[at + 3];
                    at += 4;
                    e = ErlInt.Of(v);
                }
                else if (t == ErlBinary.Tag)
                {
                    if (end - ++at < 4) throw Short(ref c, at, 4);
                    int length = (p[at] << 24) | (p[at + 1] << 16) | (p[at + 2] << 8) | p[at + 3];
                    at += 4;
                    if (length < 0 || end - at < length) throw Short(ref c, at, length < 0 ? int.MaxValue : length);
                    byte[] bytes = new byte[length];
                    for (int k = 0; k < length; k++) bytes[k] = p[at + k];
                    at += length;
                    e = new ErlBinary(new ByteBuffer(bytes));
                    e.readTag = ErlBinary.Tag;
                }
                else if (t == ErlLong.Tag || t == ErlLong.LargeTag)
                {
                    // A big integer: its digit count, its sign, its digits
                    // from the lowest. Only those of 64 bits are read.
                    int countBytes = t == ErlLong.Tag ? 1 : 4;
                    int tagAt = at;
                    if (end - ++at < countBytes + 1) throw Short(ref c, at, countBytes + 1);
                    int n = countBytes == 1 ? p[at] : (p[at] << 24) | (p[at + 1] << 16) | (p[at + 2] << 8) | p[at + 3];
                    at += countBytes;
                    bool negative = p[at++] != 0;
                    if (n < 0 || end - at < n) throw Short(ref c, at, n < 0 ? int.MaxValue : n);
                    long big;
                    if (!ErlLong.TryRead(p, at, n, negative, out big))
                    {
                        c.at = tagAt;
                        throw new ErlDecodeException("integer of " + n + " bytes past 64 bits at " + tagAt);
                    }
                    at += n;
                    e = new ErlLong(big);
                    e.readTag = t;
                }
                else if (t == ErlAtom.Tag)
                {
                    // A u16 count read as signed: a count of 0 or above
                    // 0x7FFF is the empty name and leaves its bytes unread.
                    if (end - ++at < 2) throw Short(ref c, at, 2);
                    int length = (short)((p[at] << 8) | p[at + 1]);
                    at += 2;
                    e = ErlAtom.ReadEmpty;
                    if (length > 0)
                    {
                        if (end - at < length) throw Short(ref c, at, length);
                        // A reply repeats its names, row after row: a name
                        // of the bytes of the atom before is that atom
                        // again without a look in the table.
                        if (length != lastLength || !SameBytes(p + at, p + lastAt, length))
                        {
                            lastAtom = LatinNames.Atom(names, p + at, length);
                            lastLength = length;
                        }
                        lastAt = at;
                        e = lastAtom;
                        at += length;
                    }
                }
                else if (t == ErlNil.Tag)
                {
                    at++;
                    e = ErlNil.Read;
                }
                else
                {
                    if (t == VersionTag)
                    {
                        // Only the container kinds may follow a version byte;
                        // the tag after it is read again from the top.
                        if (end - ++at < 1) throw Short(ref c, at, 1);
                        t = p[at];
                        if (t != VersionTag && t != ErlByte.Tag && t != ErlInt.Tag) continue;
                        c.at = at;
                        return Unsupported(ref c, top && open == 0);
                    }
                    // A tuple or list: its elements are read into the slots
                    // made for them before the loop goes on after it.
                    int count;
                    int trailing = 0;
                    if (t == ErlArray.SmallTag)
                    {
                        if (end - ++at < 1) throw Short(ref c, at, 1);
                        count = p[at++];
                    }
                    else if (t == ErlArray.LargeTag || t == ErlList.Tag)
                    {
                        if (end - ++at < 4) throw Short(ref c, at, 4);
                        count = (p[at] << 24) | (p[at + 1] << 16) | (p[at + 2] << 8) | p[at + 3];
                        at += 4;
                        if (t == ErlList.Tag) trailing = 1;
                    }
                    else
                    {
                        c.at = at;
                        return Unsupported(ref c, top && open == 0);
                    }
                    c.at = at;
                    // The checks of CheckOpen, written out: a container is
                    // opened for every few elements.
                    if (count < 0 || count > end - at - trailing || c.depth + open >= MaxDepth)
                        CheckOpen(count, end - at, trailing, c.depth + open);
                    ErlTerm[] elements = count == 0 ? NoElements : new ErlTerm[count];
                    ErlTerm container;
                    if (trailing != 0) container = new ErlList(elements);
                    else container = new ErlArray(elements);
                    container.readTag = t;
                    Put(ref into[i], container);
                    ref Open here = ref stack[open];
                    here.into = into;
                    here.slot = i;
                    here.list = trailing != 0;
                    open++;
                    into = elements;
                    i = 0;
                    continue;
                }
                Put(ref into[i++], e);
            }
        }
    }

    // Whether the n bytes at a and at b are the same.
    private static unsafe bool SameBytes(byte* a, byte* b, int n)
    {
        int i = 0;
        for (; i + 8 <= n; i += 8)
            if (*(long*)(a + i) != *(long*)(b + i)) return false;
        for (; i < n; i++)
            if (a[i] != b[i]) return false;
        return true;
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
    // deeper (see CheckOpen). A failure ends the whole decoding, so the depth
    // is only unwound when the container's elements have been read.
    private static ErlTerm[] OpenElements(ref TermCursor c, int n, int trailing)
    {
        CheckOpen(n, c.end - c.at, trailing, c.depth);
        c.depth++;
        return new ErlTerm[n];
    }

    // Fails a container of n elements with left bytes after its count, of
    // which it needs trailing after the elements, inside depth open
    // containers. Every element takes at least one byte, so a count beyond
    // the bytes left (less the trailing ones) is malformed.
    private static void CheckOpen(int n, int left, int trailing, int depth)
    {
        if (n < 0 || n > left - trailing)
            throw new ErlDecodeException("element count " + n + " beyond the " + left + " bytes left");
        if (depth >= MaxDepth)
            throw new ErlDecodeException("terms nested deeper than " + MaxDepth);
    }

    // Stores through the element's address: a plain array store of a term
    // goes through the runtime's covariant store check, a call per element
    // that costs more than reading the element.
    private static void Put(ref ErlTerm slot, ErlTerm e)
    {
        slot = e;
    }

    // Every kind writes itself through ErlTerm's own virtual Encode, which
    // costs less than a call through the interface.
    internal static void WriteElements(ByteBuffer buffer, ErlTerm[] elements)
    {
        for (int i = 0; i < elements.Length; i++)
        {
            ErlTerm e = elements[i];
            if (e == null) buffer.WriteByte(ErlNil.Tag);
            else e.Encode(buffer);
        }
    }

    // Writes term straight into the buffer's storage at its top when its
    // whole layout fits there (see ErlTerm.WriteInPlace), and moves the top
    // past it; false (the top unchanged) otherwise, and the caller writes it
    // write by write, which grows the storage as those writes need.
    internal static unsafe bool TryWriteInPlace(ByteBuffer buffer, ErlTerm term)
    {
        byte[] a = buffer.array;
        int at = buffer.top;
        if (at < 0 || at >= a.Length) return false;
        int written;
        fixed (byte* p = a) written = term.WriteInPlace(p + at, a.Length - at);
        if (written < 0) return false;
        buffer.top = at + written;
        return true;
    }

    // The elements' layouts at p, where left bytes of room are, each by its
    // WriteInPlace (an element that is null is the empty list): the bytes
    // written, or -1 when one of them is not written so.
    internal static unsafe int WriteElementsInPlace(ErlTerm[] elements, byte* p, int left)
    {
        int at = 0;
        for (int i = 0; i < elements.Length; i++)
        {
            ErlTerm e = elements[i];
            if (e == null)
            {
                if (left - at < 1) return -1;
                p[at++] = ErlNil.Tag;
                continue;
            }
            // A shared atom or small integer: its layout made once, copied
            // from the term itself (two words when the room left takes
            // them, else a byte at a time) or, for a longer name, from its
            // words a word at a time; no call for the element. The padding
            // lands in the room left, where the next element or nothing
            // past the top goes.
            int small = e.layoutLength;
            if (small > 0)
            {
                ErlSharedTerm shared = (ErlSharedTerm)e;
                int room = left - at;
                if (room < small) return -1;
                byte* to = p + at;
                if (room >= 16)
                {
                    *(ulong*)to = shared.layout0;
                    *(ulong*)(to + 8) = shared.layout1;
                }
                else
                {
                    ulong w = shared.layout0;
                    for (int k = 0; k < small; k++)
                    {
                        if (k == 8) w = shared.layout1;
                        to[k] = (byte)w;
                        w >>= 8;
                    }
                }
                at += small;
                continue;
            }
            if (small < 0)
            {
                ulong[] layout = ((ErlSharedTerm)e).layoutWords;
                // The count, then the words; the last one is padded.
                int n = (int)layout[0];
                int room = left - at;
                if (room < n) return -1;
                byte* to = p + at;
                int words = layout.Length - 1;
                if (room >= words << 3)
                {
                    for (int k = 0; k < words; k++) *(ulong*)(to + (k << 3)) = layout[k + 1];
                }
                else
                {
                    for (int k = 0; k < n; k++) to[k] = (byte)(layout[1 + (k >> 3)] >> ((k & 7) * 8));
                }
                at += n;
                continue;
            }
            int written = e.WriteInPlace(p + at, left - at);
            if (written < 0) return -1;
            at += written;
        }
        return at;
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
