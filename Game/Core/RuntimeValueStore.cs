// Small named values that windows leave for each other while the game runs
// (nothing is saved): texts, integers as their decimal text.
using System.Globalization;

public class RuntimeValueStore
{
    private static RuntimeValueStore instance;

    private StringPairArray pairs = new StringPairArray();

    public static RuntimeValueStore get_Instance()
    {
        if (instance == null) instance = new RuntimeValueStore();
        return instance;
    }

    public void SetInt(string key, int value) { SetString(key, value.ToString(CultureInfo.InvariantCulture)); }

    public void SetString(string key, string value)
    {
        if (pairs != null) pairs.Put(key, value);
    }

    public string GetString(string key) { return pairs == null ? null : pairs.Get(key); }

    // 0 for a missing key and for a text that is no 32-bit integer.
    public int GetInt(string key)
    {
        string text = GetString(key);
        int value;
        return text != null && int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value) ? value : 0;
    }

    // The removed value, or none.
    public string Remove(string key) { return pairs == null ? null : pairs.Remove(key); }

    public StringPairArray Pairs { get { return pairs; } }
}
