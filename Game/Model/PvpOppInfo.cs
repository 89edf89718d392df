// One PvP opponent as the opponent reply describes it.
public class PvpOppInfo
{
    public string uid = "";
    public string name = "";
    public int level;
}
