// The mine log: one line per raid on or by the player, in a column that
// scrolls, opened from the hub's log button. Its close forgets the kept
// list, so that a battle's way back no longer reopens it.
using NuvraEngine;

public class MineLogWindow : WindowBase
{
    public GameObject itemPrefab;
    public UIChildLayout itemGrid;
    // The arrows that say lines lie above or below the column's view.
    public ScrollHintArrows moreHints;

    // Appends one line per log, in order; an earlier fill stays in front.
    public void Fill(MineLog[] logs)
    {
        MineAwardWindow.AppendLines(itemPrefab, itemGrid, logs, this);
        if (moreHints != null) moreHints.Refresh();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A line's report button asks for its fight report; any other button
    // closes the log.
    public override void ButtonClicked(GameObject button)
    {
        MineLogItem line = MineLogItem.OfReportButton(button);
        if (line != null)
        {
            line.OnReport();
            return;
        }
        CloseWindow();
        MineManager.get_Instance().lastLogs = null;
    }
}
