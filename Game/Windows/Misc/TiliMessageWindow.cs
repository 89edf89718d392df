// The stamina box: what is missing to the maximum.
public class TiliMessageWindow : TitledWindow
{
    public const string TitleKey = "title_tili_message";
    public override string TitleTextKey { get { return TitleKey; } }
    public int amount;
    public bool shownFlag;
    public int resets;

    public void HideAndReset()
    {
        resets++;
        shownFlag = false;
        amount = 0;
    }

    public void ShowMissing(int missing)
    {
        amount = missing;
        shownFlag = true;
    }
}
