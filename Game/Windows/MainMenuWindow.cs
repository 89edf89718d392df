// The main menu window, where the game returns when a feature's state is
// gone: its two currency labels and the marks that pushes refresh.
public class MainMenuWindow : WindowBase
{
    public string currency1Label = "";
    public string currency2Label = "";
    public int friendMarkRefreshes;
    public int mailMarkRefreshes;
    public int bulletinMarkRefreshes;
    public int refreshes;
    // What a click on the friend button does.
    public System.Action friendButtonAction;

    public void RefreshFriendMark() { friendMarkRefreshes++; }
    public void RefreshMailMark() { mailMarkRefreshes++; }
    public void RefreshBulletinMark() { bulletinMarkRefreshes++; }
    public override void Refresh() { refreshes++; }
}
