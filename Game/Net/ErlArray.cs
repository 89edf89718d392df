// A tuple (tags 104 and 105).
using System;
using System.Collections;
using System.Text;

public class ErlArray : ErlTerm
{
    public const int SmallTag = 104;
    public const int LargeTag = 105;

    public ErlTerm[] value;

    public ErlArray(ErlTerm[] value) { this.value = value; }

    public ErlTerm[] Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == SmallTag || t == LargeTag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (ReadTag(buffer)) ErlCodec.ReadBodyInPlace(this, buffer);
    }

    internal sealed override void ReadBody(ref TermCursor c)
    {
        int at = c.at;
        int n;
        if (tag == SmallTag)
        {
            if (c.end - at < 1) throw c.Short(1);
            n = c.data[at];
            c.at = at + 1;
        }
        else
        {
            if (c.end - at < 4) throw c.Short(4);
            n = ByteKit.ReadInt(c.data, at);
            c.at = at + 4;
        }
        value = ErlCodec.ReadElements(ref c, n, 0);
    }

    public override void Encode(ByteBuffer buffer)
    {
        if (ErlCodec.TryWriteInPlace(buffer, this)) return;
        if (value == null || value.Length == 0)
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        if (value.Length <= 255)
        {
            byte[] a = buffer.array;
            int at = buffer.top;
            if (at >= 0 && a.Length - at >= 2)
            {
                buffer.top = at + 2;
                a[at] = SmallTag;
                a[at + 1] = (byte)value.Length;
            }
            else
            {
                buffer.WriteByte(SmallTag);
                buffer.WriteByte(value.Length);
            }
        }
        else
        {
            buffer.WriteByte(LargeTag);
            buffer.WriteInt(value.Length);
        }
        ErlCodec.WriteElements(buffer, value);
    }

    // The count and the elements, as Encode writes them.
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        ErlTerm[] v = value;
        if (v == null || v.Length == 0) return ErlNil.WriteNilInPlace(p, left);
        int head;
        if (v.Length <= 255)
        {
            if (left < 2) return -1;
            p[0] = SmallTag;
            p[1] = (byte)v.Length;
            head = 2;
        }
        else
        {
            if (left < 5) return -1;
            p[0] = LargeTag;
            ByteKit.WriteInt(v.Length, p + 1);
            head = 5;
        }
        int written = ErlCodec.WriteElementsInPlace(v, p + head, left - head);
        return written < 0 ? -1 : head + written;
    }

    public override string GetValueText()
    {
        StringBuilder s = new StringBuilder(TextForm.Open);
        AppendElements(s);
        return s.Append(TextForm.Close).ToString();
    }

    private void AppendElements(StringBuilder s)
    {
        if (value == null) return;
        for (int i = 0; i < value.Length; i++)
        {
            if (value[i] == null) continue;
            s.Append(value[i].GetValueText());
            if (i < value.Length - 1) s.Append(TextForm.Separator);
        }
    }

    public override string ToText(string key)
    {
        string special = SpecialText();
        if (special != null) return Quote(key) + TextForm.KeySeparator + special;
        StringBuilder s = new StringBuilder(Quote(key) + TextForm.KeySeparator + "[");
        AppendElements(s);
        return s.Append(TextForm.Close).ToString();
    }

    // {marker, n, payload}: shown as the special prefix, n and the payload.
    public string SpecialText()
    {
        if (value == null || value.Length != 3) return null;
        ErlAtom marker = value[0] as ErlAtom;
        if (marker == null || marker.value != TextForm.Marker) return null;
        int n;
        if (value[1] is ErlByte) n = ((ErlByte)value[1]).value;
        else if (value[1] is ErlInt) n = ((ErlInt)value[1]).value;
        else return null;
        string third;
        if (value[2] is ErlNil) third = value[2].GetValueText();
        else if (value[2] is ErlList) third = ((ErlList)value[2]).ListText();
        else if (value[2] is ErlString) third = ((ErlString)value[2]).ByteListText();
        else return null;
        return TextForm.SpecialPrefix + n + TextForm.Separator + third + TextForm.Close;
    }

    // The text of a tuple inside a list: key/value pairs shown as an object.
    public string ObjectText()
    {
        string special = SpecialText();
        if (special != null) return special;
        if (value != null && value.Length == 2 && value[0] is ErlByte && ((ErlByte)value[0]).value == 1 &&
            value[1] is ErlString && ((ErlString)value[1]).value == TextForm.EmptyMarker)
            return TextForm.Nil;
        int count = value == null ? 0 : value.Length;
        if (count == 0 || count % 2 != 0)
            throw new InvalidOperationException("tuple is no key/value object, index 0, elements " + count);
        StringBuilder s = new StringBuilder(TextForm.ObjectOpen);
        for (int i = 0; i < count; i += 2)
        {
            ErlTerm k = value[i];
            if (!(k is ErlAtom || k is ErlList || k is ErlBinary || k is ErlString))
                throw new InvalidOperationException("tuple key of no key kind, index " + i + ", elements " + count);
            if (i > 0) s.Append(TextForm.Separator);
            ErlTerm v = value[i + 1];
            if (v == null) s.Append(k.GetValueText()).Append(TextForm.NullValue);
            else s.Append(k.GetValueText()).Append(':').Append(v.GetValueText());
        }
        return s.Append('}').ToString();
    }

    // Builds a tuple from (kind name, value) pairs; a nested tuple's value is
    // itself such a list. Unknown kinds leave the element null.
    public static ErlArray FromList(IList pairs)
    {
        ErlTerm[] elements = new ErlTerm[pairs.Count];
        for (int i = 0; i < pairs.Count; i++)
        {
            object[] pair = pairs[i] as object[];
            if (pair == null || pair.Length < 2) continue;
            string kind = pair[0] as string;
            object v = pair[1];
            switch (kind)
            {
                case "ErlInt": elements[i] = new ErlInt(GameUtil.ParseInt(Convert.ToString(v))); break;
                case "ErlByte": elements[i] = new ErlByte(GameUtil.ParseInt(Convert.ToString(v)) & 0xFF); break;
                case "ErlString": elements[i] = new ErlString(Convert.ToString(v)); break;
                case "ErlAtom": elements[i] = new ErlAtom(Convert.ToString(v)); break;
                case "ErlNil": elements[i] = new ErlNil(); break;
                case "ErlArray": elements[i] = v is IList ? FromList((IList)v) : null; break;
            }
        }
        return new ErlArray(elements);
    }

    public string DumpText()
    {
        StringBuilder s = new StringBuilder("[");
        if (value != null)
        {
            foreach (ErlTerm e in value)
            {
                if (e == null) continue;
                s.Append(TextForm.ObjectOpen).Append(e.GetType().Name).Append(TextForm.KeySeparator);
                s.Append(e is ErlArray ? ((ErlArray)e).DumpText() : e.GetValueText());
                s.Append(TextForm.ObjectClose);
            }
        }
        return s.Append(TextForm.Close).ToString();
    }
}
