// Table schemas: for each table its file name, how its records become rows
// and, for record tables, the ordered fields with their type, default and
// the table their values refer to.
using System;
using System.Collections.Generic;
using System.Globalization;

namespace ConfigGen
{
    public enum TableKind
    {
        // "[id]" records with named fields, written as "id|f1|...|fN".
        Records,
        // "row = text" lines written as they stand.
        Lines,
        // "key = text" lines; the keys must cover every text key constant.
        Texts,
    }

    public enum FieldType
    {
        Int,
        Long,
        Text,
        Flag,
        IntList,
        LongList,
        TextList,
        Effects,
        Prizes,
        SkillGroups,
        SetSteps,
    }

    public class Field
    {
        public string name;
        public FieldType type;
        public string defaultValue;
        public char separator = ',';
        public string refTable;
        // The field names the next record of a chain in the same table.
        public bool chain;
        // An empty value is allowed: the table reads it as no list.
        public bool mayBeEmpty;

        public Field Ref(string table) { refTable = table; return this; }
        public Field Sep(char c) { separator = c; return this; }
        public Field Chain() { chain = true; return this; }
        public Field MayBeEmpty() { mayBeEmpty = true; return this; }
    }

    public class TableSchema
    {
        public string table;
        public TableKind kind;
        public readonly List<Field> fields = new List<Field>();
        // Ids that exist without a record (built-in rows of the table class).
        public readonly HashSet<string> builtinIds = new HashSet<string>();
        // Trailing fields a row may leave out (a lines table's optional tail).
        public int optionalFields;
        // A lines table whose first field is not a row id.
        public bool unkeyed;
        // The column every field after the listed ones takes, at least once:
        // rows that hold one field per entry.
        public Field repeat;
        // The columns of rows whose first field names a kind with columns of
        // its own; other rows take the listed columns.
        public readonly Dictionary<string, List<Field>> kinds = new Dictionary<string, List<Field>>();
        // The field that names a row's kind.
        public int kindField;

        public TableSchema(string table, TableKind kind)
        {
            this.table = table;
            this.kind = kind;
        }

        public TableSchema F(string name, FieldType type, string defaultValue)
        {
            fields.Add(new Field { name = name, type = type, defaultValue = defaultValue });
            return this;
        }

        public Field Last { get { return fields[fields.Count - 1]; } }

        // The columns of a lines table, first field included, written as
        // "name:type" words: I integer, L 64-bit integer, T text, F flag,
        // IL integer list, P prizes ("type,sid,count#...", "0" or "-" none).
        public TableSchema Columns(string spec)
        {
            foreach (string word in spec.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries))
            {
                int colon = word.IndexOf(':');
                string type = word.Substring(colon + 1);
                FieldType t;
                switch (type)
                {
                    case "I": t = FieldType.Int; break;
                    case "L": t = FieldType.Long; break;
                    case "F": t = FieldType.Flag; break;
                    case "IL": t = FieldType.IntList; break;
                    case "P": t = FieldType.Prizes; break;
                    case "T": t = FieldType.Text; break;
                    default: throw new ArgumentException(table + ": column type " + type);
                }
                F(word.Substring(0, colon), t, null);
            }
            return this;
        }

        public TableSchema Optional(int count) { optionalFields = count; return this; }

        public TableSchema KindAt(int field) { kindField = field; return this; }

        public TableSchema Kind(string kind, string columns)
        {
            kinds[kind] = new TableSchema(table, TableKind.Lines).Columns(columns).fields;
            return this;
        }

        // Every field after the listed columns is one of this column.
        public TableSchema Repeat(string name, FieldType type)
        {
            repeat = new Field { name = name, type = type };
            return this;
        }
        public TableSchema Unkeyed() { unkeyed = true; return this; }
        public TableSchema Refs(string field, string target) { Find(field).Ref(target); return this; }

        public Field Find(string name)
        {
            return fields.Find(f => f.name == name);
        }
    }

    // One record of a records file.
    public class Record
    {
        public string id;
        public string file;
        public int line;
        public readonly Dictionary<string, string> values = new Dictionary<string, string>();

        public string Where { get { return file + ":" + line; } }
    }

    public class GenException : Exception
    {
        public GenException(string message) : base(message) { }
    }

    public static class Values
    {
        public static bool IsInt(string text)
        {
            int v;
            return int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out v);
        }

        public static bool IsLong(string text)
        {
            long v;
            return long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out v);
        }

        // Problems of a value of this field type; null when it is well formed.
        public static string Check(Field f, string v)
        {
            if (v.IndexOf('|') >= 0 || v.IndexOf('\n') >= 0 || v.IndexOf('\r') >= 0)
                return "holds a field or line separator";
            if (v.Length == 0 && f.mayBeEmpty) return null;
            switch (f.type)
            {
                case FieldType.Int: return IsInt(v) ? null : "is not an integer";
                case FieldType.Long: return IsLong(v) ? null : "is not a 64-bit integer";
                case FieldType.Flag: return v == "0" || v == "1" ? null : "is not 0 or 1";
                case FieldType.IntList:
                    foreach (string p in v.Split(f.separator))
                        if (!IsInt(p)) return "has a list element that is not an integer: " + p;
                    return null;
                case FieldType.LongList:
                    foreach (string p in v.Split(f.separator))
                        if (!IsLong(p)) return "has a list element that is not a 64-bit integer: " + p;
                    return null;
                case FieldType.Effects:
                    if (v == "0") return null;
                    foreach (string p in v.Split('#'))
                        if (!IsEffect(p)) return "has a bad effect: " + p;
                    return null;
                case FieldType.Prizes:
                    if (v == "-") return null;
                    foreach (string p in v.Split('#'))
                        if (p != "0" && AwardParts(p) == null) return "has a bad award: " + p;
                    return null;
                case FieldType.SkillGroups:
                    string[] groups = v.Split('#');
                    if (groups.Length != 3) return "needs three skill groups";
                    foreach (string g in groups)
                        if (g != "-")
                            foreach (string p in g.Split(','))
                                if (!IsInt(p)) return "has a skill id that is not an integer: " + p;
                    return null;
                case FieldType.SetSteps:
                    foreach (string step in v.Split('#'))
                    {
                        string[] e = step.Split('*');
                        if (e.Length != 3 || !IsInt(e[0])) return "has a bad set step: " + step;
                        foreach (string eff in e[1].Split('$'))
                            if (!IsEffect(eff)) return "has a bad set step effect: " + eff;
                    }
                    return null;
                default:
                    return null;
            }
        }

        // key,value[,value...] with numeric values.
        public static bool IsEffect(string text)
        {
            string[] p = text.Split(',');
            if (p.Length < 2 || p[0].Length == 0) return false;
            for (int i = 1; i < p.Length; i++)
                if (!IsInt(p[i])) return false;
            return true;
        }

        // The type, sid and num texts of an award text; null when malformed.
        public static string[] AwardParts(string text)
        {
            string[] p = text.Split(',');
            if (p.Length == 4) p = new[] { p[1], p[2], p[3] };
            if (p.Length != 3 || !IsInt(p[1]) || !IsInt(p[2])) return null;
            return p;
        }
    }
}
