// The equipment storage as the card sees it: the worn mark (state bit 1)
// and the suit key of an equipment.
public interface IEquipLookup
{
    bool IsWorn(string uid);
    void SetWorn(string uid, bool worn);

    // The set id, or set id * 1000 + grade for a positive grade; -1 when
    // the storage holds no such equipment.
    int SuitKey(string uid);
}
