// A won ladder fight: its prizes, and the rank beside the best one reached,
// marked as a new best when it is one; either button closes it and runs the
// opener's callback once.
using System;
using NuvraEngine;

public class LadderAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string OkName = "ok";
    public const string EffectBundle = "Effect/ladderVictory";

    public GameObject iconPrefab;
    public GameObject awardGrid;
    public GameObject rankGroup;
    public UITextLabel bestRankLabel;
    public GameObject newBestMarker;
    public UITextureImage effectTarget;
    public Transform normalAnchor;
    public Transform newBestAnchor;
    [NonSerialized] public PrizeSample[] prizes = new PrizeSample[0];
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public bool newBest;
    [NonSerialized] public bool shown;

    public void Init(AwardRecord award, Action onClose)
    {
        prizes = award == null ? new PrizeSample[0] : AwardManager.GetInstance().BuildPrizeList(award).ToArray();
        closeCallback = onClose;
        LadderManager ladder = LadderManager.GetInstance();
        newBest = LadderRules.IsNewBest(ladder.ownRank, ladder.GetBestRank());
        if (newBestMarker != null) newBestMarker.SetActive(newBest);
        if (newBest)
        {
            if (bestRankLabel != null) bestRankLabel.text = ladder.ownRank.ToString();
            ladder.SetBestRank(ladder.ownRank);
        }
        Transform anchor = newBest ? newBestAnchor : normalAnchor;
        if (rankGroup != null && anchor != null) rankGroup.transform.localPosition = anchor.localPosition;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null && effectTarget != null) r.LoadBundle(EffectBundle, effectTarget);
    }

    public override void OnBegin()
    {
        if (!shown)
        {
            shown = true;
            LadderLines.ShowPrizes(this, awardGrid, iconPrefab, prizes, 0.9f);
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName && name != OkName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
        Action c = closeCallback;
        closeCallback = null;
        if (c != null) c();
        else MaskWindow.Unlock();
    }
}
