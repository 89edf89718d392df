// The toolkit's translated texts: one shared comma-separated table (a key
// column, then one column per language) or, without it, a key=value file
// per language. The active language survives restarts in the preferences;
// every change is announced to every toolkit root and its children.
using System;
using System.Collections.Generic;
using NuvraEngine;

public static class UILanguageTable
{
    public const string PreferenceKey = "Language";
    public const string DefaultLanguage = "English";
    public const string SharedTableName = "Localization";
    public const string KeyColumn = "KEY";
    public const string PlatformSuffix = "_Mobile";
    public const string ChangeMessage = "OnLanguageChanged";

    private static bool isTableLoaded = false;
    private static string[] mLanguages = null;
    private static Dictionary<string, string> pairTable = new Dictionary<string, string>();
    private static Dictionary<string, string[]> mRowTable = new Dictionary<string, string[]>();
    private static int languageColumn = -1;
    private static string mLanguage = null;

    public static Dictionary<string, string[]> rowTable
    {
        get
        {
            EnsureLoaded();
            return mRowTable;
        }
        set
        {
            mRowTable = value;
            isTableLoaded = value != null;
        }
    }

    public static string[] languageNames
    {
        get
        {
            if (!isTableLoaded) EnsureTables(PlayerPrefs.GetString(PreferenceKey, DefaultLanguage));
            return mLanguages;
        }
    }

    public static string activeLanguage
    {
        get
        {
            if (string.IsNullOrEmpty(mLanguage))
            {
                string[] names = languageNames;
                string fallback = names != null && names.Length > 0 ? names[0] : DefaultLanguage;
                mLanguage = PlayerPrefs.GetString(PreferenceKey, fallback);
                SwitchLanguage(mLanguage);
            }
            return mLanguage;
        }
        set
        {
            if (string.Equals(mLanguage, value, StringComparison.Ordinal)) return;
            mLanguage = value;
            SwitchLanguage(value);
        }
    }

    private static void EnsureLoaded()
    {
        if (!isTableLoaded) activeLanguage = PlayerPrefs.GetString(PreferenceKey, DefaultLanguage);
    }

    public static bool EnsureTables(string name)
    {
        TextAsset asset = null;
        if (!isTableLoaded)
        {
            asset = Resources.Load(SharedTableName, typeof(TextAsset)) as TextAsset;
            isTableLoaded = true;
        }
        if (asset != null && ReadSharedTable(asset)) return true;
        if (string.IsNullOrEmpty(name)) return false;
        TextAsset own = Resources.Load(name, typeof(TextAsset)) as TextAsset;
        if (own == null) return false;
        ReadPairFile(own);
        return true;
    }

    public static bool SwitchLanguage(string name)
    {
        if (!string.IsNullOrEmpty(name))
        {
            if (mRowTable.Count == 0 && !EnsureTables(name)) return false;
            if (SelectColumn(name)) return true;
        }
        if (pairTable.Count != 0) return true;
        pairTable.Clear();
        mRowTable.Clear();
        if (string.IsNullOrEmpty(name)) PlayerPrefs.DeleteKey(PreferenceKey);
        return false;
    }

    public static bool ReadSharedTable(TextAsset asset)
    {
        return ReadSharedTable(new UILineReader(asset));
    }

    private static bool ReadSharedTable(UILineReader reader)
    {
        UIBufferList<string> header = reader.ReadCsvRow();
        if (header == null || header.size < 2) return false;
        header[0] = KeyColumn;
        mLanguages = new string[header.size - 1];
        for (int i = 0; i < mLanguages.Length; ++i) mLanguages[i] = header[i + 1];
        mRowTable.Clear();
        for (UIBufferList<string> row = header; row != null; row = reader.ReadCsvRow()) AddTableRow(row);
        return true;
    }

    public static void ReadPairFile(TextAsset asset)
    {
        UsePairTable(asset.name, new UILineReader(asset).ReadKeyValuePairs());
    }

    public static void AddTableRow(UIBufferList<string> row)
    {
        if (row.size < 2) return;
        string[] texts = new string[row.size - 1];
        for (int i = 1; i < row.size; ++i) texts[i - 1] = row[i];
        try
        {
            mRowTable.Add(row[0], texts);
        }
        catch (Exception e)
        {
            Debug.LogError("Unable to add '" + row[0] + "' to the language table: " + e.Message);
        }
    }

    public static bool SelectColumn(string name)
    {
        languageColumn = -1;
        string[] names;
        if (mRowTable.Count == 0 || !mRowTable.TryGetValue(KeyColumn, out names)) return false;
        for (int i = 0; i < names.Length; ++i)
        {
            if (!string.Equals(names[i], name, StringComparison.Ordinal)) continue;
            pairTable.Clear();
            languageColumn = i;
            mLanguage = name;
            PlayerPrefs.SetString(PreferenceKey, name);
            UIScreenRoot.BroadcastToRoots(ChangeMessage);
            return true;
        }
        return false;
    }

    public static void UsePairTable(string name, Dictionary<string, string> map)
    {
        mLanguage = name;
        PlayerPrefs.SetString(PreferenceKey, name);
        pairTable = map ?? new Dictionary<string, string>();
        isTableLoaded = false;
        languageColumn = -1;
        mLanguages = new[] { name };
        UIScreenRoot.BroadcastToRoots(ChangeMessage);
    }

    public static string Translate(string key)
    {
        EnsureLoaded();
        if (key == null) return null;
        string variant = key + PlatformSuffix;
        string text;
        if (Lookup(variant, out text)) return text;
        if (Lookup(key, out text)) return text;
        return key;
    }

    public static string TranslateKey(string key)
    {
        return Translate(key);
    }

    private static bool Lookup(string key, out string text)
    {
        string[] row;
        if (languageColumn != -1 && mRowTable.TryGetValue(key, out row))
        {
            if (languageColumn < row.Length)
            {
                text = row[languageColumn];
                return true;
            }
            text = null;
            return false;
        }
        return pairTable.TryGetValue(key, out text);
    }

    public static bool ContainsText(string key)
    {
        EnsureLoaded();
        string variant = key + PlatformSuffix;
        return mRowTable.ContainsKey(variant) || pairTable.ContainsKey(variant) ||
               mRowTable.ContainsKey(key) || pairTable.ContainsKey(key);
    }
}
