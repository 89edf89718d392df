// The growable big-endian byte array through which every byte of the game
// protocol passes: terms are encoded into and decoded from one, and both
// connection layers frame, checksum, compress and scramble its contents.
// Writes append at top, reads consume from position.
using System;
using System.Text;

public class ByteBuffer
{
    public const int MaxDataLength = 409600;

    private static readonly byte[] EmptyArray = new byte[0];

    // Visible to the term encoders: when a whole term fits between top and
    // the end of the storage they write it there and move top past it;
    // otherwise they go through the growing writes below, so the storage
    // grows exactly as those writes make it grow.
    internal byte[] array;
    internal int top;
    private int position;

    public ByteBuffer() : this(32) { }

    public ByteBuffer(int capacity)
    {
        if (capacity < 1) throw Reject(" invalid capacity: ", capacity);
        array = new byte[capacity];
    }

    // Wraps the array without copying.
    public ByteBuffer(byte[] data)
    {
        if (data == null) throw new ArgumentNullException("data");
        array = data;
        SetTop(data.Length);
    }

    public ByteBuffer(byte[] data, int index, int length)
    {
        if (data == null) throw new ArgumentNullException("data");
        if (index < 0 || index > data.Length) throw Reject(" invalid index: ", index);
        if (length < 0 || index + length > data.Length) throw Reject(" invalid length: ", length);
        array = data;
        top = index + length;
        SetPosition(index);
    }

    public int Top { get { return top; } }
    public int Position { get { return position; } }
    // The absolute value of top minus position, computed when asked for.
    public int Available
    {
        get
        {
            int d = top - position;
            return d >= 0 ? d : checked(-d);
        }
    }
    public int Capacity { get { return array.Length; } }
    public int Remaining { get { return top - position; } }
    public byte[] GetArray() { return array; }

    public void SetTop(int v) { top = v; CheckDistance(); }
    public void SetPosition(int v) { position = v; CheckDistance(); }

    // A top and position int.MinValue apart have no absolute difference to
    // count as available; such a change is refused when it is made.
    private void CheckDistance()
    {
        if (top - position == int.MinValue) throw new OverflowException(ToString() + " top and position too far apart");
    }

    public void SetTopChecked(int v)
    {
        if (v < position) throw Reject(" top below position: ", v);
        if (v > array.Length) Ensure(v);
        SetTop(v);
    }

    public void SetPositionChecked(int v)
    {
        if (v < 0 || v > top) throw Reject(" position out of range: ", v);
        SetPosition(v);
    }

    public void Clear()
    {
        top = 0;
        position = 0;
        CheckDistance();
    }

    public void Compact()
    {
        if (position <= 0) return;
        int n = top - position;
        if (n > 0) Buffer.BlockCopy(array, position, array, 0, n);
        top = Math.Max(n, 0);
        position = 0;
        CheckDistance();
    }

    public byte[] ToArray()
    {
        int n = Math.Max(top - position, 0);
        byte[] copy = new byte[n];
        Buffer.BlockCopy(array, position, copy, 0, n);
        return copy;
    }

    public int GetByteAt(int index) { return array[index]; }
    public void SetByteAt(int value, int index) { array[index] = (byte)value; }

    // Growth: capacity * 2 + 1 until large enough, keeping the written bytes.
    public void Ensure(int need)
    {
        if (need <= array.Length) return;
        long capacity = array.Length;
        while (capacity < need) capacity = capacity * 2 + 1;
        if (capacity > int.MaxValue) capacity = need;
        byte[] grown = new byte[(int)capacity];
        Buffer.BlockCopy(array, 0, grown, 0, Math.Min(top, array.Length));
        array = grown;
    }

    private int Advance(int width)
    {
        int at = position;
        SetPosition(position + width);
        return at;
    }

    public bool ReadBoolean() { return array[Advance(1)] != 0; }
    public sbyte ReadByte() { return (sbyte)array[Advance(1)]; }
    public int ReadUnsignedByte() { return array[Advance(1)]; }
    public short ReadShort() { return ByteKit.ReadShort(array, Advance(2)); }
    public char ReadChar() { return ByteKit.ReadChar(array, Advance(2)); }
    public int ReadUnsignedShort() { return ByteKit.ReadUnsignedShort(array, Advance(2)); }
    public int ReadInt() { return ByteKit.ReadInt(array, Advance(4)); }
    public long ReadLong() { return ByteKit.ReadLong(array, Advance(8)); }

    public float ReadFloat()
    {
        return BitConverter.ToSingle(BitConverter.GetBytes(ReadInt()), 0);
    }

    public double ReadDouble()
    {
        return BitConverter.Int64BitsToDouble(ReadLong());
    }

    private int Claim(int width)
    {
        int at = top;
        if (array.Length < at + width) Ensure(at + 32);
        top = at + width;
        CheckDistance();
        return at;
    }

    // Each write claims its room first: the claim may replace the storage.
    public void WriteBoolean(bool v) { int at = Claim(1); array[at] = (byte)(v ? 1 : 0); }
    public void WriteByte(int v) { int at = Claim(1); array[at] = (byte)v; }
    public void WriteShort(int v) { int at = Claim(2); ByteKit.WriteShort(v, array, at); }
    public void WriteChar(int v) { int at = Claim(2); ByteKit.WriteShort(v, array, at); }
    public void WriteInt(int v) { int at = Claim(4); ByteKit.WriteInt(v, array, at); }
    public void WriteLong(long v) { int at = Claim(8); ByteKit.WriteLong(v, array, at); }

    public void WriteFloat(float v)
    {
        WriteInt(BitConverter.ToInt32(BitConverter.GetBytes(v), 0));
    }

    public void WriteDouble(double v)
    {
        WriteLong(BitConverter.DoubleToInt64Bits(v));
    }

    public void ReadBytes(byte[] dst, int dstIndex, int length)
    {
        Buffer.BlockCopy(array, position, dst, dstIndex, length);
        SetPosition(position + length);
    }

    public void WriteBytes(byte[] src)
    {
        WriteBytes(src, 0, src.Length);
    }

    public void WriteBytes(byte[] src, int srcIndex, int length)
    {
        if (length <= 0) return;
        Ensure(top + length);
        Buffer.BlockCopy(src, srcIndex, array, top, length);
        SetTop(top + length);
    }

    public void WriteBytes(ByteBuffer src, int srcIndex, int length)
    {
        WriteBytes(src.ToArray(), srcIndex, length);
    }

    public void ReadBytesInto(ByteBuffer dst, int dstIndex, int length)
    {
        if (dst.Capacity < top + 1) dst.Ensure(top + 32);
        if (dst.Capacity < dstIndex + length) dst.Ensure(dstIndex + length);
        Buffer.BlockCopy(array, position, dst.array, dstIndex, length);
        SetPosition(position + length);
        dst.top = length;
        dst.SetPosition(dstIndex);
    }

    public void WriteLength(int n)
    {
        if (n < 0 || n > ByteKit.MaxLength) throw Reject(" length out of range: ", n);
        ByteKit.WriteLength(this, n);
    }

    public int ReadLength()
    {
        int b = array[position];
        if (b >= 0x80)
        {
            SetPosition(position + 1);
            return b - 0x80;
        }
        if (b >= 0x40) return ReadUnsignedShort() - 0x4000;
        if (b >= 0x20) return ReadInt() - 0x20000000;
        throw Reject(" invalid length byte: ", b);
    }

    public void WriteData(byte[] data)
    {
        if (data == null) WriteLength(0);
        else WriteData(data, 0, data.Length);
    }

    public void WriteData(byte[] data, int index, int length)
    {
        if (data == null)
        {
            WriteLength(0);
            return;
        }
        WriteLength(length + 1);
        WriteBytes(data, index, length);
    }

    // Reads a data block count and returns the byte count it announces
    // (-1 for null), rejecting oversized blocks.
    private int ReadBlockLength()
    {
        int n = ReadLength() - 1;
        if (n > MaxDataLength) throw Reject(" data block too long: ", n);
        return n;
    }

    public byte[] ReadData()
    {
        int n = ReadBlockLength();
        if (n < 0) return null;
        if (n == 0) return EmptyArray;
        byte[] data = new byte[n];
        ReadBytes(data, 0, n);
        return data;
    }

    public void WriteTo(ByteBuffer dst)
    {
        dst.WriteData(ToArray());
    }

    public ByteBuffer ReadFrom(ByteBuffer src)
    {
        int n = src.ReadBlockLength();
        if (n < 0) return null;
        if (array.Length < n) array = new byte[n];
        src.ReadBytes(array, 0, n);
        top = n;
        SetPosition(0);
        return this;
    }

    private static Encoding EncodingOf(string charset)
    {
        return string.IsNullOrEmpty(charset) ? Encoding.UTF8 : Encoding.GetEncoding(charset);
    }

    public void WriteString(string s, string charset)
    {
        if (s == null)
        {
            WriteLength(0);
            return;
        }
        if (s.Length == 0)
        {
            WriteLength(1);
            return;
        }
        byte[] bytes;
        try
        {
            bytes = EncodingOf(charset).GetBytes(s);
        }
        catch (Exception e)
        {
            throw new InvalidOperationException(ToString() + " cannot encode text as " + charset + ": " + e.Message, e);
        }
        WriteData(bytes);
    }

    public string ReadString(string charset)
    {
        int n = ReadBlockLength();
        if (n < 0) return null;
        if (n == 0) return "";
        string s = EncodingOf(charset).GetString(array, position, n);
        SetPosition(position + n);
        return s;
    }

    public void WriteUTF(string s)
    {
        if (s == null) WriteLength(0);
        else WriteUTF(s, 0, s.Length);
    }

    public void WriteUTF(string s, int index, int count)
    {
        if (s == null)
        {
            WriteLength(0);
            return;
        }
        int n = ByteKit.GetUtfLength(s, index, index + count);
        WriteLength(n + 1);
        Ensure(top + n);
        ByteKit.WriteUtf(s, index, index + count, array, top);
        SetTop(top + n);
    }

    public string ReadUTF()
    {
        int n = ReadBlockLength();
        if (n < 0) return null;
        if (n == 0) return "";
        char[] chars = new char[n];
        int count = ByteKit.DecodeUtfChars(array, position, n, chars);
        if (count < 0) throw Reject(" malformed modified UTF-8, bytes: ", n);
        SetPosition(position + n);
        return new string(chars, 0, count);
    }

    public void WriteText(string s)
    {
        if (string.IsNullOrEmpty(s)) return;
        WriteBytes(Encoding.UTF8.GetBytes(s));
    }

    public string ReadText(int n)
    {
        if (n < 0) return null;
        if (n == 0) return "";
        if (n > MaxDataLength) throw Reject(" text too long: ", n);
        string s = Encoding.UTF8.GetString(array, position, n);
        SetPosition(position + n);
        return s;
    }

    public bool Equals(ByteBuffer other)
    {
        if (ReferenceEquals(this, other)) return true;
        if ((object)other == null) return false;
        if (top != other.top || position != other.position) return false;
        for (int i = top - 1; i >= 0; i--)
            if (array[i] != other.array[i]) return false;
        return true;
    }

    public int HashCode()
    {
        int h = 17;
        unchecked
        {
            for (int i = top - 1; i >= 0; i--) h = h * 65537 + array[i];
        }
        return h;
    }

    public override string ToString()
    {
        return GetType().Name + TextForm.Open + top + TextForm.Separator + position +
               TextForm.Separator + array.Length + TextForm.Close;
    }

    public virtual ByteBuffer Clone()
    {
        byte[] copy = new byte[top];
        Buffer.BlockCopy(array, 0, copy, 0, top);
        ByteBuffer b = new ByteBuffer(copy);
        b.SetPosition(position);
        return b;
    }

    private Exception Reject(string what, int value)
    {
        return new InvalidOperationException(ToStringSafe() + what + value);
    }

    private string ToStringSafe()
    {
        return array == null ? GetType().Name : ToString();
    }
}
