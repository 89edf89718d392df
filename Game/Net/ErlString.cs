// A text (tag 107). Sent as u16 prefix, tag and UTF-8 bytes; received in the
// standard layout (tag, u16 count, bytes), which also carries lists of small
// integers, so the raw bytes are kept beside the decoded text.
using System.Text;

public class ErlString : ErlTerm
{
    public const int Tag = 107;

    public string value;
    public ByteBuffer raw;

    public ErlString(string value)
    {
        this.value = value;
        raw = new ByteBuffer();
    }

    public string Value { get { return value; } set { this.value = value; } }
    public ByteBuffer Raw { get { return raw; } }

    public override bool IsTag(int t) { return t == Tag; }

    // The prefixed layout that Encode writes.
    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        if (buffer.Position < 3) throw new ErlDecodeException("string without its prefix");
        buffer.SetPosition(buffer.Position - 3);
        int n = buffer.ReadUnsignedShort() - 1;
        buffer.ReadByte();
        if (n < 0) throw new ErlDecodeException("string prefix 0");
        ReadBody(buffer, n);
    }

    public void ReadStandard(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        ErlCodec.Need(buffer, 2);
        ReadBody(buffer, buffer.ReadUnsignedShort());
    }

    private void ReadBody(ByteBuffer buffer, int n)
    {
        ErlCodec.Need(buffer, n);
        byte[] bytes = new byte[n];
        buffer.ReadBytes(bytes, 0, n);
        value = Encoding.UTF8.GetString(bytes);
        raw = new ByteBuffer(bytes);
    }

    public override void Encode(ByteBuffer buffer)
    {
        if (string.IsNullOrEmpty(value))
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        byte[] bytes = GameUtil.GetUtf8Bytes(value);
        WritePrefix(buffer, bytes.Length + 1);
        buffer.WriteByte(Tag);
        buffer.WriteBytes(bytes);
    }

    private bool StartsWithZero()
    {
        return raw != null && raw.Top > 0 && raw.GetByteAt(0) == 0;
    }

    public string ByteListText()
    {
        StringBuilder s = new StringBuilder(TextForm.Open);
        for (int i = 0; i < raw.Top; i++)
        {
            if (i > 0) s.Append(TextForm.Separator);
            s.Append(raw.GetByteAt(i));
        }
        return s.Append(TextForm.Close).ToString();
    }

    public override string GetValueText()
    {
        if (StartsWithZero()) return ByteListText();
        return value ?? "";
    }

    public override string ToText(string key)
    {
        if (StartsWithZero()) return key + ":" + ByteListText();
        if (!string.IsNullOrEmpty(value)) return key + ":" + Quote(value);
        return key + ":" + TextForm.EmptyString;
    }
}
