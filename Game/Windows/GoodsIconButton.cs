// An icon button that shows one prize entry and opens its detail on a tap.
using NuvraEngine;

public class GoodsIconButton : ButtonBase
{
    public PrizeSample prize;
    public int count;

    public void Reset()
    {
        prize = null;
        count = 0;
    }

    public void SetPrize(PrizeSample entry, int amount)
    {
        prize = entry;
        count = amount;
    }
}
