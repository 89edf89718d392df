// A line of battle dialogue: who speaks and what.
public class BattleTalkRecord
{
    public string text = "";
    public int speaker;
}
