// One game message: a command name and ordered key/value pairs of terms.
// Requests are stamped with the next request serial under the null key when
// encoded; replies carry it back.
using System.Collections.Generic;
using System.Text;

public class ErlKVMessage
{
    private const int MaxNameLength = 255;

    private string command;
    private readonly List<string> keys = new List<string>();
    private readonly List<object> values = new List<object>();
    private string text = "";
    private string decodeError;

    public ErlKVMessage(string command)
    {
        this.command = command;
    }

    public string Command { get { return command; } set { command = value; } }
    public List<string> Keys { get { return keys; } }
    public List<object> Values { get { return values; } }

    // Why decoding stopped early, or null when the whole body was read.
    public string DecodeError { get { return decodeError; } }

    public void Put(string key, object value)
    {
        int i = keys.IndexOf(key);
        if (i >= 0) values[i] = value;
        else
        {
            keys.Add(key);
            values.Add(value);
        }
    }

    public object Get(string key)
    {
        int i = keys.IndexOf(key);
        return i >= 0 ? values[i] : null;
    }

    public int GetSerial()
    {
        object v = Get(null);
        if (v is ErlInt) return ((ErlInt)v).value;
        if (v is ErlByte) return ((ErlByte)v).value;
        return 0;
    }

    public void Encode(ByteBuffer buffer)
    {
        Put(null, new ErlInt(RequestSerial.Instance.Next()));
        WriteName(buffer, command);
        ByteBuffer value = new ByteBuffer();
        for (int i = 0; i < keys.Count; i++)
        {
            WriteName(buffer, keys[i]);
            ErlTerm term = values[i] as ErlTerm ?? new ErlNil();
            value.Clear();
            ((ErlEncodable)term).Encode(value);
            buffer.WriteBytes(value.GetArray(), 0, value.Top);
        }
    }

    // A short name: a count byte and the UTF-8 bytes; null is the count 0.
    // Longer names cannot be counted in one byte and are refused.
    private static void WriteName(ByteBuffer buffer, string name)
    {
        if (name == null)
        {
            buffer.WriteByte(0);
            return;
        }
        byte[] bytes = GameUtil.GetUtf8Bytes(name);
        if (bytes == null || bytes.Length > MaxNameLength)
            throw new System.ArgumentException("name not sendable as a short name: " + name);
        buffer.WriteByte(bytes.Length);
        buffer.WriteBytes(bytes);
    }

    private static string ReadName(ref TermCursor c)
    {
        if (c.end - c.at < 1) throw c.Short(1);
        int n = c.data[c.at++];
        if (n == 0) return null;
        if (c.end - c.at < n) throw c.Short(n);
        string s = LatinNames.Read(c.data, c.at, n);
        c.at += n;
        return s;
    }

    // Reads the command and the pairs up to the buffer's top, in place
    // through one cursor. A malformed pair ends the decoding; the pairs read
    // so far stay and DecodeError says what went wrong.
    public void Decode(ByteBuffer buffer)
    {
        TermCursor c;
        try
        {
            c = new TermCursor(buffer);
        }
        catch (ErlDecodeException e)
        {
            decodeError = e.Message;
            return;
        }
        try
        {
            command = ReadName(ref c);
            while (c.at < c.end)
            {
                string key = ReadName(ref c);
                if (c.end - c.at < 3) throw c.Short(3);
                int first = c.data[c.at + 2];
                c.at += 3;
                ErlTerm value;
                if (first == ErlCodec.VersionTag) value = ErlCodec.ReadContainerTerm(ref c);
                else
                {
                    c.at--;
                    value = ErlCodec.ReadMessageValue(ref c);
                }
                // An unread value leaves no way to find the next key.
                if (value == null)
                    throw new ErlDecodeException("unsupported value tag " + c.data[c.at] + " for key " + key);
                Put(key, value);
            }
        }
        catch (System.Exception e)
        {
            decodeError = e.Message;
        }
        finally
        {
            c.Commit();
        }
    }

    public string ToText()
    {
        if (text.Length != 0) return text;
        StringBuilder s = new StringBuilder(TextForm.ObjectOpen);
        bool first = true;
        for (int i = 0; i < keys.Count; i++)
        {
            ErlTerm term = values[i] as ErlTerm;
            if (term == null) continue;
            if (!first) s.Append(TextForm.Separator);
            s.Append(term.ToText(keys[i]));
            first = false;
        }
        text = s.Append(TextForm.ObjectClose).ToString();
        return text;
    }

    public string Describe()
    {
        return "ErlKVMessage command=" + command + " keys=" + string.Join(TextForm.Separator, keys.ToArray()) +
               " values=" + values.Count + TextForm.Close;
    }
}
