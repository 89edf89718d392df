// The main card's advance: here the entry to its limit break. The break
// window opens over this one, kept beneath, on the player's main card and
// remembers this window as the one to refresh after a break.
public class MainCardAdvanceWindow : WindowBase
{
    public const string SurmountEntry = "surmountEntry";
    public const string CloseButton = "close";

    public Card card;
    public int refreshes;

    public override void OnBegin()
    {
        SetupCard();
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        refreshes++;
        SetupCard();
    }

    private void SetupCard()
    {
        card = StorageManager.GetInstance().GetCard(PlayerManager.GetInstance().player.mainCardUid);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else if (name == SurmountEntry)
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MainCardSurmountWindow>(OnSurmountWindowOpened);
        else MaskWindow.Unlock();
    }

    private void OnSurmountWindowOpened(MainCardSurmountWindow w)
    {
        w.openerWindow = this;
        if (card != null) w.Init(card);
    }
}
