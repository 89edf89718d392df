// The equipment twin of the card strengthening manager: the equipment
// being strengthened, the equipment chosen as material, and the automatic
// choice of materials.
using System.Collections.Generic;

public class EquipIntensifyManager
{
    public const int MaxMaterials = 8;
    public const int MaterialKind = 2;

    public static bool ConfirmAutoSelect = true;
    public static int AutoSelectMaxQuality = 2;

    public Equip selectedEquip;
    public List<Equip> materials;

    public static EquipIntensifyManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("EquipIntensifyManager") as EquipIntensifyManager;
    }

    public void SetSelectedEquip(Equip e) { selectedEquip = e; }
    public Equip GetSelectedEquip() { return selectedEquip; }
    public void ClearSelectedEquip() { selectedEquip = null; }
    public bool HasSelectedEquip() { return selectedEquip != null; }

    public bool IsSelectedEquip(Equip e) { return e != null && selectedEquip != null && e.uid == selectedEquip.uid; }

    public void AddMaterial(Equip e)
    {
        if (materials == null) materials = new List<Equip>();
        materials.Add(e);
    }

    // Null when there is no list, else whether the item was in it.
    public bool? RemoveMaterial(Equip e) { return materials == null ? (bool?)null : materials.Remove(e); }

    public List<Equip> GetMaterials() { return materials ?? new List<Equip>(); }
    public void ResetMaterials() { materials = null; }
    public bool IsMaterialListEmpty() { return materials == null || materials.Count == 0; }
    public bool IsMaterialListFull() { return !IsMaterialListEmpty() && materials.Count >= MaxMaterials; }
    public bool IsMaterial(Equip e) { return materials != null && e != null && materials.Exists(m => m.uid == e.uid); }

    public static bool IsWorn(Equip e) { return e.stateBits == 1; }
    public static bool HasExp(Equip e) { return e.exp > 0; }
    public static bool IsKind2(Equip e) { return SidCategoryManager.GetInstance().IsInCategory(e.sid, MaterialKind); }

    public List<Equip> AutoSelectOrdinary() { return AutoSelect(false); }
    public List<Equip> AutoSelectKind2() { return AutoSelect(true); }

    // Quality 1 first, up to quality 5, skipping what is in use, fed or
    // refined at quality 5.
    private List<Equip> AutoSelect(bool kind2)
    {
        List<Equip> result = new List<Equip>();
        int n = MaxMaterials - (materials == null ? 0 : materials.Count);
        List<Equip> items = StorageManager.GetInstance().equips.items;
        for (int q = 1; q <= 5; q++)
        {
            foreach (Equip e in items)
            {
                if (e.GetQuality() != q) continue;
                if (IsSelectedEquip(e) || IsMaterial(e) || IsWorn(e) || HasExp(e) || IsKind2(e) != kind2) continue;
                if (q == 5 && e.refineLevel > 0) continue;
                if (n <= 0) return result;
                result.Add(e);
                n--;
            }
        }
        return result;
    }

    public static bool KeepsAutoSelected(Equip e) { return e.GetQuality() <= AutoSelectMaxQuality; }
}
