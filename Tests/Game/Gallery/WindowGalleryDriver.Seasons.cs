// The gallery in season: a run of its own (NUVRA_GALLERY_SEASONS) on a
// server whose cup stands at its final, whose arena plays its finals and
// whose clock is on the double seventh's days. It draws only the windows
// those seasons open, which the other runs, on a server between seasons,
// draw from their prefabs: the festival's board that the login's start-up
// opens over the menu, the arena's finals with a match's guess, its award
// and a fought match, the cup's notice over the road of the role's mission
// in progress, whose PvP point asks for the cup, and the cup's final
// fought to its result and its champion's awards. Its role is at VIP 11,
// so that its notices list the alchemy (its question and its ten uses'
// results) and the ladder hegemony, which the other runs' role, at VIP 1,
// does not see. To stay
// short it presses only the menu's controls that lead there and, below
// them, only the controls of the windows on the way.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The menu's controls pressed in season: the arena's cup door and the
    // competitions' hall.
    private static readonly HashSet<string> SeasonMenuControls = new HashSet<string>
    {
        MainMenuWindow.ArenaButton, MainMenuWindow.HallButton, MainMenuWindow.NoticesButton,
    };

    // The windows whose controls are pressed in season, down from the
    // menu's: the cup's door, its bracket and its final's fight, the hall,
    // the finals' bracket and a match's guess, the notices and the
    // alchemy's question. The fought match's window is
    // not pressed: each of its fights plays the match again in the battle.
    private static readonly HashSet<string> SeasonHosts = new HashSet<string>
    {
        "PvpCupEntryWindow", "PvpCupBracketWindow", "PvpCupFightWindow",
        "ArenaHallWindow", "ArenaFinalsWindow", "ArenaGuessWindow",
        "NoticeWindow", "AlchemyBuyTipWindow",
    };

    // The windows drawn in season.
    private static readonly HashSet<string> SeasonWindows = new HashSet<string>
    {
        "DoubleSeventhBulletinWindow",
        "ArenaFinalsWindow", "ArenaGuessWindow", "GuessAwardWindow", "ArenaReplayWindow",
        "PvpCupInfoWindow", "PvpResultWindow", "PvpAwardWindow",
        "AlchemyBuyTipWindow", "AlchemyContentAddWindow", "NoticeLadderHegemoneyWindow",
        "PvpCupNoticeWindow",
    };

    // The alchemy's ten uses, confirmed on its question: the results' list
    // comes once their effects have played (the role spends its gems).
    private static void AddSeasonWays(List<DeepWay> ways)
    {
        ways.Add(new DeepWay(typeof(AlchemyContentAddWindow), typeof(NoticeWindow))
                     .Stays(typeof(NoticeWindow), "Content/Tabs/21")
                     .Opens(typeof(NoticeWindow), "Content/Page/page/Body/ten")
                     .Opens(typeof(AlchemyBuyTipWindow), "Content/confirm"));
    }

    // The festival's board: a role above the notices' level goes from the
    // login's end to the notice chain, and the board due this login comes
    // with the first menu after it, in the menu's place as it begins. The
    // login's refresh is waited out first: the notices its end brings
    // stand over a board a menu begun before it opened. The menu is then
    // opened as the gallery's way back opens it (with such a board there,
    // the notices are closed down to it instead); once nothing is awaited
    // or loading, what stands open besides the menu is pictured as it
    // came, and the gallery shows each so. The gallery's way
    // back then finds the board gone from the next menu's begin.
    private IEnumerator PictureTheStartUp(WindowManager windows)
    {
        if (windows == null) yield break;
        // Read as every window is, before the gallery's own reading begins.
        LegibilityCheck.LoadRecipes(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT"));
        LegibilityCheck.LoadTexts(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT"));
        LegibilityCheck.LoadKnown(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_KNOWN"));
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        // The notices its end opens are let come in before the menu is asked for.
        Func<bool> refreshing = () => PlayerManager.GetInstance().refreshRunning || windows.StackedWindowsLoading || Awaiting();
        for (int f = 0; StillWaiting(f, wall) && refreshing(); f++) yield return null;
        if (refreshing())
            Debug.Log(tag + "the login's refresh and what its end opens had not come in after " + (int)wall.Elapsed.TotalSeconds + " s; the menu is opened over them");
        // Under load the login's own menu may have begun first and brought
        // the board, and the notices the refresh's end opened then stand
        // over it: they are closed by their close, as a player closes them,
        // and the board comes back. Otherwise the menu brings it now.
        WindowBase board = windows.StackedWindows().Find(w => w is BulletinListWindow && !w.isDestroyed && !w.closeRequested);
        if (board != null)
        {
            IEnumerator back = CloseDownTo(windows, board);
            while (back.MoveNext()) yield return back.Current;
        }
        else windows.OpenMainWindow();
        wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0, quiet = 0; StillWaiting(f, wall) && quiet < QuietFrames; f++)
        {
            yield return null;
            MainMenuWindow menu = windows.mainMenuWindow;
            bool begun = (menu != null && !menu.isDestroyed && menu.runBegins > 0) || OpenWindows(windows).Exists(w => w is BulletinListWindow);
            // A run's window the start-up opens (the festival's board, over
            // the menu it closes) is waited for until its begin has run,
            // however many frames its open takes.
            bool opening = OpenWindows(windows).Exists(w => RoleState.windows.Contains(w.GetType().Name) && !Begun(w));
            quiet = begun && !opening && !Awaiting() && BundleLoader.loadsPending == 0 ? quiet + 1 : 0;
        }
        List<string> came = new List<string>();
        foreach (WindowBase w in OpenWindows(windows))
        {
            if (w is MainMenuWindow || !Begun(w) || cameWith.ContainsKey(w.GetType())) continue;
            came.Add(w.GetType().Name);
            cameWith[w.GetType()] = "the first menu after the login";
            IEnumerator picturing = PictureHeard(w);
            while (picturing.MoveNext()) yield return picturing.Current;
        }
        Debug.Log(tag + "the first menu after the login brought " + (came.Count > 0 ? string.Join(", ", came.ToArray()) : "nothing") + " in its place");
    }

    // The windows over a stacked one closed one by one by their own close,
    // each once it has opened, until that one stands on top again.
    private IEnumerator CloseDownTo(WindowManager windows, WindowBase kept)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && !kept.isDestroyed && windows.GetTopWindow() != kept; f++)
        {
            yield return null;
            WindowBase top = windows.GetTopWindow();
            if (top == null || top == kept || !top.IsOpen || top.closeRequested || Awaiting()) continue;
            Debug.Log(tag + "the board stands under " + top.GetType().Name + ": closed by its close");
            NoticeWindow notices = top as NoticeWindow;
            if (notices != null) notices.Close();
            else top.CloseWindow();
        }
    }

    // The herald's road, whose PvP point announces the cup (before its
    // final is fought), the arena's finals' matches, and the cup's final
    // fought from its lineup's fight: its result and the champion's awards
    // come with the fight.
    private IEnumerator SeasonFights(WindowManager windows)
    {
        IEnumerator herald = TheHeraldsRoad(windows);
        while (herald.MoveNext()) yield return herald.Current;
        IEnumerator matches = TheFinalsMatches(windows);
        while (matches.MoveNext()) yield return matches.Current;
        IEnumerator final = Fight(windows, typeof(BattleLineupWindow), BattleLineupWindow.FightName);
        while (final.MoveNext()) yield return final.Current;
    }

    // The bracket's places share one row, of which the presses tap one (a
    // player's, which shows him): a player taps the match that is open for
    // guessing, whose guess's award tells what a right guess pays, and a
    // fought match, which lists its fights. Each window is pictured as it
    // comes, and shown so.
    private IEnumerator TheFinalsMatches(WindowManager windows)
    {
        InnerOpener toTheFinals;
        if (!innerOpeners.TryGetValue(typeof(ArenaFinalsWindow), out toTheFinals)) yield break;
        foreach (bool guessing in new[] { true, false })
        {
            WindowBase finals = null;
            IEnumerator reaching = ReachFromHome(windows, toTheFinals, typeof(ArenaFinalsWindow), w => finals = w);
            while (reaching.MoveNext()) yield return reaching.Current;
            ArenaMatchNode match = null;
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; finals != null && !finals.isDestroyed && match == null && StillWaiting(f, wall); f++)
            {
                yield return null;
                if (Awaiting() || BundleLoader.loadsPending > 0) continue;
                int now = GameUtil.GetServerTimeSeconds();
                foreach (ArenaMatchNode node in finals.GetComponentsInChildren<ArenaMatchNode>(false))
                    if (match == null && node.IsMatch && (guessing ? node.IsLiveAt(now) : node.IsFought && !node.IsLiveAt(now))) match = node;
            }
            Type opens = guessing ? typeof(ArenaGuessWindow) : typeof(ArenaReplayWindow);
            if (match == null)
            {
                Debug.Log(tag + "the finals: " + toTheFinals + (finals == null ? " did not open ArenaFinalsWindow" : " shows no match that opens " + opens.Name));
                continue;
            }
            string path = PathBelow(match.transform, finals.transform);
            string way = toTheFinals + ", then ArenaFinalsWindow's " + path;
            WindowBase opened = null;
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            if (Tap(finals, path))
            {
                IEnumerator waiting = NewWindow(windows, before, opens, w => opened = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            Debug.Log(tag + "the finals: " + way + (opened != null ? " opens " : " did not open ") + opens.Name);
            if (opened == null) continue;
            List<string> reached = new List<string>();
            IEnumerator picturing = PictureFightWindow(opened, way, reached);
            while (picturing.MoveNext()) yield return picturing.Current;
            if (!guessing) continue;
            string award = Controls(opened).Find(p => p.Substring(p.LastIndexOf('/') + 1) == ArenaGuessWindow.AwardName);
            WindowBase pays = null;
            before = new HashSet<WindowBase>(OpenWindows(windows));
            if (award != null && Tap(opened, award))
            {
                IEnumerator waiting = NewWindow(windows, before, typeof(GuessAwardWindow), w => pays = w);
                while (waiting.MoveNext()) yield return waiting.Current;
            }
            Debug.Log(tag + "the finals: ArenaGuessWindow's " + (award ?? ArenaGuessWindow.AwardName) + (pays != null ? " opens" : " did not open") + " GuessAwardWindow");
            if (pays == null) continue;
            picturing = PictureFightWindow(pays, way + ", then ArenaGuessWindow's " + award, reached);
            while (picturing.MoveNext()) yield return picturing.Current;
        }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }
}
