// The sift and sort settings of every item list, by list kind, kept for the
// whole run so that a list reopens as the player left it.
using System.Collections;

public class SortConditionManager
{
    public Hashtable conditions = new Hashtable();

    public static SortConditionManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SortConditionManager") as SortConditionManager;
    }

    public bool HasCondition(int listKind) { return conditions.ContainsKey(listKind); }

    // Resets a list kind to its default settings.
    public SortCondition CreateCondition(int listKind)
    {
        SortCondition c = DefaultCondition(listKind);
        conditions[listKind] = c;
        return c;
    }

    // A list kind's default settings, leaving what the kind holds now.
    public static SortCondition DefaultCondition(int listKind)
    {
        SortCondition c = new SortCondition();
        if (listKind == 10)
        {
            c.sortCondition = new Condition(Condition.SortType, new[] { 9 });
        }
        else if (listKind == 1)
        {
            c.siftConditions = new Condition[0];
            c.sortCondition = new Condition(Condition.SortType, new[] { 2 });
        }
        else if ((listKind >= 2 && listKind <= 3) || (listKind >= 7 && listKind <= 9) || (listKind >= 11 && listKind <= 16))
        {
            c.siftConditions = new Condition[0];
            c.sortCondition = new Condition(Condition.SortType, new[] { 4 });
        }
        return c;
    }

    public SortCondition GetCondition(int listKind)
    {
        SortCondition c = conditions[listKind] as SortCondition;
        return c ?? CreateCondition(listKind);
    }
}
