// The practice chapter's missions the player can reach, under a title with
// the attempts left of the chapter's most.
using System;
using System.Globalization;
using NuvraEngine;

public class PracticeMissionWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    public const string CaptionKey = "practice_mission_caption";
    public const string HintKey = "practice_mission_hint";
    public const string TitleSeparator = " ";
    public const string FractionSeparator = "/";

    public MissionItemListView missionList;
    public UITextLabel titleLabelText;
    public UITextLabel hintLabel;
    public GameObject itemPrefab;
    [NonSerialized] public int[] missions = new int[0];
    [NonSerialized] public bool filled;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    // The practice runs in the special chapter, whose attempts are counted
    // and never bought.
    public static ChapterRecord PracticeChapter() { return FuBenManager.GetInstance().GetSpecialChapter(); }

    public static string TitleText(string caption, ChapterRecord chapter)
    {
        // More used than allowed reads as none left.
        int left = chapter == null ? 0 : Math.Max(0, chapter.GetRemainingTimes());
        int most = chapter == null ? 0 : chapter.GetMaxTimes();
        return caption + TitleSeparator + left.ToString(CultureInfo.InvariantCulture) + FractionSeparator + most.ToString(CultureInfo.InvariantCulture);
    }

    // Filled on every opening; plays no sound.
    public override void PlayOpenSound() { Fill(); }

    // Once per opening, by whichever of the open sound and the begin step
    // comes first.
    private void Fill()
    {
        if (filled) return;
        filled = true;
        ChapterRecord chapter = PracticeChapter();
        if (titleLabelText != null) titleLabelText.text = TitleText(WindowManager.Text(CaptionKey), chapter);
        missions = chapter == null ? new int[0] : FuBenManager.GetInstance().GetReachableMissions(chapter.stageSid);
        if (hintLabel != null) hintLabel.text = WindowManager.Text(HintKey);
    }

    public override void OnBegin()
    {
        Fill();
        if (missionList != null)
        {
            missionList.ownerWindow = this;
            missionList.SetMissions(missions);
        }
        MaskWindow.Unlock();
    }

    public override void OnClosed()
    {
        base.OnClosed();
        filled = false;
        if (missionList != null) missionList.Clear();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
