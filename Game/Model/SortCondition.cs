// The sift conditions and the sort condition of one item list.
public class SortCondition
{
    public Condition[] siftConditions;
    public Condition sortCondition;

    public void Clear()
    {
        siftConditions = null;
        sortCondition = null;
    }

    // The newest condition goes first.
    public void AddSiftCondition(Condition c)
    {
        if (siftConditions == null || siftConditions.Length == 0)
        {
            siftConditions = new Condition[] { c };
            return;
        }
        Condition[] grown = new Condition[siftConditions.Length + 1];
        grown[0] = c;
        siftConditions.CopyTo(grown, 1);
        siftConditions = grown;
    }
}
