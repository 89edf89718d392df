// The cross-server fight's division windows: the promotion's three-second
// celebration, the six divisions' season awards, and the ladder of the six
// divisions with the player's score on its bar.
using System;
using NuvraEngine;

public class DanUpLevelWindow : WindowBase
{
    public const int OpenSound = 600072;
    public const int ShowMs = 3000;

    public UITextureImage divisionIcon;
    public GameObject effectObject;
    // The new division's picture, name and starting score.
    public InterServiceFightDisplay display;
    [NonSerialized] public Timer closeTimer;
    [NonSerialized] public int division;

    public void ShowDivision(int d)
    {
        division = d;
        if (display != null) display.Init(d);
        else InterServiceFightDivisions.LoadIcon(ISFDanSampleManager.GetInstance().GetSample(d), divisionIcon);
    }

    public override void OnBegin()
    {
        SoundManager.GetInstance().PlaySound(OpenSound);
        if (effectObject != null) effectObject.SetActive(true);
        StopTimer();
        closeTimer = TimerManager.get_Instance().CreateTimer(ShowMs);
        closeTimer.SetOnTick(delegate
        {
            StopTimer();
            CloseWindow();
        });
        closeTimer.Start();
        MaskWindow.Unlock();
    }

    public override void OnDestroyHook() { StopTimer(); }

    private void StopTimer()
    {
        if (closeTimer != null) TimerManager.get_Instance().RemoveTimer(closeTimer);
        closeTimer = null;
    }
}

public class InterServiceFightAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";

    public GameObject rowPrefab;
    public InterServiceFightAwardContainer awardList;
    [NonSerialized] public int awardDivision;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        awardDivision = InterServiceFightManager.GetDivisionForScore(InterServiceFightManager.GetInstance().awardScore);
        if (awardList == null) return;
        awardList.ownerWindow = this;
        awardList.SetDivision(awardDivision);
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button.name == CloseName)
        {
            CloseWindow();
            return;
        }
        InterServiceFightAwardItem row = button.name == ClaimName ? button.GetComponentInParent<InterServiceFightAwardItem>() : null;
        if (row != null) row.OnClaimPressed();
        else MaskWindow.Unlock();
    }
}

public class InterServiceFightDanWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RowName = "row";
    public const float NodeSpan = 514f;

    public Component nodeParent;
    public GameObject lockedNodePrefab;
    public GameObject reachedNodePrefab;
    public GameObject progressBar;
    public GameObject rowPrefab;
    public InterServiceFightDanContainer divisionList;
    public UITextLabel scoreLabel;
    [NonSerialized] public int division;
    [NonSerialized] public GameObject[] nodes = new GameObject[0];

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        InterServiceFightDivisions.Set(scoreLabel, isf.myScore.ToString());
        division = InterServiceFightManager.GetDivisionForScore(isf.myScore);
        if (divisionList != null)
        {
            divisionList.ownerWindow = this;
            divisionList.SetDivision(division);
        }
        BuildNodes();
        float? scale = BarScale(division, isf.myScore);
        if (progressBar != null && scale.HasValue) progressBar.transform.localScale = new Vector3(1f, scale.Value, 1f);
    }

    // Node i stands for division i + 1: reached up to the player's.
    private void BuildNodes()
    {
        foreach (GameObject n in nodes) if (n != null) Destroy(n);
        nodes = new GameObject[ISFDanSampleManager.Divisions];
        if (nodeParent == null) return;
        for (int i = 0; i < nodes.Length; i++)
        {
            GameObject prefab = i > division - 1 ? lockedNodePrefab : reachedNodePrefab;
            if (prefab == null) continue;
            GameObject node = UIToolkitUtil.AddChild(nodeParent.gameObject, prefab);
            node.SetActive(true);
            node.transform.localPosition = new Vector3(0f, i * NodeSpan / 5f, 0f);
            nodes[i] = node;
        }
    }

    // The bar's height: empty below division 1, the prefab's at division
    // 6 (none), else the reached divisions' fifths and the share of the way
    // to the next one. Two divisions with one minimum count as the way
    // done.
    public static float? BarScale(int division, int score)
    {
        if (division < 1) return 0f;
        if (division >= ISFDanSampleManager.Divisions) return null;
        ISFDanSampleManager t = ISFDanSampleManager.GetInstance();
        ISFDanSample s1 = t.GetSample(division), s2 = t.GetSample(division + 1);
        float f = 1f;
        if (s1 != null && s2 != null && s2.minScore != s1.minScore)
            f = (float)((double)(score - s1.minScore) / (s2.minScore - s1.minScore));
        return Math.Max(0f, (division - 1) / 5f + f / 5f);
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button.name == CloseName)
        {
            CloseWindow();
            return;
        }
        InterServiceFightDanItem row = button.name == RowName ? button.GetComponentInParent<InterServiceFightDanItem>() : null;
        if (row != null) row.OnPressed();
        else MaskWindow.Unlock();
    }
}

// One division's rank list: its name, minimum, award and icon, the
// player's rank in it, and a row a player.
public class InterServiceFightRankWindow : WindowBase
{
    public const string CloseName = "close";
    public const string NotRankedTextId = "isf_not_ranked";
    public const string RankSuffixTextId = "isf_rank_suffix";
    // A division nobody has reached yet says so where its rows would be.
    public const string NoRowsTextId = "rank_list_empty";

    public GameObject rowPrefab;
    public InterServiceFightRankContainer rankList;
    public UITextureImage divisionIcon;
    public UITextLabel divisionNameLabel;
    public UITextLabel minScoreLabel;
    public UITextLabel zoneAwardLabel;
    public UITextLabel myRankLabel;
    public UITextLabel noRowsLabel;

    public void SetData(isfRankData[] list, ISFDanSample division, int myRank)
    {
        list = list ?? new isfRankData[0];
        TextTableManager t = TextTableManager.GetInstance();
        if (division != null)
        {
            InterServiceFightDivisions.Set(divisionNameLabel, division.displayName);
            InterServiceFightDivisions.Set(minScoreLabel, division.minScore.ToString());
            InterServiceFightDivisions.Set(zoneAwardLabel, t.GetTextWithOneArg(InterServiceFightAwardItem.AwardAmountTextId, division.GetZoneAward()));
            InterServiceFightDivisions.LoadIcon(division, divisionIcon);
        }
        InterServiceFightDivisions.Set(myRankLabel, myRank == 0 ? t.GetText(NotRankedTextId) : myRank + t.GetText(RankSuffixTextId));
        if (rankList != null)
        {
            rankList.ownerWindow = this;
            rankList.SetList(list);
        }
        if (noRowsLabel != null)
        {
            noRowsLabel.text = t.GetText(NoRowsTextId);
            noRowsLabel.gameObject.SetActive(list.Length == 0);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        if (button.name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}

public class InterServiceFightRankContainer : ScrollItemContainer
{
    [NonSerialized] public isfRankData[] rows = new isfRankData[0];

    public void SetList(isfRankData[] list)
    {
        rows = list;
        Reload(list.Length);
    }

    public override void CreateItem(int i)
    {
        InterServiceFightRankWindow owner = ownerWindow as InterServiceFightRankWindow;
        MakeItem(i, owner != null ? owner.rowPrefab : null);
        if (items[i] != null) items[i].name = GameUtil.FormatNumber(i + 1);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        InterServiceFightRankItem row = item != null ? item.GetComponent<InterServiceFightRankItem>() : null;
        if (row != null && i >= 0 && i < rows.Length) row.SetData(rows[i]);
    }
}

public class InterServiceFightRankItem : MonoBehaviour
{
    public const string MedalPrefix = "medal_";
    public const string RecordTextId = "isf_record";
    public const string CaptionATextId = "isf_rank_caption_a";
    public const string CaptionBTextId = "isf_rank_caption_b";

    public UITextLabel rankLabel;
    public UIAtlasSprite medalSprite;
    public UITextLabel nameLabel;
    public UITextLabel recordLabel;
    public UITextLabel valueALabel;
    public UITextLabel valueBLabel;
    public UITextLabel valueCLabel;

    public void SetData(isfRankData d)
    {
        TextTableManager t = TextTableManager.GetInstance();
        bool medal = d.rank < 4;
        if (medalSprite != null)
        {
            medalSprite.gameObject.SetActive(medal);
            if (medal) medalSprite.spriteName = MedalPrefix + d.rank;
        }
        if (!medal) InterServiceFightDivisions.Set(rankLabel, d.rank.ToString());
        InterServiceFightDivisions.Show(rankLabel, !medal);
        InterServiceFightDivisions.Set(nameLabel, d.name);
        InterServiceFightDivisions.Set(recordLabel, t.GetTextWithTwoArgs(RecordTextId, d.wins, d.losses));
        InterServiceFightDivisions.Set(valueALabel, t.GetText(CaptionATextId) + d.valueA);
        InterServiceFightDivisions.Set(valueBLabel, t.GetText(CaptionBTextId) + d.valueB);
        InterServiceFightDivisions.Set(valueCLabel, d.valueC.ToString());
    }
}
