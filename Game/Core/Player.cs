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
    // The uid of the player's main card; empty while no player is loaded.
    public string mainCardUid = "";
    public int level;
    public int vipLevel;
    public long gold;
    public int secondCurrency;
    // A limit that VIP levels raise.
    public int limitValue;
}
