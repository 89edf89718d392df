// What a finished mine gave when it was collected: the work time, the
// total output, what raids took and what was kept, with the mine's log
// lines. Confirming it takes the mine's page out of the hub with the
// removal effect; opened again after a battle it only closes.
using NuvraEngine;

public class MineAwardWindow : WindowBase
{
    public UITextLabel durationLabel;
    public UITextLabel totalLabel;
    public UITextLabel keptLabel;
    public UITextLabel lostLabel;
    [System.NonSerialized] public Mine mine;
    public GameObject itemPrefab;
    public UIChildLayout itemGrid;

    public void SetUp(MineLogAndAward award, WindowBase previous, Mine mine)
    {
        this.mine = mine;
        previousWindow = previous;
        Fill(award);
    }

    public void Fill(MineLogAndAward award)
    {
        if (award == null) return;
        AppendLines(itemPrefab, itemGrid, award.logs, this);
        MineTexts.Set(durationLabel, TimeKit.FormatDuration((double)award.workSeconds));
        MineTexts.Set(totalLabel, award.totalOutput.ToString());
        // The server may report more lost than made: the kept figure is
        // shown as it comes out, below zero too.
        MineTexts.Set(keptLabel, ((long)award.totalOutput - award.lostOutput).ToString());
        MineTexts.Set(lostLabel, award.lostOutput.ToString());
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        MineLogItem line = MineLogItem.OfReportButton(button);
        if (line != null)
        {
            line.OnReport();
            return;
        }
        MineWindow hub = previousWindow as MineWindow;
        if (hub != null && mine != null)
        {
            hub.RemovePageWithEffect(mine);
            MineManager.get_Instance().RemoveMine(mine);
        }
        CloseWindow();
        MineManager.get_Instance().lastAward = null;
    }

    // The log lines of a list window: one line object per log, under the
    // grid, after the lines already there.
    public static void AppendLines(GameObject itemPrefab, UIChildLayout itemGrid, MineLog[] logs, WindowBase window)
    {
        if (itemPrefab == null || itemGrid == null || logs == null) return;
        foreach (MineLog log in logs)
        {
            GameObject line = (GameObject)Instantiate(itemPrefab);
            line.SetActive(true);
            MineLogItem item = line.GetComponent<MineLogItem>();
            if (item != null) item.SetLog(log, window);
            line.transform.parent = itemGrid.transform;
            line.transform.localScale = Vector3.one;
        }
        itemGrid.Reposition();
    }
}
