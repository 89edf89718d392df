// The ranking window: its ladder page lists the ladder ranking's records,
// one row each, with the medals of the first three by their own rank.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RankWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject ladderPage;
    public LadderRankList ladderList;

    public void ShowLadderPage(List<LadderRankRecord> records)
    {
        if (ladderPage != null) ladderPage.SetActive(true);
        if (ladderList == null) return;
        ladderList.ownerWindow = this;
        ladderList.SetRecords(records);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
