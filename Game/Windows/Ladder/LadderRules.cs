// The ladder windows' pure rules: the title and grade icons by band, the
// result window's extra height by prize count, the chest's name by number
// and look, and whether a rank is a new best.
public static class LadderRules
{
    public const string GradeIconPrefix = "ladder_grade_";
    public const string StatusGradeIconPrefix = "ladder_grade_big_";
    public const string TitleIconPrefix = "ladder_title_";
    public const int GradeIcons = 5;
    public const int EnhancedAbove = 100;
    public const string ChestNameKeyPrefix = "ladder_chest_name_";

    private static readonly int[] TitleBands = { 15, 25, 35, 45, 55, 65, 75, 85, 95, 100 };

    // One of ten names by the title's index; none above 100.
    public static string TitleIconName(int index)
    {
        for (int i = 0; i < TitleBands.Length; i++)
            if (index <= TitleBands[i]) return TitleIconPrefix + (i + 1);
        return "";
    }

    // Grades from the fifth on share the fifth icon.
    public static string GradeIconName(string prefix, int gradeIndex)
    {
        return prefix + System.Math.Min(gradeIndex + 1, GradeIcons);
    }

    // Rows of three beyond the first: 30 more for a second row, 168 for a
    // third or more.
    public static int ResultExtraHeight(int prizeCount)
    {
        int rows = prizeCount <= 0 ? 0 : (prizeCount - 1) / 3;
        if (rows >= 2) return 168;
        return rows >= 1 ? 30 : 0;
    }

    // The name text of a chest: its number and whether it is enhanced; none
    // for a number outside the three.
    public static string ChestNameKey(int number, int percent)
    {
        if (number < 1 || number > 3) return null;
        return ChestNameKeyPrefix + number + (percent > EnhancedAbove ? "_rich" : "");
    }

    public static bool IsNewBest(int rank, int bestRank) { return rank > 0 && rank < bestRank; }
}
