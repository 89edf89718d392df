// Joins free texts into one request field. A text that holds the separator
// would split into two fields at the server, so it is refused before anything
// is sent.
using System;
using System.Collections.Generic;
using System.Text;

public static class FieldJoin
{
    public static string Join(IList<string> texts, string separator)
    {
        if (texts == null) throw new ArgumentException("no texts to join");
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < texts.Count; i++)
        {
            string t = texts[i] ?? "";
            if (t.IndexOf(separator, StringComparison.Ordinal) >= 0)
                throw new ArgumentException("text holds the separator " + separator + ": " + t);
            if (i > 0) s.Append(separator);
            s.Append(t);
        }
        return s.ToString();
    }
}
