// Texts gathered one by one and shown joined: the first list numbers its
// entries, the second takes texts as they are.
using System.Collections.Generic;
using System.Text;

public class TextJoinListA
{
    public const string NumberPrefix = "#";
    public const string Separator = " ";

    public List<string> texts = new List<string>();

    public void AddNumber(int n)
    {
        texts.Add(NumberPrefix + n.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    public override string ToString() { return TextJoin.Join(texts, Separator); }
}

public class TextJoinListB
{
    public const string Separator = ",";

    public List<string> texts = new List<string>();

    public void Add(string text) { texts.Add(text); }

    public override string ToString() { return TextJoin.Join(texts, Separator); }
}

public static class TextJoin
{
    public static string Join(List<string> texts, string separator)
    {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < texts.Count; i++)
        {
            if (i > 0) b.Append(separator);
            b.Append(texts[i]);
        }
        return b.ToString();
    }
}
