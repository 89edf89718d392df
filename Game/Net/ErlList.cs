// A proper list (tag 108): count, elements, then the tail byte.
using System.Text;

public class ErlList : ErlTerm
{
    public const int Tag = 108;

    public ErlTerm[] value;

    public ErlList(ErlTerm[] value) { this.value = value; }

    public ErlTerm[] Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (ReadTag(buffer)) ErlCodec.ReadBodyInPlace(this, buffer);
    }

    internal sealed override void ReadBody(ref TermCursor c)
    {
        int at = c.at;
        if (c.end - at < 4) throw c.Short(4);
        int n = ByteKit.ReadInt(c.data, at);
        c.at = at + 4;
        // The tail takes one byte after the elements.
        value = ErlCodec.ReadElements(ref c, n, 1);
        if (c.end - c.at < 1) throw c.Short(1);
        c.at++;
    }

    public override void Encode(ByteBuffer buffer)
    {
        if (ErlCodec.TryWriteInPlace(buffer, this)) return;
        if (value == null || value.Length == 0)
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        int n = value.Length;
        byte[] a = buffer.array;
        int at = buffer.top;
        if (at >= 0 && a.Length - at >= 5)
        {
            buffer.top = at + 5;
            a[at] = Tag;
            ByteKit.WriteInt(n, a, at + 1);
        }
        else
        {
            buffer.WriteByte(Tag);
            buffer.WriteInt(n);
        }
        ErlCodec.WriteElements(buffer, value);
        buffer.WriteByte(ErlNil.Tag);
    }

    // The count, the elements and the tail, as Encode writes them.
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        ErlTerm[] v = value;
        if (v == null || v.Length == 0) return ErlNil.WriteNilInPlace(p, left);
        if (left < 6) return -1;
        p[0] = Tag;
        ByteKit.WriteInt(v.Length, p + 1);
        int written = ErlCodec.WriteElementsInPlace(v, p + 5, left - 6);
        if (written < 0) return -1;
        p[5 + written] = ErlNil.Tag;
        return 6 + written;
    }

    // The characters of a list of positive small integers, or null.
    public string CharText()
    {
        if (value == null || value.Length == 0) return null;
        char[] chars = new char[value.Length];
        for (int i = 0; i < value.Length; i++)
        {
            ErlTerm e = value[i];
            if (e is ErlByte && ((ErlByte)e).value > 0) chars[i] = (char)((ErlByte)e).value;
            else if (e is ErlInt && ((ErlInt)e).value > 0 && ((ErlInt)e).value < 0x7FFFFFFF) chars[i] = (char)((ErlInt)e).value;
            else return null;
        }
        return new string(chars);
    }

    public string ListText()
    {
        StringBuilder s = new StringBuilder(TextForm.Open);
        if (value != null)
        {
            for (int i = 0; i < value.Length; i++)
            {
                ErlTerm e = value[i];
                if (e == null) continue;
                s.Append(e is ErlArray ? ((ErlArray)e).ObjectText() : e.GetValueText());
                if (i < value.Length - 1) s.Append(TextForm.Separator);
            }
        }
        return s.Append(TextForm.Close).ToString();
    }

    public override string GetValueText()
    {
        return CharText() ?? ListText();
    }

    public override string ToText(string key)
    {
        string head = Quote(key) + ":";
        if (value == null || value.Length == 0) return head + TextForm.Nil;
        string chars = CharText();
        if (chars != null) return head + Quote(chars);
        return head + ListText();
    }
}
