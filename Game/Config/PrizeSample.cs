// One award item: what kind of thing (a type code), which thing (a sid in
// the table of its kind) and how many. Award texts are "type,sid,num" or
// "lead,type,sid,num"; "0" means no award. The display getters answer for
// any kind from the card, equipment, item and gift-box tables or from fixed
// texts.
using System.Collections.Generic;

public class PrizeSample : CloneableObject
{
    public const int TypeItem = 3;
    public const int TypeEquip = 4;
    public const int TypeCard = 5;
    public const int TypeCard2 = 6;
    public const int TypeStarSoul = 15;
    public const int TypeGiftBox = 21;

    // The type names, in case order; case 4 and case 5 are the
    // equipment and item table names.
    public static readonly string[] TypeNames =
    {
        ProtocolLiterals.AwardItemName, ProtocolLiterals.AwardEquipName, ProtocolLiterals.AwardCardName,
        ProtocolLiterals.AwardCard2Name, EquipSampleManager.TableName, PropSampleManager.TableName,
        ProtocolLiterals.AwardMoneyName, ProtocolLiterals.AwardGemName, ProtocolLiterals.AwardStarSoulName,
        ProtocolLiterals.AwardHonorName, ProtocolLiterals.AwardMeritName, ProtocolLiterals.AwardGiftName,
        ProtocolLiterals.AwardContributionName, ProtocolLiterals.AwardExpName,
    };
    private static readonly int[] TypeCodes = { 3, 4, 5, 6, 4, 3, 1, 2, 15, 14, 11, 21, 18, 17 };

    // The icons' bundles of the cards, equipment and props, by icon id: the
    // same names the entity model's icons load.
    public const string IconPrefix = "icon/";

    public const string Name1TextKey = "prize_name_1";
    public const string Name2TextKey = "prize_name_2";
    public const string Name7TextKey = "prize_name_7";
    public const string Name10TextKey = "prize_name_10";
    public const string Name11TextKey = "prize_name_11";
    public const string Name13TextKey = "prize_name_13";
    public const string Name14TextKey = "prize_name_14";
    public const string Name16TextKey = "prize_name_16";
    public const string Name18TextKey = "contribution";
    public const string Name20TextKey = "prize_name_20";
    public const string Desc1TextKey = "prize_desc_1";
    public const string Desc2TextKey = "prize_desc_2";
    public const string Desc7TextKey = "prize_desc_7";
    public const string Desc10TextKey = "prize_desc_10";
    public const string Desc13TextKey = "prize_desc_13";
    public const string Desc16TextKey = "prize_desc_16";

    // Display data of the amount-only kinds: code, name key, description key,
    // icon path, icon number, quality. A null key shows the empty text.
    private static readonly object[][] FixedKinds =
    {
        new object[] { 1, Name1TextKey, Desc1TextKey, "icon_money", 35, 5 },
        new object[] { 2, Name2TextKey, Desc2TextKey, "icon_gem", 18, 5 },
        new object[] { 7, Name7TextKey, Desc7TextKey, "icon_energy", 56, 1 },
        new object[] { 10, Name10TextKey, Desc10TextKey, "icon_stamina", 85, 1 },
        new object[] { 11, Name11TextKey, Name11TextKey, "icon_merit", 35, 5 },
        new object[] { 13, Name13TextKey, Desc13TextKey, "icon_friendship", 35, 1 },
        new object[] { 14, Name14TextKey, Name14TextKey, "icon_honor", 91, 1 },
        new object[] { 16, Name16TextKey, Desc16TextKey, "icon_soul_dust", 90, 5 },
        new object[] { 17, null, null, "icon_exp", 35, 1 },
        new object[] { 18, Name18TextKey, Name18TextKey, "icon_contribution", 35, 5 },
        new object[] { 20, Name20TextKey, Name20TextKey, "icon_badge", 95, 1 },
    };
    private static readonly object[] DefaultKind = { 0, null, null, "icon_money", 35, 1 };

    private static Dictionary<string, int> typeCases;

    public int lead;
    public int type;
    public int sid;
    public int num = 1;

    public override void CopyTo(object target)
    {
    }

    public static PrizeSample ConstructDefault()
    {
        return new PrizeSample();
    }

    public static PrizeSample ConstructFromText(string text, char separator)
    {
        PrizeSample p = new PrizeSample();
        p.Parse(text, separator);
        return p;
    }

    public static PrizeSample ConstructFromTypeName(string typeName, int sid, int num)
    {
        PrizeSample p = new PrizeSample();
        p.type = p.ParseType(typeName);
        p.sid = sid;
        p.num = num;
        return p;
    }

    public static PrizeSample ConstructFromValues(int type, int sid, int num)
    {
        return new PrizeSample { type = type, sid = sid, num = num };
    }

    // A "#"-separated prize list, one record per element in text order.
    public static PrizeSample[] ParseList(string text)
    {
        string[] parts = text.Split('#');
        PrizeSample[] list = new PrizeSample[parts.Length];
        for (int i = 0; i < parts.Length; i++) list[i] = ConstructFromText(parts[i], ',');
        return list;
    }

    // Any other number of parts leaves the record as it is.
    public void Parse(string text, char separator)
    {
        if (text == "0") return;
        string[] p = text.Split(separator);
        if (p.Length == 3)
        {
            type = ParseType(p[0]);
            sid = GameUtil.ParseInt(p[1]);
            num = GameUtil.ParseInt(p[2]);
        }
        else if (p.Length == 4)
        {
            lead = GameUtil.ParseInt(p[0]);
            type = ParseType(p[1]);
            sid = GameUtil.ParseInt(p[2]);
            num = GameUtil.ParseInt(p[3]);
        }
    }

    // A type name's code; any other text is read as a number.
    public int ParseType(string text)
    {
        if (text == null) return 0;
        if (typeCases == null)
        {
            Dictionary<string, int> cases = new Dictionary<string, int>(13);
            for (int i = 0; i < TypeNames.Length; i++) cases.Add(TypeNames[i], i);
            typeCases = cases;
        }
        int c;
        return typeCases.TryGetValue(text, out c) ? TypeCodes[c] : GameUtil.ParseInt(text);
    }

    private static object[] FixedKind(int type)
    {
        foreach (object[] k in FixedKinds)
            if ((int)k[0] == type) return k;
        return DefaultKind;
    }

    private static string KeyText(object key)
    {
        return key == null ? "" : TextTableManager.GetInstance().GetText((string)key);
    }

    public string GetName()
    {
        switch (type)
        {
            case TypeCard:
            case TypeCard2: return CardSampleManager.GetInstance().GetSample(sid).name;
            case TypeEquip: return EquipSampleManager.GetInstance().GetSample(sid).name;
            case TypeItem: return PropSampleManager.GetInstance().GetSample(sid).name;
            case TypeGiftBox: return GiftBoxSampleManager.GetInstance().GetSample(sid).name;
            default: return KeyText(FixedKind(type)[1]);
        }
    }

    public string GetDescription()
    {
        switch (type)
        {
            case TypeCard:
            case TypeCard2: return "";
            case TypeEquip: return EquipSampleManager.GetInstance().GetSample(sid).effectText;
            case TypeItem: return PropSampleManager.GetInstance().GetSample(sid).description;
            case TypeGiftBox: return GiftBoxSampleManager.GetInstance().GetSample(sid).description;
            default: return KeyText(FixedKind(type)[2]);
        }
    }

    public string GetIconPath()
    {
        switch (type)
        {
            case TypeCard:
            case TypeCard2:
            case TypeEquip:
            case TypeItem: return IconPrefix + GetIconId();
            case TypeGiftBox: return IconPrefix + GiftBoxSampleManager.GetInstance().GetSample(sid).iconId;
            default: return (string)FixedKind(type)[3];
        }
    }

    // A card shows its picture, not its icon.
    public int GetIconId()
    {
        switch (type)
        {
            case TypeCard:
            case TypeCard2: return CardSampleManager.GetInstance().GetSample(sid).pictureId;
            case TypeEquip: return EquipSampleManager.GetInstance().GetSample(sid).iconId;
            case TypeItem: return PropSampleManager.GetInstance().GetSample(sid).iconId;
            case TypeGiftBox: return GameUtil.ParseInt(GiftBoxSampleManager.GetInstance().GetSample(sid).iconId);
            default: return (int)FixedKind(type)[4];
        }
    }

    public int GetQuality()
    {
        switch (type)
        {
            case TypeCard:
            case TypeCard2: return CardSampleManager.GetInstance().GetSample(sid).quality;
            case TypeEquip: return EquipSampleManager.GetInstance().GetSample(sid).quality;
            case TypeItem: return PropSampleManager.GetInstance().GetSample(sid).quality;
            case TypeGiftBox: return GiftBoxSampleManager.GetInstance().GetSample(sid).quality;
            default: return (int)FixedKind(type)[5];
        }
    }
}
