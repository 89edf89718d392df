// Typed reads of a pushed message's values. A value of another term kind
// than the reader expects counts as absent, so a reader skips it the same
// way it skips a missing key.
public static class PushValues
{
    public static ErlTerm Term(ErlKVMessage m, string key)
    {
        return m == null ? null : m.Get(key) as ErlTerm;
    }

    // A number or a text: integers, strings, atoms.
    public static ErlTerm Scalar(ErlKVMessage m, string key)
    {
        ErlTerm t = Term(m, key);
        return ReplyTerms.IsScalar(t) ? t : null;
    }

    public static ErlArray Array(ErlKVMessage m, string key)
    {
        return Term(m, key) as ErlArray;
    }

    public static ErlList List(ErlKVMessage m, string key)
    {
        return Term(m, key) as ErlList;
    }

    public static ErlAtom Atom(ErlKVMessage m, string key)
    {
        return Term(m, key) as ErlAtom;
    }

    // A value that is there but does not read as a number of its range
    // refuses the push (ReplyFormatException), never becomes 0.
    public static int Int(ErlTerm t) { return ReplyTerms.Int(t, "pushed value"); }

    // An amount or a count: negative ones are refused as well.
    public static int Count(ErlTerm t) { return ReplyTerms.Count(t, "pushed count"); }

    public static long Long(ErlTerm t) { return ReplyTerms.Long(t, "pushed value"); }

    // The elements of a tuple or a list; the empty list has none.
    public static ErlTerm[] Elements(ErlTerm t)
    {
        if (t is ErlArray) return ((ErlArray)t).value ?? new ErlTerm[0];
        if (t is ErlList) return ((ErlList)t).value ?? new ErlTerm[0];
        if (t is ErlNil) return new ErlTerm[0];
        return null;
    }

    // A tuple with at least n elements, else a format error naming what.
    public static ErlTerm[] Tuple(ErlTerm t, int n, string what)
    {
        ErlArray a = t as ErlArray;
        if (a == null) throw new ReplyFormatException(what + " is not a tuple but " + ReplyTerms.Kind(t));
        ErlTerm[] e = a.value ?? new ErlTerm[0];
        if (e.Length < n) throw new ReplyFormatException(what + " has " + e.Length + " elements, needs " + n);
        return e;
    }
}
