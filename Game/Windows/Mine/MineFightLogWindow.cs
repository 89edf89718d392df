// The fights of a mine report, one row each; a tap on a row opens that
// mine and hands its entry back.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MineFightLogWindow : WindowBase
{
    public const string RowPrefix = "Row";
    public const float RowHeight = 72f;

    // The mine record a battle's return hands the window.
    public object shownRecord;
    public MineFightRecord[] entries;
    public Action<MineFightRecord> chosen;

    // The row every entry is made from, kept inactive under the list.
    public GameObject rowTemplate;
    [NonSerialized] public List<GameObject> rows = new List<GameObject>();

    public void Init(MineFightRecord[] entries, Action<MineFightRecord> chosen)
    {
        this.entries = entries;
        this.chosen = chosen;
        MakeRows();
    }

    // One row per entry, named by its place from 1 and showing the mine
    // holder's name; rows of an earlier list go first.
    private void MakeRows()
    {
        foreach (GameObject r in rows) if (r != null) Destroy(r);
        rows.Clear();
        if (rowTemplate == null || entries == null) return;
        GameObject parent = rowTemplate.transform.parent.gameObject;
        for (int i = 0; i < entries.Length; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(parent, rowTemplate);
            row.name = RowPrefix + (i + 1);
            row.transform.localPosition = rowTemplate.transform.localPosition + new Vector3(0f, -i * RowHeight, 0f);
            row.transform.localScale = Vector3.one;
            row.SetActive(true);
            foreach (ButtonBase b in row.GetComponentsInChildren<ButtonBase>(true)) b.SetOwnerWindow(this);
            UITextLabel label = row.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = entries[i].secondName ?? "";
            rows.Add(row);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        int place;
        if (button != null && button.name.StartsWith(RowPrefix) && int.TryParse(button.name.Substring(RowPrefix.Length), out place))
            OpenEntry(place - 1);
        else base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        if (name == "close") CloseWindow();
        else MaskWindow.Unlock();
    }

    // An entry's row opens that mine; the entry goes with it to the mine
    // window beside this list.
    public void OpenEntry(int index)
    {
        if (entries == null || index < 0 || index >= entries.Length) { MaskWindow.Unlock(); return; }
        MineFightRecord e = entries[index];
        if (chosen != null) chosen(e);
        PortRegistry.get_Instance().GetPort<MineOpenPort>().Access(e.firstName, e, this);
    }
}
