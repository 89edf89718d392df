// The formations offered at a player level and the battle position of each
// team slot, read from the formation table.
using System.Collections.Generic;

public class FormationManager
{
    public static FormationManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FormationManager") as FormationManager;
    }

    // -1 when the formation has no row or the index is outside its list.
    public int GetFormationPosition(int formationSid, int index)
    {
        FormationSampleManager table = FormationSampleManager.GetInstance();
        if (table.IsRowMissing(formationSid)) return -1;
        return table.GetSample(formationSid).GetPosition(index);
    }

    public List<int> GetFormationsAt(int level)
    {
        FormationSampleManager table = FormationSampleManager.GetInstance();
        List<int> sids = new List<int>();
        foreach (int sid in table.GetAllSids())
            if (table.GetSample(sid).IsAvailableAt(level)) sids.Add(sid);
        return sids;
    }
}
