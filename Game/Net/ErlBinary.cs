// A binary (tag 109) in the client's prefixed layout: u16 (n + 1), tag, bytes.
using System.Text;

public class ErlBinary : ErlTerm
{
    public const int Tag = 109;

    public ByteBuffer value;

    public ErlBinary(ByteBuffer value) { this.value = value; }

    public ByteBuffer Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public ByteBuffer GetBuffer()
    {
        value.SetPosition(0);
        return value;
    }

    public string GetUTF()
    {
        value.SetPosition(0);
        return value.ReadUTF();
    }

    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        if (buffer.Position < 3) throw new ErlDecodeException("binary without its prefix");
        buffer.SetPosition(buffer.Position - 3);
        int n = buffer.ReadUnsignedShort() - 1;
        buffer.ReadByte();
        if (n < 0) throw new ErlDecodeException("binary prefix 0");
        ErlCodec.Need(buffer, n);
        byte[] bytes = new byte[n];
        buffer.ReadBytes(bytes, 0, n);
        value = new ByteBuffer(bytes);
    }

    public override void Encode(ByteBuffer buffer)
    {
        if (value == null || value.Remaining <= 0)
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        WritePrefix(buffer, value.Remaining + 1);
        buffer.WriteByte(Tag);
        buffer.WriteBytes(value.ToArray());
    }

    // The server writes texts as binaries of UTF-8. Bytes that are no UTF-8
    // text have no text form: reading one as text is refused with its size,
    // so that no byte soup reaches a label or a comparison. The buffer's
    // position is left as it was, so the text reads the same every time.
    public override string GetValueText()
    {
        if (value == null) return "";
        byte[] bytes = value.GetArray();
        int n = value.Top;
        try
        {
            return StrictUtf8.GetString(bytes, 0, n);
        }
        catch (DecoderFallbackException)
        {
            throw new ErlDecodeException("binary of " + n + " bytes is no UTF-8 text");
        }
    }

    private static readonly UTF8Encoding StrictUtf8 = new UTF8Encoding(false, true);
}
