// One tile of the competitions' hall: an activity (the arena, the ladder,
// the mines, the expedition, the cross-server fight) with its lock below
// its level, its numbers or count, and a countdown of its current phase; a
// tap opens the activity or says why it cannot open yet.
using System;
using NuvraEngine;

public class ActivityEntryData
{
    public const int Arena = 0;
    public const int Ladder = 1;
    public const int Mine = 2;
    public const int Expedition = 3;
    public const int CrossServer = 4;

    public int kind;
    public int level;

    public ActivityEntryData(int kind, int level)
    {
        this.kind = kind;
        this.level = level;
    }
}

public class ActivityEntryButton : ButtonBase
{
    // One text per arena phase for 0 to 9; 0 and 8 share one, 1 and 9
    // another.
    public static readonly string[] ArenaPhaseKeys =
    {
        "activity_arena_phase_0", "activity_arena_phase_1", "activity_arena_phase_2", "activity_arena_phase_3", "activity_arena_phase_4",
        "activity_arena_phase_5", "activity_arena_phase_6", "activity_arena_phase_7", "activity_arena_phase_0", "activity_arena_phase_1",
    };
    public const string LadderCountdownKey = "activity_ladder_ends";
    public const string LadderClosedKey = "activity_ladder_closed";
    public const string ArenaLevelKey = "activity_arena_level";
    public const string ArenaNoEventKey = "activity_arena_none";
    public const string ArenaOpensKey = "activity_arena_opens";
    public const string ArenaOverKey = "activity_arena_over";
    public const string ArenaLaterKey = "activity_arena_later";
    public const int ArenaOpenLevelKey = 2;
    // The cross-server fight's phases 0 to 4 each say their text with the
    // time left; phase 5 says only that the season is over.
    public static readonly string[] CrossPhaseKeys =
    {
        "activity_cross_opens", "activity_cross_signup", "activity_cross_signup", "activity_cross_rounds", "activity_cross_final", "activity_cross_over",
    };
    public const string CrossNotOpenKey = "activity_cross_not_open";
    public const string CrossNotSignedKey = "activity_cross_not_signed";

    public UITextLabel primaryNumberLabel;
    public UITextLabel secondaryNumberLabel;
    public UITextLabel countdownLabel;
    public UITextureImage iconImage;
    public UIWidget primaryNumberFrame;
    public UIWidget secondaryNumberFrame;
    public UIWidget signUpBadge;
    // Where the numbers stand, the call to enter for a player who has not.
    public UITextLabel enterLabel;
    public GameObject lockObject;
    public UITextLabel lockLabel;
    [NonSerialized] public ActivityEntryData entry;
    public UITextLabel countLabel;
    // The activity's name on the tile.
    public UITextLabel nameLabel;
    public static readonly string[] NameKeys = { "menu_arena", "menu_ladder", "menu_mine", "menu_expedition", "menu_cross_server" };
    [NonSerialized] public bool unlocked;
    [NonSerialized] public bool finished;
    [NonSerialized] public int fightState;
    [NonSerialized] public int signUpEnd;
    [NonSerialized] public int fightEnd;
    // Set once the cross-server fight's season has been read for this tile.
    [NonSerialized] public bool fightKnown;

    public void Init(ActivityEntryData data, Texture icon)
    {
        finished = false;
        entry = data;
        Player me = PlayerManager.GetInstance().player;
        unlocked = data != null && me != null && me.level >= data.level;
        if (iconImage != null && icon != null) iconImage.mainTexture = icon;
        if (nameLabel != null && data != null && data.kind >= 0 && data.kind < NameKeys.Length) nameLabel.text = WindowManager.Text(NameKeys[data.kind]);
        ShowLock();
    }

    public void ShowLock()
    {
        if (lockObject == null) return;
        lockObject.SetActive(!unlocked);
        if (!unlocked && lockLabel != null) lockLabel.text = entry == null ? "" : entry.level.ToString();
    }

    private static void Show(UIWidget w, bool on) { if (w != null) w.gameObject.SetActive(on); }

    public override void OnReady()
    {
        if (!unlocked || entry == null) return;
        switch (entry.kind)
        {
            case ActivityEntryData.Arena:
                Show(primaryNumberFrame, true);
                Show(secondaryNumberFrame, true);
                PortRegistry.get_Instance().GetPort<ArenaStatePort>().Access(OnArenaInfo);
                return;
            case ActivityEntryData.Ladder:
                Show(primaryNumberFrame, true);
                Show(secondaryNumberFrame, true);
                ShowLadderNumbers();
                return;
            case ActivityEntryData.Mine:
                ShowCount(MineManager.get_Instance().GetPendingCount(), MinesPendingKey, true);
                return;
            case ActivityEntryData.Expedition:
                ShowCount(ExpeditionManager.get_Instance().GetPendingCount(), PendingCountKey, true);
                return;
            case ActivityEntryData.CrossServer:
            {
                ActivityEntryButton self = this;
                PortRegistry.get_Instance().GetPort<CrossServerFightInfoPort>().Access(delegate
                {
                    if (self == null || self.gameObject == null) return;
                    self.ReadFightState(CrossServerFightInfo.GetInstance(), GameUtil.GetServerTimeSeconds());
                    self.RefreshCountdown();
                });
                return;
            }
        }
    }

    // The cross-server fight's phase worked out from scratch from its
    // season; the countdown starts again from it.
    public void ReadFightState(CrossServerFightInfo info, int now)
    {
        signUpEnd = info.SignUpEnd;
        fightEnd = info.FightEnd;
        fightState = info.StateAt(now);
        fightKnown = true;
        finished = false;
    }

    // The cross-server fight's countdown at a server second: the phase only
    // moves forward (0, 1, 3, 4, 5; a player who has signed up stays at 2
    // through the sign-up); the text is the phase's followed by its time.
    public string CrossCountdownText(CrossServerFightInfo info, int now)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (now < info.signUpStart + CrossServerFightInfo.StartGrace)
            return texts.GetTextWithOneArg(CrossPhaseKeys[0], TimeKit.FormatDuration(info.signUpStart + CrossServerFightInfo.StartGrace - now));
        if (now < signUpEnd)
        {
            if (fightState == CrossServerFightInfo.BeforeStart) fightState = CrossServerFightInfo.SignUpOpen;
            return texts.GetTextWithOneArg(CrossPhaseKeys[1], TimeKit.FormatDuration(signUpEnd - now));
        }
        if (fightEnd - now > 0)
        {
            fightState = CrossServerFightInfo.RoundsRunning;
            return texts.GetTextWithOneArg(CrossPhaseKeys[3], TimeKit.FormatDuration(fightEnd - now));
        }
        int finalLeft = (fightEnd - now) + (info.finalDuration - 60);
        if (finalLeft > 0)
        {
            fightState = CrossServerFightInfo.FinalPhase;
            return texts.GetTextWithOneArg(CrossPhaseKeys[4], TimeKit.FormatDuration(finalLeft));
        }
        fightState = CrossServerFightInfo.Over;
        finished = true;
        return texts.GetText(CrossPhaseKeys[5]);
    }

    public void OnArenaInfo(int phase, int time)
    {
        if (phase == 1) ShowArenaNumbers();
        else ShowCount(MainMenuWindow.CountOpenArenaGuesses());
    }

    // The player's score and challenges left from his audition entry; with
    // no entry read yet the server is asked whether he entered this season,
    // and only then for the entry. A player who has not entered sees the
    // tile's call to enter in place of the numbers.
    public const string ArenaEnterKey = "activity_arena_enter";

    public void ShowArenaNumbers()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        if (arena.ownFighter != null)
        {
            ShowArenaEntry();
            return;
        }
        ActivityEntryButton self = this;
        PortRegistry.get_Instance().GetPort<ArenaAuditionCheckPort>().Access(delegate(bool entered)
        {
            if (self == null || self.gameObject == null) return;
            if (entered)
            {
                PortRegistry.get_Instance().GetPort<ArenaAuditionInfoPort>().Access(self.ShowArenaEntry);
                return;
            }
            Show(self.primaryNumberFrame, false);
            Show(self.secondaryNumberFrame, false);
            self.ShowCount(0);
            Show(self.signUpBadge, true);
            if (self.enterLabel == null) return;
            self.enterLabel.text = WindowManager.Text(ArenaEnterKey);
            self.enterLabel.gameObject.SetActive(true);
        });
    }

    // Each number says what it counts: the arena's score and challenges
    // left, the ladder's rank and fights left.
    public const string ScoreKey = "hall_score";
    public const string RankKey = "hall_rank";
    public const string FightsKey = "hall_fights";

    private void ShowArenaEntry()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        if (arena.ownFighter == null) return;
        SetText(primaryNumberLabel, Captioned(ScoreKey, arena.ownFighter.value5));
        SetText(secondaryNumberLabel, Captioned(FightsKey, arena.GetRemainingChallenges()));
    }

    public void ShowLadderNumbers()
    {
        LadderManager ladder = LadderManager.GetInstance();
        SetText(primaryNumberLabel, Captioned(RankKey, ladder.ownRank));
        SetText(secondaryNumberLabel, Captioned(FightsKey, ladder.GetFightsLeft()));
    }

    private static string Captioned(string key, int n)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(key, n.ToString());
    }

    // What waits for the player there (a mine to collect, a log line to
    // read), said in words; a count of 0 or less hides its label.
    public const string PendingCountKey = "activity_entry_pending";

    public void ShowCount(int n) { ShowCount(n, PendingCountKey, false); }

    // The mines count their finished mines and an unread log together.
    public const string MinesPendingKey = "activity_entry_mines_pending";
    public const string NothingPendingKey = "activity_entry_nothing_pending";

    // A tile that tells what waits there says so when nothing does, so the
    // tile does not stand empty.
    public void ShowCount(int n, string key, bool sayNone)
    {
        if (countLabel == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        countLabel.gameObject.SetActive(n > 0 || sayNone);
        countLabel.text = n > 0 ? texts.GetTextWithOneArg(key, n.ToString()) : sayNone ? texts.GetText(NothingPendingKey) : "";
    }

    private static void SetText(UITextLabel l, string t) { if (l != null) l.text = t; }

    // The phase's text for the arena, with the time left to its end.
    public static string ArenaPhaseText(int phase, int secondsLeft)
    {
        if (phase < 0 || phase >= ArenaPhaseKeys.Length) return "";
        return TextTableManager.GetInstance().GetTextWithOneArg(ArenaPhaseKeys[phase], TimeKit.FormatDuration(secondsLeft));
    }

    // Once a second from the hall: the current phase's countdown.
    public void RefreshCountdown()
    {
        if (!unlocked || finished || entry == null) return;
        int now = GameUtil.GetServerTimeSeconds();
        switch (entry.kind)
        {
            case ActivityEntryData.Arena:
            {
                ArenaManager arena = ArenaManager.GetInstance();
                int left = arena.stateEndTime - now;
                if (left <= 0) finished = true;
                SetText(countdownLabel, ArenaPhaseText(arena.state, Math.Max(0, left)));
                return;
            }
            case ActivityEntryData.Ladder:
            {
                LadderSeason season = LadderManager.GetInstance().season;
                // Until the season's reply has come its end is not known:
                // the tile says nothing yet, and asks again next second.
                if (season == null)
                {
                    SetText(countdownLabel, "");
                    return;
                }
                if (!season.IsRunningAt(now))
                {
                    finished = true;
                    SetText(countdownLabel, WindowManager.Text(LadderClosedKey));
                    return;
                }
                SetText(countdownLabel, TextTableManager.GetInstance().GetTextWithOneArg(LadderCountdownKey, TimeKit.FormatDuration(Math.Max(0, season.endSeconds - now))));
                return;
            }
            case ActivityEntryData.CrossServer:
            {
                // Until the season's reply has come the tile says nothing.
                if (!fightKnown) return;
                SetText(countdownLabel, CrossCountdownText(CrossServerFightInfo.GetInstance(), now));
                Show(signUpBadge, fightState == CrossServerFightInfo.SignUpOpen);
                return;
            }
        }
    }

    public override void DoClickCallback()
    {
        if (!unlocked || entry == null)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager guide = GuideManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        PortRegistry ports = PortRegistry.get_Instance();
        switch (entry.kind)
        {
            case ActivityEntryData.Arena:
                OpenArena();
                return;
            case ActivityEntryData.Ladder:
                guide.NextGuideStep();
                LaddersWindow.Enter();
                return;
            case ActivityEntryData.Mine:
                guide.NextGuideStep();
                MineManager.get_Instance().Reset();
                ports.GetPort<MineSnapshotPort>().Access(delegate { windows.OpenWindow<MineWindow>(); });
                return;
            case ActivityEntryData.Expedition:
                guide.NextGuideStep();
                ExpeditionManager.get_Instance().Open();
                return;
            case ActivityEntryData.CrossServer:
                OpenCrossServerFight();
                return;
        }
        MaskWindow.Unlock();
    }

    // The cross-server fight by its phase; during the sign-up the hall
    // itself signs the player up.
    private void OpenCrossServerFight()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (!fightKnown || fightState == CrossServerFightInfo.BeforeStart)
        {
            MessageWindow.Show(texts.GetText(CrossNotOpenKey));
            return;
        }
        if (fightState == CrossServerFightInfo.SignUpOpen)
        {
            MaskWindow.Unlock();
            return;
        }
        if (fightState == CrossServerFightInfo.Over)
        {
            MessageWindow.Show(texts.GetText(CrossPhaseKeys[5]));
            return;
        }
        if (!CrossServerFightInfo.GetInstance().signedUp)
        {
            MessageWindow.Show(texts.GetText(CrossNotSignedKey));
            return;
        }
        // The season, the zone and the figures, in this order; then the
        // fight's window.
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<InterServiceFightTimePort>().Access();
        ports.GetPort<InterServiceFightAwardStatePort>().Access(delegate
        {
            ports.GetPort<InterServiceFightStatePort>().Access(delegate { WindowManager.get_Instance().OpenWindow<InterServiceFightWindow>(); });
        });
    }

    private static int ArenaOpenLevel()
    {
        try { return IdValueConfigManager.GetInstance().GetInt(ArenaOpenLevelKey); }
        catch (ConfigException) { return int.MaxValue; }
    }

    // The arena by its phase as the server names it.
    private void OpenArena()
    {
        Player me = PlayerManager.GetInstance().player;
        int level = ArenaOpenLevel();
        if (me == null || me.level < level)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetTextWithOneArg(ArenaLevelKey, level == int.MaxValue ? "?" : level.ToString()));
            return;
        }
        PortRegistry.get_Instance().GetPort<ArenaStatePort>().Access(OnArenaTap);
    }

    public static void OnArenaTap(int phase, int time)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (time <= 0)
        {
            MessageWindow.Show(texts.GetText(ArenaNoEventKey));
            return;
        }
        switch (phase)
        {
            case 0:
                DateTime at = TimeKit.FromSeconds(time);
                MessageWindow.Show(string.Format(texts.GetText(ArenaOpensKey).Replace("%1", "{0}").Replace("%2", "{1}").Replace("%3", "{2}").Replace("%4", "{3}"),
                    at.Day, at.Hour, at.Minute.ToString("00"), at.Second.ToString("00")));
                return;
            case 9:
                MessageWindow.Show(texts.GetText(ArenaOverKey));
                return;
            case 1:
                WindowManager.get_Instance().OpenWindow<ArenaAuditionsWindow>();
                return;
        }
        if (phase >= ArenaBracketPort.FirstBracketState && phase <= ArenaBracketPort.LastBracketState)
        {
            // The finals' bracket is asked for afresh each time they open.
            ArenaManager.GetInstance().bracket = null;
            WindowManager.get_Instance().OpenWindow<ArenaFinalsWindow>();
            return;
        }
        Log.Warn("activity entry: the arena's phase " + phase + " has no window");
        MessageWindow.Show(texts.GetText(ArenaLaterKey));
    }
}
