// The worn marks of the equipment storage, as the cards keep them: a piece a
// card puts on is marked worn, one it takes off unmarked, so the equipment
// screens offer what a worn piece allows (change, upgrade, take off).
public class StorageEquipMarks : IEquipLookup
{
    private static Equip Find(string uid) { return uid == null ? null : StorageManager.GetInstance().GetEquip(uid); }

    public bool IsWorn(string uid)
    {
        Equip e = Find(uid);
        return e != null && (e.stateBits & Equip.WornBit) != 0;
    }

    public void SetWorn(string uid, bool worn)
    {
        Equip e = Find(uid);
        if (e == null) return;
        e.stateBits = worn ? e.stateBits | Equip.WornBit : e.stateBits & ~Equip.WornBit;
    }

    public int SuitKey(string uid)
    {
        Equip e = Find(uid);
        return e == null ? -1 : e.GetSuitSampleId();
    }
}
