// Reading the guild's server records: lists (or tuples) read by position,
// texts as value texts, numbers checked for their kind and range. The empty
// list is the none marker of the guild texts, so an empty server text reads
// as empty.
public static class GuildTerms
{
    public const string NoneMarker = "[]";
    public const string ErrorMarker = "error";

    // The elements of a list or tuple; none for the empty list; null for
    // any other term.
    public static ErlTerm[] Elements(ErlTerm t)
    {
        if (t is ErlList) return ((ErlList)t).value ?? new ErlTerm[0];
        if (t is ErlArray) return ((ErlArray)t).value ?? new ErlTerm[0];
        if (t is ErlNil) return new ErlTerm[0];
        return null;
    }

    // A record of at least n elements; a shorter one is a malformed reply.
    public static ErlTerm[] Record(ErlTerm t, int n, string what)
    {
        ErlTerm[] v = Elements(t);
        if (v == null || v.Length < n)
            throw new System.FormatException(what + " record has " + (v == null ? 0 : v.Length) + " elements, needs " + n);
        return v;
    }

    public static string Text(ErlTerm[] v, int i) { return v[i].GetValueText(); }
    // A number of the record: one of another kind, or past its range,
    // refuses the reply; it is never read as 0.
    public static int Int(ErlTerm[] v, int i) { return ReplyTerms.Int(v[i], "guild record's element " + i); }
    public static long Long(ErlTerm[] v, int i) { return ReplyTerms.Long(v[i], "guild record's element " + i); }

    public static string NoneToEmpty(string text) { return text == NoneMarker ? "" : text; }
}
