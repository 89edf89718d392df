// The name lists that the role-naming window offers, as the server sends
// them with the login reply.
using System.Collections.Generic;

public class RoleNameManager
{
    public string[] nameList1 = new string[0];
    public string[] nameList2 = new string[0];

    public static RoleNameManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("RoleNameManager") as RoleNameManager;
    }

    // Two lists of names; the empty list is an empty list of names, and an
    // element that is no list leaves its names as they were.
    public void SetNameLists(ErlArray pair)
    {
        if (pair == null || pair.value == null || pair.value.Length < 2) return;
        nameList1 = Texts(pair.value[0]) ?? nameList1;
        nameList2 = Texts(pair.value[1]) ?? nameList2;
    }

    // A name drawn from the first list when flag is set, else from the
    // second; empty while the list is.
    public string GetRandomName(bool flag)
    {
        string[] list = flag ? nameList1 : nameList2;
        return list.Length == 0 ? "" : list[GameRandom.Range(0, list.Length)];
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
