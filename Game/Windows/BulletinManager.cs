// The bulletins of the main screen's board: none until the first push.
using System.Collections.Generic;

public class BulletinManager
{
    public List<string> bulletins;

    public static BulletinManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BulletinManager") as BulletinManager;
    }

    // Each element's text becomes one bulletin.
    public void Parse(ErlTerm[] terms)
    {
        foreach (ErlTerm t in terms) bulletins.Add(t.GetValueText());
    }
}
