// A guess of the winner of one match of the arena's finals: the match's two
// players side by side (portrait, name, guild, power), each with a guess button and a
// view button. A guess marks that player and unmarks the other, and the
// bracket's item and its open count follow. Its award button shows what a
// right guess pays.
using System;
using NuvraEngine;

public class ArenaGuessWindow : WindowBase
{
    public const string CloseName = "close";
    public const string GuessPrefix = "guess";
    public const string ViewPrefix = "view";
    public const string AwardName = "award";
    public const string TitleKey = "arena_guess_title";
    public const string RewardKey = "arena_guess_reward";
    public const string RewardSuffix = "";
    public const string GuessKey = "arena_guess_button";
    public const string ViewKey = "arena_guess_view";
    public const string PowerPrefix = "Power ";
    // The guild name the server gives a player in no guild.
    public const string NoGuild = "none";
    public const int ViewMode = 4;

    public GameObject[] candidatePanels;
    public UITextureImage[] portraitTargets;
    public UITextLabel[] nameLabels;
    public UITextLabel[] guildLabels;
    public UITextLabel[] powerLabels;
    public GameObject[] guessButtons;
    public GameObject[] guessedMarks;
    public UITextLabel[] guessButtonLabels;
    public UITextLabel[] viewButtonLabels;
    public new UITextLabel titleLabel;
    [NonSerialized] public ArenaGuessUser[] candidates = new ArenaGuessUser[2];
    [NonSerialized] public ArenaMatchNode matchItem;
    [NonSerialized] public int chosenIndex;

    public void Init(ArenaMatchNode item)
    {
        matchItem = item;
        TextTableManager texts = TextTableManager.GetInstance();
        int round = item == null ? 0 : item.MatchRound;
        if (titleLabel != null)
            titleLabel.text = texts.GetTextWithTwoArgs(TitleKey, texts.GetText(ArenaFinalsWindow.RoundKeyPrefix + round), texts.GetText(RewardKey) + RewardSuffix);
        if (guessButtonLabels != null) foreach (UITextLabel l in guessButtonLabels) if (l != null) l.text = texts.GetText(GuessKey);
        if (viewButtonLabels != null) foreach (UITextLabel l in viewButtonLabels) if (l != null) l.text = texts.GetText(ViewKey);
    }

    public override void OnBegin()
    {
        if (matchItem != null && matchItem.IsMatch)
            PortRegistry.get_Instance().GetPort<ArenaGuessUsersPort>().Access(matchItem.MatchRound, matchItem.MatchId, ShowCandidates);
        MaskWindow.Unlock();
    }

    public void ShowCandidates(ArenaGuessUser[] list)
    {
        if (isDestroyed) return;
        candidates = list ?? new ArenaGuessUser[2];
        for (int i = 0; i < 2; i++)
        {
            ArenaGuessUser c = At(candidates, i);
            GameObject panel = At(candidatePanels, i);
            if (panel != null) panel.SetActive(c != null);
            if (c == null) continue;
            UITextureImage portrait = At(portraitTargets, i);
            if (portrait != null) ResourcesManager.get_Instance().LoadBundle(PlayerManager.GetInstance().GetIndexedText(c.headIndex), portrait);
            SetText(At(nameLabels, i), c.name);
            SetText(At(guildLabels, i), c.title == NoGuild || c.title == null ? "" : c.title);
            SetText(At(powerLabels, i), PowerPrefix + c.power);
        }
        ShowMarks();
    }

    private void ShowMarks()
    {
        for (int i = 0; i < 2; i++)
        {
            ArenaGuessUser c = At(candidates, i);
            if (c == null) continue;
            GameObject mark = At(guessedMarks, i), button = At(guessButtons, i);
            if (mark != null) mark.SetActive(c.isChosen);
            if (button != null) button.SetActive(!c.isChosen);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        if (n == CloseName)
        {
            CloseWindow();
            return;
        }
        if (n == AwardName)
        {
            ArenaMatchNode item = matchItem;
            WindowManager.get_Instance().OpenPopupWithCallback<GuessAwardWindow>(delegate(GuessAwardWindow w) { w.Init(item); });
            return;
        }
        int index = n == null ? -1 : IndexAfter(n);
        ArenaGuessUser c = index >= 0 ? At(candidates, index) : null;
        if (c != null && matchItem != null && n.StartsWith(GuessPrefix, StringComparison.Ordinal))
        {
            chosenIndex = index;
            PortRegistry.get_Instance().GetPort<ArenaGuessBetPort>().Access(matchItem.MatchRound, matchItem.MatchId, c.uid, OnGuessed);
            return;
        }
        if (c != null && n.StartsWith(ViewPrefix, StringComparison.Ordinal))
        {
            PortRegistry.get_Instance().GetPort<PlayerQueryPort>().AccessValue(c.uid, 0, ViewMode);
            return;
        }
        MaskWindow.Unlock();
    }

    // The number after the name's "_": prefix_0, prefix_1.
    public static int IndexAfter(string name)
    {
        int bar = name.LastIndexOf('_');
        if (bar < 0) return -1;
        int i;
        return int.TryParse(name.Substring(bar + 1), out i) && i >= 0 && i < 2 ? i : -1;
    }

    public void OnGuessed(bool ok)
    {
        if (ok && !isDestroyed)
        {
            if (matchItem != null && matchItem.IsMatch)
            {
                ArenaGuessUser chosen = At(candidates, chosenIndex);
                matchItem.firstFeeder.entry.flag1 = chosen != null && matchItem.firstFeeder.entry.Id == chosen.uid;
                matchItem.secondFeeder.entry.flag1 = chosen != null && matchItem.secondFeeder.entry.Id == chosen.uid;
                matchItem.Refresh();
                if (matchItem.finals != null && !matchItem.finals.isDestroyed) matchItem.finals.OnMatchGuessed(matchItem);
            }
            for (int i = 0; i < 2; i++)
            {
                ArenaGuessUser c = At(candidates, i);
                if (c != null) c.isChosen = i == chosenIndex;
            }
            ShowMarks();
        }
        MaskWindow.Unlock();
    }

    private static T At<T>(T[] a, int i) where T : class { return a != null && i >= 0 && i < a.Length ? a[i] : null; }

    private static void SetText(UITextLabel l, string t) { if (l != null) l.text = t; }
}
