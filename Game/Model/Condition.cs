// One sift or sort instruction of an item list: a condition type and its
// values in the order they were added.
using System.Collections.Generic;

public class Condition
{
    public const int SortType = 6;

    public List<int> values;
    public int conditionType;

    public Condition(int type)
    {
        conditionType = type;
        values = new List<int>();
    }

    public Condition(int type, int[] initial) : this(type)
    {
        if (initial != null) values.AddRange(initial);
    }

    public void AddValue(int value) { values.Add(value); }

    public int GetConditionType() { return conditionType; }

    public List<int> GetValues() { return values; }
}
