// The star awards of one chapter: each needs a number of the stars the
// chapter's missions hold and is claimed once. The chapter map opens it on
// one box; the whole chapter's list is the other way in.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";
    // A row's button for all the prizes of a box that holds more than the
    // row shows: the award slots over this window.
    public const string MoreName = "more";
    public const char IndexSeparator = '_';
    public const string StarSeparator = "/";
    // The stars' figure says whose stars they are.
    public const string StarsKey = "mission_award_stars";
    public const int ClaimSound = 600014;
    public const int OneRowShrink = 280;

    public UITextLabel starsLabel;
    public UIChildLayout grid;
    public GameObject itemPrefab;
    public UIWidget[] frames = new UIWidget[0];
    public Transform[] movableParts = new Transform[0];
    [NonSerialized] public int chapterId;
    [NonSerialized] public StageRewardEntry[] awards = new StageRewardEntry[0];
    [NonSerialized] public List<MissionAwardRow> items = new List<MissionAwardRow>();
    [NonSerialized] public bool compacted;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Init(int chapter)
    {
        chapterId = chapter;
        Refresh();
    }

    public static StageRewardEntry[] AwardsOf(int chapter)
    {
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapter);
        return stage == null || stage.rewardEntries == null ? new StageRewardEntry[0] : stage.rewardEntries;
    }

    public override void Refresh()
    {
        awards = AwardsOf(chapterId);
        FuBenManager dungeons = FuBenManager.GetInstance();
        int[] claimed = dungeons.GetStarAwardClaims(chapterId);
        int stars = dungeons.GetChapterRating(chapterId);
        CompactForOneRow(awards.Length);
        for (int i = 0; i < awards.Length; i++)
            AddItem(i.ToString(), awards[i], FuBenManager.ContainsId(claimed, awards[i].first), stars);
        if (grid != null) grid.RequestReposition(true);
        ShowStars(stars);
    }

    public void ShowSingle(int chapter, string index, bool claimed, StageRewardEntry award, int stars)
    {
        CompactForOneRow(1);
        chapterId = chapter;
        awards = AwardsOf(chapter);
        AddItem(index, award, claimed, stars);
        if (grid != null) grid.RequestReposition(true);
        ShowStars(stars);
    }

    private void ShowStars(int stars)
    {
        if (starsLabel != null) starsLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(StarsKey, stars + StarSeparator + FuBenManager.GetInstance().GetChapterMaxRating(chapterId));
    }

    private void AddItem(string index, StageRewardEntry award, bool claimed, int stars)
    {
        if (itemPrefab == null || grid == null) return;
        GameObject made = UIToolkitUtil.AddChild(grid.gameObject, itemPrefab);
        made.SetActive(true);
        made.name = itemPrefab.name + IndexSeparator + index;
        MissionAwardRow item = made.GetComponent<MissionAwardRow>();
        if (item == null) return;
        item.SetData(award, this, claimed, stars);
        items.Add(item);
    }

    // A single award needs one row: the frames shrink and the parts below
    // them move up by the row's height.
    public void CompactForOneRow(int count)
    {
        if (count != 1 || compacted) return;
        compacted = true;
        foreach (UIWidget f in frames) if (f != null) f.height -= OneRowShrink;
        foreach (Transform t in movableParts) if (t != null) t.localPosition += new Vector3(0, OneRowShrink, 0);
    }

    // The index of an award item named name, separator, index; -1 when the
    // name has none.
    public static int IndexOf(string itemName)
    {
        if (itemName == null) return -1;
        int at = itemName.LastIndexOf(IndexSeparator);
        return at < 0 ? -1 : GameUtil.ParseInt(itemName.Substring(at + 1));
    }

    public override void ButtonClicked(GameObject button)
    {
        MaskWindow.Unlock();
        string name = button == null ? "" : button.name;
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        if ((name != ClaimName && name != MoreName) || button.transform.parent == null) return;
        Transform parent = button.transform.parent;
        int index = IndexOf(parent.name);
        MissionAwardRow item = parent.GetComponent<MissionAwardRow>();
        if (index < 0 || index >= awards.Length || item == null) return;
        if (name == MoreName)
        {
            PrizeSample[] prizes = awards[index].prizes;
            WindowManager.get_Instance().OpenPopupWithCallback<AwardSlotsWindow>(delegate(AwardSlotsWindow w) { w.SetAwards(prizes); });
            return;
        }
        Claim(awards[index].first, item);
    }

    public void Claim(int awardId, MissionAwardRow item)
    {
        ChapterAwardPort port = PortRegistry.get_Instance().GetPort<ChapterAwardPort>();
        if (port == null) return;
        port.Access(chapterId, awardId, delegate
        {
            SoundManager.GetInstance().PlaySound(ClaimSound);
            MarkClaimed(item);
        });
    }

    public static void MarkClaimed(MissionAwardRow item)
    {
        if (item == null) return;
        item.claimed = true;
        if (item.claimedMark != null) item.claimedMark.SetActive(true);
        if (item.claimButton != null) item.claimButton.gameObject.SetActive(false);
    }
}
