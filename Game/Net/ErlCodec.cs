// Reads Erlang terms by their tag. The server sends the standard external
// format inside containers; message values carry no version byte before a
// scalar. Input is bounded: nesting depth, element counts against the bytes
// left, and every read against the end of the data.
public static class ErlCodec
{
    public const int VersionTag = 131;
    public const int MaxDepth = 64;

    private static int depth;

    public static ErlTerm ReadTerm(ByteBuffer buffer)
    {
        Need(buffer, 1);
        int t = buffer.ReadUnsignedByte();
        if (t == VersionTag) return ReadContainerTerm(buffer);
        buffer.SetPosition(buffer.Position - 1);
        switch (t)
        {
            case ErlArray.SmallTag:
            case ErlArray.LargeTag:
            case ErlNil.Tag:
            case ErlList.Tag:
            case ErlAtom.Tag:
                return ReadContainerTerm(buffer);
            default:
                return ReadScalarTerm(buffer);
        }
    }

    public static ErlTerm ReadContainerTerm(ByteBuffer buffer)
    {
        Need(buffer, 1);
        ErlTerm term;
        switch ((sbyte)buffer.GetByteAt(buffer.Position))
        {
            case ErlArray.SmallTag:
            case ErlArray.LargeTag: term = new ErlArray(null); break;
            case ErlNil.Tag: term = new ErlNil(); break;
            case ErlList.Tag: term = new ErlList(null); break;
            case ErlAtom.Tag: term = new ErlAtom(null); break;
            case ErlString.Tag: return ReadStandardString(buffer);
            default: return null;
        }
        term.Decode(buffer);
        return term;
    }

    public static ErlTerm ReadScalarTerm(ByteBuffer buffer)
    {
        Need(buffer, 1);
        switch (buffer.GetByteAt(buffer.Position))
        {
            case ErlByte.Tag: return Decoded(new ErlByte(0), buffer);
            case ErlInt.Tag: return Decoded(new ErlInt(0), buffer);
            case ErlString.Tag: return ReadStandardString(buffer);
            default: return null;
        }
    }

    public static ErlTerm ReadMessageValue(ByteBuffer buffer)
    {
        return ReadScalarTerm(buffer);
    }

    private static ErlTerm Decoded(ErlTerm term, ByteBuffer buffer)
    {
        term.Decode(buffer);
        return term;
    }

    private static ErlString ReadStandardString(ByteBuffer buffer)
    {
        ErlString s = new ErlString(null);
        s.ReadStandard(buffer);
        return s;
    }

    // Reads n elements of a tuple or list. Every element takes at least one
    // byte, so a count beyond the bytes left (less the trailing bytes the
    // container still needs) is malformed. An element whose tag no reader
    // handles cannot be skipped, so it ends the decoding.
    internal static ErlTerm[] ReadElements(ByteBuffer buffer, int n, int trailing)
    {
        if (n < 0 || n > buffer.Remaining - trailing)
            throw new ErlDecodeException("element count " + n + " beyond the " + buffer.Remaining + " bytes left");
        if (++depth > MaxDepth)
        {
            depth--;
            throw new ErlDecodeException("terms nested deeper than " + MaxDepth);
        }
        try
        {
            ErlTerm[] elements = new ErlTerm[n];
            for (int i = 0; i < n; i++)
            {
                ErlTerm e = ReadTerm(buffer);
                if (e == null)
                    throw new ErlDecodeException("unsupported tag " + buffer.GetByteAt(buffer.Position) + " at " + buffer.Position);
                elements[i] = e;
            }
            return elements;
        }
        finally
        {
            depth--;
        }
    }

    internal static void WriteElements(ByteBuffer buffer, ErlTerm[] elements)
    {
        foreach (ErlTerm e in elements)
        {
            if (e == null) buffer.WriteByte(ErlNil.Tag);
            else ((ErlEncodable)e).Encode(buffer);
        }
    }

    // Fails when fewer than n bytes of data are left.
    public static void Need(ByteBuffer buffer, int n)
    {
        if (buffer.Remaining < n)
            throw new ErlDecodeException("term needs " + n + " bytes at " + buffer.Position + ", " + buffer.Remaining + " left");
    }
}
