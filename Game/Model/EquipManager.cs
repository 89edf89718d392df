// Parses equipment records of the server, makes display equipment, works
// out an equipment's attribute values and combat power, and keeps the
// selection of the equipment screens.
using System.Collections.Generic;

public class EquipManager
{
    public int selectedPart;
    public Card selectedCard;
    public int selectedIndex = -1;
    // The piece worn in the chosen slot; null for an empty slot.
    public Equip wornEquip;

    public static EquipManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("EquipManager") as EquipManager;
    }

    public void SetSelection(int part, Card card, int index)
    {
        selectedPart = part;
        selectedCard = card;
        selectedIndex = index;
    }

    public void ClearSelection() { SetSelection(0, null, -1); }

    // After a piece was put on or taken off: no card, no worn piece, no part.
    public void ClearWearSelection()
    {
        selectedCard = null;
        wornEquip = null;
        selectedPart = -1;
    }

    public static Equip CreateEmptyEquip() { return new Equip(); }

    public static Equip CreateEquipBySid(int sid) { return new Equip("", sid, 0, 0, 0); }

    public static Equip CreateEquip(string uid, int sid, long exp, int stateBits, int refineLevel)
    {
        return new Equip(uid, sid, exp, stateBits, refineLevel);
    }

    public const int RecordLength = Equip.RecordLength;

    // An equipment record from the server: uid, sample id, experience,
    // state bits, refine level, and optionally the evolution value. A
    // shorter one is refused before anything is read from it.
    public static void CheckEquipRecord(ErlArray record)
    {
        int n = record == null || record.value == null ? 0 : record.value.Length;
        if (n < RecordLength)
            throw new ReplyFormatException("equipment record has " + n + " elements, needs " + RecordLength);
    }

    public static Equip ParseEquip(ErlArray record)
    {
        CheckEquipRecord(record);
        ErlTerm[] v = record.value;
        int evolve = Equip.ReadEvolveValue(record, 0);
        Equip e = new Equip(v[0].GetValueText(), ReplyTerms.Int(v[1], "equipment sample id"), ReplyTerms.Long(v[2], "equipment experience"),
            ReplyTerms.Int(v[3], "equipment state bits"), ReplyTerms.Count(v[4], "equipment refinement level"));
        e.evolveValue = evolve;
        return e;
    }

    // [0] the uid array, [1] the equipment list; null for a null array.
    public static object[] ParseEquipList(ErlArray array)
    {
        if (array == null) return null;
        string[] uids = new string[array.value.Length];
        List<Equip> list = new List<Equip>();
        for (int i = 0; i < uids.Length; i++)
        {
            ErlArray record = array.value[i] as ErlArray;
            if (record == null) throw new ReplyFormatException("equipment list element " + i + " is not a record");
            Equip e = ParseEquip(record);
            uids[i] = e.uid;
            list.Add(e);
        }
        return new object[] { uids, list };
    }

    // The uid of every worn equipment in slot order; null for none.
    public static string[] ParseEquipUids(ErlArray array)
    {
        if (array == null || array.value == null || array.value.Length == 0) return null;
        string[] uids = new string[array.value.Length];
        for (int i = 0; i < uids.Length; i++) uids[i] = array.value[i].GetValueText();
        return uids;
    }

    public static int GetAttrValue(int sid, int level, AttrType type)
    {
        AttrKeys.Check((int)type);
        EquipSampleManager table = EquipSampleManager.GetInstance();
        return table.GetBaseAttr(sid, (int)type) + table.GetAttrGrowth(sid, (int)type) * (level - 1);
    }

    public static int GetCombatPower(Equip e)
    {
        return e.GetHp() * 35 + e.GetAttack() * 115 + e.GetDefense() * 90 + e.GetMagic() * 115 + e.GetAgile() * 115;
    }

    public string GetPartName(int part)
    {
        return part == 1 ? TextTableManager.GetInstance().GetText(ModelTexts.EquipPartTextKey) : "";
    }

    // Unlike Equip.CanBeWornBy, a 0 anywhere in the list admits every card.
    public static bool IsWearableBySample(int cardSid, int equipSid)
    {
        int[] allowed = EquipSampleManager.GetInstance().GetSample(equipSid).wearerList;
        if (allowed == null) return false;
        foreach (int a in allowed)
            if (a == 0 || a == cardSid) return true;
        return false;
    }
}
