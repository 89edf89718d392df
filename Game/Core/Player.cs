// The player's own record as the server sends it.
public class Player
{
    public string id;
    public string name;
    // The player record in the order the player manager receives it.
    public object[] info;
    public int localSetting;
    public string[] textList;
    // The honour level selects the honour table's row; it starts at 1.
    public int honorLevel = 1;
    // Two server-filled marks that move the tutorial past features the player
    // already met.
    public bool guideMarkA;
    public bool guideMarkB;
    // A third progress counter that one exchange condition compares.
    public int progressCounter;
    // The uid of the player's main card; empty while no player is loaded.
    public string mainCardUid = "";
    public int level;
    public int vipLevel;
    public long gold;
    public int secondCurrency;
    // A limit that VIP levels raise.
    public int limitValue;
    // Refreshes of the three refreshable shops, by shop index.
    public int[] shopRefreshCounts = new int[3];

    public void AddShopRefreshCount(int amount, int shopIndex)
    {
        if (shopIndex >= 0 && shopIndex < shopRefreshCounts.Length) shopRefreshCounts[shopIndex] += amount;
    }

    public void SetShopRefreshCount(int value, int shopIndex)
    {
        global::Log.Debug("shop refresh count " + value + " of shop " + shopIndex);
        if (shopIndex >= 0 && shopIndex < shopRefreshCounts.Length) shopRefreshCounts[shopIndex] = value;
    }
}
