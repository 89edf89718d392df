// The player's ladder fight records, newest first, each with a fight back
// against its opponent under the blank cover.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LadderRecordsWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject rowPrefab;
    public GameObject rowGrid;
    [NonSerialized] public List<LadderRecordItem> rows = new List<LadderRecordItem>();
    [NonSerialized] public string foughtBack;

    public override void OnInit() { if (rowPrefab != null) rowPrefab.SetActive(false); }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (rowGrid == null || rowPrefab == null) return;
        LadderLogList logs = LadderManager.GetInstance().logs;
        for (int i = 0; i < logs.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(rowGrid, rowPrefab);
            LadderRecordItem item = made.GetComponent<LadderRecordItem>();
            if (item != null)
            {
                item.ownerWindow = this;
                item.Init(logs[i], OnFightBack);
                rows.Add(item);
            }
            made.SetActive(true);
            made.name = i.ToString("00");
        }
        LadderLines.Reposition(rowGrid);
    }

    public void OnFightBack(string opponentId)
    {
        foughtBack = opponentId;
        CloseWindow();
        WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate
        {
            PortRegistry.get_Instance().GetPort<ChallengeByIdPort>().Send(opponentId);
        });
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
