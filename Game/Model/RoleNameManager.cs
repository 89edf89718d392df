// The name lists that the role-naming window offers.
public class RoleNameManager
{
    public string[] firstNames = new string[0];
    public string[] secondNames = new string[0];

    public static RoleNameManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("RoleNameManager") as RoleNameManager;
    }

    // pair: a tuple of two tuples of terms.
    public void SetNameLists(ErlArray pair)
    {
        firstNames = Texts(pair.value[0] as ErlArray);
        secondNames = Texts(pair.value[1] as ErlArray);
    }

    private static string[] Texts(ErlArray list)
    {
        if (list == null || list.value == null) return new string[0];
        string[] texts = new string[list.value.Length];
        for (int i = 0; i < texts.Length; i++) texts[i] = list.value[i].GetValueText();
        return texts;
    }
}
