// The team preparation's part for a timed dungeon chapter: the chapter with
// its times left, the mission's awards, and the team's cards in a row, at
// most five shown; and the checks of the start (stamina, the mission's own
// cost on a hero road's stage, then the team's power against the
// mission's) before the preparation goes on.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FuBenPreparePanel : MonoBehaviour
{
    public const string TitleTextKey = "fuben_prepare_title";
    public const string StartName = "start";
    public const float CardSpacing = 110f;
    public const float CardScale = 0.9f;
    public const int ShownCards = 5;
    // The stage kind whose missions ask their own cost before they start,
    // and the resource that cost is paid in (stamina).
    public const int CostCheckedStageKind = 101;
    public const int CostResource = 1;

    public FuBenChapterItem chapterItem;
    public UITextLabel titleLabel;
    public GameObject cardRow;
    public CardHeadItem cardTemplate;
    [NonSerialized] public List<GameObject> cardObjects = new List<GameObject>();
    // The row the mission's awards stand in, under their caption.
    public GameObject awardRow;
    public UITextLabel awardTitleLabel;
    public const string AwardTitleKey = MissionPanel.SecondTitleKey;
    public const float AwardSpacing = 90f;
    public const float AwardScale = 0.8f;

    private static Action staminaReply;

    // The chapter the preparation is for, when it is a timed dungeon
    // chapter; none for the story's chapters and the others.
    public static ActivityChapterRecord DungeonChapterOf(int chapterSid)
    {
        ActivityChapterRecord record = FuBenManager.GetInstance().FindFuBenInfo(chapterSid);
        return record != null && SidListHelper.Contains(record.GetKind()) ? record : null;
    }

    public void Show(List<Card> cards, int chapterSid)
    {
        if (titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(TitleTextKey);
        if (chapterItem != null) chapterItem.Set(DungeonChapterOf(chapterSid));
        foreach (GameObject old in cardObjects) if (old != null) Destroy(old);
        cardObjects.Clear();
        if (cardTemplate != null && cardRow != null && cards != null)
            foreach (Card c in cards)
            {
                if (c == null) continue;
                GameObject made = UIToolkitUtil.AddChild(cardRow, cardTemplate.gameObject);
                CardHeadItem head = made.GetComponent<CardHeadItem>();
                if (head != null) head.SetCard(c);
                cardObjects.Add(made);
            }
        LayoutCards(cardObjects, cardRow == null ? null : cardRow.transform);
    }

    // The mission's awards the preparation made, its first group in a row;
    // a group of none shows the caption alone.
    public void Fill(IList<GameObject>[] awards)
    {
        if (awardTitleLabel != null) awardTitleLabel.text = TextTableManager.GetInstance().GetText(AwardTitleKey);
        IList<GameObject> first = awards == null || awards.Length == 0 ? null : awards[0];
        if (first == null || awardRow == null) return;
        for (int i = 0; i < first.Count; i++)
        {
            GameObject o = first[i];
            if (o == null) continue;
            o.transform.parent = awardRow.transform;
            o.transform.localPosition = new Vector3(AwardSpacing * i, 0f, 0f);
            o.transform.localScale = new Vector3(AwardScale, AwardScale, 1f);
            o.SetActive(true);
        }
    }

    // A tap the preparation passes on: only its start asks anything here.
    public void OnClick(TeamPrepareWindow window, GameObject clicked, int missionId) { OnStartClicked(window, clicked, missionId); }

    // Each card in order 110 apart at nine tenths of its size; past the
    // fifth they are laid out and hidden.
    public static void LayoutCards(List<GameObject> cards, Transform row)
    {
        for (int i = 0; i < cards.Count; i++)
        {
            GameObject c = cards[i];
            if (c == null) continue;
            if (row != null) c.transform.parent = row;
            c.transform.localPosition = new Vector3(CardSpacing * i, 0f, 0f);
            c.transform.localScale = new Vector3(CardScale, CardScale, 1f);
            c.SetActive(true);
            if (i >= ShownCards) c.SetActive(false);
        }
    }

    // The start button's checks: without stamina the stamina box (with a
    // refresh only while a healing draught is held); on a hero road's stage
    // a mission whose stamina cost is not there in full opens the stamina
    // box; a team weaker than the mission asks whether to fight anyway;
    // else the preparation goes on.
    public void OnStartClicked(TeamPrepareWindow window, GameObject clicked, int missionId)
    {
        if (clicked == null || clicked.name != StartName) return;
        CheckStart(window, missionId);
    }

    public void CheckStart(TeamPrepareWindow window, int missionId)
    {
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        guide.HideGuideObjects();
        Player me = PlayerManager.GetInstance().player;
        if (me != null && me.GetStamina() < 1)
        {
            if (staminaReply == null) staminaReply = OpenStaminaBox;
            PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(staminaReply);
            return;
        }
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionId);
        if (LacksMissionCost(TeamPrepareWindow.StageKind(missionId), sample, me))
        {
            OpenCostBox();
            return;
        }
        int required = MissionPanel.RequiredPower(sample);
        if (MissionPanel.SquadPower(sample) >= required)
        {
            if (window != null) window.Refresh();
            return;
        }
        int share = sample == null || sample.powerPercents.Length == 0 ? 0 : sample.powerPercents[0];
        string text = TextTableManager.GetInstance().GetTextWithOneArg(share < 1 ? MissionPanel.PowerTextKey : MissionPanel.PowerShareTextKey, required);
        MessageWindow.ShowConfirm(text, delegate(MessageHandle h) { if (window != null) window.OnReply(h); });
    }

    // On a stage of kind 101 the mission's stamina cost must be there in
    // full; a mission that costs nothing, or another stage, asks nothing.
    public static bool LacksMissionCost(int stageKind, MissionSample sample, Player me)
    {
        if (stageKind != CostCheckedStageKind || me == null) return false;
        int cost = MissionDetailPanel.StaminaCost(sample);
        return cost > 0 && !me.HasResource(cost, CostResource);
    }

    // The stamina box for a cost not paid, its potion offer reset.
    private static void OpenCostBox()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            w.HideAndReset();
            w.Refresh();
        });
    }

    private static void OpenStaminaBox()
    {
        bool potions = StorageManager.GetInstance().GetPropCount(TeamPrepareWindow.StaminaPotionSid) > 0;
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            if (!potions) w.HideAndReset();
            w.Refresh();
        });
    }
}
