// The ladder's entry outside the competitions' hall. Ready, it brings the
// ladder's state up to date when the player's level opens the ladder: the
// running season first, then the ladder's information when no season is
// kept or the kept one has ended. A tap explains the level the ladder asks
// for, or opens the ladder in place of the window that holds the button,
// telling over it when the season has closed.
using System;

public class LadderEntryButton : ButtonBase
{
    public const string LevelTitleKey = "ladder_entry_level_title";
    public const string LevelTextKey = "ladder_entry_level_text";
    public const string SeasonClosedKey = "ladder_entry_season_closed";
    public const int RunningSeasonPage = 0;

    // The level that opens the ladder, from the dungeon's feature levels.
    [NonSerialized] public int chapter;
    [NonSerialized] public bool unlocked;

    // The replies' callbacks, made once.
    private static Action<bool> onLadderInfo;
    private static Action<string> onLadderState;

    public static int LadderOpenLevel()
    {
        int[] levels = FuBenManager.GetInstance().levelList;
        return levels != null && levels.Length > FeatureJump.LadderLevelEntry ? levels[FeatureJump.LadderLevelEntry] : 0;
    }

    // The highest level that is still shown the ladder's level rule: one
    // below the level that opens it.
    public static int LevelThreshold() { return LadderOpenLevel() - 1; }

    public override void OnReady()
    {
        chapter = LadderOpenLevel();
        unlocked = PlayerManager.GetInstance().player.level >= chapter;
        if (!unlocked) return;
        if (onLadderInfo == null) onLadderInfo = OnLadderInfo;
        // A running season already kept is not asked for again each time
        // the menu is built.
        LadderSeason kept = LadderManager.GetInstance().season;
        if (kept != null && GameUtil.GetServerTimeSeconds() <= kept.endSeconds) return;
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<LadderSeasonPort>().Access(RunningSeasonPage, delegate
        {
            LadderSeason season = LadderManager.GetInstance().season;
            if (season == null || GameUtil.GetServerTimeSeconds() > season.endSeconds)
                ports.GetPort<LadderInfoPort>().Access(onLadderInfo);
        });
    }

    // A failed information reply asks for the ladder's state; a state that
    // lets the player in asks for the information once more.
    public static void OnLadderInfo(bool result)
    {
        if (result) return;
        if (onLadderState == null) onLadderState = OnLadderState;
        PortRegistry.get_Instance().GetPort<LadderEnterPort>().Access(onLadderState);
    }

    public static void OnLadderState(string result)
    {
        if (result != ProtocolLiterals.SuccessStatus) return;
        if (onLadderInfo == null) onLadderInfo = OnLadderInfo;
        PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(onLadderInfo);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        WindowManager windows = WindowManager.get_Instance();
        if (PlayerManager.GetInstance().player.level <= LevelThreshold())
        {
            windows.OpenPopupWithCallback<MessageWindow>(OnLevelMessageOpened);
            return;
        }
        // The hub opens as the competitions' hall opens it: its seats asked
        // for first, a refusal said in words.
        LaddersWindow.Enter(OnLadderWindowOpened);
    }

    public static void OnLevelMessageOpened(MessageWindow w)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        w.Init(1, texts.GetText(LevelTitleKey), null, texts.GetTextWithOneArg(LevelTextKey, LadderOpenLevel().ToString()), null);
    }

    // The ladder takes the place of the window that holds the button; a
    // closed season is told over it, and its close leaves the ladder shown.
    public void OnLadderWindowOpened(LaddersWindow w)
    {
        // The window right below the hub is closed by the stack as the hub
        // opens; closing it here as well would be a step back from the hub.
        if (ownerWindow != null && ownerWindow != w && ownerWindow != w.previousWindow && !ownerWindow.isDestroyed && ownerWindow.IsOpen)
            ownerWindow.CloseWindow();
        LadderSeason season = LadderManager.GetInstance().season;
        if (season != null && !season.IsRunningAt(GameUtil.GetServerTimeSeconds()))
            MessageWindow.Show(TextTableManager.GetInstance().GetText(SeasonClosedKey));
    }
}
