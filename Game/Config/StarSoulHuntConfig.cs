// What a star-soul hunt costs and who may hunt in batches: the gold cost
// of each of the five hunters, the gem cost and VIP level of the gem hunt,
// and the VIP levels of a batch hunt with gold and with gems.
public class StarSoulHuntConfig
{
    public int[] costs = { 2000, 4000, 8000, 16000, 32000 };
    public int mode1Vip = 3;
    public int mode1Cost = 20;
    public int batchVip0 = 2;
    public int batchVip1 = 5;

    private static StarSoulHuntConfig instance;

    public static StarSoulHuntConfig GetInstance()
    {
        if (instance == null) instance = new StarSoulHuntConfig();
        return instance;
    }

    // The gold cost of a hunter; an index outside the list takes the
    // nearest hunter's.
    public int CostOf(int hunter)
    {
        if (costs.Length == 0) return 0;
        return costs[System.Math.Max(0, System.Math.Min(hunter, costs.Length - 1))];
    }

    // The text key of the refusal of a hunt, or null when it may go.
    public string RefusalOf(int mode, bool batch, int hunter, Player player)
    {
        if (mode == 0 && player.currency1 < CostOf(hunter)) return StarSoulHuntView.NoGoldTextKey;
        if (mode == 1 && player.currency2 < mode1Cost) return StarSoulHuntView.NoGemsTextKey;
        if (batch && mode == 0 && player.vipLevel < batchVip0) return StarSoulHuntView.BatchVip0TextKey;
        if (batch && mode == 1 && player.vipLevel < batchVip1) return StarSoulHuntView.BatchVip1TextKey;
        return null;
    }
}
