// The prizes a finished sweep brought, as icons four a row with the money
// and the experience it gave, and the collect that ends the sweep on the
// server and frees the army. Equal prizes show as one icon of their sum.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SweepAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";
    public const string CollectName = "collect";
    public const string AmountPrefix = "+";
    public const string CupClosedKey = "sweep_award_cup_closed";
    public const int PerRow = 4;
    public const float CellWidth = 110f;
    public const float CellHeight = 120f;

    public Transform prizeContent;
    public GameObject prizeIconPrefab;
    public UITextLabel amountLabelA;
    public UITextLabel amountLabelB;
    public GameObject twoRowMarker;
    public GameObject missionHeading;
    public GameObject activityHeading;
    [NonSerialized] public AwardRecord award;
    [NonSerialized] public List<PrizeSample> prizes = new List<PrizeSample>();
    [NonSerialized] public readonly List<GameObject> icons = new List<GameObject>();
    [NonSerialized] public bool shown;
    [NonSerialized] public bool collected;

    public void SetAward(AwardRecord value) { award = value; }

    public override void PlayOpenSound() { }

    public override void OnInit()
    {
        int kind = SweepManager.GetInstance().mode;
        if (missionHeading != null) missionHeading.SetActive(kind == SweepManager.MainMode);
        if (activityHeading != null) activityHeading.SetActive(kind == SweepManager.ActivityMode);
    }

    public override void OnBegin()
    {
        if (!shown) ShowAward();
        MaskWindow.Unlock();
    }

    // The prizes merged by kind and sid and sorted.
    public static List<PrizeSample> PrizesOf(AwardRecord record)
    {
        List<PrizeSample> list = AwardManager.MergePrizes(AwardManager.GetInstance().BuildPrizeList(record));
        AwardManager.SortPrizes(list);
        return list;
    }

    // Up to two full rows show the two-row marker.
    public static bool ShowsTwoRowMarker(int count) { return count <= 2 * PerRow; }

    public void ShowAward()
    {
        if (award == null) return;
        shown = true;
        prizes = PrizesOf(award);
        foreach (GameObject old in icons) if (old != null) NuvraEngine.Object.Destroy(old);
        icons.Clear();
        for (int i = 0; i < prizes.Count; i++) FillPrizeItem(null, i);
        if (!award.IsEmpty())
        {
            if (amountLabelA != null) amountLabelA.text = AmountPrefix + Math.Max(0, award.moneyGain);
            if (amountLabelB != null) amountLabelB.text = AmountPrefix + Math.Max(0, award.expGain);
        }
        if (twoRowMarker != null) twoRowMarker.SetActive(ShowsTwoRowMarker(prizes.Count));
    }

    // The icon of prize i, made from the template under the list when there
    // is none yet, at its cell.
    public GameObject FillPrizeItem(GameObject item, int index)
    {
        return PlacePrizeIcon(this, item, index, prizeIconPrefab, prizeContent, icons, prizes);
    }

    // A sweep's prize icon: made from prefab under content when item is none
    // (and kept in icons), named, placed in its cell of the four-wide grid,
    // and showing prize index with its count. The cup's sweep award lays its
    // prizes the same way.
    public static GameObject PlacePrizeIcon(WindowBase owner, GameObject item, int index, GameObject prefab, Transform content,
                                            List<GameObject> icons, List<PrizeSample> prizes)
    {
        if (item == null)
        {
            if (prefab == null || content == null) return null;
            item = (GameObject)NuvraEngine.Object.Instantiate(prefab);
            item.transform.parent = content;
            item.transform.localScale = Vector3.one;
            item.SetActive(true);
            icons.Add(item);
        }
        item.name = "prize_" + index;
        int column = index % PerRow, row = index / PerRow;
        item.transform.localPosition = new Vector3((column - (PerRow - 1) / 2f) * CellWidth, -row * CellHeight, 0);
        GoodsIconButton button = item.GetComponent<GoodsIconButton>();
        if (button != null)
        {
            button.SetOwnerWindow(owner);
            button.SetPrize(prizes[index]);
        }
        Transform count = item.transform.Find(MissionJoinWindow.CountChild);
        UITextLabel label = count == null ? null : count.GetComponent<UITextLabel>();
        if (label != null) label.text = MissionAwardRow.PrizeText(prizes[index]);
        return item;
    }

    public override void ButtonClicked(string name)
    {
        Log.Debug("sweep award: " + name);
        switch (name)
        {
            case CloseName:
            case SecondCloseName:
                CloseWindow();
                break;
            case CollectName:
                SweepConfirmPort port = PortRegistry.get_Instance().GetPort<SweepConfirmPort>();
                if (port != null) port.Access(OnSweepEnded);
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
        SweepManager sweep = SweepManager.GetInstance();
        if (sweep.cupClosedFlag != 0)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(CupClosedKey));
            sweep.cupClosedFlag = 0;
        }
    }

    // The sweep is over on the server: the army is free and the record
    // starts afresh.
    public void OnSweepEnded()
    {
        collected = true;
        BattleVisualsState.sweepMarker = 0;
        PvpInfoManager.GetInstance().Clear();
        SweepValues.SetFirstArmyBusy(0);
        SweepManager.GetInstance().Reset();
        CloseWindow();
    }
}
