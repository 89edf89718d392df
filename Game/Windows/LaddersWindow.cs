// The ladder's challenge screen: the top three and the nine opponents, asked
// of the server as the screen opens, the way to the ladder ranking and the
// page of the player's ladder battles; a top entry, an opponent and a
// battle tapped come here.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LaddersWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RankingName = "ranking";
    public const string RecordsName = "records";
    public const string RecordRowPrefab = "Controls/ladderRecordRow";
    public const int RecordRowHeight = 96;

    public LadderTopList topList;
    public LadderOpponentGrid opponentGrid;
    [NonSerialized] public LadderTopEntryButton lastTopEntry;
    [NonSerialized] public LadderOpponentButton lastChallenge;
    // The page of the player's ladder battles, one row each.
    public GameObject recordsPage;
    [NonSerialized] public List<LadderRecordRow> recordRows = new List<LadderRecordRow>();
    [NonSerialized] public int lastRecordId;

    // A link clicked in one of the window's labels opens what it names, as
    // a link in the chat does; the ladders stay open under it.
    public void OpenLink(string link)
    {
        string[] parts;
        if (!ChatLinkHandler.TrySplit(link, out parts)) return;
        ChatLinkHandler handler = GetComponent<ChatLinkHandler>() ?? gameObject.AddComponent<ChatLinkHandler>();
        handler.HandleLink(parts[0], parts[1]);
    }

    public void OnTopEntry(LadderTopEntryButton button)
    {
        lastTopEntry = button;
        MaskWindow.Unlock();
    }

    public void OnChallenge(LadderOpponentButton button)
    {
        lastChallenge = button;
        MaskWindow.Unlock();
    }

    // Asked once per screen; coming back to it from the ranking keeps what
    // it shows.
    public override void OnInit()
    {
        PortRegistry.get_Instance().GetPort<LadderListPort>().Access(ShowLists);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A list of another length than the screen's leaves it as it was.
    public void ShowLists(List<LadderEntryRecord> top, List<LadderEntryRecord> opponents)
    {
        if (topList != null)
        {
            topList.ownerWindow = this;
            topList.SetEntries(top);
        }
        if (opponentGrid != null)
        {
            opponentGrid.ownerWindow = this;
            opponentGrid.SetEntries(opponents);
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == RankingName) OpenRanking();
        else if (buttonName == RecordsName) PortRegistry.get_Instance().GetPort<LadderRecordPort>().Access(ShowRecords);
        else MaskWindow.Unlock();
    }

    // The battles, newest as the server orders them, each row made anew.
    public void ShowRecords(List<LadderBattleRecord> records)
    {
        foreach (LadderRecordRow r in recordRows) if (r != null) Destroy(r.gameObject);
        recordRows.Clear();
        passObj handle = recordsPage == null ? null : LoadPrefab(RecordRowPrefab);
        if (handle != null && handle.prefab != null)
        {
            recordsPage.SetActive(true);
            for (int i = 0; i < records.Count; i++)
            {
                GameObject made = UIToolkitUtil.AddChild(recordsPage, handle.prefab);
                made.name = GameUtil.FormatNumber(i + 1);
                made.SetActive(true);
                made.transform.localPosition = new Vector3(0, -i * RecordRowHeight, 0);
                LadderRecordRow row = made.GetComponent<LadderRecordRow>();
                if (row == null) continue;
                row.Set(records[i], OnRecordChosen);
                recordRows.Add(row);
            }
        }
        MaskWindow.Unlock();
    }

    public void OnRecordChosen(int recordId)
    {
        lastRecordId = recordId;
        MaskWindow.Unlock();
    }

    // The ranking window on its ladder page, filled from the ladder ranking
    // reply.
    public void OpenRanking()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<RankWindow>(delegate(RankWindow w)
        {
            PortRegistry.get_Instance().GetPort<LadderRankPort>().Access(w.ShowLadderPage);
        });
    }
}
