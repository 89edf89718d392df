// The friends window: page 0 lists friends, page 1 the requests; its
// recommend button lists the players the server suggests, each with the
// button that asks them to be friends.
using System.Collections.Generic;
using NuvraEngine;

public class FriendsWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RecommendName = "recommend";
    public const string EntryPrefab = "Controls/playerEntryButton";
    public const int AddFriendMode = 2;
    public const int RowHeight = 100;

    public int page;
    public int reloads;
    public int requestMarkRefreshes;
    public GameObject recommendPage;
    [System.NonSerialized] public List<PlayerEntryButton> entries = new List<PlayerEntryButton>();

    public void ReloadPage() { reloads++; }
    public void RefreshRequestMark() { requestMarkRefreshes++; }
    public void ShowPage(int p) { page = p; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void ShowRecommended()
    {
        foreach (PlayerEntryButton e in entries) if (e != null) Destroy(e.gameObject);
        entries.Clear();
        FriendInfo[] found = FriendsManager.GetInstance().others ?? new FriendInfo[0];
        passObj handle = recommendPage == null ? null : LoadPrefab(EntryPrefab);
        if (handle != null && handle.prefab != null)
        {
            recommendPage.SetActive(true);
            for (int i = 0; i < found.Length; i++)
            {
                GameObject made = UIToolkitUtil.AddChild(recommendPage, handle.prefab);
                made.name = GameUtil.FormatNumber(i + 1);
                made.SetActive(true);
                made.transform.localPosition = new Vector3(0, -i * RowHeight, 0);
                PlayerEntryButton entry = made.GetComponent<PlayerEntryButton>();
                if (entry == null) continue;
                entry.SetOwnerWindow(this);
                entry.Init(AddFriendMode, PlayerEntryRecord.FromFriend(found[i]));
                entries.Add(entry);
            }
        }
        MaskWindow.Unlock();
    }

    // An entry's add-friend button asks the player; once the server has
    // answered, the button says the request went out.
    public override void ButtonClicked(GameObject button)
    {
        PlayerActionButton action = button == null ? null : button.GetComponent<PlayerActionButton>();
        PlayerEntryButton entry = action == null || action.transform.parent == null ? null : action.transform.parent.GetComponent<PlayerEntryButton>();
        if (action != null && entry != null && action == entry.buttonD && action.record != null)
        {
            if (action.requestSent) { MaskWindow.Unlock(); return; }
            PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequest(action.record.uid, delegate
            {
                action.requestSent = true;
                entry.ApplyMode();
            });
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == RecommendName) PortRegistry.get_Instance().GetPort<FriendPort>().AccessRecommend(ShowRecommended);
        else MaskWindow.Unlock();
    }
}
