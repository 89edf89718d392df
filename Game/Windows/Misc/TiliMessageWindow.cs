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

    public const string BuyButton = "Buy";
    // Set once the stamina bought has come back and the window beneath is
    // shown again.
    [System.NonSerialized] public int boughtReplies;

    // The purchase closes this box; the window beneath shows again when
    // the box's close has ended.
    public override void ButtonClicked(string name)
    {
        if (name != BuyButton)
        {
            base.ButtonClicked(name);
            return;
        }
        WindowBase beneath = WindowManager.get_Instance().GetTopWindow();
        TiliMessageWindow self = this;
        PortRegistry.get_Instance().GetPort<StaminaBuyPort>().Access(this, beneath, delegate { self.boughtReplies++; });
    }

    // The mission the box was opened for and the way it was opened (1: a
    // mission row without stamina).
    [System.NonSerialized] public int missionSid;
    [System.NonSerialized] public int openMode;

    public void Init(int mission, int mode)
    {
        missionSid = mission;
        openMode = mode;
    }
}
