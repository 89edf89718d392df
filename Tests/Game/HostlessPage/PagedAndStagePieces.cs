// The paged views and the stage list that no window names as its own: the
// home links four to a page with their arrows, the guide's pages with the
// low-level hint, and a stage list over two stages of the chapter table.
// Each is built over the login screen from the game's own labels and
// prefabs, turned or filled as its window would, and checked there.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class HostlessPiecesDriver
{
    private void AddPagedAndStagePieces(List<Piece> list)
    {
        list.Add(new Piece { name = "HomeLinkPageView", build = HomeLinks });
        list.Add(new Piece { name = "GuidePageView", build = GuidePages });
        list.Add(new Piece { name = "StageListView", build = StageList });
    }

    // Three page objects under the view, each with the given children.
    private void Pages(GameObject view, int width, Func<GameObject, int, GameObject> slot, int slots)
    {
        for (int p = 1; p <= 3; p++)
        {
            GameObject page = Child(view, PagedItemView.PageName(p), 0, 0);
            for (int i = 0; i < slots; i++) slot(page, i);
        }
    }

    // Five links: page 1 shows four and the forward arrow alone, page 2 the
    // fifth, its three other slots hidden, and the backward arrow alone.
    private IEnumerator HomeLinks(GameObject page)
    {
        GameObject prefab = Resources.Load(ListItemButton.PrefabName) as GameObject;
        if (prefab == null) { errors.Add("no link cell prefab"); yield break; }
        GameObject viewObject = Child(page, "Links", 0, 150);
        viewObject.AddComponent<UIPanel>();
        HomeLinkPageView view = viewObject.AddComponent<HomeLinkPageView>();
        view.oneItemPerPage = false;
        view.itemsPerPage = HomeLinkPageView.PerPage;
        view.pageWidth = 600;
        view.currentPageNumber = 1;
        Pages(viewObject, 600, delegate(GameObject p, int i)
        {
            GameObject cell = UIToolkitUtil.AddChild(p, prefab);
            cell.name = "Slot" + (i + 1);
            cell.transform.localPosition = new Vector3(-210 + 140 * i, 0, 0);
            cell.transform.localScale = new Vector3(0.75f, 0.75f, 1f);
            return cell;
        }, HomeLinkPageView.PerPage);
        view.prevArrow = LabelObject(page, "Back", "<", -280, 150, 40);
        view.nextArrow = LabelObject(page, "Forward", ">", 280, 150, 40);
        Label(page, "Links home, four to a page", 0, 260, 560);
        PrizeSample[] links = new PrizeSample[5];
        for (int i = 0; i < links.Length; i++) links[i] = PrizeSample.ConstructFromValues(1, 0, 100 * (i + 1));
        view.Setup(null, links);
        view.Init(links.Length);
        // The first page stands where it was laid out; its window shows it.
        view.RefreshCurrentPage();
        yield return null;
        CheckArrows(view, 1, false, true);
        view.ShowPage(2);
        yield return null;
        CheckArrows(view, 2, true, false);
        int shown = 0;
        foreach (Transform slot in view.currentPage.transform) if (slot.gameObject.activeSelf) shown++;
        if (shown != 1) errors.Add("the links' second page shows " + shown + " slots, not the fifth link alone");
        Label(page, "Page 2 of 2: the fifth link", 0, 40, 560);
    }

    private void CheckArrows(HomeLinkPageView view, int pageNumber, bool back, bool forward)
    {
        if (view.prevArrow.activeSelf != back || view.nextArrow.activeSelf != forward)
            errors.Add("links page " + pageNumber + ": back arrow " + view.prevArrow.activeSelf + ", forward arrow " + view.nextArrow.activeSelf);
    }

    // Three guide pages for a player below level 7: page 1 shows the first
    // object, page 3 the later one and the hint; once the hint is cleared
    // the next turn hides it.
    private IEnumerator GuidePages(GameObject page)
    {
        GameObject viewObject = Child(page, "Guide", 0, 200);
        viewObject.AddComponent<UIPanel>();
        GuidePageView view = viewObject.AddComponent<GuidePageView>();
        view.pageWidth = 600;
        view.currentPageNumber = 1;
        Pages(viewObject, 600, (p, i) => LabelObject(p, "Text", "Guide page " + PagedItemView.PageNumber(p), 0, 0, 300), 1);
        view.firstPageObject = LabelObject(page, "First", "How to begin", 0, 100, 400);
        view.laterPageObject = LabelObject(page, "Later", "Further steps", 0, 60, 400);
        view.lowLevelHint = LabelObject(page, "Hint", "Below level 7: follow the arrows", 0, 20, 500);
        view.lowLevelHint.SetActive(false);
        view.Init(3);
        view.ShowPage(1);
        yield return null;
        Player player = PlayerManager.GetInstance().player;
        bool low = player == null || player.level < GuidePageView.HintBelowLevel;
        if (!view.firstPageObject.activeSelf || view.laterPageObject.activeSelf)
            errors.Add("guide page 1 shows the later object, or not the first");
        view.ShowPage(3);
        yield return null;
        if (view.firstPageObject.activeSelf || !view.laterPageObject.activeSelf || view.lowLevelHint.activeSelf != low)
            errors.Add("guide page 3: first " + view.firstPageObject.activeSelf + ", later " + view.laterPageObject.activeSelf
                       + ", hint " + view.lowLevelHint.activeSelf + " for a player " + (low ? "below" : "at or above") + " level 7");
        view.ClearHint();
        view.ShowPage(2);
        view.ShowPage(3);
        yield return null;
        if (view.lowLevelHint.activeSelf) errors.Add("the guide's hint stays after it was cleared");
        view.lowLevelHint.SetActive(low);
    }

    // Two stages of the chapter table, one row each (the first with its
    // mark), and an empty list, one empty row.
    private IEnumerator StageList(GameObject page)
    {
        GameObject template = Child(page, "StageRow", 0, 0);
        Sprite(template, "Frame", "frame_white", 0, 0, 200, 40);
        StageItemButton row = template.AddComponent<StageItemButton>();
        row.starsLabel = Label(template, "", 40, 0, 100);
        row.firstRowMark = Sprite(template, "First", "check", -80, 0, 24, 24).gameObject;
        row.firstRowMark.SetActive(false);
        GameObject badgeRoot = Child(template, "Chest", 90, 10);
        row.awardBadge = Child(badgeRoot, "Badge", 0, 0);
        row.badgeLabel = Label(row.awardBadge, "", 0, 0, 30);
        template.SetActive(false);

        StageListView list = MadeStageList(page, "Stages", 150, template);
        list.SetStages(new List<int> { 1, 2 });
        StageListView empty = MadeStageList(page, "NoStages", -150, template);
        empty.SetStages(new List<int>());
        for (int f = 0; f < WaitFrames && !(list.laidOut && empty.laidOut); f++) yield return null;
        Label(page, "Stages 1 and 2: stars earned / stars", 0, 250, 560);
        Label(page, "No stage: one empty row", 0, -60, 560);
        int rows = 0;
        foreach (Transform child in list.transform)
        {
            StageItemButton made = child.GetComponent<StageItemButton>();
            if (made == null || !child.gameObject.activeSelf) continue;
            rows++;
            if (made.stageId != rows) errors.Add("stage row " + child.name + " shows stage " + made.stageId);
            if (made.firstRowMark.activeSelf != (rows == 1))
                errors.Add("stage row " + child.name + (made.firstRowMark.activeSelf ? " has" : " lacks") + " the first row's mark");
        }
        if (rows != 2) errors.Add("the stage list shows " + rows + " rows for two stages");
        StageItemButton blank = empty.items == null || empty.items.Count == 0 || empty.items[0] == null ? null : empty.items[0].GetComponent<StageItemButton>();
        if (blank == null || blank.stageId != 0 || blank.starsLabel.text != "" || blank.firstRowMark.activeSelf)
            errors.Add("the empty stage list does not show one empty row, without the first row's mark");
    }

    private StageListView MadeStageList(GameObject page, string name, float y, GameObject template)
    {
        GameObject listObject = Child(page, name, 0, y);
        StageListView list = listObject.AddComponent<StageListView>();
        list.columns = 1;
        list.cellHeight = 50;
        list.cellWidth = 220;
        list.visibleRows = 3;
        list.prefab = template;
        return list;
    }
}
