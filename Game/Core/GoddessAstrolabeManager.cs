// The goddess astrolabe: the pushed state (read whole by the manager's own
// reply parser), the values and percent bonuses it gives each team row, and
// the active entries counted per astrolabe.
using System.Collections.Generic;

public class GoddessAstrolabeManager
{
    public ErlKVMessage lastState;
    public int updates;
    // The astrolabe value that node requirements of the astrolabe kind read.
    public int value;
    public readonly Dictionary<int, int> activeCounts = new Dictionary<int, int>();

    public static GoddessAstrolabeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GoddessAstrolabeManager") as GoddessAstrolabeManager;
    }

    // Attribute values and percent bonuses the astrolabe gives the cards of a
    // team row (1, 2, or any other row).
    public readonly CardAttr[] rowValues = { new CardAttr(), new CardAttr(), new CardAttr() };
    public readonly CardAttr[] rowPercents = { new CardAttr(), new CardAttr(), new CardAttr() };

    public CardAttr GetRowValues(int row) { return rowValues[RowIndex(row)]; }
    public CardAttr GetRowPercents(int row) { return rowPercents[RowIndex(row)]; }

    private static int RowIndex(int row) { return row == 1 ? 0 : row == 2 ? 1 : 2; }

    public void ParseReply(ErlKVMessage message)
    {
        lastState = message;
        updates++;
    }

    // The astrolabe entries whose unlock conditions are all met now; the
    // state reply sets it.
    public int conditionsMetCount;

    public bool HasEntryWithConditionsMet() { return conditionsMetCount > 0; }

    public int GetActiveCount(int astrolabe)
    {
        int n;
        return activeCounts.TryGetValue(astrolabe, out n) ? n : 0;
    }

    // A star with a prerequisite opens once the star of that id is lit, or
    // when the table has no such star; one without is open from the start.
    public bool IsStarOpen(GoddessAstrolabeSample star)
    {
        if (star.prerequisiteStarId == 0) return true;
        GoddessAstrolabeSample before = AstrolabeStarTable.GetInstance().FindStar(star.prerequisiteStarId);
        return before == null || before.lit;
    }
}
