// Description texts of skills and other records, each shown behind a prefix.
using System.Collections.Generic;

public class PrefixedTextTable : ConfigManagerBase
{
    public const string TableName = "prefixed_text";
    public const string Prefix = "";

    private static PrefixedTextTable instance;

    private readonly Dictionary<int, string> textsById = new Dictionary<int, string>();

    public static PrefixedTextTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new PrefixedTextTable());
    }

    public PrefixedTextTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("prefixed text row has no text: " + row);
        int id = GameUtil.ParseInt(f[0]);
        if (textsById.ContainsKey(id)) throw new ConfigException("prefixed text: duplicate id " + id);
        textsById.Add(id, f[1]);
    }

    public string GetPrefixedText(int id)
    {
        string text;
        return textsById.TryGetValue(id, out text) ? Prefix + text : "";
    }
}
