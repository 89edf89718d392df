// Turns the records of every table into table rows: fills the defaults,
// checks every value against its field type, writes exact rows, builds the
// text table from the key constants, and lints duplicate ids, references
// between tables and chains that loop.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text;

namespace ConfigGen
{
    public class Generator
    {
        private readonly List<TableSchema> schemas;
        private readonly Dictionary<string, List<Record>> records = new Dictionary<string, List<Record>>();
        private readonly Dictionary<string, HashSet<string>> ids = new Dictionary<string, HashSet<string>>();
        public readonly List<string> errors = new List<string>();
        public readonly List<string> warnings = new List<string>();
        // Records with an error already listed: each gives one error, and
        // what follows from its damage is not listed again.
        private readonly HashSet<Record> damaged = new HashSet<Record>();
        // Tables whose file could not be read: references into them are not
        // checked, since every one would dangle.
        private readonly HashSet<string> unreadable = new HashSet<string>();

        public Generator(List<TableSchema> schemas)
        {
            this.schemas = schemas;
        }

        public const string RecordsExtension = ".rec";
        public const string Header = "// generated from the records; edit those, not this file";

        public void ReadAll(params string[] dataDirs)
        {
            foreach (TableSchema s in schemas)
            {
                // A table's records are in the first of the folders that has them.
                string path = Path.Combine(dataDirs[0], s.table + RecordsExtension);
                foreach (string dir in dataDirs)
                {
                    string candidate = Path.Combine(dir, s.table + RecordsExtension);
                    if (File.Exists(candidate)) { path = candidate; break; }
                }
                if (!File.Exists(path))
                {
                    errors.Add(path + ": no records for table " + s.table);
                    records[s.table] = new List<Record>();
                    continue;
                }
                try
                {
                    records[s.table] = RecordReader.Read(path, s.kind);
                }
                catch (GenException e)
                {
                    errors.Add(e.Message);
                    unreadable.Add(s.table);
                    records[s.table] = new List<Record>();
                }
            }
            foreach (TableSchema s in schemas) ids[s.table] = CollectIds(s);
        }

        private HashSet<string> CollectIds(TableSchema s)
        {
            HashSet<string> seen = new HashSet<string>(s.builtinIds);
            if (s.unkeyed) return seen;
            foreach (Record r in records[s.table])
            {
                if (s.kind == TableKind.Records && !Values.IsInt(r.id) && s.fields.Count > 0)
                    errors.Add(r.Where + ": id " + r.id + " is not an integer");
                if (!seen.Add(r.id)) errors.Add(r.Where + ": duplicate id " + r.id + " in " + s.table);
            }
            return seen;
        }

        // The rows of a table, in record order.
        public List<string> Rows(TableSchema s, ICollection<string> textKeys)
        {
            List<string> rows = new List<string>();
            if (s.kind == TableKind.Texts)
            {
                Dictionary<string, string> texts = new Dictionary<string, string>();
                foreach (Record r in records[s.table])
                {
                    string v = r.values["value"];
                    if (v.Length == 0 || v.IndexOf('|') >= 0) errors.Add(r.Where + ": text of " + r.id + " is empty or holds \"|\"");
                    texts[r.id] = v;
                }
                foreach (string key in textKeys)
                    if (!texts.ContainsKey(key)) errors.Add(s.table + ": no text for key " + key);
                foreach (Record r in records[s.table])
                {
                    if (!textKeys.Contains(r.id)) warnings.Add(r.Where + ": text key " + r.id + " has no constant");
                    rows.Add(r.id + "|" + r.values["value"]);
                }
                return rows;
            }
            foreach (Record r in records[s.table])
            {
                if (s.kind == TableKind.Lines)
                {
                    rows.Add(LinesRow(s, r));
                    continue;
                }
                rows.Add(RecordRow(s, r));
            }
            return rows;
        }

        // The first error of a record; later ones of the same record follow
        // from the same damage and are not listed.
        private void Error(Record r, string message)
        {
            if (damaged.Add(r)) errors.Add(message);
        }

        // A lines row as it stands, checked against the table's columns when
        // it has them: the field count, each value's type and the ids it
        // refers to.
        private string LinesRow(TableSchema s, Record r)
        {
            string row = r.values["value"];
            if (s.fields.Count == 0 && s.repeat == null && s.kinds.Count == 0) return row;
            string[] f = row.Split('|');
            List<Field> cols;
            if (f.Length <= s.kindField || !s.kinds.TryGetValue(f[s.kindField], out cols))
            {
                if (s.repeat != null) return RepeatedRow(s, r, f);
                cols = s.fields;
            }
            string label = r.Where + ": row " + (s.unkeyed ? (records[s.table].IndexOf(r) + 1).ToString() : f[0]) + ": ";
            int after = s.unkeyed ? 0 : 1;
            int min = cols.Count - s.optionalFields;
            string count = (f.Length - after) + (s.unkeyed ? " fields" : " fields after the id") + ", the table needs "
                + (min - after) + (s.optionalFields > 0 ? " to " + (cols.Count - after) : "");
            if (f.Length < min)
            {
                Error(r, label + count + "; " + cols[f.Length].name + " is missing");
                return row;
            }
            if (f.Length > cols.Count)
            {
                Error(r, label + count + "; the field after " + cols[cols.Count - 1].name + " is extra");
                return row;
            }
            for (int i = 0; i < f.Length; i++)
            {
                string problem = Values.Check(cols[i], f[i]);
                if (problem != null)
                {
                    Error(r, label + "field " + cols[i].name + " " + problem);
                    return row;
                }
            }
            for (int i = 0; i < f.Length; i++) CheckReferences(s, cols[i], f[i], r);
            return row;
        }

        // A row of the listed columns followed by one or more fields of the
        // repeated column.
        private string RepeatedRow(TableSchema s, Record r, string[] f)
        {
            string label = r.Where + ": row " + (records[s.table].IndexOf(r) + 1) + ": ";
            if (f.Length < s.fields.Count + 1)
            {
                Error(r, label + f.Length + " fields, the table needs at least " + (s.fields.Count + 1) + "; no " + s.repeat.name);
                return r.values["value"];
            }
            for (int i = 0; i < f.Length; i++)
            {
                Field c = i < s.fields.Count ? s.fields[i] : s.repeat;
                string problem = Values.Check(c, f[i]);
                if (problem != null)
                {
                    Error(r, label + "field " + (i + 1) + " (" + c.name + ") " + problem);
                    break;
                }
            }
            return r.values["value"];
        }

        private string RecordRow(TableSchema s, Record r)
        {
            StringBuilder row = new StringBuilder(r.id);
            foreach (string name in r.values.Keys)
                if (s.Find(name) == null) Error(r, r.Where + ": " + s.table + " has no field " + name);
            foreach (Field f in s.fields)
            {
                string v;
                if (!r.values.TryGetValue(f.name, out v))
                {
                    v = f.defaultValue;
                    if (v == null)
                    {
                        Error(r, r.Where + ": field " + f.name + " is required");
                        v = "";
                    }
                }
                string problem = Values.Check(f, v);
                if (problem != null) Error(r, r.Where + ": " + f.name + " " + problem);
                else if (!damaged.Contains(r)) CheckReferences(s, f, v, r);
                row.Append('|').Append(v);
            }
            return row.ToString();
        }

        private void CheckReferences(TableSchema s, Field f, string v, Record r)
        {
            if (f.type == FieldType.Prizes)
            {
                foreach (string p in v.Split('#'))
                {
                    string[] parts = p == "0" || p == "-" ? null : Values.AwardParts(p);
                    string table = parts == null ? null : AwardTable(parts[0]);
                    if (table != null) Expect(table, parts[1], f, r);
                }
                return;
            }
            string target = f.chain ? s.table : f.refTable;
            if (target == null || v.Length == 0) return;
            if (f.type == FieldType.SkillGroups)
            {
                foreach (string g in v.Split('#'))
                    if (g != "-")
                        foreach (string id in g.Split(',')) Expect(target, id, f, r);
                return;
            }
            foreach (string id in f.type == FieldType.IntList ? v.Split(f.separator) : new[] { v })
                if (id != "0") Expect(target, id, f, r);
        }

        private void Expect(string table, string id, Field f, Record r)
        {
            HashSet<string> known;
            if (unreadable.Contains(table)) return;
            if (!ids.TryGetValue(table, out known)) Error(r, r.Where + ": " + f.name + " refers to unknown table " + table);
            else if (!known.Contains(id)) Error(r, r.Where + ": row " + r.id + ": " + f.name + " refers to " + table + " id " + id + ", which does not exist");
        }

        // The table an award type refers into; null for amount-only kinds.
        public static string AwardTable(string type)
        {
            switch (type)
            {
                case "3": case "item": case "prop": return PropSampleManager.TableName;
                case "4": case "equipment": case "equip": return EquipSampleManager.TableName;
                case "5": case "6": case "card": case "card2": return CardSampleManager.TableName;
                case "15": case "starsoul": return StarSoulSampleManager.TableName;
                case "21": case "gift": return GiftBoxSampleManager.TableName;
                default: return null;
            }
        }

        // Chain fields must not lead back to a record they started from.
        public void CheckChains()
        {
            foreach (TableSchema s in schemas)
                foreach (Field f in s.fields)
                {
                    if (!f.chain) continue;
                    Dictionary<string, string> next = new Dictionary<string, string>();
                    foreach (Record r in records[s.table])
                    {
                        string v;
                        if (!r.values.TryGetValue(f.name, out v)) v = f.defaultValue;
                        next[r.id] = v;
                    }
                    foreach (Record r in records[s.table])
                    {
                        HashSet<string> visited = new HashSet<string>();
                        string at = r.id;
                        while (at != null && at != "0" && visited.Add(at))
                        {
                            string n;
                            at = next.TryGetValue(at, out n) ? n : null;
                        }
                        if (at != null && at != "0")
                        {
                            errors.Add(r.Where + ": " + f.name + " chain of " + s.table + " loops back to " + at);
                            break;
                        }
                    }
                }
        }

        // The VIP levels' curve of the level table: a role with no VIP
        // experience is VIP 0, so its first threshold is above 0, and it
        // reaches no level the VIP table lacks, so it has at most one
        // threshold a row of that table.
        public void CheckVipCurve()
        {
            List<Record> curves, vips;
            if (!records.TryGetValue(LevelExpSampleManager.TableName, out curves) || !records.TryGetValue(VipSampleManager.TableName, out vips))
                return;
            string id = Player.VipCurve.ToString();
            Record curve = curves.Find(r => r.id == id);
            string exps;
            if (curve == null || !curve.values.TryGetValue("exps", out exps)) return;
            string[] thresholds = exps.Split(',');
            long first;
            if (!long.TryParse(thresholds[0].Trim(), out first)) return;
            if (first <= 0)
                errors.Add(curve.Where + ": exps of the VIP levels' curve " + id + " start at " + first
                           + ", so a role with no VIP experience would be VIP 1");
            if (thresholds.Length > vips.Count)
                errors.Add(curve.Where + ": the VIP levels' curve " + id + " reaches VIP " + thresholds.Length + ", and the VIP table has "
                           + vips.Count + " levels");
        }

        // Writes every table as "<table>.txt"; returns false on any error,
        // before anything is written.
        public bool Generate(string dataDir, string outDir, ICollection<string> textKeys)
        {
            return Generate(new string[] { dataDir }, outDir, textKeys);
        }

        public bool Generate(string[] dataDirs, string outDir, ICollection<string> textKeys)
        {
            ReadAll(dataDirs);
            Dictionary<string, List<string>> tables = new Dictionary<string, List<string>>();
            foreach (TableSchema s in schemas) tables[s.table] = Rows(s, textKeys);
            CheckChains();
            CheckVipCurve();
            if (errors.Count > 0) return false;
            Directory.CreateDirectory(outDir);
            foreach (KeyValuePair<string, List<string>> t in tables)
            {
                StringBuilder text = new StringBuilder(Header).Append('\n');
                foreach (string row in t.Value) text.Append(row).Append('\n');
                string path = Path.Combine(outDir, t.Key + ".txt");
                File.WriteAllText(path, text.ToString(), new UTF8Encoding(false));
            }
            foreach (TableSchema s in schemas)
                if (s.kind == TableKind.Texts)
                    File.WriteAllText(Path.Combine(outDir, LanguageTableName + ".csv"), LanguageTable(tables[s.table]), new UTF8Encoding(false));
            return true;
        }

        // The UI toolkit's language table, from the same texts: a "KEY" and
        // an "English" column, a row per text, the text quoted with its
        // line breaks ("~") in the reader's "\n" form. There is no other
        // language's source, so no other column.
        public const string LanguageTableName = "Localization";

        public static string LanguageTable(List<string> textRows)
        {
            StringBuilder csv = new StringBuilder("KEY,English\n");
            foreach (string row in textRows)
            {
                int bar = row.IndexOf('|');
                string text = row.Substring(bar + 1).Replace("~", "\\n").Replace("\"", "\"\"");
                csv.Append(row, 0, bar).Append(",\"").Append(text).Append("\"\n");
            }
            return csv.ToString();
        }
    }
}
