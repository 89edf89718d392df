// The growth fund's award list in the activity notice window: one text
// link row per award not claimed yet, with its level and what it pays from
// the fund; an award the player's level has reached links to its claim.
using System;
using System.Collections.Generic;
using NuvraEngine;

// Lays out one text link row per award, from the given index on, each
// below the one before by the row's own height: the row's frame takes its
// height and the rows' layout stacks them by their frames.
public class GrowUpAwardListView : BehaviourBase
{
    public GameObject rowRoot;
    public GameObject rowPrefab;
    public SizedChildLayout rowLayout;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public readonly List<TextLinkRow> rows = new List<TextLinkRow>();

    public void Fill(GrowupAwardSample[] awards, int index)
    {
        rows.Clear();
        if (rowRoot != null) SceneLoader.DestroyChildren(rowRoot);
        if (awards == null || rowRoot == null || rowPrefab == null) return;
        for (int i = Math.Max(index, 0); i < awards.Length; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(rowRoot, rowPrefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = Vector3.zero;
            TextLinkRow row = made.GetComponent<TextLinkRow>();
            if (row.button != null) row.button.SetOwnerWindow(owner);
            // The link carries the award's level, which is its id towards
            // the server.
            row.Fill(awards[i], awards[i].Level);
            UIWidget frame = made.GetComponent<UIWidget>();
            if (frame != null) frame.height = row.GetHeight();
            rows.Add(row);
        }
        if (rowLayout != null) rowLayout.Reposition();
    }
}

public class GrowUpAwardPanel : BehaviourBase
{
    public const string ClaimedTextKey = "growup_award_claimed";
    public const string ClaimFailedTextKey = "growth_fund_claim_failed";

    // Opens the fund's award table; it carries the notice kind.
    public LinkButton button;
    public GrowUpAwardListView list;
    [NonSerialized] public int kind;
    [NonSerialized] public WindowBase host;

    public void Init(int noticeKind)
    {
        kind = noticeKind;
        if (button != null)
        {
            button.intValue = noticeKind;
            button.SetOwnerWindow(host);
        }
        if (list != null) list.owner = host;
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        if (fund.GetAwardSamples().Count == 0) fund.LoadAwardSamples(null);
        // The awards are held once the server has told of a fund.
        if (fund.loaded && fund.fundAmount != 0) OnDataReady();
        else fund.RefreshAwards(OnDataReady);
    }

    public void OnDataReady()
    {
        if (this != null) FillAwards(0);
        MaskWindow.Unlock();
    }

    public void FillAwards(int index)
    {
        if (list != null) list.Fill(GrowUpAwardManager.GetInstance().GetAvailableAwards().ToArray(), index);
    }

    // The notice window's page clicks: the panel's button opens the fund's
    // award table (which claims too), a row's link claims its award; anything else only frees the
    // lock.
    public void OnClicked(GameObject clicked)
    {
        if (button != null && clicked == button.gameObject)
        {
            NoticeWindow owner = host as NoticeWindow;
            WindowManager.get_Instance().OpenPopupWithCallback<GrowUpGoldAwardWindow>(delegate(GrowUpGoldAwardWindow w) { w.ShowFund(owner); });
            return;
        }
        LinkButton link = clicked.GetComponent<LinkButton>();
        if (link == null || link == button)
        {
            MaskWindow.Unlock();
            return;
        }
        int level = link.intValue;
        GrowUpAwardManager.GetInstance().ClaimAward(level, delegate { OnClaimReply(level); });
    }

    // The claim's reply is the fund's state; the award is claimed when its
    // level is among the claimed ones.
    public void OnClaimReply(int level)
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        string id = level.ToString();
        TextTableManager texts = TextTableManager.GetInstance();
        if (Array.IndexOf(fund.claimedIds, id) >= 0)
        {
            fund.RemoveAvailableAward(id);
            if (this != null) FillAwards(0);
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(ClaimedTextKey));
        }
        else WindowManager.get_Instance().ShowMessageLine(texts.GetText(ClaimFailedTextKey));
        MaskWindow.Unlock();
    }
}
