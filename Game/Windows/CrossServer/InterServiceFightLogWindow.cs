// The cross-server fight's log: one row a fight of the season, in the
// order the server sends them, in a column that scrolls; a row's replay
// plays its fight again, any other button of the window closes it.
using NuvraEngine;

public class InterServiceFightLogWindow : WindowBase
{
    public GameObject rowPrefab;
    public UIChildLayout listParent;
    // The arrows that say rows lie above or below the column's view.
    public ScrollHintArrows moreHints;

    public void SetLogs(ISFFightLog[] logs)
    {
        if (logs == null || rowPrefab == null || listParent == null) return;
        foreach (ISFFightLog log in logs)
        {
            GameObject row = Instantiate(rowPrefab) as GameObject;
            if (row == null) continue;
            row.SetActive(true);
            InterServiceFightLogItem item = row.GetComponent<InterServiceFightLogItem>();
            if (item != null) item.Init(log, this);
            row.transform.parent = listParent.transform;
            row.transform.localScale = Vector3.one;
        }
        listParent.Reposition();
        if (moreHints != null) moreHints.Refresh();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A row's replay plays its fight (the row closes the window); any other
    // button closes it.
    public override void ButtonClicked(GameObject button)
    {
        InterServiceFightLogItem row = button.name == InterServiceFightLogItem.ReplayName && button.transform.parent != null
            ? button.transform.parent.GetComponent<InterServiceFightLogItem>()
            : null;
        if (row != null) row.OnReplay();
        else CloseWindow();
    }
}
