// Reads the toolkit's text data from bytes held in memory, forward only:
// lines, key=value files and comma-separated rows with quoted fields. A
// quoted field may run over several lines; one that is never closed (or
// grows past the field limit) is reported with the line it began on and
// ends its row there, so the rows after it are still read.
using System.Collections.Generic;
using System.IO;
using System.Text;
using NuvraEngine;

public class UILineReader
{
    public const string CommentPrefix = "//";
    public const string EscapeSequence = "\\n";
    public const string EscapeText = "\n";
    // Longest field a row may hold, in characters.
    public const int MaxFieldLength = 64 * 1024;

    private static readonly UIBufferList<string> sharedRowFields = new UIBufferList<string>();
    private static readonly StringBuilder fieldBuffer = new StringBuilder();

    public byte[] data;
    public int readPosition;
    // Lines read so far: the number of the line last returned.
    private int lineNumber;

    public UILineReader(byte[] bytes)
    {
        data = bytes;
    }

    public UILineReader(TextAsset asset)
    {
        data = asset.bytes;
    }

    public static UILineReader OpenFile(string path)
    {
        using (FileStream fs = new FileStream(path, FileMode.Open, FileAccess.Read, FileShare.Read))
        {
            long length = fs.Seek(0, SeekOrigin.End);
            if (length > int.MaxValue) throw new System.OverflowException("file too long to read: " + path);
            byte[] bytes = new byte[length];
            fs.Seek(0, SeekOrigin.Begin);
            int got = 0;
            while (got < bytes.Length)
            {
                int n = fs.Read(bytes, got, bytes.Length - got);
                if (n <= 0) break;
                got += n;
            }
            return new UILineReader(bytes);
        }
    }

    public bool hasMore
    {
        get { return data != null && readPosition < data.Length; }
    }

    public static string DecodeUtf8(byte[] bytes, int start, int count)
    {
        return Encoding.UTF8.GetString(bytes, start, count);
    }

    public string NextLine()
    {
        return NextLine(true);
    }

    public string NextLine(bool skipBlank)
    {
        if (data == null) return null;
        int n = data.Length;
        if (skipBlank)
        {
            while (readPosition < n && data[readPosition] < 32)
            {
                if (data[readPosition] == 10) ++lineNumber;
                ++readPosition;
            }
        }
        if (readPosition >= n)
        {
            readPosition = n;
            return null;
        }
        int e = readPosition;
        while (e < n && data[e] != 10 && data[e] != 13) ++e;
        string line = DecodeUtf8(data, readPosition, e - readPosition);
        readPosition = e + 1;
        ++lineNumber;
        return line;
    }

    public Dictionary<string, string> ReadKeyValuePairs()
    {
        Dictionary<string, string> map = new Dictionary<string, string>();
        while (hasMore)
        {
            string line = NextLine();
            if (line == null) break;
            if (line.StartsWith(CommentPrefix, System.StringComparison.Ordinal)) continue;
            int eq = line.IndexOf('=');
            if (eq <= 0 || eq == line.Length - 1) continue;
            string key = line.Substring(0, eq).Trim();
            string value = line.Substring(eq + 1).Trim().Replace(EscapeSequence, EscapeText);
            map[key] = value;
        }
        return map;
    }

    // The row is shared by every reader and valid until the next call.
    public UIBufferList<string> ReadCsvRow()
    {
        sharedRowFields.Clear();
        if (!hasMore) return null;
        string line = NextLine(true);
        if (line == null) return null;
        line = line.Replace(EscapeSequence, EscapeText);

        int fieldStart = 0;
        bool insideQuotes = false;
        int openLine = 0;
        int resumeAfterOpenLine = 0;
        int resumeLineNumber = 0;
        StringBuilder quoted = fieldBuffer;
        int scan = 0;

        for (;;)
        {
            int len = line.Length;
            for (int i = scan; i < len; ++i)
            {
                char ch = line[i];
                if (!insideQuotes)
                {
                    if (ch == ',')
                    {
                        sharedRowFields.Add(line.Substring(fieldStart, i - fieldStart));
                        fieldStart = i + 1;
                    }
                    else if (ch == '"')
                    {
                        insideQuotes = true;
                        fieldStart = i + 1;
                        quoted.Length = 0;
                        openLine = lineNumber;
                        resumeAfterOpenLine = readPosition;
                        resumeLineNumber = lineNumber;
                    }
                    continue;
                }
                if (ch != '"') continue;
                if (i + 1 >= len)
                {
                    quoted.Append(line, fieldStart, i - fieldStart);
                    sharedRowFields.Add(quoted.ToString().Replace("\"\"", "\""));
                    return sharedRowFields;
                }
                if (line[i + 1] == '"')
                {
                    ++i;
                    continue;
                }
                quoted.Append(line, fieldStart, i - fieldStart);
                sharedRowFields.Add(quoted.ToString());
                insideQuotes = false;
                fieldStart = i + 1;
                if (line[i + 1] == ',')
                {
                    ++i;
                    fieldStart = i + 1;
                }
            }

            if (fieldStart >= len) return sharedRowFields;
            if (!insideQuotes)
            {
                sharedRowFields.Add(line.Substring(fieldStart));
                return sharedRowFields;
            }

            // The quoted field goes on: keep what this line held of it and
            // read the next line.
            quoted.Append(line, fieldStart, len - fieldStart);
            string next = quoted.Length <= MaxFieldLength ? NextLine(false) : null;
            if (next == null)
            {
                Log.Warn("A quoted field that begins on line " + openLine + " is not closed; its row ends there");
                readPosition = resumeAfterOpenLine;
                lineNumber = resumeLineNumber;
                return sharedRowFields;
            }
            quoted.Append(EscapeText);
            line = next.Replace(EscapeSequence, EscapeText);
            fieldStart = 0;
            scan = 0;
        }
    }
}
