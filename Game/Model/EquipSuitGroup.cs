// The uids of the worn equipment that belong to one set.
using System.Collections.Generic;

public class EquipSuitGroup
{
    public List<string> uids;
    public int suitId;

    public EquipSuitGroup(int suitId)
    {
        this.suitId = suitId;
    }

    public List<string> GetUids()
    {
        if (uids == null) uids = new List<string>();
        return uids;
    }
}
