// The player's own record as the server sends it.
public class Player
{
    public string id;
    public string name;
    // The player record in the order the player manager receives it.
    public object[] info;
    public int localSetting;
    public string[] textList;
}
