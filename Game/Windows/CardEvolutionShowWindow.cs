// The window that shows how a card develops. A card of an evolution kind
// below 11 is shown five times, at the levels of its five evolution stages;
// from kind 11 the stages are only named, and from kind 101 the window lists
// up to four branches of the kind, each of which opens the card pictures on
// it while this window waits hidden. Card portraits shown on it never carry
// the in-team mark, and the stage portraits take no taps.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardEvolutionShowWindow : TitledWindow
{
    public const string TitleKey = "title_card_evolution";
    public const int StageCount = 5;
    public const int BranchViews = 4;
    // The kinds from which the stages are only named, and from which the
    // branches show.
    public const int CaptionsOnlyKind = 11;
    public const int BranchKind = CardBranchTable.FirstBranchKind;
    public const int LevelsPerStage = 25;
    public static readonly string[] StageCaptionKeys =
    {
        "card_evolution_stage_1", "card_evolution_stage_2", "card_evolution_stage_3", "card_evolution_stage_4",
        "card_evolution_stage_5",
    };
    public static readonly string[] BranchCaptionKeys =
    {
        "card_evolution_branch_1", "card_evolution_branch_2", "card_evolution_branch_3", "card_evolution_branch_4",
    };

    // What the row of cards is: the card at its stages, or the paths it may
    // take (a tap on one shows it).
    public const string StagesHintKey = "card_evolution_stages_hint";
    public const string NamedStagesHintKey = "card_evolution_named_hint";
    public const string BranchesHintKey = "card_evolution_branches_hint";

    public override string TitleTextKey { get { return TitleKey; } }

    public RoleView[] stageViews = new RoleView[0];
    public UITextLabel[] stageLabels = new UITextLabel[0];
    public UITextLabel cardNameLabel;
    public UITextLabel hintLabel;
    [NonSerialized] public Card card;
    [NonSerialized] public List<CardPictureEntry> branches;
    // The five cards the stage portraits show (none from kind 11 on).
    [NonSerialized] public Card[] stageCards;

    // The card book underneath names the card this window was opened on.
    public override void OnBegin()
    {
        CardBookWindow book = previousWindow as CardBookWindow;
        Card under = book == null ? null : book.CurrentCard();
        if (under != null && cardNameLabel != null) cardNameLabel.text = under.GetName();
        MaskWindow.Unlock();
    }

    public void Show(Card shown)
    {
        card = shown;
        branches = null;
        stageCards = null;
        if (card == null) return;
        int kind = EvolutionKindOf(card);
        SetStageTexts(kind);
        if (kind < CaptionsOnlyKind)
        {
            stageCards = BuildStageCards(card);
            for (int i = 0; i < StageCount; i++)
            {
                RoleView view = ViewAt(i);
                if (view == null) continue;
                view.gameObject.SetActive(true);
                view.Init(stageCards[i], this, null);
                Collider tap = view.GetComponent<Collider>();
                if (tap != null) tap.enabled = false;
            }
            return;
        }
        if (kind < BranchKind)
        {
            HideViewsFrom(0);
            return;
        }
        branches = BranchesOf(kind);
        int count = branches == null ? 0 : Math.Min(branches.Count, BranchViews);
        for (int i = 0; i < count; i++)
        {
            RoleView view = ViewAt(i);
            if (view == null) continue;
            int index = i;
            view.gameObject.SetActive(true);
            view.InitWithEntry(branches[i], this, delegate { OpenBranch(index); });
        }
        // A kind with fewer than four branches shows no empty portraits.
        HideViewsFrom(count);
    }

    // A sample the card table cannot give, or a bad branch row, shows the
    // card as one of five stages, or with no branches, never a broken window.
    private static int EvolutionKindOf(Card c)
    {
        try { return c.GetSample().GetEvolutionKind(); }
        catch (ConfigException e)
        {
            Log.Warn("card evolution: " + e.Message);
            return 0;
        }
    }

    private static List<CardPictureEntry> BranchesOf(int kind)
    {
        try { return CardBranchTable.GetInstance().GetBranches(kind); }
        catch (ConfigException e)
        {
            Log.Warn("card evolution: " + e.Message);
            return null;
        }
    }

    public void SetStageTexts(int kind)
    {
        string[] keys = kind < CaptionsOnlyKind ? StageCaptionKeys : BranchCaptionKeys;
        if (hintLabel != null)
            hintLabel.text = WindowManager.Text(kind < CaptionsOnlyKind ? StagesHintKey : kind < BranchKind ? NamedStagesHintKey : BranchesHintKey);
        for (int i = 0; i < stageLabels.Length; i++)
        {
            UITextLabel label = stageLabels[i];
            if (label == null) continue;
            bool shown = i < keys.Length;
            label.gameObject.SetActive(shown);
            if (shown) label.text = WindowManager.Text(keys[i]);
        }
    }

    // Five copies of the card, one a stage: copy i at level max(1, 25 i)
    // and advance stage i, its skills at the same level.
    public static Card[] BuildStageCards(Card c)
    {
        Card[] made = new Card[StageCount];
        for (int i = 0; i < StageCount; i++)
        {
            Card copy = (Card)c.Clone();
            int level = Math.Max(1, LevelsPerStage * i);
            copy.SetLevel(level);
            copy.breakthrough = i;
            SetSkillLevels(copy.skills1, level);
            SetSkillLevels(copy.skills2, level);
            SetSkillLevels(copy.skills3, level);
            made[i] = copy;
        }
        return made;
    }

    private static void SetSkillLevels(Skill[] skills, int level)
    {
        if (skills == null) return;
        foreach (Skill s in skills) if (s != null) s.level = level;
    }

    // The card pictures on branch i; this window comes back when they go.
    public void OpenBranch(int i)
    {
        if (branches == null || i < 0 || i >= branches.Count) return;
        MaskWindow.Lock();
        List<CardPictureEntry> shown = branches;
        CardEvolutionShowWindow self = this;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<CardPictureWindow>(delegate(CardPictureWindow w)
        {
            w.Init(shown, i);
            // The window manager's way back shows this window already; the
            // step only brings it back when nothing else did.
            w.onDestroyCallbacks.Add(delegate
            {
                if (self != null && !self.isDestroyed && !self.closeRequested && self.GetState() == (int)WindowState.Closed) self.ShowWindow();
            });
        });
    }

    private RoleView ViewAt(int i) { return i < stageViews.Length ? stageViews[i] : null; }

    private void HideViewsFrom(int first)
    {
        for (int i = first; i < stageViews.Length; i++)
            if (stageViews[i] != null) stageViews[i].gameObject.SetActive(false);
    }
}
