// Checked reading of reply values by position. Every accessor names what it
// was reading when the value is missing or of another kind, so a bad reply
// fails with a clear message instead of a cast error halfway through.
using System;
using System.Collections.Generic;

public static class ReplyTerms
{
    public static ErlTerm Need(ErlKVMessage message, string key)
    {
        ErlTerm t = message == null ? null : message.Get(key) as ErlTerm;
        if (t == null) throw new ReplyFormatException("reply lacks key " + key);
        return t;
    }

    public static ErlTerm Optional(ErlKVMessage message, string key)
    {
        return message == null ? null : message.Get(key) as ErlTerm;
    }

    public static bool IsSequence(ErlTerm t)
    {
        return t is ErlArray || t is ErlList || t is ErlNil;
    }

    private const string NoTextForm = "a message without a text form";

    // The message's text for a log line, which must not stop its reader: a
    // tuple that is no key/value object has no text form.
    public static string DumpText(ErlKVMessage message)
    {
        if (message == null) return "";
        try
        {
            return message.ToText();
        }
        catch (InvalidOperationException)
        {
            return NoTextForm;
        }
    }

    // A list or the empty list (a list of small ints arrives as a text).
    public static bool IsList(ErlTerm t)
    {
        return t is ErlList || t is ErlNil;
    }

    // The elements of a tuple, a list or the empty list.
    public static ErlTerm[] Elements(ErlTerm t, string what)
    {
        if (t is ErlArray) return ((ErlArray)t).value ?? new ErlTerm[0];
        if (t is ErlList) return ((ErlList)t).value ?? new ErlTerm[0];
        if (t is ErlNil) return new ErlTerm[0];
        throw new ReplyFormatException(what + " is not a list but " + Kind(t));
    }

    public static ErlTerm[] Tuple(ErlTerm t, int minLength, string what)
    {
        ErlTerm[] e = Elements(t, what);
        if (e.Length < minLength)
            throw new ReplyFormatException(what + " has " + e.Length + " elements, needs " + minLength);
        return e;
    }

    // A whole number on the wire: small ones travel as bytes.
    public static bool IsInteger(ErlTerm t) { return t is ErlInt || t is ErlByte || t is ErlLong; }

    public static bool IsScalar(ErlTerm t)
    {
        return t is ErlInt || t is ErlByte || t is ErlString || t is ErlAtom || t is ErlLong || t is ErlBinary;
    }

    // An int of 32 bits: a whole number, or a text that reads as one.
    // Containers, missing values, texts of no number and numbers past 32
    // bits are refused, never read as 0 or cut down.
    public static int Int(ErlTerm t, string what)
    {
        if (!IsScalar(t)) throw new ReplyFormatException(what + " is not a number but " + Kind(t));
        int v;
        if (!GameUtil.TryParseInt(t.GetValueText(), out v))
            throw new ReplyFormatException(what + " is not a 32-bit number but " + Kind(t) + " " + Clip(t.GetValueText()));
        return v;
    }

    // A number of 64 bits (times, large totals), refused as Int refuses.
    public static long Long(ErlTerm t, string what)
    {
        if (!IsScalar(t)) throw new ReplyFormatException(what + " is not a number but " + Kind(t));
        long v;
        if (t.GetValueText() == null || !long.TryParse(t.GetValueText(), System.Globalization.NumberStyles.AllowLeadingSign,
                                                        System.Globalization.CultureInfo.InvariantCulture, out v))
            throw new ReplyFormatException(what + " is not a 64-bit number but " + Kind(t) + " " + Clip(t.GetValueText()));
        return v;
    }

    // A count or an amount: an int of 0 or more.
    public static int Count(ErlTerm t, string what)
    {
        int v = Int(t, what);
        if (v < 0) throw new ReplyFormatException(what + " is negative: " + v);
        return v;
    }

    private static string Clip(string text)
    {
        if (text == null) return "nothing";
        return text.Length <= 24 ? "\"" + text + "\"" : "\"" + text.Substring(0, 24) + "...\"";
    }

    public static string Text(ErlTerm t, string what)
    {
        if (!IsScalar(t)) throw new ReplyFormatException(what + " is not a text but " + Kind(t));
        return t.GetValueText();
    }

    public static int[] Ints(ErlTerm t, string what)
    {
        ErlTerm[] e = Elements(t, what);
        int[] ints = new int[e.Length];
        for (int i = 0; i < e.Length; i++) ints[i] = Int(e[i], what + "[" + i + "]");
        return ints;
    }

    // Small ints, which the peer sends as a character list when all of them
    // are below 256.
    public static int[] SmallInts(ErlTerm t, string what)
    {
        ErlString s = t as ErlString;
        if (s == null) return Ints(t, what);
        ByteBuffer r = s.Raw;
        if (r.Top == 0)
        {
            string v = s.Value ?? "";
            return Array.ConvertAll(v.ToCharArray(), c => (int)c);
        }
        int[] ints = new int[r.Top];
        for (int i = 0; i < ints.Length; i++) ints[i] = r.GetByteAt(i);
        return ints;
    }

    // The text of the reply value under the common reply key.
    public static string Status(ErlKVMessage message)
    {
        return Text(Need(message, ProtocolLiterals.CommonReplyKey), "status");
    }

    public static string Kind(ErlTerm t)
    {
        return t == null ? "nothing" : t.GetType().Name;
    }
}
