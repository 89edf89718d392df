// Server texts name award kinds by word where the tables hold prize type
// numbers. Words that contain another word come before it.
public static class AwardKindWords
{
    private static readonly string[] Words =
    {
        ProtocolLiterals.AwardMoneyName, ProtocolLiterals.AwardGemName, ProtocolLiterals.AwardItemName,
        ProtocolLiterals.AwardEquipName, ProtocolLiterals.AwardEquip2Name, ProtocolLiterals.AwardProp2Name,
        ProtocolLiterals.AwardCardName, ProtocolLiterals.AwardStarSoulName, ProtocolLiterals.AwardGiftName,
        ProtocolLiterals.AwardMeritName, ProtocolLiterals.AwardHonorName, ProtocolLiterals.AwardContributionName,
    };
    private static readonly int[] Types = { 1, 2, 3, 4, 4, 3, 5, 6, 11, 15, 14, 18 };

    public static string ReplaceAwardKindWords(string text)
    {
        for (int i = 0; i < Words.Length; i++) text = text.Trim().Replace(Words[i], Types[i].ToString());
        return text;
    }
}
