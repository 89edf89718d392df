// The friends window: page 0 lists friends, page 1 the requests.
public class FriendsWindow : WindowBase
{
    public int page;
    public int reloads;
    public int requestMarkRefreshes;

    public void ReloadPage() { reloads++; }
    public void RefreshRequestMark() { requestMarkRefreshes++; }
    public void ShowPage(int p) { page = p; }
}
