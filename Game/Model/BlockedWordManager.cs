// Tests names and typed texts against the blocked-word table.
public class BlockedWordManager
{
    public static BlockedWordManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BlockedWordManager") as BlockedWordManager;
    }

    // Exact, case-sensitive substring match, words tried in table order. An
    // empty word occurs in every text.
    public bool ContainsBlockedWord(string text)
    {
        string[] words = BlockedWordTable.GetInstance().words;
        for (int i = 0; i < words.Length; i++)
        {
            if (text.IndexOf(words[i], System.StringComparison.Ordinal) >= 0)
            {
                Log.Debug("blocked word at " + i);
                return true;
            }
        }
        return false;
    }
}
