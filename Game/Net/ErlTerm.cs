// Base of the Erlang term values that travel in game messages. Each kind
// knows its wire layout in both directions and its text form for logs.
// The kinds that cannot be changed once made (ErlByte, ErlInt, ErlAtom,
// ErlNil) are handed out shared by the readers: every read of the same
// small integer or of the same atom gives the one term of it. Every term of
// the other kinds read from the wire is a new one that belongs to the reply
// it came in: changing it changes nothing else.
public class ErlTerm : ErlEncodable, ErlDecodable
{
    // The tag byte last read by Decode; 0 for a term built in code. The
    // kinds that cannot be changed give their own.
    internal int readTag;

    public virtual int tag { get { return readTag; } }

    public virtual void Decode(ByteBuffer buffer)
    {
        ReadTag(buffer);
    }

    public virtual void Encode(ByteBuffer buffer) { }

    // Reads what follows the accepted tag. The kinds that the readers of
    // ErlCodec build read their bodies here, in place; the rest read nothing.
    internal virtual void ReadBody(ref TermCursor c) { }

    // Writes the term's whole layout at p, where left bytes of room are,
    // and gives the bytes written; -1 (nothing written that counts) when
    // the term has no layout written this way or does not fit, and Encode
    // must write it. The container writers call this for each element, a
    // call that costs less than Encode's (no buffer to read and update).
    internal virtual unsafe int WriteInPlace(byte* p, int left) { return -1; }

    // The byte count of the layout an ErlSharedTerm has made, kept in the
    // room the object has after readTag (no term grows by it): up to 16
    // bytes held in the term itself, -1 for a longer one held in words; 0
    // for none. The container writers read it before any call.
    internal int layoutLength;

    public virtual string GetValueText() { return ""; }

    public virtual string ToText(string key) { return ""; }

    public virtual void Visit(object first, object second) { }

    public virtual bool IsTag(int t) { return t == readTag; }

    // Reads the tag; when it is not one of this kind's, puts it back and
    // returns false.
    protected bool ReadTag(ByteBuffer buffer)
    {
        int at = buffer.Position;
        ErlCodec.Need(buffer, 1);
        readTag = buffer.ReadByte();
        if (!IsTag(readTag))
        {
            buffer.SetPosition(at);
            return false;
        }
        return true;
    }

    // Writes the u16 that counts tag and body in front of the scalar kinds.
    protected static void WritePrefix(ByteBuffer buffer, int tagAndBody)
    {
        if (tagAndBody > 0xFFFF)
            throw new System.ArgumentException("term too long for its 16-bit prefix: " + tagAndBody);
        buffer.WriteShort(tagAndBody);
    }

    // The failure of Decode on a kind that cannot be changed: the readers
    // of ErlCodec read it.
    protected static System.NotSupportedException Unchangeable(string kind)
    {
        return new System.NotSupportedException(kind + " cannot be changed once made; ErlCodec.ReadTerm reads one");
    }

    protected static string Quote(string s)
    {
        return "\"" + s + "\"";
    }
}
