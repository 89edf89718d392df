// The scalar terms that the readers hand out again instead of building a new
// one per read: bytes, small integers and the empty list. A reply is mostly
// such scalars, and a term read from the wire is only ever looked at, so one
// instance per value serves every reply (the atoms are kept with their names
// in LatinNames). A caller that wants a term to change builds its own.
//
// The slots are filled when a value is first read; two threads reading the
// same value at once may each build one, and either serves.
internal static class SharedTerms
{
    internal const int LeastInt = -1024;
    internal const int IntSlots = 2048;

    // Every byte value, so that a reader takes its term without a check;
    // the integers from LeastInt on as they are first read.
    internal static readonly ErlByte[] Bytes = NewBytes();
    internal static readonly ErlInt[] Ints = new ErlInt[IntSlots];
    internal static readonly ErlNil Nil = NewNil();
    internal static readonly ErlAtom EmptyAtom = NewEmptyAtom();

    private static ErlAtom NewEmptyAtom()
    {
        ErlAtom atom = new ErlAtom("");
        atom.tag = ErlAtom.Tag;
        return atom;
    }

    private static ErlNil NewNil()
    {
        ErlNil nil = new ErlNil();
        nil.tag = ErlNil.Tag;
        return nil;
    }

    private static ErlByte[] NewBytes()
    {
        ErlByte[] all = new ErlByte[256];
        for (int v = 0; v < all.Length; v++)
        {
            all[v] = new ErlByte(v);
            all[v].tag = ErlByte.Tag;
        }
        return all;
    }

    // The integer term of v: the kept one, made when first asked for, or a
    // new one outside the kept range.
    internal static ErlInt Int(int v)
    {
        uint slot = (uint)(v - LeastInt);
        if (slot >= IntSlots) return NewInt(v);
        ErlInt i = Ints[slot];
        if (i != null) return i;
        i = NewInt(v);
        Ints[slot] = i;
        return i;
    }

    private static ErlInt NewInt(int v)
    {
        ErlInt i = new ErlInt(v);
        i.tag = ErlInt.Tag;
        return i;
    }
}
