// The game's growable character buffer: chars [offset, top) of one array,
// appended to at top and read from offset. Text helpers build their output
// with it and take the result with GetString.
using System;

public class CharBuffer
{
    private const string MinIntText = "-2147483648";
    private const string MinLongText = "-9223372036854775808";
    private const string NullArrayText = "null array";
    private const string NullStringText = "null string";
    private const string BadIndexText = "invalid index:";
    private const string BadCountText = "invalid count:";
    private const string SetTopText = " SetTop, invalid value:";
    private const string SetOffsetText = " SetOffset, invalid value:";
    private const string TopOpen = "[top=";
    private const string FieldSep = ",";

    private char[] chars;
    private int top;
    private int offset;

    public CharBuffer() : this(32) { }

    public CharBuffer(int capacity)
    {
        if (capacity < 1) throw new ArgumentException(ContainerTexts.BadCapacity + capacity);
        chars = new char[capacity];
    }

    public CharBuffer(char[] array)
    {
        if (array == null) throw new ArgumentException(NullArrayText);
        chars = array;
        top = array.Length;
    }

    public CharBuffer(char[] array, int index, int count)
    {
        if (array == null) throw new ArgumentException(NullArrayText);
        if (index < 0 || index > array.Length) throw new ArgumentException(BadIndexText + index);
        if (count < 0 || index + count > array.Length) throw new ArgumentException(BadCountText + count);
        chars = array;
        offset = index;
        top = index + count;
    }

    public CharBuffer(string text)
    {
        if (text == null) throw new ArgumentException(NullStringText);
        chars = text.ToCharArray();
        top = chars.Length;
    }

    public int Capacity() { return chars.Length; }
    public int Top() { return top; }
    public int Offset() { return offset; }
    public int Length() { return top - offset; }
    public char[] GetArray() { return chars; }

    public void SetTop(int value)
    {
        if (value < offset) throw new ArgumentException(ToString() + SetTopText + value);
        if (value > chars.Length) Ensure(value);
        top = value;
    }

    public void SetOffset(int value)
    {
        if (value < 0 || value > top) throw new ArgumentException(ToString() + SetOffsetText + value);
        offset = value;
    }

    public void Ensure(int needed)
    {
        if (chars.Length >= needed) return;
        int capacity = chars.Length;
        while (capacity < needed) capacity = capacity * 2 + 1;
        char[] grown = new char[capacity];
        Array.Copy(chars, grown, top);
        chars = grown;
    }

    public char Read() { return chars[offset++]; }
    public char CharAt(int index) { return chars[index]; }
    public void SetCharAt(char c, int index) { chars[index] = c; }
    public void Write(char c) { chars[top] = c; top++; }

    public void ReadTo(char[] array, int position, int count)
    {
        Array.Copy(chars, offset, array, position, count);
        offset += count;
    }

    public CharBuffer Append(char[] array, int index, int count)
    {
        if (array == null) return Append(ContainerTexts.NullText);
        Ensure(top + count);
        Array.Copy(array, index, chars, top, count);
        top += count;
        return this;
    }

    public CharBuffer Append(char[] array)
    {
        return array == null ? Append(ContainerTexts.NullText) : Append(array, 0, array.Length);
    }

    public CharBuffer Append(string text)
    {
        if (text == null) text = ContainerTexts.NullText;
        if (text.Length == 0) return this;
        Ensure(top + text.Length);
        text.CopyTo(0, chars, top, text.Length);
        top += text.Length;
        return this;
    }

    public CharBuffer Append(object o)
    {
        return Append(o == null ? ContainerTexts.NullText : o.ToString());
    }

    public CharBuffer Append(char c)
    {
        if (top + 1 > chars.Length) Ensure(top + 32);
        chars[top++] = c;
        return this;
    }

    public CharBuffer Append(bool b)
    {
        string text = b ? "true" : "false";
        if (top + text.Length > chars.Length) Ensure(top + 32);
        text.CopyTo(0, chars, top, text.Length);
        top += text.Length;
        return this;
    }

    public CharBuffer Append(int v)
    {
        if (v == int.MinValue) return Append(MinIntText);
        return AppendDigits(v < 0, v < 0 ? -(long)v : v);
    }

    public CharBuffer Append(long v)
    {
        if (v == long.MinValue) return Append(MinLongText);
        return AppendDigits(v < 0, v < 0 ? -v : v);
    }

    private CharBuffer AppendDigits(bool negative, long v)
    {
        int digits = 1;
        for (long q = v / 10; q != 0; q /= 10) digits++;
        int size = negative ? digits + 1 : digits;
        if (top + size > chars.Length) Ensure(top + size);
        if (negative) chars[top] = '-';
        for (int i = top + size - 1; i >= top + size - digits; i--)
        {
            chars[i] = (char)('0' + v % 10);
            v /= 10;
        }
        top += size;
        return this;
    }

    public CharBuffer Append(float v) { return Append(v.ToString()); }
    public CharBuffer Append(double v) { return Append(v.ToString()); }

    public string GetString() { return new string(chars, offset, top - offset); }

    public char[] ToArray()
    {
        char[] copy = new char[top - offset];
        Array.Copy(chars, offset, copy, 0, copy.Length);
        return copy;
    }

    public void Clear() { top = offset = 0; }

    public override int GetHashCode()
    {
        int h = 0;
        unchecked
        {
            for (int i = offset; i < top; i++) h = h * 31 + chars[i];
        }
        return h;
    }

    public override bool Equals(object other)
    {
        if (ReferenceEquals(this, other)) return true;
        CharBuffer b = other as CharBuffer;
        if (b == null || b.top != top || b.offset != offset) return false;
        for (int i = 0; i < top; i++)
            if (chars[i] != b.chars[i]) return false;
        return true;
    }

    public override string ToString()
    {
        return GetType().Name + TopOpen + top + FieldSep + offset + FieldSep + chars.Length + ContainerTexts.Close;
    }
}
