// The role names that the role-naming window suggests: in turn from the two
// name lists the server sends with the login reply, or composed from the
// role-name table when the server sent none. No suggestion holds a blocked word.
using System.Collections.Generic;

public class RoleNameManager
{
    // Composition gives up after this many draws, so a table that blocks
    // every name it can compose still ends (with the empty name).
    public const int MaxNameDraws = 50;

    public string[] nameList1 = new string[0];
    public string[] nameList2 = new string[0];
    public int nextIndex1;
    public int nextIndex2;

    public static RoleNameManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("RoleNameManager") as RoleNameManager;
    }

    // Two lists of names; the empty list is an empty list of names, and an
    // element that is no list leaves its names as they were.
    public void SetNameLists(ErlArray pair)
    {
        if (pair == null || pair.value == null || pair.value.Length < 2)
        {
            Log.Error("role-name lists: the reply needs two lists", null);
            return;
        }
        nameList1 = Texts(pair.value[0]) ?? nameList1;
        nameList2 = Texts(pair.value[1]) ?? nameList2;
    }

    // The set's next server name; the walk covers the whole list and starts
    // over after its last name (also when the list was replaced by a shorter one).
    public string NextName(bool firstSet)
    {
        string[] list = firstSet ? nameList1 : nameList2;
        if (list == null || list.Length == 0) return RandomName(firstSet);
        int index = firstSet ? nextIndex1 : nextIndex2;
        if (index < 0 || index >= list.Length) index = 0;
        string name = list[index];
        index = index + 1 >= list.Length ? 0 : index + 1;
        if (firstSet) nextIndex1 = index; else nextIndex2 = index;
        return name;
    }

    // A first part followed by a second part of the chosen set, drawn again
    // while the name holds a blocked word; the empty name when the table has
    // nothing to compose or every draw is blocked.
    public string RandomName(bool firstSet)
    {
        RoleNameTable table = RoleNameTable.GetInstance();
        string[] seconds = table.GetSecondParts(firstSet);
        if (table.firstParts.Length == 0 || seconds.Length == 0) return "";
        BlockedWordManager blocked = BlockedWordManager.GetInstance();
        for (int attempt = 0; attempt < MaxNameDraws; attempt++)
        {
            int i = GameRandom.RangeInclusive(0, table.firstParts.Length - 1);
            int j = GameRandom.RangeInclusive(0, seconds.Length - 1);
            string name = table.firstParts[i] + seconds[j];
            if (!blocked.ContainsBlockedWord(name)) return name;
        }
        Log.Warn("role name: every composed name was blocked");
        return "";
    }

    private static string[] Texts(ErlTerm list)
    {
        ErlTerm[] items;
        if (list is ErlList) items = ((ErlList)list).value;
        else if (list is ErlArray) items = ((ErlArray)list).value;
        else if (list is ErlNil) items = new ErlTerm[0];
        else return null;
        List<string> texts = new List<string>();
        if (items != null)
            foreach (ErlTerm t in items) texts.Add(t.GetValueText());
        return texts.ToArray();
    }
}
