// Turns an Erlang-term tuple of a server reply into texts or numbers.
public static class ErlUtil
{
    public static string[] ToTexts(ErlArray array)
    {
        ErlTerm[] items = array.Value;
        string[] texts = new string[items.Length];
        for (int i = 0; i < items.Length; i++) texts[i] = items[i].GetValueText();
        return texts;
    }

    public static int[] ToInts(ErlArray array)
    {
        ErlTerm[] items = array.Value;
        int[] values = new int[items.Length];
        for (int i = 0; i < items.Length; i++) values[i] = GameUtil.ParseInt(items[i].GetValueText());
        return values;
    }
}
