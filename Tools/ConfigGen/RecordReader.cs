// Reads a records file: "[id]" starts a record, "name = value" sets one of
// its fields. In a text file each "key = text" line is one record (the text
// keeps the spaces it starts with beyond the one after "="), in a line
// file each line is one row as it stands. Lines starting with "#" and empty
// lines are skipped.
using System.Collections.Generic;
using System.IO;

namespace ConfigGen
{
    public static class RecordReader
    {
        public static List<Record> Read(string path, TableKind kind)
        {
            List<Record> records = new List<Record>();
            Record current = null;
            string[] lines = File.ReadAllLines(path);
            for (int i = 0; i < lines.Length; i++)
            {
                string line = lines[i].TrimEnd('\r');
                string trimmed = line.Trim();
                if (trimmed.Length == 0 || trimmed.StartsWith("#")) continue;
                string where = path + ":" + (i + 1);
                if (kind == TableKind.Records && trimmed.StartsWith("[") && trimmed.EndsWith("]"))
                {
                    current = new Record { id = trimmed.Substring(1, trimmed.Length - 2).Trim(), file = path, line = i + 1 };
                    records.Add(current);
                    continue;
                }
                if (kind == TableKind.Lines)
                {
                    Record row = new Record { id = trimmed.Split('|')[0], file = path, line = i + 1 };
                    row.values["value"] = trimmed;
                    records.Add(row);
                    continue;
                }
                int eq = line.IndexOf('=');
                if (eq < 0) throw new GenException(where + ": expected name = value");
                string name = line.Substring(0, eq).Trim();
                string value = line.Substring(eq + 1).Trim();
                if (kind == TableKind.Texts)
                {
                    // A text is what follows "= ": the one space after the
                    // sign separates, any further leading spaces are the
                    // text's own (a suffix such as " tier" joins a number).
                    value = line.Substring(eq + 1).TrimEnd();
                    if (value.StartsWith(" ")) value = value.Substring(1);
                    if (value.Trim().Length == 0) value = "";
                    Record r = new Record { id = name, file = path, line = i + 1 };
                    r.values["value"] = value;
                    records.Add(r);
                    continue;
                }
                if (current == null) throw new GenException(where + ": field before the first [id]");
                if (current.values.ContainsKey(name)) throw new GenException(where + ": field " + name + " set twice");
                current.values[name] = value;
            }
            return records;
        }
    }
}
