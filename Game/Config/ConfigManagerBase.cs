// Base of every configuration table: loads one table text and hands each of
// its data rows to the table's row parser.
//
// A table text is a sequence of lines. Line breaks may be LF, CRLF or a lone
// CR, and a UTF-8 byte-order mark may lead the text; both load paths cut the
// text through SplitRows, so they see the same rows. Empty lines and lines
// that start with the comment marker at their first position are skipped.
// Within a row, fields are separated by "|"; nothing is trimmed or quoted.
using System;
using System.Collections.Generic;
using System.IO;

public class ConfigManagerBase
{
    public const string CommentMarker = "//";
    public const char FieldSeparator = '|';

    // The table path is this prefix followed by the table name; its first
    // character is dropped for the resources lookup and kept in the cache
    // path (whose root it must not escape).
    public const string ResourcesPrefix = "/config/";
    public const string CacheSuffix = ".txt";

    public const string FieldCountLabel = ": fields ";
    public const string ExpectedLabel = ", expected ";

    public virtual void ParseRow(string row)
    {
    }

    // A row of a table that reads whole rows has exactly the fields it reads.
    public void CheckFieldCount(int actual, int expected)
    {
        if (actual != expected)
            throw new ConfigException(GetType().Name + FieldCountLabel + actual + ExpectedLabel + expected);
    }

    // Loads the named table: from the configuration bundle when it is loaded
    // and the local-resources switch is off, else from the built-in
    // resources, where a missing table leaves the table empty.
    public void Load(string name)
    {
        IConfigBundle bundle = ConfigAssets.bundle;
        if (bundle != null && !ConfigAssets.localResources)
        {
            string text = bundle.LoadText(name);
            if (text == null)
                throw new ConfigException("the " + ConfigAssets.BundleName + " bundle holds no table " + name);
            Parse(text);
            return;
        }
        LoadFromResources(ResourcesPrefix + name);
    }

    public void Parse(string text)
    {
        if (text == null) return;
        foreach (string row in SplitRows(text)) ParseRow(row);
    }

    public void LoadFromResources(string path)
    {
        IConfigResources resources = ConfigAssets.resources;
        string text = resources == null ? null : resources.LoadText(path.Substring(1));
        if (text == null) return;
        Parse(text);
        SaveText(path, text);
    }

    // The cache copy of a table read from the resources. Nothing reads it
    // back, so a failure to write it is logged and does not fail a load whose
    // rows are already parsed.
    public void SaveText(string path, string text)
    {
        string file = GetCachePath(path);
        if (file == null) return;
        try
        {
            Directory.CreateDirectory(Path.GetDirectoryName(file));
            File.WriteAllText(file, text);
        }
        catch (Exception e)
        {
            if (!(e is IOException || e is UnauthorizedAccessException || e is NotSupportedException)) throw;
            Log.Warn("table cache copy not written: " + file + ": " + e.Message);
        }
    }

    // null when there is no cache folder or the path would leave it.
    public string GetCachePath(string path)
    {
        return ConfigAssets.ResolveUnder(ConfigAssets.cacheRoot, path + CacheSuffix);
    }

    // The data rows of a table text, in order.
    public static List<string> SplitRows(string text)
    {
        List<string> rows = new List<string>();
        if (text == null) return rows;
        int start = text.Length > 0 && text[0] == '\uFEFF' ? 1 : 0;
        int i = start;
        while (i <= text.Length)
        {
            if (i == text.Length || text[i] == '\n' || text[i] == '\r')
            {
                if (i > start)
                {
                    string line = text.Substring(start, i - start);
                    if (!line.StartsWith(CommentMarker, StringComparison.Ordinal)) rows.Add(line);
                }
                if (i + 1 < text.Length && text[i] == '\r' && text[i + 1] == '\n') i++;
                start = i + 1;
            }
            i++;
        }
        return rows;
    }

    // The fields of a row, empty ones kept.
    public static string[] SplitFields(string row)
    {
        return row.Split(FieldSeparator);
    }

    // The lenient integers of text split on separator, one per piece.
    public static int[] ParseInts(string text, char separator)
    {
        string[] parts = text.Split(separator);
        int[] values = new int[parts.Length];
        for (int i = 0; i < parts.Length; i++) values[i] = GameUtil.ParseInt(parts[i]);
        return values;
    }

    // Throws the getter-only error when a guarded table is built other than
    // through its getter.
    protected static void CheckGuard(bool constructLocked)
    {
        if (constructLocked) throw new ConfigException(GetterOnlyMessage);
    }

    public const string GetterOnlyMessage = "a configuration table is created by its GetInstance only";
}
