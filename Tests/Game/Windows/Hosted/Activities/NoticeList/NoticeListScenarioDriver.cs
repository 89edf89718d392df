// Plays the award page of an activity notice in the running game on its
// prefab: the award window opened on its second page asks with the request
// of the notice's type, then shows the count of the notice's function-open
// entries and lists them; a refused reply lists nothing. Opened on its
// first tab it shows the notice's award tiers without a request, and on a
// tab it does not have, nothing. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class NoticeListScenarioDriver : ActivityPageDriver
{
    private IEnumerator Open(int sid)
    {
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenPopupWithCallback<LucklyActivityAwardWindow>(delegate(LucklyActivityAwardWindow w) { w.InitOnPage(sid, 0, 1); });
        yield return StartCoroutine(Until(() => windows.FindPopup<LucklyActivityAwardWindow>() != null
            && windows.FindPopup<LucklyActivityAwardWindow>().noticeList != null
            && windows.FindPopup<LucklyActivityAwardWindow>().noticeList.answered && Free(), 6f));
        yield return null;
    }

    private IEnumerator OpenOnTab(int sid, int tab)
    {
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenPopupWithCallback<LucklyActivityAwardWindow>(delegate(LucklyActivityAwardWindow w) { w.OpenOnTab(sid, 0, tab); });
        yield return StartCoroutine(Until(() => windows.FindPopup<LucklyActivityAwardWindow>() != null
            && windows.FindPopup<LucklyActivityAwardWindow>().IsOpen && Free(), 6f));
    }

    private IEnumerator Close()
    {
        WindowManager windows = WindowManager.get_Instance();
        LucklyActivityAwardWindow w = windows.FindPopup<LucklyActivityAwardWindow>();
        if (w != null) w.ButtonClicked(LucklyActivityAwardWindow.CloseName);
        yield return StartCoroutine(Until(() => windows.FindPopup<LucklyActivityAwardWindow>() == null || !windows.FindPopup<LucklyActivityAwardWindow>().IsOpen, 5f));
        yield return new WaitForSeconds(0.5f);
    }

    // The icons an award row shows.
    private static int IconsOf(FunctionOpenItemView view)
    {
        int shown = 0;
        if (view == null || view.awardRow == null || view.awardRow.grid == null) return 0;
        foreach (GoodsIconButton icon in view.awardRow.grid.GetComponentsInChildren<GoodsIconButton>())
            if (icon.gameObject.activeSelf) shown++;
        return shown;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // Notice 501 is a function-open notice with four entries in the table.
        yield return StartCoroutine(Open(501));
        LucklyActivityAwardWindow w = windows.FindPopup<LucklyActivityAwardWindow>();
        NoticeListPanel panel = w == null ? null : w.noticeList;
        Check(panel != null && panel.answered && NoticeListPanel.IsPanel(panel.gameObject), "the second page is the notice's award list: " + (w == null ? "no window " + (windows.FindWindow<LucklyActivityAwardWindow>() != null) : (panel == null ? "no panel" : "not answered")));
        if (panel == null) { Finish(); yield break; }
        Check(panel.countLabel.text == "4" && panel.container.entries.Count == 4, "it counts and lists the notice's four entries: " + panel.countLabel.text);
        yield return StartCoroutine(Until(() => panel.container.items != null && panel.container.items.Count == 4 && panel.container.items[3] != null, 3f));
        FunctionOpenItemView first = panel.container.items != null && panel.container.items.Count > 0 ? panel.container.items[0].GetComponent<FunctionOpenItemView>() : null;
        Check(first != null && first.textLabel.text == "Ten wins" && first.gameObject.activeSelf, "the first entry shows its text: " + (first == null ? "none" : first.textLabel.text));
        // Each entry's prizes are icons in its row, and the ranked page says
        // what the entry needs: ten wins for one prize, thirty for two.
        FunctionOpenItemView second = panel.container.items != null && panel.container.items.Count > 1 ? panel.container.items[1].GetComponent<FunctionOpenItemView>() : null;
        Check(first != null && IconsOf(first) == 1 && first.awardRow.countLabel.text == "10" && first.awardRow.countLabel.transform.parent.gameObject.activeInHierarchy
            && second != null && IconsOf(second) == 2 && second.awardRow.countLabel.text == "30" && !second.awardRow.secondVariant.activeSelf,
            "the entries' prizes stand as icons with the count each needs: " + (first == null ? "none" : IconsOf(first) + ", " + first.awardRow.countLabel.text));
        yield return StartCoroutine(Close());

        // The first tab: the same notice's tiers, from the table alone.
        yield return StartCoroutine(OpenOnTab(501, 0));
        w = windows.FindPopup<LucklyActivityAwardWindow>();
        FunctionOpenNoticeView tiers = w == null ? null : w.tiers;
        Check(tiers != null && tiers.gameObject.activeSelf && tiers.list.entries.Length == 4 && w.noticeList == null,
            "the first tab shows the notice's four award tiers and makes no award list: " + (tiers == null ? "no tiers" : tiers.list.entries.Length.ToString()));
        yield return StartCoroutine(Until(() => tiers != null && tiers.list.items != null && tiers.list.items.Count > 1 && tiers.list.items[1] != null, 3f));
        FunctionOpenItemView tier = tiers != null && tiers.list.items != null && tiers.list.items.Count > 1 ? tiers.list.items[1].GetComponent<FunctionOpenItemView>() : null;
        Check(tier != null && IconsOf(tier) == 2 && !tier.awardRow.countLabel.transform.parent.gameObject.activeSelf,
            "a tier of the first tab shows its two prizes as icons and no count: " + (tier == null ? "none" : IconsOf(tier).ToString()));
        yield return StartCoroutine(Close());
        yield return StartCoroutine(OpenOnTab(501, 2));
        w = windows.FindPopup<LucklyActivityAwardWindow>();
        Check(w != null && w.tiers == null && w.noticeList == null && Free(), "a tab the window lacks shows nothing and frees the screen");
        yield return StartCoroutine(Close());

        // Notice 102 is an ordinary one without entries.
        yield return StartCoroutine(Open(102));
        w = windows.FindPopup<LucklyActivityAwardWindow>();
        panel = w == null ? null : w.noticeList;
        Check(panel != null && panel.answered && panel.countLabel.text == "0" && panel.container.entries.Count == 0, "an ordinary notice asks with the other request and lists none");
        yield return StartCoroutine(Close());

        // A refused reply lists nothing and frees the lock.
        yield return StartCoroutine(Open(501));
        w = windows.FindPopup<LucklyActivityAwardWindow>();
        panel = w == null ? null : w.noticeList;
        Check(panel != null && panel.answered && panel.container.entries.Count == 0 && Free(), "a refused reply lists nothing");
        yield return StartCoroutine(Close());
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
