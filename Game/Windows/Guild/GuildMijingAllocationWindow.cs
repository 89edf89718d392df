// The guild's realm prize allocations, in the order the server gave them:
// a row a prize, the member it went to and when. Read only.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingAllocationWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject itemPrefab;
    public Transform rowParent;
    public float rowSpacing = 60f;
    [NonSerialized] public List<GuildMijingAllocationItem> rows = new List<GuildMijingAllocationItem>();

    public void Init(List<GuildMijingAllocationData> list)
    {
        GuildRows.Fill(rows, list ?? new List<GuildMijingAllocationData>(), itemPrefab, rowParent == null ? null : rowParent.gameObject,
                       rowSpacing, (item, record) => item.SetRecord(record));
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }

    // Opens the window for a non-empty list; an empty one is told instead.
    public static void OpenWith(List<GuildMijingAllocationData> list)
    {
        if (list == null || list.Count < 1)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(GuildMainJoinWindow.NothingToAllocateTextKey));
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingAllocationWindow>(delegate(GuildMijingAllocationWindow w) { w.Init(list); });
    }
}
