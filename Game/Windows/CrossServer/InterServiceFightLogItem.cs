// One fight of the cross-server log: both sides with name, level and head,
// the round, the grade the fight earned, who won it in words, and its
// replay. A round without opponent shows the second side empty, names no
// winner and has no replay.
using System;
using NuvraEngine;

public class InterServiceFightLogItem : MonoBehaviour
{
    public const int WonKind = 1;
    public const int LostKind = 2;
    public const string RoundTextId = "isf_log_round";
    public const string NoOpponentTextId = "isf_log_no_opponent";
    public const string WinnerTextId = "isf_log_winner";
    public const string LevelPrefix = "Lv.";
    public const string GradePrefixA = "Textures/isf_grade_a_";
    public const string GradePrefixB = "Textures/isf_grade_b_";
    public const string NoGradePicture = "Textures/isf_grade_none";
    public const string NoHeadPicture = "Textures/isf_head_none";
    public const string ReplayName = "replay";

    [NonSerialized] public ISFFightLog log;
    public UITextLabel nameALabel;
    public UITextLabel nameBLabel;
    public UITextLabel levelALabel;
    public UITextLabel levelBLabel;
    public UITextureImage headAIcon;
    public UITextureImage headBIcon;
    public UITextureImage gradeIcon;
    // Optional: the grade's caption, which names the grade the fight earned
    // in the grade table's words where it has one.
    public UITextLabel gradeCaptionLabel;
    public const string GradeNamedTextId = "isf_log_grade_named";
    public UITextLabel ordinalLabel;
    // Who won the fight: the grade's picture alone does not say it.
    public UITextLabel resultLabel;
    [NonSerialized] public InterServiceFightLogWindow window;
    public ButtonBase replayButton;
    // The grade picture the row loaded last; none while the prefab's shows.
    [NonSerialized] public string gradePicture;

    public void Init(ISFFightLog log, InterServiceFightLogWindow window)
    {
        this.log = log;
        this.window = window;
        // The replay reports to the log window, which hands it back here.
        if (replayButton != null && window != null) replayButton.SetOwnerWindow(window);
        if (log == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        Set(ordinalLabel, texts.GetTextWithOneArg(RoundTextId, log.ordinal));
        Set(nameALabel, log.nameA);
        Set(levelALabel, LevelPrefix + log.levelA);
        Load(headAIcon, PlayerManager.GetInstance().GetIndexedText(log.headA));
        if (log.nameB == null)
        {
            Load(headBIcon, NoHeadPicture);
            Set(nameBLabel, texts.GetText(NoOpponentTextId));
        }
        else
        {
            Set(nameBLabel, log.nameB);
            Set(levelBLabel, LevelPrefix + log.levelB);
            Load(headBIcon, PlayerManager.GetInstance().GetIndexedText(log.headB));
        }
        Set(resultLabel, WinnerText(log));
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        if (log.kind == WonKind) ShowGrade(isf.gradeTableA, GradePrefixA);
        else if (log.kind == LostKind) ShowGrade(isf.gradeTableB, GradePrefixB);
        else
        {
            gradePicture = NoGradePicture;
            Load(gradeIcon, NoGradePicture);
            if (replayButton != null) replayButton.SetDisabled(true);
        }
    }

    // The fight's winner in words: the player's side (the first) on a won
    // fight, the opponent on a lost one; a round without opponent or of
    // another kind names no winner.
    public static string WinnerText(ISFFightLog log)
    {
        if (log == null || log.nameB == null) return "";
        string winner = log.kind == WonKind ? log.nameA : log.kind == LostKind ? log.nameB : null;
        return winner == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(WinnerTextId, winner);
    }

    // The first grade from index 0 whose threshold the fight's value
    // reaches; below every threshold the prefab's picture stays.
    public static int GradeIndex(int[] thresholds, int value)
    {
        for (int i = 0; i < thresholds.Length; i++)
            if (thresholds[i] <= value) return i;
        return -1;
    }

    private void ShowGrade(InterServiceFightManager.GradeTable table, string prefix)
    {
        int i = GradeIndex(table.thresholds, log.value);
        if (i < 0) return;
        gradePicture = prefix + i;
        Load(gradeIcon, gradePicture);
        string grade = i < table.texts.Length ? table.texts[i] : null;
        if (gradeCaptionLabel != null && !string.IsNullOrEmpty(grade))
            gradeCaptionLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(GradeNamedTextId, grade);
    }

    public void OnReplay()
    {
        if (log == null) return;
        MaskWindow.Lock();
        if (window != null) window.CloseWindow();
        PortRegistry.get_Instance().GetPort<InterServiceFightLineupPort>().Access(log.replayKeys ?? new string[0]);
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    private static void Load(UITextureImage icon, string picture)
    {
        if (icon != null && !string.IsNullOrEmpty(picture)) ResourcesManager.get_Instance().LoadBundle(picture, icon);
    }
}
