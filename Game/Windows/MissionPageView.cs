// The squad preparation's missions, one a page: the page shown sets the
// window's title to the mission's card and selects the mission there; the
// arrows fade at the ends.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionPageView : PagedItemView
{
    [NonSerialized] public List<Mission> missions;
    public UIWidget nextArrow;
    public UIWidget previousArrow;
    // Told of each page filled with its mission and of the page shown, after
    // the view's own work (the chapter strip's panel listens).
    [NonSerialized] public Action<GameObject> itemFilled;
    [NonSerialized] public Action<GameObject> itemCentred;

    public void SetMissions(List<Mission> list)
    {
        if (missions != null) return;
        missions = list;
        Init(list == null ? 0 : list.Count);
    }

    public void ShowMission(Mission mission)
    {
        if (missions == null || mission == null) return;
        int i = missions.FindIndex(m => m != null && m.sid == mission.sid);
        if (i < 0) return;
        ShowPage(i + 1);
        // One page, or the first of two, is shown where it stands: it is
        // refreshed to give the window its title and selection.
        if (PageNumber(currentPage) == i + 1) RefreshCurrentPage();
    }

    private Mission MissionAt(int i) { return missions != null && i >= 0 && i < missions.Count ? missions[i] : null; }

    public override void FillItem(int itemIndex, GameObject page, int childIndex)
    {
        MissionCardButton b = page == null ? null : page.GetComponent<MissionCardButton>();
        if (b == null) return;
        b.pressedLook = false;
        b.SetOwnerWindow(ownerWindow);
        b.ShowMission(MissionAt(itemIndex));
        if (itemFilled != null) itemFilled(page);
    }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        Mission shown = MissionAt(pageNumber - 1);
        MissionCardButton b = currentPage == null ? null : currentPage.GetComponent<MissionCardButton>();
        if (b != null) b.ShowMission(shown);
        UpdateTitle(shown);
        TeamPrepareWindow prepare = ownerWindow as TeamPrepareWindow;
        if (prepare != null && shown != null && (prepare.mission == null || prepare.mission.sid != shown.sid)) prepare.SelectMission(shown);
        if (previousArrow != null) previousArrow.alpha = pageNumber <= 1 ? 0f : 1f;
        if (nextArrow != null) nextArrow.alpha = missions == null || pageNumber >= missions.Count ? 0f : 1f;
        if (itemCentred != null && currentPage != null) itemCentred(currentPage);
    }

    public void UpdateTitle(Mission shown)
    {
        if (shown == null || ownerWindow == null) return;
        // A mission that names no card, or a card the table does not hold,
        // leaves the title as it is.
        int sid = shown.GetBossCardSid();
        if (CardSampleManager.GetInstance().IsRowMissing(sid) && !CardSampleManager.GetInstance().IsSampleCreated(sid)) return;
        Card card = CardManager.GetInstance().CreateCardBySid(sid);
        if (card != null && card.GetSample() != null) ownerWindow.SetTitle(card.GetName());
    }
}
