// Server texts name award kinds by word where the prize lists hold kind
// numbers. The words are replaced in a fixed order, the text trimmed before
// each; a word that holds an earlier one is already altered when its turn
// comes.
using System.Text.RegularExpressions;

public static class PrizeKindText
{
    private static readonly string[] Words =
    {
        ProtocolLiterals.AwardMoneyName, ProtocolLiterals.AwardGemName, ProtocolLiterals.AwardItemName,
        ProtocolLiterals.AwardEquipName, ProtocolLiterals.AwardEquip2Name, ProtocolLiterals.AwardProp2Name,
        ProtocolLiterals.AwardCardName, ProtocolLiterals.AwardStarSoulName, ProtocolLiterals.AwardGiftName,
        ProtocolLiterals.AwardMeritName, ProtocolLiterals.AwardHonorName, ProtocolLiterals.AwardContributionName,
    };
    private static readonly int[] Kinds = { 1, 2, 3, 4, 4, 3, 5, 6, 11, 15, 14, 18 };

    public static string Normalize(string text)
    {
        for (int i = 0; i < Words.Length; i++) text = Regex.Replace(text.Trim(), Words[i], Kinds[i].ToString());
        return text;
    }
}
