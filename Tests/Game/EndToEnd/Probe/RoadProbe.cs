// The road test's eyes in the running game, beside the controller in the
// start scene. Each frame it looks at the open windows: a window that first
// reaches Open raises the timeline mark "<Class>.open" (so the timeline's
// taps wait on the game, not on frame counts) and has its labels, their
// active flags and the screen lock dumped to the log. It quits at the road's
// end (NUVRA_ROAD_END: a mark name), at its overall limit of
// NUVRA_ROAD_SECONDS of wall time (900 by default, which only a road that
// hangs reaches: the virtual clock's frames run as fast as they are made,
// while the servers answer in wall time; on a loaded machine the longest
// roads, the menu walk and the play session, take over 200 s), or after
// NUVRA_ROAD_FRAMES frames where a test sets that. A road that ends at its
// limit names the last mark it reached and what kept the game from rest; one
// whose game comes to rest short of the mark it waits on ends at once (see
// WatchRest).
//
// NUVRA_ROAD_STAND_INS=manual stands in, once, when the login window opens,
// for the development login that this player cannot show (it always runs
// as the iPhone with the bridge, so the account form stays hidden): the
// test-server switch on, the game server on NUVRA_GAME_SERVER_PORT as the
// only server, then Enter. Every other road runs through the channel, the
// login window and the timeline.
//
// The loading window sits in the window manager's own slot, not on the
// stack: the probe watches the slot and logs its picture.
//
// With NUVRA_ROAD_SUSPEND set, the game clock steps past two minutes at the
// main menu (see WatchSuspension); NUVRA_ROAD_PINGS times bare requests at
// the road's end (see PingsDone). With NUVRA_ROAD_STALL_AT set to a mark,
// the probe stops the game's frames when it raises that mark; with
// NUVRA_ROAD_RAISE_AT and NUVRA_ROAD_RAISE, the player raises that signal
// there.
//
// With NUVRA_ROAD_GOLDENS set, it asks the test (the exported
// "_roadGoldenFrame") to keep the frame being drawn at five still points of
// the road: the channel login screen over the login window, the login
// window's server entry with the server's name, the role window (once with a
// Chinese name typed)
// once its carousel has settled, the loading window with its bar held at
// half (game time held still until its picture is in), and the main menu
// before the quit. The run is seeded and on the virtual clock, and the game
// clock follows the engine's, so these frames repeat. The main menu's frame
// is kept once the menu's requests are answered and its group is at rest,
// with its two timers hidden; from the player's data on, the game clock is
// held where the data set it, so that the stamina the frame shows does not
// follow the frames the replies took to come (a loaded machine's servers
// answer in more of them).
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NuvraEngine;

public partial class RoadProbe : MonoBehaviour
{
    [DllImport("__Internal")]
    private static extern void _timelineMark(string name);

    [DllImport("__Internal")]
    private static extern void _roadGoldenFrame(string name);

    [DllImport("__Internal")]
    private static extern int _roadChannelSettled();

    [DllImport("__Internal")]
    private static extern void _roadChannelSettle();

    [DllImport("__Internal")]
    private static extern void _roadRaise(int signalNumber);

    [DllImport("__Internal")]
    private static extern int _timelineNextTouch(out float x, out float y);

    [DllImport("__Internal")]
    private static extern void _timelineHoldTouches(int held);

    [DllImport("__Internal")]
    private static extern int _timelineAwaitedMark(System.Text.StringBuilder name, int size);

    [DllImport("__Internal")]
    private static extern int _timelineFinished();

    [DllImport("__Internal")]
    private static extern int _timelineLastTap(System.Text.StringBuilder text, int size);

    [DllImport("__Internal")]
    private static extern int _roadUnderWay(System.Text.StringBuilder what, int size);

    [DllImport("__Internal")]
    private static extern int _roadHudShown(System.Text.StringBuilder text, int size);

    // Frames after a mark at which a golden is kept; the login screen is
    // typed into from +40, the role name from +260 (once the channel's
    // banner and button fade, 3 s after its login, are over).
    private const int ChannelLoginFrames = 30;
    private const int RoleWindowFrames = 240;
    // The role window with a Chinese name typed and the keyboard closed
    // (typed at +272, closed at +274, typed again from +300).
    private const int TypedNameFrames = 290;
    // The login window's server entry with the server's name, before the
    // tap on it (at +30 from "servers.settled").
    private const int PicturePageFrames = 19;
    private const int ServerEntryFrames = 25;
    // Frames the loading window's picture has had to show.
    private const int TaskAwardsFrames = 10;
    private const int EquipDetailFrames = 10;
    private const int CupBracketFrames = 10;
    private const int DungeonMissionsFrames = 10;
    private const int FinalsFrames = 10;
    private const int StarSoulCardsFrames = 45;
    private const int StarSoulShopFrames = 60;
    private const float HeldProgress = 0.5f;

    private readonly HashSet<string> marks = new HashSet<string>();
    private int frame;
    private int budget = -1;
    private double limitSeconds = 900;
    private readonly System.Diagnostics.Stopwatch sinceStart = System.Diagnostics.Stopwatch.StartNew();
    private string end = "MainMenuWindow.open";
    private string standIns = "";
    private bool quitting;
    private int endFrame;
    // The frame from which nothing was awaited from the server at the end.
    private int quietSince;
    private const int SettleFrames = 120;
    private const int PlatformAskedStep = 10;
    private const int ServersListedStep = 13;
    // The window at the end begins (and may lock) after its Open.
    private const int BeginFrames = 30;
    private bool goldens;
    // The game clock held from the player's data on, for the main menu's
    // frame; -1 while it follows the engine's.
    private long heldClockMs = -1;
    // The game clock when the player's data came, which set the server's
    // time: a countdown read on it reads the data alone.
    private long dataClockMs = -1;
    private readonly Dictionary<string, int> markFrames = new Dictionary<string, int>();
    private readonly HashSet<string> kept = new HashSet<string>();
    private LoadingWindow heldLoading;
    // The scene load the loading window stands for, held from activating
    // (the activation closes the window) until the window's frame is kept.
    private AsyncOperation heldSceneLoad;
    private int loadingPictureFrame;
    private string quitWhy;
    // NUVRA_ROAD_SUSPEND: the clock steps past the disconnect limit at the
    // main menu.
    private bool suspend;
    private int suspendedFrame;
    private const long SuspensionStepMs = 121000;
    private int pings;
    private int pingsBack;
    private System.Diagnostics.Stopwatch pingWatch;

    private string legibility;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
        // The probe marks the windows' arrivals and settling itself.
        WindowSettleMarks.enabled = false;
        int frames;
        if (int.TryParse(Environment.GetEnvironmentVariable("NUVRA_ROAD_FRAMES") ?? "", out frames) && frames > 0) budget = frames;
        double seconds;
        if (double.TryParse(Environment.GetEnvironmentVariable("NUVRA_ROAD_SECONDS") ?? "", System.Globalization.NumberStyles.Float,
                System.Globalization.CultureInfo.InvariantCulture, out seconds) && seconds > 0) limitSeconds = seconds;
        string named = Environment.GetEnvironmentVariable("NUVRA_ROAD_END");
        if (!string.IsNullOrEmpty(named)) end = named;
        restAtBox = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_REST_AT_BOX"));
        standIns = Environment.GetEnvironmentVariable("NUVRA_ROAD_STAND_INS") ?? "";
        // With the content named, every settled window is read by the
        // legibility check.
        // The gallery on the role reads each window it opens itself.
        legibility = string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_GALLERY"))
            ? Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT") : null;
        if (!string.IsNullOrEmpty(legibility))
        {
            LegibilityCheck.LoadRecipes(legibility);
            LegibilityCheck.LoadTexts(legibility);
            LegibilityCheck.LoadKnown(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_KNOWN"));
            Debug.Log("probe: legibility reads " + LegibilityCheck.RecipeCount + " picture recipes");
        }
        goldens = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_GOLDENS"));
        menuGroupGoldens = goldens && !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_MENU_GROUPS"));
        suspend = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_SUSPEND"));
        int.TryParse(Environment.GetEnvironmentVariable("NUVRA_ROAD_PINGS") ?? "", out pings);
        // The game's clock follows the engine's, which the virtual clock
        // steps with the frames: the menu's countdowns, the server clock and
        // the keep-alive then repeat from run to run. The network's waits
        // still count real time.
        if (goldens) TimeKit.SetGameClock(delegate { return heldClockMs >= 0 ? heldClockMs : (long)(Time.realtimeSinceStartup * 1000.0); });
    }

    void Update()
    {
        InstallDraws();
        if (quitting) return;
        frame++;
        LogTouches();
        if (goldens && dataClockMs < 0 && GameUtil.hasServerTime) dataClockMs = (long)(Time.realtimeSinceStartup * 1000.0);
        if (goldens && end == MenuEnd && heldClockMs < 0 && GameUtil.hasServerTime)
        {
            heldClockMs = (long)(Time.realtimeSinceStartup * 1000.0);
            Debug.Log("probe: game clock held from the player's data, frame " + frame);
        }
        // A quit waiting for its frame (the main menu's golden kept on the
        // last one) or for the last requests' replies: now, once answered.
        if (quitWhy != null)
        {
            if (!Answered()) return;
            Quit(quitWhy);
            return;
        }
        if (PastTheLimit()) return;
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null)
        {
            List<WindowBase> open = windows.StackedWindows();
            open.AddRange(windows.popupWindows);
            WatchLoadingSlot(windows.loadingWindow);
            HashSet<WindowBase> nowOpen = new HashSet<WindowBase>();
            foreach (WindowBase w in open)
            {
                if ((object)w != null && !w.IsOpen && (w.state == (int)WindowState.Opening ? !wasOpen.Contains(w) : !everSeen.Contains(w)))
                    opening.Add(w);
                if ((object)w != null) everSeen.Add(w);
                if (w == null || !w.IsOpen) continue;
                opening.Remove(w);
                nowOpen.Add(w);
                if (wasOpen.Contains(w)) continue;
                Arrived(w);
                string name = w.GetType().Name + ".open";
                if (!Mark(name)) continue;
                Dump(w);
                if (w.GetType().Name.EndsWith("GameLoginWindow")) StandInAtLogin(w);
            }
            foreach (WindowBase w in wasOpen)
                if (!nowOpen.Contains(w)) Departed(w);
            wasOpen = nowOpen;
            ClosedWhileOpening(open);
            WatchSettling();
            WatchActionTruth(open);
            WatchDefeatHints();
            WatchWheel(open);
            WatchSparks(open);
            WatchStageFigures();
            WatchBobbers(open);
            WatchTurnedFigures(open);
            WatchSwapPanel(open);
            WatchPrizeWheel(open);
            WatchTutorial();
            WatchFinger();
            WatchMenuGroups(windows.mainMenuWindow);
        }
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && sdk.servers != null && sdk.servers.Count > 0 && Mark("servers"))
        {
            foreach (Json_ServerInfo s in sdk.servers)
                Debug.Log("probe: server " + s.serverId + " " + s.name + " open " + s.open);
        }
        // The channel has signed the user in and the platform is asked for
        // the servers (game steps 10 to 12, before the list's 13): the login
        // window's server entry takes taps while the servers are on their way.
        int step = GameController.instance == null ? 0 : GameController.instance.lastStep;
        if (step >= PlatformAskedStep && step < ServersListedStep) Mark("signed");
        // For the goldens, the servers' entry is kept and tapped once the
        // channel's banner and button are still.
        if (goldens && marks.Contains("servers") && !marks.Contains("servers.settled") && _roadChannelSettled() != 0)
            Mark("servers.settled");
        if (sdk != null && sdk.userInfo != null && sdk.userInfo.port > 0 && Mark("auth"))
            Debug.Log("probe: game server " + sdk.userInfo.host + ":" + sdk.userInfo.port);
        if (suspend) WatchSuspension();
        WatchReconnection();
        WatchRoad();
        WatchRoadLeader();
        WatchPracticeAward();
        WatchPreparedMission();
        WatchStrengthenKind();
        WatchStrengthenRating();
        WatchTweenPopup();
        WatchRoadNames();
        WatchMines();
        WatchNoticePage();
        WatchShakeResults();
        WatchSundayDraw();
        WatchHegemonyPoints();
        WatchHuntSlots();
        WatchStarSoulEffects();
        WatchExchangeCard();
        WatchHonour();
        WatchHeroRoadAward();
        WatchCrossServerSearch();
        WatchOnlineAwardTip();
        WatchPvpPoints();
        WatchGuildRanking();
        WatchRankTabs();
        WatchStoreBag();
        WatchStagePictures();
        WatchStageTipPicture();
        WatchGuildInsideRanking();
        WatchGuildInviteFound();
        WatchFriendSearch();
        WatchFriendRequests();
        WatchChatApplied();
        WatchChatLineButtons();
        WatchLadderFriends();
        WatchLadderPlayerSeat();
        WatchExpeditionSupply();
        WatchExpeditionMap();
        WatchExpeditionRules();
        WatchLevelAnnouncement();
        WatchSkillLearned();
        WatchAstrolabeLit();
        WatchBeastEvolved();
        WatchPlayedPieces();
        WatchSellChecks(WindowManager.get_Instance());
        WatchArenaAwardLine(WindowManager.get_Instance());
        WatchTakenArenaAwards(WindowManager.get_Instance());
        WatchArenaEntry();
        WatchCrossTile();
        WatchPrizeSlots();
        WatchListedPieces();
        WatchGallery();
        WatchFirstStartGallery();
        WatchSweepResultPictures();
        // At the road's end the window gets a few frames to begin, and the
        // screen a few more to unlock.
        if (marks.Contains(end))
        {
            if (endFrame == 0) endFrame = quietSince = frame;
            // The first frame at the end with the screen free: the test
            // reports the time from the start to it.
            if (!Locked()) Mark("free");
            if (pings > 0 && marks.Contains("free") && !PingsDone()) return;
            // The shake draw's results are read once their icons have
            // popped in.
            if (shakeCountsDue && sinceStart.Elapsed.TotalSeconds < limitSeconds) return;
            // A screen still locked ends the road only once nothing has been
            // awaited from the server for a while: a reply still on its way
            // (a loaded machine) is what frees it, and is waited for.
            if (Awaiting()) quietSince = frame;
            // The main menu's frame waits for the menu at rest: its requests
            // answered, the screen free and its group in place.
            if (goldens && end == MenuEnd)
            {
                if ((!Locked() && !RepliesAwaited() && frame - endFrame >= BeginFrames && shownGroups.Contains("group."))
                    || sinceStart.Elapsed.TotalSeconds >= limitSeconds) EndRoad("end " + end);
            }
            else if ((!Locked() && frame - endFrame >= BeginFrames) || frame - quietSince >= SettleFrames) EndRoad("end " + end);
        }
        else if (budget > 0 && frame >= budget) EndRoad("frame budget");
    }

    // The overall limit is looked at before anything else of the frame's
    // watch, so that no watch that fails and no end that never frees its
    // screen keeps a hung road past it. The main menu's golden end keeps
    // its menu at the limit (see Update's end).
    private bool PastTheLimit()
    {
        if (sinceStart.Elapsed.TotalSeconds < limitSeconds) return false;
        if (goldens && end == MenuEnd && marks.Contains(end)) return false;
        Quit("time limit " + (marks.Contains(end) ? "at the end " + end : "after " + (lastMark ?? "no mark"))
             + (lastBusy != null ? " (" + lastBusy + ")" : ""));
        return true;
    }

    // The end: the main menu's golden is drawn with this frame, the quit
    // comes with the next.
    private const int TutorialLastPointer = 101007000;

    private const string MenuEnd = "MainMenuWindow.open";

    private void EndRoad(string why)
    {
        if (goldens && end == MenuEnd && marks.Contains(end))
        {
            HideMenuTimers();
            Keep("main-menu");
            quitWhy = why;
            return;
        }
        // A road that ends on the menu with the tutorial over (the guide
        // past its last pointer and waiting) keeps that menu, without its
        // two timers: they count down from the server's wall clock, which a
        // loaded machine moves on by a different amount.
        GuideManager guide = GuideManager.GetInstance();
        if (goldens && end.StartsWith("MainMenuWindow.") && marks.Contains(end) && guide.IsStepPassed(TutorialLastPointer) && GuideOver(guide))
        {
            HideMenuTimers();
            Keep("tutorial-over");
            quitWhy = why;
            return;
        }
        if (!Answered())
        {
            quitWhy = why;
            return;
        }
        Quit(why);
    }

    // The requests the road's last screen sent have their replies before the
    // road quits: a connection closed with replies unread is reset, and the
    // server may then drop a request it had not read yet (the road's list of
    // requests would miss it). A reply that never comes ends by the request's
    // own time-out, or the road's limit.
    private bool Answered()
    {
        return RequestDispatcher.Instance.PendingCount == 0 || sinceStart.Elapsed.TotalSeconds >= limitSeconds;
    }

    // The menu's stamina and energy timers count down on the game clock
    // toward the server's next point: hidden in a kept frame.
    private static void HideMenuTimers()
    {
        MainMenuWindow menu = WindowManager.get_Instance().mainMenuWindow;
        if (menu != null && menu.staminaTimerLabel != null) menu.staminaTimerLabel.gameObject.SetActive(false);
        if (menu != null && menu.energyTimerLabel != null) menu.energyTimerLabel.gameObject.SetActive(false);
    }

    // The menu's stamina and energy countdowns as they read when the
    // player's data came; the clock runs on after.
    private void MenuTimersOnDataClock()
    {
        MainMenuWindow menu = WindowManager.get_Instance().mainMenuWindow;
        if (menu == null || dataClockMs < 0 || heldClockMs >= 0) return;
        heldClockMs = dataClockMs;
        try
        {
            menu.RefreshStamina();
            menu.RefreshEnergy();
        }
        finally { heldClockMs = -1; }
    }

    // After every Update, so that what the frame draws is what was held.
    void LateUpdate()
    {
        HoldTapsUntilTaken();
        WatchMarquee();
        WatchRest();
        WatchGuildMembersTab();
        WatchShareSendTab();
        if (!quitting) WatchGuidePointer();
        WatchHud();
        if (quitting || !goldens) return;
        if (FramesSince("GameLoginWindow.open") == ChannelLoginFrames) Keep("channel-login");
        if (FramesSince("servers.settled") == ServerEntryFrames) Keep("server-entry");
        if (FramesSince("RoleNameWindow.open") == RoleWindowFrames) Keep("role-creation");
        if (FramesSince("RoleNameWindow.open") == TypedNameFrames) Keep("role-name-typed");
        KeepWhenLoaded();
        WatchRoadGoldens();
        KeepThoseAtRest();
        WatchTutorialGoldens();
        // The loading window's frame is kept as soon as it has begun (its
        // tip and its cover shown, as the player sees it for the whole load)
        // and its picture is in and drawn, while it stands whole: the scene
        // load it stands for is held from activating meanwhile (the
        // activation closes the window).
        if (heldLoading != null && !heldLoading.isDestroyed && !heldLoading.closeRequested)
        {
            HoldTheSceneLoad();
            heldLoading.holdProgress = true;
            heldLoading.targetProgress = HeldProgress;
            heldLoading.shownProgress = HeldProgress;
            heldLoading.Step(0f);
            if (loadingPictureFrame > 0 && heldLoading.IsOpen && heldLoading.beginsRun > 0 && PicturesIn() && DrawnWhole(heldLoading.gameObject)) Keep("loading");
            if (kept.Contains("loading")) ReleaseTheLoading();
        }
        // A loading window something else closes before its frame was kept
        // lets the scene go on at once.
        if (heldLoading != null && (heldLoading.isDestroyed || heldLoading.closeRequested))
        {
            Debug.Log("probe: loading window closed before its picture, the scene goes on");
            ReleaseTheLoading();
        }
    }

    private void HoldTheSceneLoad()
    {
        SceneLoader loader = SceneLoader.Instance;
        AsyncOperation load = loader == null ? null : loader.targetLoad;
        if (load == null || load == heldSceneLoad || load.isDone) return;
        if (heldSceneLoad != null) heldSceneLoad.allowSceneActivation = true;
        load.allowSceneActivation = false;
        heldSceneLoad = load;
        Debug.Log("probe: the scene's activation waits for the loading window's frame");
    }

    private void ReleaseTheLoading()
    {
        heldLoading.holdProgress = false;
        heldLoading = null;
        if (heldSceneLoad != null) heldSceneLoad.allowSceneActivation = true;
        heldSceneLoad = null;
    }

    // The advance's result once its training bars have played out.
    private void WatchSurmountResult()
    {
        CardAttrLevelInfo result = WindowManager.get_Instance().FindPopup<CardAttrLevelInfo>();
        if (result == null || result.trainPanel == null || !result.trainPanel.AreRowsFinished()) return;
        Mark("surmount.result.played");
    }

    private int FramesSince(string mark)
    {
        int at;
        return markFrames.TryGetValue(mark, out at) ? frame - at : -1;
    }

    // Frames to keep once the pictures asked for are in: a bundle loads in
    // the wall clock's time while the frames run ahead, so on a loaded
    // machine a still point a few frames past its mark can come before its
    // pictures. The road's taps wait with it, so the screen stays as it is.
    private readonly List<string> keepsWaiting = new List<string>();

    private void KeepWhenLoaded()
    {
        if (keepsWaiting.Count == 0 || !PicturesIn()) return;
        string[] due = keepsWaiting.ToArray();
        keepsWaiting.Clear();
        foreach (string name in due) Keep(name);
    }

    // A kept frame whose screen still moves by what began when a reply came
    // (a clip started as a stage was built) waits for it to come to rest,
    // however many frames the replies took; the road's taps wait with it.
    // The test names what still moves, or gives null.
    private sealed class KeepAwaited
    {
        public Func<string> stillMoving;
        public Action before;
    }

    private readonly Dictionary<string, KeepAwaited> keepsAtRest = new Dictionary<string, KeepAwaited>();

    private void KeepAtRest(string name, Func<string> stillMoving, Action before)
    {
        if (kept.Contains(name) || keepsAtRest.ContainsKey(name)) return;
        keepsAtRest[name] = new KeepAwaited { stillMoving = stillMoving, before = before };
        string why = stillMoving();
        if (why != null) Debug.Log("probe: golden " + name + " waits for " + why + ", frame " + frame);
    }

    private void KeepThoseAtRest()
    {
        if (keepsAtRest.Count == 0) return;
        foreach (string name in new List<string>(keepsAtRest.Keys))
        {
            KeepAwaited awaited = keepsAtRest[name];
            if (awaited.stillMoving() != null) continue;
            keepsAtRest.Remove(name);
            if (awaited.before != null) awaited.before();
            Keep(name);
        }
    }

    private string StillMoving()
    {
        foreach (KeepAwaited awaited in keepsAtRest.Values)
        {
            string why = awaited.stillMoving();
            if (why != null) return why;
        }
        return null;
    }

    // A figure of an arena stage whose strike (clip C, played as the stage
    // was built) has not reached its end, where its clip holds it.
    private static string StrikingFigure()
    {
        foreach (ArenaRoleStage stage in NuvraEngine.Object.FindObjectsOfType<ArenaRoleStage>())
        {
            if (stage.models == null) continue;
            foreach (RoleModel m in stage.models)
            {
                if (m == null || m.animation == null || m.lastClip != RoleModel.ClipC) continue;
                AnimationState strike = m.animation[RoleModel.ClipC];
                if (strike != null && strike.enabled && strike.time < strike.length)
                    return "arena figure " + m.transform.parent.name + "'s strike";
            }
        }
        return null;
    }

    // Every picture asked for has come back, and each shown picture is in a
    // draw call its panel has rebuilt with it (one that came in this frame
    // is drawn by a new call only after the panel's next update).
    private static bool PicturesIn() { return PicturesIn(null); }

    // Whether every widget a window shows has its geometry in a batch that
    // is drawn as it stands (a cover its begin shows is drawn the frame
    // after).
    private static bool DrawnWhole(GameObject root)
    {
        foreach (Component c in root.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget w = (UIWidget)c;
            if (!w.enabled || !w.gameObject.activeInHierarchy || !w.isVisible || w.width <= 0 || w.height <= 0) continue;
            UITextLabel label = w as UITextLabel;
            if (label != null && string.IsNullOrEmpty(label.text)) continue;
            if (!w.hasVertices || w.drawCall == null || w.drawCall.isDirty) return false;
        }
        return true;
    }

    // The same, the pictures the filter names aside (and their loads).
    private static bool PicturesIn(Func<UITextureImage, bool> aside)
    {
        if (aside == null && BundleLoader.loadsPending > 0) return false;
        foreach (UITextureImage t in NuvraEngine.Object.FindObjectsOfType<UITextureImage>())
        {
            if (aside != null && t != null && aside(t)) continue;
            if (aside != null && t != null && t.mainTexture == null && t.gameObject.activeInHierarchy && t.color.a > 0f && BundleLoader.loadsPending > 0) return false;
            if (t == null || t.mainTexture == null || !t.enabled || !t.gameObject.activeInHierarchy || !t.isVisible) continue;
            if (t.width <= 0 || t.height <= 0 || t.color.a <= 0f) continue;
            if (!t.hasVertices || t.drawCall == null || t.drawCall.isDirty || t.drawCall.mainTexture != t.mainTexture) return false;
        }
        return true;
    }

    private void Keep(string name) { Keep(name, null); }

    private void Keep(string name, Func<UITextureImage, bool> notAwaited)
    {
        if (kept.Contains(name)) return;
        if (name != "main-menu" && !PicturesIn(notAwaited))
        {
            if (!keepsWaiting.Contains(name))
            {
                keepsWaiting.Add(name);
                Debug.Log("probe: golden " + name + " waits for " + BundleLoader.loadsPending + " pictures, frame " + frame);
            }
            return;
        }
        kept.Add(name);
        // Past the channel's login its banner and button are shown as
        // their timers leave them, however soon the road came here.
        if (name != "channel-login") _roadChannelSettle();
        KeptFrames.HidePassingBroadcasts();
        Debug.Log("probe: golden " + name + " at frame " + frame + ", " + BackgroundState());
        _roadGoldenFrame(name);
    }

    // A tap the road is about to make waits while what it would land on
    // cannot take it: a request's wait is up, another click is running, or
    // the button under it would drop it (switched off, not ready, its
    // window not open), as a player waits for the screen before tapping.
    // The road's later events wait with it. Only a hang reaches the limit:
    // the tap then comes as it is.
    private const int TapHoldLimit = 3600;
    private int tapHeldFrames;

    private void HoldTapsUntilTaken()
    {
        float fx, fy;
        bool hold = false;
        if (!quitting && _timelineNextTouch(out fx, out fy) == 0)
        {
            string unaimed = AimNextTap(ref fx, ref fy);
            Vector3 at = new Vector3(fx * Screen.width, (1f - fy) * Screen.height, 0f);
            string moving = StillMoving();
            string why = unaimed ?? (keepsWaiting.Count > 0 ? "a kept frame waits for its pictures"
                         : moving != null ? "a kept frame waits for " + moving : WhyATapWouldBeDropped(at));
            if (why != null && tapHeldFrames < TapHoldLimit)
            {
                if (tapHeldFrames == 0) Debug.Log("probe: tap at " + (int)at.x + "," + (int)at.y + " held, frame " + frame + ": " + why);
                tapHeldFrames++;
                hold = true;
            }
            else if (tapHeldFrames > 0)
            {
                Debug.Log("probe: tap let go after " + tapHeldFrames + " frames" + (why != null ? ", still " + why : ""));
                tapHeldFrames = 0;
            }
            if (!hold && tapToldFrame != frame)
            {
                tapToldFrame = frame;
                Debug.Log("probe: tapped " + TapTarget(at, fx, fy));
            }
        }
        _timelineHoldTouches(hold ? 1 : 0);
    }

    private int tapToldFrame = -1;

    private static string CaptionOf(GameObject o)
    {
        foreach (Component c in o.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel l = (UITextLabel)c;
            if (l.gameObject.activeInHierarchy && !string.IsNullOrEmpty(l.text)) return l.text;
        }
        return "";
    }

    // What a tap lands on, for the walk's record: the object under it, its
    // caption (the first shown text on or beneath it) and the window that
    // holds it.
    private static string TapTarget(Vector3 screenPoint, float fx, float fy)
    {
        GameObject target = ObjectUnder(screenPoint);
        string place = Mathf.RoundToInt(fx * 320f) + "," + Mathf.RoundToInt(fy * 480f);
        if (target == null) return place + " on nothing";
        // A part of a button that takes the tap itself (a lock over it) is
        // captioned by the button it lies on.
        string caption = CaptionOf(target);
        if (caption == "" && target.transform.parent != null && target.transform.parent.GetComponent<ButtonBase>() != null)
            caption = CaptionOf(target.transform.parent.gameObject);
        ButtonBase button = target.GetComponent<ButtonBase>();
        WindowBase owner = button != null ? button.ownerWindow : null;
        string window = owner != null && !owner.isDestroyed ? owner.GetType().Name : "";
        if (window == "")
            for (Transform t = target.transform; t != null && window == ""; t = t.parent)
            {
                WindowBase w = t.GetComponent<WindowBase>();
                if (w != null) window = w.GetType().Name;
            }
        return place + " on " + target.name + " \"" + caption.Replace("\n", " ") + "\" in " + (window == "" ? "no window" : window);
    }

    // Only what passes by itself holds a tap: a switched-off button, or one
    // whose window is closed or hidden, may stay so (a guide's hole passes
    // the tap on to its target), and the tap goes as it is.
    private static string WhyATapWouldBeDropped(Vector3 screenPoint)
    {
        if (Waiting()) return "a request's wait is up";
        if (ButtonBase.clickBusy) return "a click is running";
        GameObject target = ObjectUnder(screenPoint);
        ButtonBase button = target == null ? null : target.GetComponent<ButtonBase>();
        if (button == null || button.TakesTap() || button.disabled) return null;
        if (button.readyState != ButtonBase.Ready) return "button " + target.name + " is not ready";
        WindowBase owner = button.ownerWindow;
        if (owner != null && !owner.isDestroyed && owner.GetState() == (int)WindowState.Opening) return "the window of " + target.name + " is opening";
        return null;
    }

    // What a touch at the point would land on, found as the toolkit finds
    // it, without disturbing what the toolkit last found.
    private static GameObject ObjectUnder(Vector3 screenPoint)
    {
        GameObject keptTarget = UICamera.pointerTarget;
        RaycastHit keptHit = UICamera.lastRaycastHit;
        Vector3 keptPoint = UICamera.lastHitWorldPoint;
        Camera keptCamera = UICamera.activeCamera;
        GameObject found = UICamera.Raycast(screenPoint) ? UICamera.pointerTarget : null;
        UICamera.pointerTarget = keptTarget;
        UICamera.lastRaycastHit = keptHit;
        UICamera.lastHitWorldPoint = keptPoint;
        UICamera.activeCamera = keptCamera;
        return found;
    }

    void OnDestroy()
    {
        _timelineHoldTouches(0);
    }

    // What stands behind every window as a frame is kept: the background's
    // picture, whether it shows, and its texture.
    private static string BackgroundState()
    {
        WindowManager windows = WindowManager.get_Instance();
        BackGroundWindow b = windows == null ? null : windows.backgroundWindow;
        if (b == null || b.isDestroyed) return "no background (asked " + BackGroundWindow.background + ", hidden " + BackGroundWindow.hidden + ")";
        UITextureImage image = b.backgroundImage;
        return "background " + b.currentName + " hidden " + BackGroundWindow.hidden + " shown "
            + (image != null && image.gameObject.activeInHierarchy) + " texture " + (image != null && image.mainTexture != null);
    }

    // The loading window is the manager's slot, not a stacked window: it is
    // logged when it first fills the slot and when its picture arrives; for
    // the golden its bar is held still.
    private void WatchLoadingSlot(LoadingWindow loading)
    {
        if (loading == null) return;
        if (Mark("LoadingWindow.shown"))
        {
            Debug.Log("probe: loading window picture " + loading.pictureNumber + " tip \"" + loading.tipText + "\"");
            if (goldens)
            {
                // The main scene may load at once and close the window
                // before its picture is in: its activation waits for the
                // window's frame (LateUpdate).
                heldLoading = loading;
            }
        }
        if (heldLoading != null) HoldTheSceneLoad();
        Texture picture = loading.picture == null ? null : loading.picture.mainTexture;
        if (picture != null && Mark("LoadingWindow.picture"))
        {
            loadingPictureFrame = frame;
            Debug.Log("probe: loading picture " + picture.name + " " + picture.width + "x" + picture.height);
        }
    }

    // Once the main menu has begun and freed the screen, the game clock
    // steps past two minutes, as a device woken from a suspension, and the
    // mark "suspended"; the reconnection's marks follow (WatchReconnection).
    private void WatchSuspension()
    {
        GameController controller = GameController.instance;
        if (controller == null) return;
        int menuFrame;
        if (!marks.Contains("suspended"))
        {
            if (!markFrames.TryGetValue("MainMenuWindow.open", out menuFrame) || frame - menuFrame < BeginFrames || Locked()) return;
            long resumedAt = TimeKit.NowMs + SuspensionStepMs;
            System.Diagnostics.Stopwatch since = System.Diagnostics.Stopwatch.StartNew();
            TimeKit.SetGameClock(delegate { return resumedAt + since.ElapsedMilliseconds; });
            suspendedFrame = frame;
            Mark("suspended");
        }
    }

    // Any run: the marks "reconnecting" (the controller's disconnect
    // handling began) and "back" (in the game again, the reconnection over),
    // so a road that loses its connection can end once it is back.
    private void WatchReconnection()
    {
        GameController controller = GameController.instance;
        if (controller == null) return;
        if (!marks.Contains("reconnecting"))
        {
            if (controller.reconnectTried && Mark("reconnecting") && suspend)
                Debug.Log("probe: reconnecting " + (frame - suspendedFrame) + " frames after the suspension");
        }
        else if (!controller.reconnectTried && !controller.reconnecting && controller.inGame && Mark("back"))
            Debug.Log("probe: back in the game as " + PlayerManager.GetInstance().player.name);
    }

    // NUVRA_ROAD_PINGS=N: at the free end, N bare requests one after the
    // other over the game connection, each reply's round trip logged in
    // microseconds; the road ends once all are back.
    private bool PingsDone()
    {
        if (pingsBack >= pings) return true;
        if (pingWatch != null) return false;
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        GameConnect connection = server == null ? null
            : ConnectManager.get_Instance().Pool.Find(server.host, server.port) as GameConnect;
        if (connection == null) return true;
        pingWatch = System.Diagnostics.Stopwatch.StartNew();
        RequestDispatcher.Instance.Send(connection, new ErlKVMessage(ProtocolLiterals.PingCommand), delegate
        {
            Debug.Log("probe: ping round trip " + (pingWatch.ElapsedTicks * 1000000L / System.Diagnostics.Stopwatch.Frequency) + " us");
            pingWatch = null;
            pingsBack++;
        }, null, GameConnectPool.PingTimeout);
        return false;
    }

    private void StandInAtLogin(WindowBase login)
    {
        if (standIns != "manual") return;
        int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        GameController.instance.useTestServers = true;
        ServerInfoManager.GetInstance().account = "tester";
        AndroidSDKManager.ServerListCallback(new List<Json_ServerInfo> { new Json_ServerInfo("1", "127.0.0.1", port, "loopback") });
        login.ButtonClicked("enter");
    }

    // A lost battle's hints: once the battle HUD's panel is up with the
    // screen free, "battle.hints", logged with the entries it shows.
    // The lucky wheel's reveal: once its Continue is up and the screen free,
    // the n-th reveal marks "LuckyWheel.revealed.<n>" with what it showed.
    private bool wheelRevealShown;
    private int wheelReveals;

    private void WatchWheel(List<WindowBase> open)
    {
        NewLuckyActivtyDrawWindow host = null;
        foreach (WindowBase w in open) if (w != null && w.IsOpen && w is NewLuckyActivtyDrawWindow) host = (NewLuckyActivtyDrawWindow)w;
        LuckyActivityDrawPanel panel = host == null ? null : host.wheelPanel;
        bool shown = panel != null && panel.continueObject != null && panel.continueObject.activeInHierarchy && !Locked() && !Waiting();
        if (shown && !wheelRevealShown)
        {
            wheelReveals++;
            Debug.Log("probe: wheel revealed " + panel.resultViews.Count + " cards, sound " + panel.revealSound + ", new card " + panel.newCard
                      + ", layout " + (panel.currentLayout == null ? "none" : panel.currentLayout.name) + ", locked " + Locked());
            Places(host);
            Mark("LuckyWheel.revealed." + wheelReveals);
        }
        wheelRevealShown = shown;
        // The wheel at rest with its prices: its window settled, the ring
        // standing still, no draw on it and nothing awaited. The frame is
        // kept once, "lucky-wheel", and marked "LuckyWheel.rest".
        bool rest = panel != null && marks.Contains("NewLuckyActivtyDrawWindow.settled.1") && panel.carousel != null
            && !panel.carousel.spinning && !panel.revealing && !shown && !Locked() && !Waiting() && KeptFrames.NothingAwaited();
        if (rest && Mark("LuckyWheel.rest"))
        {
            if (panel.countdownLabel != null)
                Debug.Log("probe: wheel at rest, countdown shown " + panel.countdownLabel.gameObject.activeInHierarchy + " \"" + panel.countdownLabel.text + "\"");
            Debug.Log("probe: wheel at rest, texts over one another: " + OverlappingTexts(host));
            if (goldens) Keep(panel.ranked ? "lucky-wheel" : "lucky-wheel-unranked");
        }
    }

    // Particles an open window's effects draw: the first frame on which a
    // renderer under a window both holds particles and was drawn is logged
    // once per window and object, with the material and texture it drew
    // with ("probe: particles drawn Sparks in OpenTreasureWindow, 24 with
    // sparks over sparks").
    private readonly HashSet<string> particlesDrawn = new HashSet<string>();

    private void WatchSparks(List<WindowBase> open)
    {
        foreach (WindowBase w in open)
        {
            if (w == null || !w.IsOpen) continue;
            foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(ParticleRenderer), false))
            {
                ParticleRenderer r = (ParticleRenderer)c;
                ParticleEmitter emitter = r.GetComponent<ParticleEmitter>();
                if (emitter == null || emitter.particleCount == 0 || !r.isVisible) continue;
                string key = w.GetType().Name + "/" + r.gameObject.name;
                if (!particlesDrawn.Add(key)) continue;
                Material m = r.sharedMaterial;
                Texture t = m == null ? null : m.mainTexture;
                Debug.Log("probe: particles drawn " + r.gameObject.name + " in " + w.GetType().Name + ", " + emitter.particleCount + " with "
                          + (m == null ? "no material" : m.name) + " over " + (t == null ? "no texture" : t.name + " " + t.width + "x" + t.height));
            }
        }
    }

    // The auditions' figures between their idle variations: the first
    // figure whose variation clip plays, and the first that then stands
    // again by the clip's own end event, are logged once each; the second
    // raises "ArenaRoleStage.stoodAgain".
    private readonly HashSet<RoleModel> varied = new HashSet<RoleModel>();
    private bool variationLogged;
    private readonly Dictionary<ArenaRoleStage, float> figuresSeenAt = new Dictionary<ArenaRoleStage, float>();

    private void WatchStageFigures()
    {
        // A look through every object of the scene each frame: none of the
        // gallery's windows waits on what it tells, so the gallery's frames
        // go without it.
        if (galleryRunning) return;
        foreach (ArenaRoleStage stage in FindObjectsOfType<ArenaRoleStage>())
        {
            if (stage.models == null || stage.models.Length == 0) continue;
            // The figures are first seen on the frame their stage is built.
            if (!figuresSeenAt.ContainsKey(stage)) figuresSeenAt[stage] = Time.time;
            float since = Time.time - figuresSeenAt[stage];
            foreach (RoleModel m in stage.models)
            {
                if (m == null || m.animation == null) continue;
                // A road that keeps frames holds the figures as they were
                // posed: the variation's moment follows the machine's clock,
                // so on a loaded machine it could come before the kept frame.
                IdleVariationTimer idle = goldens ? m.GetComponent<IdleVariationTimer>() : null;
                if (idle != null) idle.timeLeft = IdleVariationTimer.LongestWait;
                if (m.lastClip == RoleModel.IdleVariationClip && m.animation.IsPlaying(RoleModel.IdleVariationClip) && varied.Add(m) && !variationLogged)
                {
                    variationLogged = true;
                    Debug.Log("probe: arena figure " + m.transform.parent.name + " plays " + m.lastClip + " after "
                              + since.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture) + " s");
                }
                if (varied.Contains(m) && m.lastClip == RoleModel.IdleClip && m.animation.IsPlaying(RoleModel.IdleClip) && Mark("ArenaRoleStage.stoodAgain"))
                    Debug.Log("probe: arena figure " + m.transform.parent.name + " stands again (" + m.lastClip + ") after "
                              + since.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture) + " s");
            }
        }
    }

    // A bobbing mark of an open window, once it has gone down and come
    // back up: where it stands at each step against where it rests.
    private void WatchBobbers(List<WindowBase> open)
    {
        if (marks.Contains("marker.bobbed")) return;
        foreach (WindowBase w in open)
        {
            if (w == null || !w.IsOpen) continue;
            foreach (MarkerBobber bob in w.GetComponentsInChildren<MarkerBobber>())
            {
                if (bob.markers == null || bob.markers.Length == 0 || bob.markers[0] == null || !bob.IsBobbing) continue;
                Transform mark = bob.markers[0].transform;
                if (!bobRest.ContainsKey(bob)) bobRest[bob] = new float[] { mark.localPosition.y, 0, 0 };
                float[] seen = bobRest[bob];
                float y = mark.localPosition.y;
                if (y < seen[0] - 1) seen[1] = y;
                else if (seen[1] != 0 && Math.Abs(y - seen[0]) < 0.01f) seen[2] = 1;
                if (seen[2] == 0) continue;
                Mark("marker.bobbed");
                Debug.Log("probe: mark " + mark.name + " of " + bob.name + " bobbed in " + w.GetType().Name + " from "
                          + seen[0].ToString("0", System.Globalization.CultureInfo.InvariantCulture) + " to "
                          + seen[1].ToString("0", System.Globalization.CultureInfo.InvariantCulture) + " and back, " + bob.tick + " steps");
                return;
            }
        }
    }

    // A figure of an open window's model view, once a drag has turned it
    // from the way it first stood.
    private void WatchTurnedFigures(List<WindowBase> open)
    {
        if (marks.Contains("figure.turned")) return;
        foreach (WindowBase w in open)
        {
            if (w == null || !w.IsOpen) continue;
            foreach (DragModelView view in w.GetComponentsInChildren<DragModelView>())
            {
                if (view.model == null) continue;
                Transform figure = view.model.transform;
                if (!figureStood.ContainsKey(view)) figureStood[view] = figure.localRotation;
                float turned = Quaternion.Angle(figureStood[view], figure.localRotation);
                if (turned < 1f) continue;
                Mark("figure.turned");
                Debug.Log("probe: figure " + view.name + " turned by a drag in " + w.GetType().Name);
                return;
            }
        }
    }

    private readonly Dictionary<DragModelView, Quaternion> figureStood = new Dictionary<DragModelView, Quaternion>();

    private readonly Dictionary<MarkerBobber, float[]> bobRest = new Dictionary<MarkerBobber, float[]>();

    // The exchange's swap panel: the frame its clip plays, and the frame
    // after, once the panel is closed, with the two names the exchange then
    // shows; the close raises "TwinTexturePanel.closed".
    private bool swapPlayed;

    private void WatchSwapPanel(List<WindowBase> open)
    {
        foreach (WindowBase w in open)
        {
            ChangeAlternateWindow exchange = w as ChangeAlternateWindow;
            if (exchange == null || !exchange.IsOpen || exchange.swapEffect == null) continue;
            TwinTexturePanel panel = exchange.swapEffect;
            Animation clip = panel.openAnimation;
            if (!swapPlayed && clip != null && panel.gameObject.activeInHierarchy && clip.isPlaying)
            {
                swapPlayed = true;
                foreach (AnimationState state in clip)
                    if (clip.IsPlaying(state.name)) Debug.Log("probe: swap panel plays " + state.name + " of " + state.length.ToString("0.0#", System.Globalization.CultureInfo.InvariantCulture) + " s");
            }
            else if (swapPlayed && !panel.gameObject.activeSelf && Mark("TwinTexturePanel.closed"))
                Debug.Log("probe: swap panel closed, the exchange shows A \"" + (exchange.nameLabelA == null ? "" : exchange.nameLabelA.text) + "\" and B \""
                          + (exchange.nameLabelB == null ? "" : exchange.nameLabelB.text) + "\", locked " + Locked());
        }
    }

    // The shown texts of a window whose printed words cover one another, as
    // "A/B" pairs of their objects' names, or "none". A label's words sit
    // in its box by its pivot: left, right or centred across, centred down.
    private static string OverlappingTexts(WindowBase w)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (w == null || ui == null || ui.ownCamera == null) return "no camera";
        List<KeyValuePair<string, Rect>> texts = new List<KeyValuePair<string, Rect>>();
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel l = (UITextLabel)c;
            if (!l.gameObject.activeInHierarchy || string.IsNullOrEmpty(l.text) || l.width <= 0) continue;
            Vector3[] corners = l.worldCorners;
            Vector3 a = ui.ownCamera.WorldToScreenPoint(corners[0]);
            Vector3 b = ui.ownCamera.WorldToScreenPoint(corners[2]);
            float perUnit = (b.x - a.x) / l.width;
            Vector2 size = l.printedSize * perUnit;
            string pivot = l.pivot.ToString();
            float left = pivot.EndsWith("Left") ? a.x : pivot.EndsWith("Right") ? b.x - size.x : (a.x + b.x - size.x) / 2f;
            float bottom = (a.y + b.y - size.y) / 2f;
            texts.Add(new KeyValuePair<string, Rect>(l.gameObject.name, new Rect(left, bottom, size.x, size.y)));
        }
        List<string> pairs = new List<string>();
        for (int i = 0; i < texts.Count; i++)
            for (int j = i + 1; j < texts.Count; j++)
                if (texts[i].Value.Overlaps(texts[j].Value)) pairs.Add(texts[i].Key + "/" + texts[j].Key);
        return pairs.Count == 0 ? "none" : string.Join(", ", pairs.ToArray());
    }

    // The shown sprites of a window that reach past the screen's edges by
    // more than a pixel, by their objects' names, or "none".
    private static string SpritesOffScreen(WindowBase w)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (w == null || ui == null || ui.ownCamera == null) return "no camera";
        List<string> names = new List<string>();
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UIAtlasSprite), false))
        {
            UIAtlasSprite s = (UIAtlasSprite)c;
            if (!s.gameObject.activeInHierarchy || s.width <= 0 || s.color.a <= 0f) continue;
            Vector3[] corners = s.worldCorners;
            Vector3 a = ui.ownCamera.WorldToScreenPoint(corners[0]);
            Vector3 b = ui.ownCamera.WorldToScreenPoint(corners[2]);
            if (a.x < -1f || a.y < -1f || b.x > Screen.width + 1f || b.y > Screen.height + 1f) names.Add(s.gameObject.name);
        }
        return names.Count == 0 ? "none" : string.Join(", ", names.ToArray());
    }

    // The prize wheel: once its collect button is up, the screen free and
    // every won prize in its result slot, the n-th draw marks "LuckyWheelWindow.landed.<n>" with the prizes in
    // its result slots and the ring slots they were found on.
    private bool prizeWheelLanded;
    private int prizeWheelDraws;

    private void WatchPrizeWheel(List<WindowBase> open)
    {
        LuckyWheelWindow wheel = null;
        foreach (WindowBase w in open) if (w != null && w.IsOpen && w is LuckyWheelWindow) wheel = (LuckyWheelWindow)w;
        bool shown = wheel != null && wheel.collectButton != null && wheel.collectButton.gameObject.activeInHierarchy && !Locked() && !Waiting();
        if (shown)
        {
            // The prizes land in their slots a moment after the button.
            int filled = 0;
            foreach (PrizeItem slot in wheel.resultSlots) if (slot != null && slot.prize != null) filled++;
            shown = filled == Mathf.Min(wheel.resultSlotIndexes.Count, wheel.resultSlots.Length);
        }
        if (shown && !prizeWheelLanded)
        {
            List<string> landed = new List<string>();
            foreach (PrizeItem slot in wheel.resultSlots)
                if (slot != null && slot.prize != null) landed.Add(slot.prize.type + ":" + slot.prize.sid + ":" + slot.prize.num);
            List<string> ring = new List<string>();
            foreach (int i in wheel.resultSlotIndexes) ring.Add(i.ToString());
            prizeWheelDraws++;
            Debug.Log("probe: prize wheel landed [" + string.Join(" ", landed.ToArray()) + "] from ring slots [" + string.Join(" ", ring.ToArray())
                + "], ring last " + (wheel.wheelPrizes.Count == 0 ? "none" : wheel.wheelPrizes[wheel.wheelPrizes.Count - 1].type + ":" + wheel.wheelPrizes[wheel.wheelPrizes.Count - 1].sid)
                + ", gems " + PlayerManager.GetInstance().player.currency2 + ", timer " + (wheel.spinTimer == null ? "none" : "running"));
            Debug.Log("probe: prize wheel counts " + PrizeWheelCounts(wheel));
            Mark("LuckyWheelWindow.landed." + prizeWheelDraws);
        }
        prizeWheelLanded = shown;
    }

    // Where the wheel's counts stand on the screen: "clear" when each shown
    // count lies under its own cell and off every cell's frame, else
    // "stand on cells: " and the counts that do not.
    private static string PrizeWheelCounts(LuckyWheelWindow wheel)
    {
        Camera camera = WindowManager.get_Instance().uiCamera;
        if (camera == null) return "unseen";
        List<PrizeItem> cells = new List<PrizeItem>();
        foreach (PrizeItem c in wheel.wheelSlots) if (c != null && c.frameSprite != null) cells.Add(c);
        foreach (PrizeItem c in wheel.resultSlots) if (c != null && c.frameSprite != null) cells.Add(c);
        List<string> faults = new List<string>();
        foreach (PrizeItem cell in cells)
        {
            UITextLabel count = cell.icon == null ? null : cell.icon.countLabel;
            if (cell.prize == null || count == null || !count.gameObject.activeInHierarchy || string.IsNullOrEmpty(count.text)) continue;
            Rect words = ChannelButtonClearance.WordsOnScreen(camera, count);
            string name = cell.transform.parent.name + "/" + cell.name + " \"" + count.text + "\"";
            Rect own = ChannelButtonClearance.BoxOnScreen(camera, cell.frameSprite.worldCorners);
            if (words.yMax > own.yMin + 0.5f) faults.Add(name + " on its cell");
            foreach (PrizeItem other in cells)
                if (other != cell && words.Overlaps(ChannelButtonClearance.BoxOnScreen(camera, other.frameSprite.worldCorners)))
                    faults.Add(name + " on " + other.transform.parent.name + "/" + other.name);
        }
        return faults.Count == 0 ? "clear" : "stand on cells: " + string.Join(", ", faults.ToArray());
    }

    private void WatchDefeatHints()
    {
        if (marks.Contains("battle.hints")) return;
        BattleHudWindow hud = BattleHudWindow.Current();
        if (hud == null || hud.defeatPanel == null || !hud.defeatPanel.activeInHierarchy || Locked()) return;
        List<string> shown = new List<string>();
        foreach (GameObject entry in new[] { hud.hintLevelButton, hud.hintStrengthenButton, hud.hintEquipButton, hud.hintEquipLevelButton })
            if (entry != null && entry.activeSelf) shown.Add(entry.name);
        Debug.Log("probe: defeat hints [" + string.Join(" ", shown.ToArray()) + "]");
        Mark("battle.hints");
    }

    // Every arrival of a window at Open counts by its class: the n-th is
    // "<Class>.open.<n>". Once the screen is free after it (no request's
    // wait up, and unlocked or, still locked, after SettleFrames) it is
    // "<Class>.settled.<n>", logged with
    // the lock, the top window and the places of its controls: a walk taps
    // at settled marks.
    private HashSet<WindowBase> wasOpen = new HashSet<WindowBase>();
    private readonly Dictionary<string, int> arrivals = new Dictionary<string, int>();
    private readonly List<KeyValuePair<string, int>> settling = new List<KeyValuePair<string, int>>();
    private readonly Dictionary<string, WindowBase> arrivedWindows = new Dictionary<string, WindowBase>();
    private readonly Dictionary<string, int> arrivalsInGame = new Dictionary<string, int>();
    private readonly Dictionary<string, string> inGameNames = new Dictionary<string, string>();
    private bool menuArrived;

    private void Arrived(WindowBase w)
    {
        string type = w.GetType().Name;
        int n;
        arrivals.TryGetValue(type, out n);
        arrivals[type] = ++n;
        string name = type + ".open." + n;
        Mark(name);
        // Whether a window showed on the way in (the login window of a
        // returning member, say, before or after the channel's sign-in)
        // depends on how fast the servers answer, so arrivals are also
        // counted from the first main menu on, and settle as
        // "<Class>.settledInGame.<n>".
        if (menuArrived)
        {
            int m;
            arrivalsInGame.TryGetValue(type, out m);
            arrivalsInGame[type] = ++m;
            inGameNames[name] = type + ".settledInGame." + m;
        }
        if (w is MainMenuWindow) menuArrived = true;
        arrivedWindows[name] = w;
        settling.Add(new KeyValuePair<string, int>(name, frame));
    }

    // A window closed before its opening was over still came to the screen:
    // the menu of a login whose notices close it as it slides in, which on a
    // busy machine happens before the slide ends (or in the frame it was
    // made, first seen closing), and on an idle one just after. It counts as
    // an arrival and a departure at once, so the numbers of what follows do
    // not depend on which came first. A window shown again that goes before
    // it is open only passed through, as below.
    private readonly HashSet<WindowBase> opening = new HashSet<WindowBase>();
    private readonly HashSet<WindowBase> everSeen = new HashSet<WindowBase>();

    private void ClosedWhileOpening(List<WindowBase> open)
    {
        if (opening.Count == 0) return;
        List<WindowBase> ended = new List<WindowBase>();
        foreach (WindowBase w in opening)
            if (w.isDestroyed || w.state == (int)WindowState.Closing || !open.Contains(w)) ended.Add(w);
        foreach (WindowBase w in ended)
        {
            opening.Remove(w);
            if (settledOpen.Contains(w)) continue;
            Debug.Log("probe: " + w.GetType().Name + " closed while it was opening");
            Arrived(w);
            Departed(w);
        }
    }

    // A window that leaves Open (closed, hidden, destroyed) counts too: the
    // n-th departure of a class is "<Class>.gone.<n>", and once the screen
    // is free after it "<Class>.left.<n>". The first window to settle open
    // after a departure marks it as well, "<Class>.settled.after.<gone>":
    // a road can wait on the menu that follows a window whichever order the
    // login's windows came in.
    private readonly Dictionary<string, int> departures = new Dictionary<string, int>();
    private readonly List<string> departedSinceSettle = new List<string>();

    private void Departed(WindowBase w)
    {
        string type = (object)w == null ? "Window" : w.GetType().Name;
        if (PassedThrough(w, type)) return;
        int n;
        departures.TryGetValue(type, out n);
        departures[type] = ++n;
        string name = type + ".gone." + n;
        Mark(name);
        departedSinceSettle.Add(name);
        settling.Add(new KeyValuePair<string, int>(name, frame));
    }

    // A window shown again that leaves Open before it settles only passed
    // through: a way back that shows it again and a reply that closes it at
    // once, which on a busy machine gets to Open first. It takes no number,
    // so the next window of its class that settles is the one a road counts
    // on; nor does its departure. A window new to the screen counts as
    // ever, however soon it goes.
    private readonly HashSet<WindowBase> settledOpen = new HashSet<WindowBase>();

    private bool PassedThrough(WindowBase w, string type)
    {
        if ((object)w == null || !settledOpen.Contains(w)) return false;
        for (int i = settling.Count - 1; i >= 0; i--)
        {
            string name = settling[i].Key;
            WindowBase arrived;
            if (!name.StartsWith(type + ".open.", StringComparison.Ordinal) || !arrivedWindows.TryGetValue(name, out arrived)
                || (object)arrived != (object)w)
                continue;
            settling.RemoveAt(i);
            arrivedWindows.Remove(name);
            marks.Remove(name);
            int n;
            if (arrivals.TryGetValue(type, out n) && name == type + ".open." + n) arrivals[type] = n - 1;
            string inGame;
            if (inGameNames.TryGetValue(name, out inGame))
            {
                inGameNames.Remove(name);
                int m;
                if (arrivalsInGame.TryGetValue(type, out m) && inGame == type + ".settledInGame." + m) arrivalsInGame[type] = m - 1;
            }
            Debug.Log("probe: passed " + name + ", gone before it settled");
            return true;
        }
        return false;
    }

    // The main menu's groups as the player sees them: the group that stands
    // at its shown place with its slide over, and whether the more group
    // is in. Each change is logged and marked ("menu.group.<i>",
    // "menu.more.in", "menu.more.out", each counted like the windows).
    private string shownGroups = "";
    private readonly Dictionary<string, int> groupMarks = new Dictionary<string, int>();

    // A menu refreshed in place (shown again by a way back, not opened
    // anew) counts as an arrival of "MenuRefresh".
    private MainMenuWindow refreshedMenu;
    private int menuRefreshes;
    private int reconnectionRefreshesSeen;

    private void WatchMenuGroups(MainMenuWindow menu)
    {
        // A silent reconnection ends by refreshing the open windows, and
        // counts itself before it does.
        GameController controller = GameController.instance;
        int reconnectionRefreshes = controller == null ? 0 : controller.reconnectionRefreshes;
        bool reconnected = reconnectionRefreshes > reconnectionRefreshesSeen;
        reconnectionRefreshesSeen = reconnectionRefreshes;
        if (menu != null && menu.IsOpen)
        {
            if (menu != refreshedMenu) { refreshedMenu = menu; menuRefreshes = menu.refreshes; }
            else if (menu.refreshes > menuRefreshes && reconnected)
            {
                // The refresh a silent reconnection gives the menu is no way
                // back the road took: logged, and no arrival.
                menuRefreshes = menu.refreshes;
                Debug.Log("probe: menu refreshed by a reconnection at frame " + frame);
            }
            else if (menu.refreshes > menuRefreshes)
            {
                menuRefreshes = menu.refreshes;
                int n;
                arrivals.TryGetValue("MenuRefresh", out n);
                arrivals["MenuRefresh"] = ++n;
                string name = "MenuRefresh.open." + n;
                Mark(name);
                arrivedWindows[name] = menu;
                settling.Add(new KeyValuePair<string, int>(name, frame));
            }
        }
        if (menu == null || menu.slidePanels == null || !menu.IsOpen) return;
        string now = "";
        for (int i = 0; i < menu.slidePanels.Length; i++)
        {
            MenuSlidePanel p = menu.slidePanels[i];
            if (p != null && p.shown && AtRest(p) && Mathf.Abs(p.transform.localPosition.y) < 1f) now = "group." + i;
        }
        MenuSlidePanel more = menu.slidePanels.Length > 0 && menu.slidePanels[0] != null ? menu.slidePanels[0].childPanel : null;
        if (more != null && AtRest(more)) now += more.shown && more.transform.localPosition.y > -1f ? " more.in" : " more.out";
        if (now == shownGroups) return;
        string before = shownGroups;
        shownGroups = now;
        foreach (string part in now.Split(' '))
        {
            if (part.Length == 0 || before.Contains(part)) continue;
            int n;
            groupMarks.TryGetValue(part, out n);
            groupMarks[part] = ++n;
            Debug.Log("probe: menu " + part + " at rest, locked " + Locked());
            Mark("menu." + part + "." + n);
        }
    }

    private static bool Springing(WindowBase w)
    {
        if (w == null || w.isDestroyed || !w.HasObject) return false;
        foreach (UISpringMover m in w.GetComponentsInChildren<UISpringMover>())
            if (m.enabled) return true;
        return false;
    }

    private static bool Typing(WindowBase w)
    {
        return w != null && !w.isDestroyed && w.HasObject && TypewriterLabel.AnyTyping(w.gameObject);
    }

    private static bool Revealing(WindowBase w)
    {
        FubenAwardWindow award = w as FubenAwardWindow;
        if (award != null) return !award.isDestroyed && award.IsOpen && !award.heroRoadMode && !award.IsAtRest();
        // The cup's awards show their close once the icons have popped.
        PvpAwardWindow cup = w as PvpAwardWindow;
        return cup != null && !cup.isDestroyed && cup.IsOpen && cup.finalObject != null && !cup.finalObject.activeSelf;
    }

    private readonly HashSet<string> framedWindows = new HashSet<string>();

    private static GameObject[] RoadNames()
    {
        List<GameObject> names = new List<GameObject>();
        foreach (MissionVisitorFigure figure in NuvraEngine.Object.FindObjectsOfType<MissionVisitorFigure>())
        {
            if (figure.nameLabel != null && figure.nameLabel.activeInHierarchy) names.Add(figure.nameLabel);
        }
        return names.ToArray();
    }

    private int rotatingFrame = -1, infoFrame = -1;

    private static bool OpenWindow<T>() where T : WindowBase
    {
        WindowManager windows = WindowManager.get_Instance();
        T w = windows == null ? null : windows.FindWindow<T>();
        return w != null && !w.isDestroyed && w.IsOpen;
    }

    private static bool RoadEntering()
    {
        MissionSceneController road = MissionSceneController.instance;
        return road != null && !road.entered;
    }

    private static bool ListsReloading(WindowBase w)
    {
        if (w == null || w.isDestroyed || !w.HasObject) return false;
        foreach (ScrollItemContainer list in w.GetComponentsInChildren<ScrollItemContainer>())
            if (list.IsReloadPending && list.gameObject.activeInHierarchy) return true;
        return false;
    }

    private static bool AtRest(MenuSlidePanel p)
    {
        return (p.animator == null || !p.animator.enabled) && (p.plate == null || p.plate.AtRest);
    }

    // The last frame the road window showed its stage banner.
    private int lastBannerFrame = -100;

    private void WatchSettling()
    {
        WindowManager shown = WindowManager.get_Instance();
        MissionMainWindow hud = shown == null ? null : shown.FindWindow<MissionMainWindow>();
        if (hud != null && !hud.isDestroyed && hud.stageBannerShown)
        {
            // What the banner says once it stands, whether the window came
            // before it or with it.
            if (lastBannerFrame != frame - 1 && hud.stageBannerLabel != null)
                Debug.Log("probe: stage banner shows \"" + hud.stageBannerLabel.text + "\" active " + hud.stageBannerLabel.gameObject.activeInHierarchy);
            lastBannerFrame = frame;
        }
        for (int i = settling.Count - 1; i >= 0; i--)
        {
            string name = settling[i].Key;
            int since = frame - settling[i].Value;
            // A window gets a few frames to begin (and lock) before it
            // counts as settled. While a request's wait is up, its mask takes
            // every tap: the window settles once the reply (or the mask's own
            // request time-out) takes it down.
            if (since < 3 || Waiting() || (Locked() && since < SettleFrames)) continue;
            WindowBase w;
            arrivedWindows.TryGetValue(name, out w);
            // A list still springing to its place is not at rest: a tap
            // would land where its items are passing.
            if (Springing(w) && since < SettleFrames) continue;
            // Nor is a window while a part of it slides, scales or folds
            // out by an animator that stops at its end (a box sliding up
            // as it opens, a group of the menu coming in under its bar):
            // its words and its buttons are not yet where they stand.
            if (w != null && !w.isDestroyed && w.HasObject && LegibilityCheck.Animating(w.gameObject) != null) continue;
            // A result screen still coming in has no button to tap yet.
            if (Revealing(w)) continue;
            // Words still typing in are not yet what the window says.
            if (Typing(w)) continue;
            // Nor are figures or parts still moving to their rest.
            if (w != null && !w.isDestroyed && w.IsOpen && w.Settling) continue;
            // A shown list whose rows are laid out on the next frame is not
            // at rest: its rows are not there to read or tap yet.
            if (ListsReloading(w)) continue;
            // A road's window holds the lock while its road's bundles load,
            // which takes what the machine gives, not frames: it is not at
            // rest until the road is entered and frees it, nor while the
            // entered road's stage banner holds the screen.
            // The banner's end hands the road on, which frees the screen a
            // frame later: a few frames after the banner count as its own.
            if (Locked() && w is MissionMainWindow && (RoadEntering() || frame - lastBannerFrame <= 3)) continue;
            // A fight's window opens over the screen locked while the fight
            // loads what its report will show, which takes what the machine
            // gives: it is at rest once the fight frees the screen.
            if (Locked() && w is BattleWindow && name.Contains(".open.")) continue;
            settling.RemoveAt(i);
            arrivedWindows.Remove(name);
            bool stillOpen = w != null && !w.isDestroyed && w.IsOpen;
            if (stillOpen && name.Contains(".open.")) settledOpen.Add(w);
            Debug.Log("probe: settled " + name + " locked " + Locked() + " open " + stillOpen);
            if (stillOpen && w.isPopup && w.HasObject) LogPopupsBehind(w);
            if (stillOpen && w is MissionChapterWindow) Debug.Log("probe: chapter connectors " + ConnectorEnds((MissionChapterWindow)w));
            // The floating chat button over the chat's own boxes: shown or not.
            FloatingChatButton chatButton = WindowManager.get_Instance().chatEntry;
            if (stillOpen && chatButton != null && (w is ChatViewWindow || w is NewChatWindow || w is ChatSendMsgWindow))
                Debug.Log("probe: floating chat button shown " + chatButton.IsShown + " over " + name);
            if (stillOpen && w is PvpPlayerWindow) Debug.Log("probe: player view empty places " + EmptyPlaceStars((PvpPlayerWindow)w));
            if (stillOpen && w is ChapterSelectWindow) LogStageRows((ChapterSelectWindow)w);
            StarSoulStoreStrengWindow streng = w as StarSoulStoreStrengWindow;
            if (stillOpen && streng != null && streng.expBar != null && streng.expBar.slider != null)
                Debug.Log("probe: star soul bar at " + streng.expBar.slider.value.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
            // Over a road: whether the road's own view shows, and what the
            // background does.
            MissionSceneController road = MissionSceneController.instance;
            if (road != null && road.viewRoot != null)
                Debug.Log("probe: road view at " + name + " shown " + road.viewRoot.activeSelf + ", " + BackgroundState());
            // The mission team's wounds as its open window offers to mend them.
            TeamAlternateWindow team = WindowManager.get_Instance().FindWindow<TeamAlternateWindow>();
            if (team != null && !team.isDestroyed && team.healButton != null && team.reviveButton != null)
                Debug.Log("probe: mission team fallen [" + string.Join(",", TeamAlternateWindow.FallenUids()) + "] wounded ["
                          + string.Join(",", TeamAlternateWindow.WoundedUids()) + "] heal " + (team.healButton.disabled ? "off" : "on")
                          + " revive " + (team.reviveButton.disabled ? "off" : "on"));
            // The expedition supplies' Heal all, lit or shut.
            ExpeditionSupplyWindow supplies = WindowManager.get_Instance().FindWindow<ExpeditionSupplyWindow>();
            Transform healAll = supplies == null || supplies.isDestroyed ? null : supplies.transform.Find("Content/healAll");
            ButtonBase healAllButton = healAll == null ? null : healAll.GetComponent<ButtonBase>();
            if (healAllButton != null)
                Debug.Log("probe: supply heal all " + (healAllButton.disabled ? "off" : "on") + " in " + name);
            SoundManager sound = SoundManager.GetInstance();
            if (sound != null) Debug.Log("probe: sound at " + name + ": music " + sound.IsMusicOn() + ", effects " + sound.IsSoundOn());
            if (stillOpen)
            {
                // What the settled window shows: its active labels' texts.
                foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
                {
                    UITextLabel label = (UITextLabel)c;
                    if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                        Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in " + name);
                }
                Places(w);
                FormationHeads(w as FormationSelectWindow, name);
                WayRows(w as IncreaseWayWindow, name);
                PackPage(w as GiftPackContentWindow, name);
                BeastCards(w as BeastAttrWindow, name);
                BookLineupLevels(w as CardBookWindow, name);
                TipsPlace(w as NormalTips, name);
                LevelsBesideNames(w, name);
                if (!string.IsNullOrEmpty(legibility))
                {
                    // The road's window is read with the names the road keeps
                    // over its visitors' figures, which show on it.
                    // So are the texts floating over a fight's cards.
                    List<GameObject> shownWith = new List<GameObject>(w is MissionMainWindow ? RoadNames() : new GameObject[0]);
                    shownWith.AddRange(LegibilityCheck.FloatingTexts());
                    GameObject[] scene = shownWith.ToArray();
                    if (w is MissionMainWindow) Debug.Log("probe: legibility road names " + scene.Length + " in " + name);
                    foreach (string fault in LegibilityCheck.Check(w.gameObject, w.GetType().Name, scene))
                        Debug.Log("probe: legibility " + (LegibilityCheck.IsKnown(fault) ? "known " : "new ") + fault);
                    CheckRoadTruth(w);
                    // Each window reached, the first time it settles: does
                    // it draw more than its frame with the role's data?
                    string type = w.GetType().Name;
                    if (name.Contains(".open.") && framedWindows.Add(type))
                    {
                        GameObject prefab = Resources.Load(WindowManager.PrefabFolder + char.ToLowerInvariant(type[0]) + type.Substring(1)) as GameObject;
                        string empty = WindowFrame.OnlyFrame(w, WindowFrame.PrefabTexts(prefab));
                        Debug.Log("probe: reached " + type + (empty == null ? " drew full" : " drew empty: " + empty));
                    }
                }
                else if (roadTruthAlone) CheckRoadTruth(w);
                // A box over the ranking: whether its waiting text still shows.
                RankWindow ranking = w is MessageWindow ? WindowManager.get_Instance().FindWindow<RankWindow>() : null;
                if (ranking != null && ranking.waitingMarker != null)
                    Debug.Log("probe: ranking waiting shown " + ranking.waitingMarker.activeSelf + " under " + name);
                // A profile's formation: its cards and card backs.
                PvpPlayerWindow profile = w as PvpPlayerWindow;
                if (profile != null && profile.cardGrid != null)
                {
                    Debug.Log("probe: player view places " + profile.cardGrid.transform.childCount);
                    // The stars shown on the places no card holds.
                    int backStars = 0;
                    foreach (RoleView place in profile.cardGrid.GetComponentsInChildren<RoleView>(false))
                        if (place.card == null && place.stars != null)
                            foreach (GameObject star in place.stars) if (star != null && star.activeInHierarchy) backStars++;
                    Debug.Log("probe: player view card back stars " + backStars);
                }
                MassPlayerWindow arenaPlayer = w as MassPlayerWindow;
                if (arenaPlayer != null && arenaPlayer.memberGrid != null)
                    Debug.Log("probe: arena player places " + arenaPlayer.memberGrid.transform.childCount + " in " + name);
            }
            Mark(name.Contains(".open.") ? name.Replace(".open.", ".settled.") : name.Replace(".gone.", ".left."));
            if (stillOpen && name.Contains(".open."))
            {
                string type = name.Substring(0, name.IndexOf(".open.", StringComparison.Ordinal));
                foreach (string gone in departedSinceSettle) Mark(type + ".settled.after." + gone);
                departedSinceSettle.Clear();
            }
            string inGame;
            if (inGameNames.TryGetValue(name, out inGame))
            {
                inGameNames.Remove(name);
                Debug.Log("probe: settled in game " + inGame + " locked " + Locked() + " open " + stillOpen);
                Mark(inGame);
            }
        }
    }

    // The platform's progress box (the channel screens' checks and replies):
    // each text it shows, as far as it stands inside the box, once, and a
    // mark once it has shown one.
    private string hudShown = "";

    private void WatchHud()
    {
        System.Text.StringBuilder text = new System.Text.StringBuilder(512);
        string now = _roadHudShown(text, text.Capacity) > 0 ? text.ToString() : "";
        if (now == hudShown) return;
        hudShown = now;
        if (now.Length == 0) return;
        Debug.Log("probe: hud shows \"" + now + "\"");
        Mark("hud.shown");
    }

    // The last mark raised: a road that ends at its time limit says where
    // it stood.
    private string lastMark;

    private bool Mark(string name)
    {
        if (!marks.Add(name)) return false;
        markFrames[name] = frame;
        lastMark = name;
        lastMarkFrame = frame;
        long unixMs = (DateTime.UtcNow.Ticks - new DateTime(1970, 1, 1).Ticks) / TimeSpan.TicksPerMillisecond;
        Debug.Log("probe: mark " + name + " at frame " + frame + ", unix ms " + unixMs);
        _timelineMark(name);
        // NUVRA_ROAD_STALL_AT: the game stops making frames at that mark, as
        // a player stuck in a call would (the road watch's own test).
        if (name == Environment.GetEnvironmentVariable("NUVRA_ROAD_STALL_AT"))
        {
            Debug.Log("probe: stalled at " + name);
            while (true) System.Threading.Thread.Sleep(1000);
        }
        // NUVRA_ROAD_RAISE_AT with NUVRA_ROAD_RAISE: the player raises that
        // signal in native code at that mark, as one that aborts or faults
        // would (the road's report of such an end is tested by it).
        if (name == Environment.GetEnvironmentVariable("NUVRA_ROAD_RAISE_AT"))
        {
            int signalNumber;
            if (int.TryParse(Environment.GetEnvironmentVariable("NUVRA_ROAD_RAISE"), out signalNumber))
            {
                Debug.Log("probe: raises signal " + signalNumber + " at " + name);
                _roadRaise(signalNumber);
            }
        }
        return true;
    }

    private static bool Locked()
    {
        return MaskWindow.instance != null && MaskWindow.instance.IsLocked;
    }

    // A request's wait that the mask ends by itself: at the reply, or at its
    // request time-out in game time.
    private static bool Waiting()
    {
        MaskWindow m = MaskWindow.instance;
        return m != null && m.AwaitsReply;
    }

    private static void Dump(WindowBase w)
    {
        Debug.Log("probe: window " + w.GetType().Name + " locked " + Locked());
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UITextLabel), true))
        {
            UITextLabel label = (UITextLabel)c;
            Debug.Log("probe: label " + label.gameObject.name + " \"" + label.text + "\" active " + label.gameObject.activeInHierarchy);
        }
        Places(w);
    }

    // Where each tappable object is on the screen, in pixels from the top
    // left, so a timeline knows where to tap.
    // A tips panel's place on the screen: its left edge and top (the
    // panel's origin), and its background's size.
    // The ways window's shown rows: each row's way type and whether its red
    // mark is up.
    private static void WayRows(IncreaseWayWindow ways, string name)
    {
        if (ways == null) return;
        foreach (IncreaseWayItem item in ways.wayItems)
            if (item != null && item.gameObject.activeInHierarchy && item.way != null)
                Debug.Log("probe: way " + item.gameObject.name + " type " + item.way.wayType + " mark "
                          + (item.redMark != null && item.redMark.activeSelf) + " in " + name);
    }

    // The gift pack's page in view: its number, the counts of its shown
    // entries and which arrows are up.
    private static void PackPage(GiftPackContentWindow pack, string name)
    {
        if (pack == null || pack.contentView == null || pack.contentView.currentPage == null) return;
        GameObject page = pack.contentView.currentPage;
        List<string> counts = new List<string>();
        foreach (Transform slot in page.transform)
        {
            ListItemButton cell = slot.GetComponent<ListItemButton>();
            if (slot.gameObject.activeSelf && cell != null && cell.countLabel != null) counts.Add(cell.countLabel.text);
        }
        Debug.Log("probe: pack page " + PagedItemView.PageNumber(page) + " [" + string.Join(",", counts.ToArray()) + "] prev "
                  + (pack.prevArrow != null && pack.prevArrow.activeSelf) + " next " + (pack.nextArrow != null && pack.nextArrow.activeSelf) + " at " + name);
    }

    // A guild's rows: how far each level set beside a name stands off the
    // name's line on the screen, the middles of their printed words.
    private static void LevelsBesideNames(WindowBase w, string name)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (ui == null || ui.ownCamera == null) return;
        foreach (GuildMemberItem row in w.gameObject.GetComponentsInChildren<GuildMemberItem>(false))
            LevelBeside(ui.ownCamera, row.nameLabel, row.nameLevelLabel, name);
        foreach (GuildJoinRow row in w.gameObject.GetComponentsInChildren<GuildJoinRow>(false))
            LevelBeside(ui.ownCamera, row.nameLabel, row.levelLabel, name);
    }

    private static void LevelBeside(Camera camera, UITextLabel nameLabel, UITextLabel level, string name)
    {
        if (nameLabel == null || level == null || !level.gameObject.activeInHierarchy || string.IsNullOrEmpty(nameLabel.text)) return;
        Rect words = ChannelButtonClearance.WordsOnScreen(camera, nameLabel);
        Rect beside = ChannelButtonClearance.WordsOnScreen(camera, level);
        Debug.Log("probe: level " + level.text + " beside " + nameLabel.text + " off its line by " + Mathf.RoundToInt(beside.center.y - words.center.y)
                  + " px in " + name);
    }

    private static void TipsPlace(NormalTips tips, string name)
    {
        if (tips == null || tips.background == null) return;
        UICamera ui = UICamera.FindCameraForLayer(tips.background.gameObject.layer);
        if (ui == null || ui.ownCamera == null) return;
        Vector3 p = ui.ownCamera.WorldToScreenPoint(tips.transform.position);
        BeastSkillTips beast = tips as BeastSkillTips;
        bool bar = beast != null && beast.expBar != null && beast.expBar.gameObject.activeInHierarchy;
        Debug.Log("probe: tips left " + Mathf.RoundToInt(p.x) + " top " + Mathf.RoundToInt(Screen.height - p.y) + " width " + tips.background.width
                  + " height " + tips.background.height + " bar " + bar + " in " + name);
        // The words of the held control's window the panel stands over, on
        // the screen: the player holds the control to read them beside it.
        WindowBase under = tips.heldControl == null ? null : tips.heldControl.GetComponentInParent<WindowBase>();
        if (under == null) return;
        Rect panel = ChannelButtonClearance.BoxOnScreen(ui.ownCamera, tips.background.worldCorners);
        foreach (Component c in under.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (!label.gameObject.activeInHierarchy || !label.enabled || string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0
                || label.finalAlpha < 0.05f)
                continue;
            if (panel.Overlaps(ChannelButtonClearance.WordsOnScreen(ui.ownCamera, label)))
                Debug.Log("probe: tips over " + under.GetType().Name + ": " + WindowFrame.PathUnder(label.transform, under.transform) + " \""
                          + label.text.Replace('\n', ' ') + "\" in " + name);
        }
    }

    private static void Places(WindowBase w)
    {
        if (w == null || w.gameObject == null) return;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(BoxCollider), true))
        {
            GameObject o = c.gameObject;
            UICamera ui = UICamera.FindCameraForLayer(o.layer);
            // A message box's controls are on no layer of their own; they are
            // drawn and touched through the interface's camera.
            if (ui == null && w is MessageWindow) ui = UICamera.FindCameraForLayer(5);
            if (ui == null || ui.ownCamera == null || !o.activeInHierarchy) continue;
            Vector3 p = ui.ownCamera.WorldToScreenPoint(o.transform.position);
            Debug.Log("probe: place " + o.name + " at " + (int)p.x + "," + (int)(Screen.height - p.y) + " of " + Screen.width + "x" + Screen.height);
        }
    }

    // The mission road's frames: the road as it is first free (the local
    // server sends it no visitors), and the first talk once its first page
    // is typed whole (the typing's steps fall on frames that vary by one).
    private const int RoadFrames = 10;
    private const int TalkFrames = 2;
    private int talkTypedFrame;

    // The store's bag as it is opened the second time (after a purchase in
    // the play session), before its close is tapped.
    private const int StoreBagFrames = 10;
    private const int LadderFrames = 10;
    private const int AuditionsFrames = 10;
    private const int SupplyFrames = 10;
    private const int MapFrames = 10;
    private const int SellTickedFrames = 10;
    private const int ResolveTickedFrames = 40;
    // The store's suit page, its tab tapped at +20.
    private const int SuitPageFrames = 45;
    private const int BeastPageFrames = 15;
    private const int ChoiceShownFrames = 10;
    // The mine team's card choice at rest after the drag to its third row.
    private const int ChoiceDraggedFrames = 2;
    private const int SevenAwardsFrames = 10;
    private const int AlchemyPageFrames = 10;
    private const int AlchemyPageLast = 20;
    // The card book's equipment slots and the slot's list of pieces, each
    // before its tap at +20; the store's equipment tab, tapped at +20,
    // before its row's button at +60.
    private const int BookSlotsFrames = 10;
    private const int EquipRowsFrames = 10;
    private const int StoreEquipsFrames = 45;

    // What the road's frame draws that the virtual clock does not decide:
    // the head-up countdowns follow the server's wall clock (a loaded
    // machine answers a second later), and a flipbook's cell depends on the
    // frame its effect began on, which follows the replies. The countdowns
    // are hidden, as the menu's golden hides its timers, each flipbook
    // is shown at its first cell, and each point's marker, whose elastic
    // pop-in begins when its step's reply comes, at the pop's end. A
    // figure's turn and pose follow the frames since its walk ended, which
    // follow the replies too: each figure stands turned to where it faces,
    // held at the first pose of its standing clip.
    private static void HoldRoadStill()
    {
        foreach (MapWalker walker in NuvraEngine.Object.FindObjectsOfType<MapWalker>())
        {
            RoleModel model = walker.roleModel;
            if (model == null) continue;
            model.transform.rotation = walker.targetRotation;
            Animation clips = model.animation;
            if (clips == null || clips.GetClip(RoleModel.IdleClip) == null) continue;
            clips.Play(RoleModel.IdleClip);
            AnimationState standing = clips[RoleModel.IdleClip];
            standing.time = 0f;
            standing.speed = 0f;
            clips.Sample();
        }
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow road = windows == null ? null : windows.FindWindow<MissionMainWindow>();
        if (road != null)
            foreach (UITextLabel countdown in new[] { road.staminaCountdown, road.resource2Countdown, road.countdownLabel })
                if (countdown != null) countdown.gameObject.SetActive(false);
        foreach (TextureFrameAnimator flipbook in NuvraEngine.Object.FindObjectsOfType<TextureFrameAnimator>())
        {
            Renderer shown = flipbook.GetComponent<Renderer>();
            if (shown == null || shown.material == null) continue;
            flipbook.StopAllCoroutines();
            shown.material.SetTextureOffset(TextureFrameAnimator.TextureProperty,
                TextureFrameAnimator.CellOffsets(Math.Max(1, flipbook.columns), Math.Max(1, flipbook.rows))[0]);
        }
        foreach (MissionNodeMarker marker in NuvraEngine.Object.FindObjectsOfType<MissionNodeMarker>())
        {
            if (marker.poppedIn) continue;
            MotionTween.StopTweens(marker.gameObject);
            marker.OnPoppedIn();
        }
    }

    // The round's countdown and the places' start hours follow the server's
    // wall clock, which a loaded machine moves on by a different amount:
    // hidden in a kept frame, as the menu's timers are. The window's next
    // second shows them again.
    // The round's clock in the finals' frame: stopped and set to this many
    // seconds, so that the frame shows it as the window writes it.
    public const int FinalsClockSeconds = 3427;

    private static void StillTheFinalsClocks(ArenaFinalsWindow finals)
    {
        if (finals.countdownTimer != null)
        {
            finals.countdownTimer.Stop();
            finals.countdownTimer = null;
        }
        if (finals.arena != null && finals.countdownLabel != null && finals.countdownLabel.gameObject.activeSelf)
        {
            finals.arena.bracketTimer = FinalsClockSeconds;
            finals.TickCountdown();
        }
        foreach (ArenaMatchNode place in finals.items)
        {
            UITextLabel start = place == null ? null : place.timeLabel;
            if (start == null) continue;
            (start.transform.parent == null ? start.gameObject : start.transform.parent.gameObject).SetActive(false);
        }
    }

    // A bar eases toward its value from the frame it was given it, which
    // follows the replies: shown at its value in a kept frame.
    private static void ShowBarsAtTheirValues()
    {
        foreach (ProgressBarBase bar in NuvraEngine.Object.FindObjectsOfType<ProgressBarBase>())
        {
            if (bar.GetMax() == 0f) continue;
            float ratio = bar.Ratio();
            if (bar.fillImage != null) bar.fillImage.fillAmount = ratio;
            if (bar.slider != null) bar.slider.value = ratio;
        }
        // The battle's two strength bars, run to their targets.
        foreach (BattleHudWindow hud in NuvraEngine.Object.FindObjectsOfType<BattleHudWindow>())
        {
            if (hud.leftBar == null || hud.rightBar == null) continue;
            float left = hud.leftBar.fillAmount, right = hud.rightBar.fillAmount;
            BattleHudWindow.StepBars(ref left, hud.leftTarget, ref right, hud.rightTarget, 1000f);
            hud.leftBar.fillAmount = left;
            hud.rightBar.fillAmount = right;
        }
    }

    // Where each connector of the chapter map ends against the next node's
    // centre, in screen pixels ("1 ends 0,0 from node 2; ..."), read from
    // the transforms as drawn.
    private static string ConnectorEnds(MissionChapterWindow map)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (ui == null || ui.ownCamera == null) return "no camera";
        List<string> ends = new List<string>();
        for (int i = 0; i + 1 < map.nodes.Count; i++)
        {
            UIAtlasSprite c = MissionChapterWindow.ConnectorOf(map.nodes[i]);
            if (c == null || !c.gameObject.activeInHierarchy) { ends.Add((i + 1) + " none"); continue; }
            Vector3 end = ui.ownCamera.WorldToScreenPoint(c.transform.TransformPoint(new Vector3(0f, c.height, 0f)));
            Vector3 next = ui.ownCamera.WorldToScreenPoint(map.nodes[i + 1].transform.position);
            ends.Add((i + 1) + " ends " + Mathf.RoundToInt(end.x - next.x) + "," + Mathf.RoundToInt(end.y - next.y) + " from node " + (i + 2));
        }
        return string.Join("; ", ends.ToArray());
    }

    private int headsInFrame = -1;

    // Every shown seat of the ladder's hub that asks for a head picture
    // has it, and no picture load is still on its way.
    private static bool SeatHeadsIn()
    {
        if (BundleLoader.loadsPending > 0) return false;
        LaddersWindow ladders = WindowManager.get_Instance().FindWindow<LaddersWindow>();
        if (ladders == null || ladders.isDestroyed) return false;
        foreach (LadderOpponentButton seat in ladders.GetComponentsInChildren<LadderOpponentButton>())
            if (seat.gameObject.activeInHierarchy && seat.entry != null && !string.IsNullOrEmpty(seat.entry.headPath) && seat.headTexture != null
                && (!seat.headTexture.gameObject.activeInHierarchy || seat.headTexture.mainTexture == null || seat.headTexture.panel == null))
                return false;
        return true;
    }

    // With NUVRA_ROAD_MENU_GROUPS, each of the menu's groups the first time
    // it stands shown, with its captions, the menu's two wall-clock timers
    // hidden; the more group over the default one.
    private bool menuGroupGoldens;
    private const int MenuGroupFrames = 10;

    private void KeepTheMenuGroups()
    {
        if (!menuGroupGoldens) return;
        foreach (string group in new[] { "group.1", "group.2", "group.4", "more.in" })
            if (FramesSince("menu." + group + ".1") >= MenuGroupFrames && shownGroups.Contains(group) && !Locked())
            {
                HideMenuTimers();
                Keep("menu-" + group.Replace('.', '-'));
            }
    }

    private void WatchRoadGoldens()
    {
        KeepTheMenuGroups();
        if (FramesSince("road.free.1") == RoadFrames)
        {
            HoldRoadStill();
            Keep("mission-road");
        }
        if (FramesSince("StoreWindow.settled.3") == StoreBagFrames) Keep("store-bag");
        // The chapter map at rest with its path's connectors, before its
        // node is tapped (at +20).
        if (FramesSince("MissionChapterWindow.settled.1") == GuildWindowFrames) Keep("chapter-map");
        // The mine team with the first team's free card and the chosen one
        // in their places, once the choice has closed, before its formation
        // is tapped (at +60).
        WindowManager teamWindows = WindowManager.get_Instance();
        MineTeamCreateWindow mineTeam = teamWindows == null ? null : teamWindows.FindWindow<MineTeamCreateWindow>();
        CardChooseWindow closing = teamWindows == null ? null : teamWindows.FindPopup<CardChooseWindow>();
        if (FramesSince("CardChooseWindow.left.1") >= GuildWindowFrames && FramesSince("CardChooseWindow.left.1") < MineTeamLastFrame
            && (closing == null || closing.isDestroyed) && mineTeam != null && mineTeam.IsOpen)
            Keep("mine-team");
        // The player's information and the shop at rest, once every picture
        // asked for has come in: the figures by their captions, the costs
        // and the wallet by their coins and gems.
        // Its pulsing highlight, whose strength depends on the moment, is
        // left out of the kept frame and shown again after it.
        PlayerInfoWindow info = OpenWindow<PlayerInfoWindow>() ? WindowManager.get_Instance().FindWindow<PlayerInfoWindow>() : null;
        if (!kept.Contains("player-info") && infoFrame < 0 && FramesSince("PlayerInfoWindow.settled.1") >= 2 && BundleLoader.loadsPending == 0
            && info != null)
        {
            infoFrame = frame;
            if (info.highlight != null) info.highlight.gameObject.SetActive(false);
        }
        if (infoFrame >= 0 && frame - infoFrame == 2 && info != null) Keep("player-info");
        // The kept frame is drawn at the frame's end: the highlight comes
        // back on the next.
        if (infoFrame >= 0 && frame - infoFrame == 3 && info != null && info.highlight != null) info.highlight.gameObject.SetActive(true);
        // The shop's rotating shops' tab: the renewal's costs and the
        // wallet by their gems, coins and tokens.
        ShopWindow shop = OpenWindow<ShopWindow>() ? WindowManager.get_Instance().FindWindow<ShopWindow>() : null;
        ShopGoodsView rotating = shop == null ? null : shop.GetComponentInChildren<ShopGoodsView>();
        bool rotatingShown = rotating != null && rotating.gameObject.activeInHierarchy;
        if (!kept.Contains("shop-rotating") && FramesSince("ShopWindow.settled.1") >= 2 && BundleLoader.loadsPending == 0 && rotatingShown
            && !ListsReloading(shop))
            rotatingFrame = rotatingFrame < 0 ? frame : rotatingFrame;
        if (rotatingFrame >= 0 && frame - rotatingFrame == 2) Keep("shop-rotating");
        // The beast page at rest, before its summon (tapped at +20): the
        // picture strip on its card, the stage column, the small cards, its
        // power rolled to its figure.
        BeastAttrWindow beastPage = WindowManager.get_Instance() == null ? null : WindowManager.get_Instance().FindWindow<BeastAttrWindow>();
        if (FramesSince("BeastAttrWindow.settled.1") >= BeastPageFrames && beastPage != null && !beastPage.powerRolling) Keep("beast-page");
        // The ladder's hub at rest: its seats with their heads' pictures
        // in, its chests and standing.
        if (FramesSince("LaddersWindow.settled.1") >= LadderFrames && !kept.Contains("ladders") && SeatHeadsIn()) headsInFrame = headsInFrame < 0 ? frame : headsInFrame;
        // Two frames on: the panel has drawn the pictures that joined it.
        if (headsInFrame >= 0 && frame - headsInFrame == 2) Keep("ladders");
        // The auditions at rest with their opponents' figures on the stage,
        // the beaten ones' strike at its end.
        if (FramesSince("ArenaAuditionsWindow.settled.1") == AuditionsFrames) KeepAtRest("arena-auditions", StrikingFigure, ShowBarsAtTheirValues);
        // The expedition's opponent at rest with his places, before its
        // prepare is tapped (at +20).
        if (FramesSince("ExpeditionPlayerWindow.settled.1") == SupplyFrames) Keep("expedition-opponent");
        // The expedition's supply window at rest, before its first tap (at
        // +20).
        if (FramesSince("ExpeditionSupplyWindow.settled.1") == SupplyFrames) Keep("expedition-supply");
        // The activity centre's award rows at rest, their prizes' pictures in
        // (the close is tapped at +20).
        if (goldens && FramesSince("ActivityCentreWindow.settled.1") == SupplyFrames) Keep("activity-centre");
        // Another player's profile, its head's picture in and its experience
        // bar at its value (its close is tapped at +20).
        if (goldens && FramesSince("PvpPlayerWindow.settled.1") == SupplyFrames) KeepAtRest("player-profile", () => null, ShowBarsAtTheirValues);
        // A gift chest's first page with its prizes' pictures in, a card's
        // among them (its first prize is tapped at +20).
        if (goldens && FramesSince("GiftPackContentWindow.settled.1") == SupplyFrames) Keep("gift-chest");
        // The invitation window's own page with its reward rows (its close is
        // tapped at +20).
        if (goldens && FramesSince("InviteCodeWindow.settled.1") == SupplyFrames) Keep("invite-rewards");
        // The guild's members with their heads' pictures in (the back is
        // tapped at +20).
        if (goldens && FramesSince("GuildMemberWindow.settled.1") == SupplyFrames) Keep("guild-member-rows");
        // The stamina box with its prices and potions (its close is tapped at
        // +20).
        // The header's countdowns are read on the game clock as it stood when
        // the player's data came, not as the frames the replies took moved
        // it (a loaded machine's servers answer in more of them).
        if (goldens && FramesSince("TiliMessageWindow.settled.1") == SupplyFrames)
            KeepAtRest("stamina-box", () => PicturesIn() ? null : "its pictures", MenuTimersOnDataClock);
        // The expedition's map once a won stage's path is drawn, scrolled to
        // the stage reached.
        if (FramesSince("expedition.advanced.1") == MapFrames) Keep("expedition-map");
        WindowManager windows = WindowManager.get_Instance();
        // The sell screen's card tab with the cheap cards ticked (its sell
        // is tapped at +20).
        SellWindow sell = windows == null ? null : windows.FindWindow<SellWindow>();
        StoreWindow store = windows == null ? null : windows.FindWindow<StoreWindow>();
        if (FramesSince("StoreWindow.settled.1") == SuitPageFrames && store != null && store.IsOpen && store.SelectedTab == StoreWindow.SuitTab)
            Keep("store-suits");
        if (FramesSince("MessageLineWindow.settled.1") == SellTickedFrames && sell != null && sell.IsOpen) Keep("sell-cards");
        if (FramesSince("StoreWindow.settled.1") == StoreEquipsFrames && store != null && store.IsOpen && store.SelectedTab == StoreWindow.EquipTab)
            Keep("store-equips");
        CardBookWindow book = windows == null ? null : windows.FindWindow<CardBookWindow>();
        if (FramesSince("CardBookWindow.settled.1") == BookSlotsFrames && book != null && book.IsOpen) Keep("book-slots");
        CardChooseWindow cardChoice = windows == null ? null : windows.FindPopup<CardChooseWindow>();
        if (FramesSince("touch.rest.8") == ChoiceDraggedFrames && cardChoice != null && cardChoice.IsOpen && cardChoice.portraits.Count > 8)
            Keep("card-choice-dragged");
        // The award overview of seven prizes at rest: its third row and the
        // frame grown for it.
        AllAwardViewWindow overview = windows == null ? null : windows.FindWindow<AllAwardViewWindow>();
        if (FramesSince("AllAwardViewWindow.settled.1") == SevenAwardsFrames && overview != null && overview.IsOpen && overview.shownIcons == 7)
            Keep("award-overview-seven");
        // The alchemy page at rest with its pictures in, before its ten-use
        // button (tapped at +20).
        NoticeWindow notices = windows == null ? null : windows.FindWindow<NoticeWindow>();
        if (FramesSince("notice.page.4.1") >= AlchemyPageFrames && FramesSince("notice.page.4.1") < AlchemyPageLast && BundleLoader.loadsPending == 0
            && notices != null && notices.IsOpen && notices.page != null && notices.page.GetComponent<AlchemyView>() != null)
            Keep("alchemy-page");
        EquipChooseWindow chooser = windows == null ? null : windows.FindWindow<EquipChooseWindow>();
        if (FramesSince("EquipChooseWindow.settled.1") == EquipRowsFrames && chooser != null && chooser.IsOpen) Keep("equip-rows");
        // The resolve window with its first card ticked (its resolve is
        // tapped at +50).
        ResolveWindow resolve = windows == null ? null : windows.FindWindow<ResolveWindow>();
        if (FramesSince("ResolveWindow.settled.1") == ResolveTickedFrames && resolve != null && resolve.IsOpen) Keep("resolve-ticked");
        // The star souls' collection setting opened again after a choice.
        if (FramesSince("StarSoulGetChooseWindow.settled.2") == ChoiceShownFrames) Keep("star-soul-choice");
        // The card pictures' first page with its power counted up (the
        // strip is dragged at +20).
        if (FramesSince("CardPictureWindow.settled.1") == PicturePageFrames) Keep("card-picture-page");
        // A held bond's and a held talent's tips at rest beside their
        // controls (the finger lifts at +2).
        if (goldens && FramesSince("NormalTips.settled.1") == 1) Keep("bond-tip");
        if (goldens && FramesSince("PassiveSkillTips.settled.1") == 1) Keep("talent-tip");
        // The star souls' cards tab (tapped at +20, the bag's at +50).
        StarSoulWindow souls = windows == null ? null : windows.FindWindow<StarSoulWindow>();
        if (FramesSince("StarSoulWindow.settled.1") == StarSoulCardsFrames && souls != null && souls.currentTab == StarSoulWindow.CardTab)
        {
            Debug.Log("probe: star souls' cards, sprites off the screen: " + SpritesOffScreen(souls));
            Keep("star-soul-cards");
        }
        // The hunt with its find in its first slot and its row at rest on
        // its hunter (Collect all is tapped at +20).
        if (FramesSince("hunt.slots.1.1") == 1 && souls != null && souls.currentTab == StarSoulWindow.HuntTab) Keep("star-soul-hunt");
        // The star souls' shop tab with its goods (tapped at +20), before
        // the window's cross (at +80).
        if (FramesSince("StarSoulWindow.settled.1") == StarSoulShopFrames && souls != null && souls.currentTab == StarSoulWindow.ShopTab)
            Keep("star-soul-shop");
        // The task awards on their level-up tab with its badges, before the
        // claim (tapped at +20).
        if (FramesSince("TaskAwardWindow.settled.1") == TaskAwardsFrames) Keep("task-awards");
        // A piece's detail with its picture in its frame (its close is
        // tapped at +20).
        if (FramesSince("EquipAttrWindow.settled.1") == EquipDetailFrames) Keep("equip-detail");
        // The dungeon's mission list with its rows drawn (a row is tapped at
        // +20).
        if (FramesSince("FuBenMissionListWindow.settled.1") == DungeonMissionsFrames) Keep("dungeon-missions");
        // A preparation in the free mode, its page of the story's chapter
        // drawn (the chapter's name is tapped at +20).
        TeamPrepareWindow free = windows == null ? null : windows.FindWindow<TeamPrepareWindow>();
        if (FramesSince("TeamPrepareWindow.settled.2") == DungeonMissionsFrames && free != null && free.IsOpen && free.mode == 0)
            Keep("free-preparation");
        // The cup's bracket in its semi-finals, with the first round's
        // winners joined (its cross is tapped at +20).
        PvpCupBracketWindow bracket = windows == null ? null : windows.FindWindow<PvpCupBracketWindow>();
        if (FramesSince("PvpCupBracketWindow.settled.1") == CupBracketFrames && bracket != null && bracket.IsOpen
            && PvpInfoManager.GetInstance().stage == 2)
            Keep("cup-bracket");
        // The finals' bracket at rest on its stage, before its first tap (at
        // +20), its round's clock stood still, without its matches' clocks.
        ArenaFinalsWindow finals = windows == null ? null : windows.FindWindow<ArenaFinalsWindow>();
        if (FramesSince("ArenaFinalsWindow.settled.1") == FinalsFrames && finals != null && finals.IsOpen)
        {
            StillTheFinalsClocks(finals);
            Keep("arena-finals");
        }
        // A card's dash with its three copies standing where it set off.
        foreach (AfterimageTrail trail in UIToolkitUtil.FindActiveComponents<AfterimageTrail>())
            if (trail.GetComponent<BattleUnitView>() != null && trail.images != null && trail.images.Length == 3 && Array.TrueForAll(trail.images, i => i != null))
                Keep("battle-afterimages");
        // A fought match with both players' figures standing over their
        // names, before the drag that turns one.
        ArenaReplayWindow replay = windows == null ? null : windows.FindWindow<ArenaReplayWindow>();
        if (replay != null && replay.IsOpen && FramesSince("ArenaReplayWindow.settled.1") >= 0 && !marks.Contains("figure.turned")
            && replay.leftModel != null && replay.rightModel != null)
            Keep("arena-replay");
        TalkWindow talk = windows == null ? null : windows.FindWindow<TalkWindow>();
        if (talkTypedFrame == 0 && talk != null && talk.currentLine != null && talk.linesShown == 1 && talk.fullLength > 0)
        {
            TalkSpeakerPanel panel = talk.Panel(talk.currentLine.position);
            if (panel != null && panel.Text.Length == talk.fullLength) talkTypedFrame = frame;
        }
        if (talkTypedFrame > 0 && frame - talkTypedFrame == TalkFrames) Keep("talk-page");
        // The guild's main screen with its buildings, the honour window, the
        // card collection, the hero roads' list and a realm's map, each at
        // rest before its first tap (at +20).
        if (FramesSince("GuildMainWindow.settled.1") == GuildWindowFrames) Keep("guild-main");
        if (FramesSince("CardCollectionWindow.settled.1") == GuildWindowFrames) Keep("card-collection");
        if (FramesSince("HonorWindow.settled.1") == GuildWindowFrames) Keep("honour");
        if (FramesSince("guild.members.shown") == GuildWindowFrames) Keep("guild-members");
        // Their countdowns follow the server's wall clock: hidden in the
        // kept frame.
        if (FramesSince("HeroRoadWindow.settled.1") == GuildWindowFrames)
        {
            HeroRoadWindow roads = windows == null ? null : windows.FindWindow<HeroRoadWindow>();
            if (roads != null && roads.countdownLabel != null) roads.countdownLabel.gameObject.SetActive(false);
            Keep("hero-roads");
        }
        if (FramesSince("GuildMijingWindow.settled.1") == GuildWindowFrames)
        {
            GuildMijingWindow realm = windows == null ? null : windows.FindWindow<GuildMijingWindow>();
            if (realm != null && realm.timeLabel != null) realm.timeLabel.gameObject.SetActive(false);
            Keep("realm-map");
        }
    }

    private const int GuildWindowFrames = 10;
    private const int MineTeamLastFrame = 55;

    private readonly HashSet<int> starSoulEffectsSeen = new HashSet<int>();

    // Each effect of the star souls' window the first frame it is drawn:
    // "probe: star soul effect <name> over <parent> at x,y" (screen
    // pixels, from the top left).
    // The beast attribute window's card entries: each card view's card and
    // its quality back and frame.
    // The opening levels the book's lineup writes on its locked places, and
    // how high they are drawn.
    private void BookLineupLevels(CardBookWindow book, string name)
    {
        if (book == null || book.lineupSlots == null) return;
        foreach (CardBookSlotItem slot in book.lineupSlots)
        {
            if (slot == null || slot.lockedButton == null || !slot.lockedButton.activeInHierarchy) continue;
            Transform level = slot.lockedButton.transform.Find(CardBookSlotItem.LevelChildName);
            UITextLabel label = level == null ? null : level.GetComponent<UITextLabel>();
            if (label == null || string.IsNullOrEmpty(label.text)) continue;
            Debug.Log("probe: book locked place \"" + label.text + "\" drawn " + Mathf.RoundToInt(LegibilityCheck.DrawnSize(label)) + " px in " + name);
        }
    }

    private void BeastCards(BeastAttrWindow beasts, string name)
    {
        if (beasts == null) return;
        foreach (Component c in beasts.gameObject.GetComponentsInChildren(typeof(BeastCardView), false))
        {
            BeastCardView view = (BeastCardView)c;
            if (view.card == null) continue;
            Debug.Log("probe: beast card " + view.card.GetName() + " back " + (view.backSprite == null ? "none" : view.backSprite.spriteName)
                + " frame " + (view.frameSprite == null ? "none" : view.frameSprite.spriteName) + " in " + name);
        }
    }

    // The card the exchange shop's doors open on, once it has grown to its
    // size: "exchange.card", with its type, level and quality frame.
    private void WatchExchangeCard()
    {
        WindowManager windows = WindowManager.get_Instance();
        ExChangeWindow shop = windows == null ? null : windows.FindWindow<ExChangeWindow>();
        if (shop == null || shop.isDestroyed || shop.effectCard == null || marks.Contains("exchange.card")) return;
        if (!shop.effectCard.gameObject.activeInHierarchy || shop.effectCard.localScale.x > 1.001f) return;
        RoleChangeView view = shop.effectCard.GetComponent<RoleChangeView>();
        if (view == null) return;
        Debug.Log("probe: exchange card " + (view.card == null ? "none" : view.card.GetName()) + " | "
            + (view.typeLabel == null ? "" : view.typeLabel.text) + " | " + (view.levelLabel == null ? "" : view.levelLabel.text)
            + " | " + (view.qualitySprite == null ? "" : view.qualitySprite.spriteName));
        Mark("exchange.card");
    }

    private void WatchStarSoulEffects()
    {
        EffectManager effects = EffectManager.GetInstance();
        foreach (Component c in effects.effects)
        {
            if (c == null || !c.gameObject.name.StartsWith("StarSoul") || !c.gameObject.activeInHierarchy) continue;
            if (!starSoulEffectsSeen.Add(c.gameObject.GetInstanceID())) continue;
            UICamera ui = UICamera.FindCameraForLayer(c.gameObject.layer);
            Vector3 p = ui == null || ui.ownCamera == null ? Vector3.zero : ui.ownCamera.WorldToScreenPoint(c.transform.position);
            Debug.Log("probe: star soul effect " + c.gameObject.name + " over " + (c.transform.parent == null ? "none" : c.transform.parent.name)
                + " at " + (int)p.x + "," + (int)(Screen.height - p.y));
        }
    }

    private int huntSlotsShown = -1;
    private readonly Dictionary<int, int> huntSlotsVisits = new Dictionary<int, int>();

    // The star-soul hunt's slots each time their number changed, once the
    // window has settled, the finds have flown in and the screen is free:
    // "hunt.slots.<count>.<n>" (n counting the visits of that count), with
    // each slot's star soul and place and the places of the window's
    // tappable objects.
    private void WatchHuntSlots()
    {
        WindowManager windows = WindowManager.get_Instance();
        StarSoulWindow souls = windows == null ? null : windows.FindWindow<StarSoulWindow>();
        StarSoulHuntView hunt = souls == null || !souls.IsOpen || !settledOpen.Contains(souls) ? null : souls.huntView;
        if (hunt == null || hunt.resultHolder == null || !hunt.resultHolder.activeInHierarchy || hunt.busy
            || (hunt.slotList != null && hunt.slotList.busy) || souls.Settling || Locked() || RepliesAwaited()) return;
        Transform holder = hunt.resultHolder.transform;
        if (holder.childCount == huntSlotsShown) return;
        huntSlotsShown = holder.childCount;
        for (int i = 0; i < holder.childCount; i++)
        {
            Transform slot = holder.GetChild(i);
            StarSoulIconButton icon = slot.GetComponent<StarSoulIconButton>();
            Vector3 at = slot.localPosition;
            Debug.Log("probe: hunt slot " + slot.name + " " + (icon == null || icon.starSoul == null ? "empty" : icon.starSoul.sid + " " + icon.starSoul.GetName())
                + " at " + at.x + "," + at.y);
            if (icon != null && icon.nameLabel != null && icon.nameLabel.gameObject.activeInHierarchy)
                Debug.Log("probe: hunt slot " + slot.name + " name drawn " + Mathf.RoundToInt(LegibilityCheck.DrawnSize(icon.nameLabel)) + " px");
        }
        Places(souls);
        int visits;
        huntSlotsVisits.TryGetValue(huntSlotsShown, out visits);
        huntSlotsVisits[huntSlotsShown] = ++visits;
        Mark("hunt.slots." + huntSlotsShown + "." + visits);
    }

    // The guild home's members tab once its lines have come and the
    // screen is free: "guild.members.shown".
    // The sharing window's send tab once its lines show and the screen is
    // free, its lines' texts logged: "share.send.shown".
    private void WatchShareSendTab()
    {
        if (marks.Contains("share.send.shown") || Locked() || RepliesAwaited()) return;
        WindowManager windows = WindowManager.get_Instance();
        FriendsShareWindow shares = windows == null ? null : windows.FindWindow<FriendsShareWindow>();
        if (shares == null || !shares.IsOpen || shares.sendView == null || !shares.sendView.gameObject.activeInHierarchy
            || shares.sendView.items == null || shares.sendView.items.Count == 0) return;
        foreach (Component c in shares.sendView.GetComponentsInChildren(typeof(ConditionLineButton), false))
        {
            ConditionLineButton line = (ConditionLineButton)c;
            if (line.textLabel != null) Debug.Log("probe: shown Text \"" + line.textLabel.text + "\" in share.send.shown");
        }
        Mark("share.send.shown");
    }

    private void WatchGuildMembersTab()
    {
        if (marks.Contains("guild.members.shown") || Locked() || RepliesAwaited()) return;
        WindowManager windows = WindowManager.get_Instance();
        GuildMainJoinWindow home = windows == null ? null : windows.FindWindow<GuildMainJoinWindow>();
        if (home != null && home.IsOpen && home.tabState == 2 && home.memberView != null && home.memberView.lines.Count > 0)
            Mark("guild.members.shown");
    }

    // The mission road as the player sees it: each time the road's figure
    // stands still with the screen free, the road not busy and its mission
    // window open, at a place on the road it had not stood free at before
    // (its point, the mission's step, the step's event cursor, the
    // mission's completion), the road is "road.free.<n>" (counted over the
    // run), logged with the mission, the point and whether it is done.
    private readonly Dictionary<string, GameObject> labelsRootOf = new Dictionary<string, GameObject>();
    private readonly Dictionary<string, int> labelsCountOf = new Dictionary<string, int>();
    private readonly Dictionary<string, int> labelsVisits = new Dictionary<string, int>();

    // The notice window's page, and the Happy Sunday window's goods, each
    // time a tab put a new page in or their labels came or went, with the
    // screen free: "notice.page.<notice>.<n>" or "sunday.rows.<n>", with
    // their labels and the places of the window's tappable objects.
    private void WatchNoticePage()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || Locked()) return;
        NoticeWindow notices = windows.FindWindow<NoticeWindow>();
        if (notices != null && notices.IsOpen && notices.page != null)
        {
            WatchLabels(notices, notices.page, "notice.page", "notice.page." + (notices.notice == null ? 0 : notices.notice.sid));
            if (notices != noticesSeen)
            {
                noticesSeen = notices;
                noticesSeenCount++;
            }
            if (BundleLoader.loadsPending == 0) WatchRowPictures(notices.page);
        }
        HappySundayWindow sunday = windows.FindWindow<HappySundayWindow>();
        if (sunday != null && sunday.IsOpen && sunday.grid != null)
            WatchLabels(sunday, sunday.grid.gameObject, "sunday.rows", "sunday.rows");
    }

    // A paid shake draw's results with the screen free: each row logged
    // ("probe: shake result <row> "<name>" card <shown> reward <prize name
    // or none> picture <the record's picture or none>"), then
    // "shake.results.<rows>"; once a results page.
    private bool shakeResultsSaid;

    private void WatchShakeResults()
    {
        WindowManager windows = WindowManager.get_Instance();
        NoticeWindow notices = windows == null ? null : windows.FindWindow<NoticeWindow>();
        ShakeDrawView view = notices == null || !notices.IsOpen || notices.page == null ? null : notices.page.GetComponentInChildren<ShakeDrawView>();
        if (view == null || view.multiPage == null || !view.multiPage.activeInHierarchy || view.multiGrid == null)
        {
            shakeResultsSaid = false;
            shakeCountsDue = false;
            return;
        }
        if (shakeCountsDue && PoppingIn(view.multiGrid.transform) == null)
        {
            shakeCountsDue = false;
            ReadShakeResults(notices, view);
        }
        // The records' pictures come as bundles: the rows are read once none is awaited.
        if (shakeResultsSaid || Locked() || BundleLoader.loadsPending > 0) return;
        int rows = 0;
        foreach (Component c in view.multiGrid.GetComponentsInChildren(typeof(RewardTierRow), false))
        {
            RewardTierRow row = (RewardTierRow)c;
            if (!row.gameObject.activeInHierarchy) continue;
            rows++;
            GoodsIconButton reward = row.rewardIcons.Length > 0 ? row.rewardIcons[0] : null;
            bool rewarded = reward != null && reward.gameObject.activeInHierarchy;
            Debug.Log("probe: shake result " + row.name + " \"" + (row.nameLabel == null ? "" : row.nameLabel.text) + "\" card "
                      + (row.cardIcon != null && row.cardIcon.gameObject.activeInHierarchy) + " reward "
                      + (rewarded ? (reward.nameLabel == null ? "?" : reward.nameLabel.text) : "none")
                      + " picture " + (row.tierIcon != null && row.tierIcon.gameObject.activeInHierarchy && row.tierIcon.mainTexture != null
                                       ? row.tierIcon.mainTexture.name : "none"));
        }
        shakeResultsSaid = true;
        shakeCountsDue = true;
        Mark("shake.results." + rows);
    }

    // Once the results' icons have popped in: each reward's count as the
    // screen shows it, and the legibility of the page.
    private bool shakeCountsDue;

    private void ReadShakeResults(NoticeWindow notices, ShakeDrawView view)
    {
        foreach (Component c in view.multiGrid.GetComponentsInChildren(typeof(RewardTierRow), false))
        {
            RewardTierRow row = (RewardTierRow)c;
            GoodsIconButton reward = row.rewardIcons.Length > 0 ? row.rewardIcons[0] : null;
            if (row.gameObject.activeInHierarchy && reward != null && reward.gameObject.activeInHierarchy)
                CountOnScreen("shake reward " + row.name, reward);
        }
        if (!string.IsNullOrEmpty(legibility))
            foreach (string fault in LegibilityCheck.Check(notices.gameObject, notices.GetType().Name, new GameObject[0]))
                Debug.Log("probe: legibility " + (LegibilityCheck.IsKnown(fault) ? "known " : "new ") + fault);
    }

    // A goods icon's count as the screen shows it: its words, the height
    // they are drawn at on the 640-wide screen, and whether its plate stands
    // inside the icon's frame.
    private static void CountOnScreen(string what, GoodsIconButton icon)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        UITextLabel label = icon.countLabel;
        if (ui == null || label == null || icon.frameSprite == null || !label.gameObject.activeInHierarchy) return;
        Rect words = ChannelButtonClearance.BoxOnScreen(ui.ownCamera, label.worldCorners);
        Rect frame = ChannelButtonClearance.BoxOnScreen(ui.ownCamera, icon.frameSprite.worldCorners);
        float height = GoodsIconButton.DrawnSize(label) * words.height / Mathf.Max(1, label.height) * 640f / Mathf.Max(1, Screen.width);
        bool inside = words.xMin >= frame.xMin - 0.5f && words.xMax <= frame.xMax + 0.5f && words.yMin >= frame.yMin - 0.5f && words.yMax <= frame.yMax + 0.5f;
        Debug.Log("probe: " + what + " count \"" + label.text + "\" " + Mathf.RoundToInt(height) + " px " + (inside ? "inside" : "outside") + " its frame");
    }

    // An icon that pops (grows to twice its size and back) under a parent,
    // until it is back at the size it popped from.
    private static string PoppingIn(Transform parent)
    {
        foreach (Component c in parent.GetComponentsInChildren(typeof(UIScaleAnimator), false))
        {
            UIScaleAnimator pop = (UIScaleAnimator)c;
            if (pop.enabled || pop.transform.localScale != pop.from) return "the pop of " + pop.name;
        }
        return null;
    }

    // The ladder hegemony's points, each time they change with the screen
    // free and no reply awaited: "hegemony.points.<points>".
    private string hegemonyPointsSeen;

    private void WatchHegemonyPoints()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || Locked() || RepliesAwaited()) return;
        NoticeLadderHegemoneyWindow hegemony = windows.FindWindow<NoticeLadderHegemoneyWindow>();
        if (hegemony == null || !hegemony.IsOpen || hegemony.pointsLabel == null || string.IsNullOrEmpty(hegemony.pointsLabel.text)
            || hegemony.goodsList == null || hegemony.entries.Count == 0)
            return;
        // The points as the role holds them (the label says what they are).
        string held = ActivityStateManager.GetInstance().points.ToString();
        if (held == hegemonyPointsSeen) return;
        hegemonyPointsSeen = held;
        List<string> limits = new List<string>();
        foreach (GoodsShopRow row in hegemony.goodsList.GetComponentsInChildren<GoodsShopRow>())
            if (row.limitLabel != null) limits.Add(row.limitLabel.text);
        Debug.Log("probe: hegemony points \"" + hegemonyPointsSeen + "\" bought " + string.Join(" ", limits.ToArray()));
        // Each row as the list's clip lets it through: whole, or cut at its
        // top or its bottom by so many points of the screen.
        UIPanel clip = hegemony.goodsList.GetComponent<UIPanel>();
        if (clip != null && clip.clipMode != UIPanelClipMode.None)
        {
            Vector3[] c = clip.worldCorners;
            float top = Math.Max(c[0].y, c[2].y), bottom = Math.Min(c[0].y, c[2].y);
            foreach (GoodsShopRow row in hegemony.goodsList.GetComponentsInChildren<GoodsShopRow>())
            {
                Bounds b = UIMathUtil.WidgetBoundsInWorld(row.transform);
                // In the list's own points, as its rows are laid out.
                float points = 1f / clip.transform.lossyScale.y;
                float over = (b.max.y - top) * points, under = (bottom - b.min.y) * points;
                                Debug.Log("probe: hegemony row " + row.name + " " + (over > 0.5f ? "cut at its top by " + Math.Round(over) :
                          under > 0.5f ? "cut at its bottom by " + Math.Round(under) : "whole") + " in the list's clip");
            }
        }
        Mark("hegemony.points." + hegemonyPointsSeen);
    }

    // The Sunday draw's counters and its drawn slot, each time they change
    // with the screen free and no reply awaited: their texts, the slot's picture once a card
    // landed, and the mark "sunday.draw.<draws made>" or, once the drawn
    // card stands in its slot, "sunday.draw.<draws made>.landed".
    private string sundayDrawSeen;

    private void WatchSundayDraw()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || Locked() || RepliesAwaited()) return;
        HappySundayWindow sunday = windows.FindWindow<HappySundayWindow>();
        if (sunday == null || !sunday.IsOpen || sunday.drawsMadeLabel == null || !sunday.drawsMadeLabel.gameObject.activeInHierarchy
            || string.IsNullOrEmpty(sunday.drawsMadeLabel.text))
            return;
        bool landed = sunday.targetSlot != null && sunday.targetSlot.activeInHierarchy;
        Texture picture = landed && sunday.slotTexture != null ? sunday.slotTexture.mainTexture : null;
        if (landed && picture == null) return;
        string seen = sunday.drawsMadeLabel.text + "|" + sunday.drawsAllowedLabel.text + "|" + (picture == null ? "" : picture.name);
        if (seen == sundayDrawSeen) return;
        sundayDrawSeen = seen;
        Debug.Log("probe: sunday draw \"" + sunday.drawsMadeLabel.text + "\" \"" + sunday.drawsAllowedLabel.text + "\" slot "
            + (picture == null ? "empty" : picture.name));
        Places(sunday);
        Mark("sunday.draw." + sunday.firstCounter + (landed ? ".landed" : ""));
    }

    private readonly HashSet<string> rowPicturesSaid = new HashSet<string>();
    private NoticeWindow noticesSeen;
    private int noticesSeenCount;
    private GameObject picturedPage;

    // Each notice row's icon once its pictures are in: "probe: row picture
    // <row>/Icon <texture>" ("none" for a row that shows none), then the
    // mark "notice.pictured.<n>" once a page's rows all have theirs, n
    // counting the notice windows opened.
    private void WatchRowPictures(GameObject page)
    {
        int rows = 0, pictured = 0;
        foreach (Component c in page.GetComponentsInChildren(typeof(NoticeBannerItem), false))
        {
            NoticeBannerItem row = (NoticeBannerItem)c;
            UITextureImage icon = row.iconTexture;
            if (icon == null || !icon.gameObject.activeInHierarchy) continue;
            rows++;
            if (icon.mainTexture != null) pictured++;
            string line = row.name + "/" + icon.name + " " + (icon.mainTexture == null ? "none" : icon.mainTexture.name);
            if (rowPicturesSaid.Add(line)) Debug.Log("probe: row picture " + line);
        }
        if (rows > 0 && pictured == rows && page != picturedPage)
        {
            picturedPage = page;
            Mark("notice.pictured." + noticesSeenCount);
        }
    }

    private void WatchLabels(WindowBase w, GameObject root, string watch, string prefix)
    {
        if (!root.activeInHierarchy) return;
        List<UITextLabel> labels = new List<UITextLabel>();
        foreach (Component c in root.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text)) labels.Add(label);
        }
        GameObject lastRoot;
        int lastCount;
        if (labelsRootOf.TryGetValue(watch, out lastRoot) && lastRoot == root && labelsCountOf.TryGetValue(watch, out lastCount) && lastCount == labels.Count)
            return;
        labelsRootOf[watch] = root;
        labelsCountOf[watch] = labels.Count;
        int visits;
        labelsVisits.TryGetValue(prefix, out visits);
        labelsVisits[prefix] = ++visits;
        string name = prefix + "." + visits;
        foreach (UITextLabel label in labels)
            Debug.Log("probe: shown " + label.transform.parent.name + "/" + label.gameObject.name + " \"" + label.text + "\" in " + name);
        Places(w);
        Mark(name);
    }

    private string minePlace = "";
    private readonly Dictionary<string, int> mineVisits = new Dictionary<string, int>();

    // The mines' hub each time its count of pages or the page in view
    // changed with the screen free: "mine.pages.<count>.<index in view>",
    // with the labels of the page in view; a place come back to is counted
    // from its second visit on ("mine.pages.2.1.2").
    private void WatchMines()
    {
        WindowManager windows = WindowManager.get_Instance();
        MineWindow mines = windows == null ? null : windows.FindWindow<MineWindow>();
        if (mines == null || !mines.IsOpen || Locked()) return;
        string place = mines.dots.Count + "." + mines.currentIndex;
        if (place == minePlace) return;
        minePlace = place;
        int visits;
        mineVisits.TryGetValue(place, out visits);
        mineVisits[place] = ++visits;
        string name = "mine.pages." + place + (visits > 1 ? "." + visits : "");
        MinePageDot current = mines.currentDot;
        if (current != null && current.page != null)
            foreach (Component c in current.page.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
            {
                UITextLabel label = (UITextLabel)c;
                if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                    Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in " + name);
            }
        // The head pictures its taken places ask for.
        if (current != null && current.page != null)
            foreach (Component c in current.page.gameObject.GetComponentsInChildren(typeof(MineSlotButton), false))
            {
                MineSlotButton slot = (MineSlotButton)c;
                if (slot.gameObject.activeInHierarchy && slot.occupant != null)
                    Debug.Log("probe: mine head " + slot.gameObject.name + " " + slot.headName + " in " + name);
            }
        Places(mines);
        Mark(name);
    }

    // Each honour rise's reveal that has ended with the screen free is
    // "honour.revealed.<n>", logged with what the honour window then shows
    // (its bonuses have counted to their values by then).
    private int honourReveals;
    private HonorWindow seenHonour;
    private int seenHonourAt;

    // The cross-server hub's search takes taps once the sign-up's state has
    // come back and switched it on: "isf.search.ready" marks the first frame
    // after the sign-up's message is gone that it is on.
    private void WatchCrossServerSearch()
    {
        if (marks.Contains("isf.search.ready") || !marks.Contains("MessageWindow.left.1")) return;
        WindowManager windows = WindowManager.get_Instance();
        InterServiceFightWindow hub = windows == null ? null : windows.FindWindow<InterServiceFightWindow>();
        if (hub != null && hub.IsOpen && hub.searchButton != null && !hub.searchButton.disabled && !Locked()) Mark("isf.search.ready");
    }

    // The hero road's part of a won stage's award window takes a tap a
    // step once the step before has played (and the battle's result has
    // gone): "heroRoad.ready.<n>" marks the
    // first free frame at which n steps may run, and "heroRoad.done" the
    // one at which the part has played its last step with its close shown.
    private int heroRoadReady;
    private FubenAwardWindow seenHeroRoadWindow;

    private void WatchHeroRoadAward()
    {
        WindowManager windows = WindowManager.get_Instance();
        FubenAwardWindow award = windows == null ? null : windows.FindPopup<FubenAwardWindow>();
        HeroRoadAwardPanel panel = award == null ? null : award.heroRoadPanel;
        // Over a battle the part takes taps once the battle's result has
        // gone: until then the result takes them.
        if (panel == null || !award.IsOpen || Locked() || !BattleSceneController.ResultOver()) return;
        if (award != seenHeroRoadWindow)
        {
            seenHeroRoadWindow = award;
            heroRoadReady = 0;
        }
        if (panel.stepsReady > heroRoadReady && panel.step < panel.stepsReady)
        {
            heroRoadReady = panel.stepsReady;
            Mark("heroRoad.ready." + heroRoadReady);
        }
        if (panel.IsFinished() && panel.step > HeroRoadAwardPanel.LastStep && !marks.Contains("heroRoad.done")
            && panel.closeButton != null && panel.closeButton.gameObject.activeInHierarchy)
        {
            foreach (Component c in panel.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
            {
                UITextLabel label = (UITextLabel)c;
                if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                    Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in heroRoad.done");
            }
            Mark("heroRoad.done");
        }
    }

    // The ranking window's guild page: "rank.guilds.shown" the first free
    // frame at which it shows the guild ranking with its rows made (each
    // row's guild logged).
    private void WatchGuildRanking()
    {
        if (marks.Contains("rank.guilds.shown")) return;
        WindowManager windows = WindowManager.get_Instance();
        RankWindow ranking = windows == null ? null : windows.FindWindow<RankWindow>();
        if (ranking == null || !ranking.IsOpen || ranking.shownKind != RankWindow.GuildRankingKind || ranking.rankList == null) return;
        int rows = RankManager.GetInstance().guildRows.Count;
        if (rows == 0 || ranking.rankList.transform.childCount < System.Math.Min(rows, 20) || Locked()) return;
        foreach (RankItemGuild row in RankManager.GetInstance().guildRows)
            Debug.Log("probe: guild ranking " + row.guildId + " \"" + row.name + "\" " + row.value1);
        Mark("rank.guilds.shown");
    }

    // The ranking window's tabs: "rank.tab.<n>" the first free frame at
    // which tab n's list has come with its rows made and the tab strip
    // stands still, logged with the strip's place; the cup players' tab
    // logs its role rows as shown and whether its empty marker shows.
    private void WatchRankTabs()
    {
        WindowManager windows = WindowManager.get_Instance();
        RankWindow ranking = windows == null ? null : windows.FindWindow<RankWindow>();
        if (ranking == null || !ranking.IsOpen || ranking.tabBar == null || Locked()) return;
        int tab = ranking.tabBar.GetSelectedIndex() + 1;
        if (tab < 1 || tab != ranking.loadedTab + 1 || ranking.shownKind != RankWindow.KindOfTab(tab)) return;
        if (marks.Contains("rank.tab." + tab)) return;
        UISpringMover mover = ranking.tabBar.GetComponent<UISpringMover>();
        if (mover != null && mover.enabled) return;
        bool cup = ranking.shownKind == RankWindow.LastTabKind;
        ScrollItemContainer list = cup ? (ScrollItemContainer)ranking.opponentList : ranking.rankList;
        System.Collections.IList rows = RankManager.GetInstance().GetRows(ranking.shownKind);
        int count = rows == null ? 0 : rows.Count;
        if (list == null || !list.gameObject.activeInHierarchy || list.transform.childCount - 1 < System.Math.Min(count, 10)) return;
        if (cup)
        {
            // As the role list's rows show them.
            foreach (Transform child in list.transform)
            {
                RoleEntryItem row = child.GetComponent<RoleEntryItem>();
                if (row == null || !child.gameObject.activeSelf || row.Role == null) continue;
                Debug.Log("probe: cup ranking " + row.placeLabel.text + " \"" + row.nameLabel.text + "\" " + row.powerLabel.text);
            }
            if (ranking.emptyOpponentsMarker != null) Debug.Log("probe: rank no opponents shown " + ranking.emptyOpponentsMarker.activeSelf);
        }
        else if (ranking.valueHeadLabel != null && ranking.rankList.items != null && ranking.rankList.items.Count > 0 && ranking.rankList.items[0] != null)
        {
            // The value column's caption over the first row's name and value.
            RankRowView first = ranking.rankList.items[0].GetComponent<RankRowView>();
            if (first != null && first.cellLabels != null && first.cellLabels.Length > 2)
                Debug.Log("probe: rank tab " + tab + " column \"" + ranking.valueHeadLabel.text + "\" first \"" + first.cellLabels[1].text + "\" "
                          + first.cellLabels[2].text);
        }
        Debug.Log("probe: rank tab " + tab + " strip at " + Mathf.RoundToInt(ranking.tabBar.transform.localPosition.x)
                  + (ranking.ownRankLabel != null ? " own \"" + ranking.ownRankLabel.text + "\"" : ""));
        Mark("rank.tab." + tab);
    }

    // The dungeon map's stage rows as they show: the row's name, its stage,
    // the stars label, the first row's mark and whether its picture shows.
    private static void LogStageRows(ChapterSelectWindow map)
    {
        foreach (StageItemButton row in StageRows(map))
            Debug.Log("probe: stage row " + row.name + " stage " + row.stageId + " stars \"" + row.starsLabel.text + "\" first mark "
                      + (row.firstRowMark != null && row.firstRowMark.activeSelf) + " picture shown "
                      + (row.pictureTexture != null && row.pictureTexture.gameObject.activeInHierarchy));
    }

    private static List<StageItemButton> StageRows(ChapterSelectWindow map)
    {
        List<StageItemButton> rows = new List<StageItemButton>();
        foreach (StageNodeView node in map.stageNodes)
        {
            if (node == null || !node.gameObject.activeInHierarchy || node.itemContainer == null || node.itemContainer.childCount == 0) continue;
            StageItemButton row = node.itemContainer.GetChild(0).GetComponent<StageItemButton>();
            if (row != null && row.gameObject.activeInHierarchy) rows.Add(row);
        }
        return rows;
    }

    // A stage row's picture once it has come and is drawn:
    // "stage.picture.<row>", logged with the picture's name; the first such
    // frame is kept ("dungeon-stage-row").
    private void WatchStagePictures()
    {
        WindowManager windows = WindowManager.get_Instance();
        ChapterSelectWindow map = windows == null ? null : windows.FindWindow<ChapterSelectWindow>();
        if (map == null || !map.IsOpen) return;
        foreach (StageItemButton row in StageRows(map))
        {
            UITextureImage picture = row.pictureTexture;
            if (picture == null || !picture.gameObject.activeInHierarchy || picture.mainTexture == null || picture.drawCall == null
                || marks.Contains("stage.picture." + row.name)) continue;
            Debug.Log("probe: stage row " + row.name + " picture " + picture.mainTexture.name + " drawn");
            Mark("stage.picture." + row.name);
            Keep("dungeon-stage-row");
        }
    }

    // The stage tip's picture once it has come and is drawn: "probe: stage
    // tip picture <name> drawn", once a tip.
    private MissionStageTipWindow tipSeen;

    private void WatchStageTipPicture()
    {
        WindowManager windows = WindowManager.get_Instance();
        MissionStageTipWindow tip = windows == null ? null : windows.FindWindow<MissionStageTipWindow>();
        if (tip == null || tip == tipSeen || !tip.IsOpen) return;
        UITextureImage picture = tip.stagePicture;
        if (picture == null || !picture.gameObject.activeInHierarchy || picture.mainTexture == null || picture.drawCall == null) return;
        tipSeen = tip;
        Debug.Log("probe: stage tip picture " + picture.mainTexture.name + " drawn");
    }

    // The store's bag: "store.bag.<n>" the first free frame of the store's
    // n-th opening at which its prop list has laid its rows out, each row
    // logged as the row shows it (name, count).
    private int storeOpenings;
    private StoreWindow lastStore;

    private void WatchStoreBag()
    {
        WindowManager windows = WindowManager.get_Instance();
        StoreWindow store = windows == null ? null : windows.FindWindow<StoreWindow>();
        if (store == null || !store.IsOpen) { lastStore = null; return; }
        if (store != lastStore) { lastStore = store; storeOpenings++; }
        string mark = "store.bag." + storeOpenings;
        if (marks.Contains(mark) || Locked() || store.propList == null || !store.propList.laidOut
            || !store.propList.gameObject.activeInHierarchy) return;
        foreach (Transform child in store.propList.transform)
        {
            PropListItem row = child.GetComponent<PropListItem>();
            if (row == null || !child.gameObject.activeSelf) continue;
            Debug.Log("probe: store bag row " + child.name + " \"" + row.nameLabel.text
                      + "\" " + row.countLabel.text);
        }
        Mark(mark);
    }

    // The rankings inside the guild: "guild.inside.ranking.1" the first free
    // frame at which the first ranking is shown with a row filled (each
    // shown row's name and value logged).
    private void WatchGuildInsideRanking()
    {
        if (marks.Contains("guild.inside.ranking.1")) return;
        WindowManager windows = WindowManager.get_Instance();
        GuildInsideRankWindow ranks = windows == null ? null : windows.FindWindow<GuildInsideRankWindow>();
        if (ranks == null || !ranks.IsOpen || ranks.currentRanking != 1 || ranks.memberRankViewA == null || Locked()) return;
        List<string> rows = new List<string>();
        foreach (GuildRankRow row in ranks.memberRankViewA.rows)
            if (row != null && row.gameObject.activeInHierarchy) rows.Add("\"" + row.nameLabel.text + "\" " + row.valueLabel.text);
        if (rows.Count == 0) return;
        foreach (string row in rows) Debug.Log("probe: guild inside ranking 1 row " + row);
        Mark("guild.inside.ranking.1");
    }

    // The guild invitation's name search: "guild.invite.found.<name>" the
    // first free frame at which it shows that player found (logged with
    // whether its invite is on).
    private void WatchGuildInviteFound()
    {
        WindowManager windows = WindowManager.get_Instance();
        GuildInviteMinWindow invite = windows == null ? null : windows.FindPopup<GuildInviteMinWindow>();
        if (invite == null || !invite.IsOpen || invite.resultPanel == null || !invite.resultPanel.activeInHierarchy || Locked()) return;
        if (invite.foundPlayerView == null || invite.inviteButton == null) return;
        string mark = "guild.invite.found." + invite.foundPlayerView.text;
        if (marks.Contains(mark)) return;
        Debug.Log("probe: guild invite found \"" + invite.foundPlayerView.text + "\" invite " + (invite.inviteButton.disabled ? "off" : "on"));
        Mark(mark);
    }

    // The skill slot window after a learning: "skill.learned.effect" the
    // first frame its learning's effect stands over it, logged with how far
    // in front of the window it sits.
    private void WatchSkillLearned()
    {
        if (marks.Contains("skill.learned.effect")) return;
        WindowManager windows = WindowManager.get_Instance();
        SkillInheritWindow slot = windows == null ? null : windows.FindWindow<SkillInheritWindow>();
        if (slot == null || slot.learnedEffect == null) return;
        Debug.Log("probe: skill learned effect at z " + slot.learnedEffect.transform.localPosition.z);
        Mark("skill.learned.effect");
    }

    // The astrolabe's map after a lighting: "astrolabe.star.lit" the first
    // frame its lighting has played out with the screen free, logged with
    // the lit stars, the points and the lines the map draws.
    private void WatchAstrolabeLit()
    {
        if (marks.Contains("astrolabe.star.lit")) return;
        WindowManager windows = WindowManager.get_Instance();
        GoddessAstrolabeWindow map = windows == null ? null : windows.FindWindow<GoddessAstrolabeWindow>();
        if (map == null || map.litShown == 0 || map.stars == null || Locked()) return;
        string lit = "", links = "";
        foreach (AstrolabeStar s in map.stars)
        {
            if (s.record.lit) lit += " " + s.record.starId;
            if (s.link != null) links += " " + s.record.starId;
        }
        Debug.Log("probe: astrolabe lit" + lit + ", points " + (map.pointsLabel == null ? "" : map.pointsLabel.text) + ", links" + links);
        // Each star's node: its button hidden, or its label, icon and marker.
        string nodes = "";
        foreach (AstrolabeStar s in map.stars)
        {
            AstrolabeNodeButton b = s.button;
            nodes += " " + s.record.starId + (b == null ? "=none" : !b.Shown ? "=hidden"
                : "=\"" + (b.label == null ? "" : b.label.text) + "\" " + (b.icon == null ? "" : b.icon.spriteName)
                    + (b.marker != null && b.marker.gameObject.activeSelf ? " marked" : "") + (b.IsUsable() ? "" : " off"));
        }
        Debug.Log("probe: astrolabe nodes" + nodes);
        // The stars its buttons do not name, named by their plates.
        string plates = "";
        foreach (AstrolabeStar s in map.stars)
            if (s.plate != null && s.plate.gameObject.activeInHierarchy) plates += " " + s.record.starId + "=\"" + s.plate.text + "\"";
        Debug.Log("probe: astrolabe plates" + plates);
        Mark("astrolabe.star.lit");
    }

    // The beast's evolution the server took, shown in its window with the
    // screen free: "beast.evolved" once, with the stage it now stands on.
    private void WatchBeastEvolved()
    {
        if (marks.Contains("beast.evolved")) return;
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        BeastSummonShowWindow w = windows == null ? null : windows.FindWindow<BeastSummonShowWindow>();
        if (beasts == null || beasts.evolveCount == 0 || w == null || w.evolving || Locked() || w.currentCard == null) return;
        Debug.Log("probe: beast evolved to " + w.currentCard.sid + ", next " + (w.nextCard == null ? 0 : w.nextCard.sid));
        foreach (UITextLabel label in w.beforeLabels)
            if (label != null && label.gameObject.activeInHierarchy) Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in beast.evolved");
        Mark("beast.evolved");
    }

    // The award overview's prize slots, once an overview has them shown
    // with the screen free ("award.slots.<n>" for the n-th such showing):
    // each slot's picture, its size and whether a tap has a detail to open.
    private int prizeSlotShowings;
    private AllAwardViewWindow slotsSeenIn;

    private void WatchPrizeSlots()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || Locked() || Awaiting()) return;
        AllAwardViewWindow w = windows.FindWindow<AllAwardViewWindow>();
        if (w == null || w.isDestroyed || !w.IsOpen || w == slotsSeenIn || w.awardGrid == null) return;
        PrizeSlotButton[] slots = w.awardGrid.GetComponentsInChildren<PrizeSlotButton>();
        if (slots.Length == 0) return;
        slotsSeenIn = w;
        prizeSlotShowings++;
        foreach (PrizeSlotButton slot in slots)
        {
            Debug.Log("probe: prize slot " + slot.gameObject.name + " " + slot.iconPath + " " + (int)slot.shownSize.x + "x" + (int)slot.shownSize.y +
                      " detail " + (slot.shownItem != null ? slot.shownItem.GetType().Name : "none") + " count \"" +
                      (slot.textLabel == null ? "" : slot.textLabel.text) + "\"");
        }
        Mark("award.slots." + prizeSlotShowings);
    }

    // The hall's cross-server fight tile, once for each phase it shows with
    // the screen free ("cross.tile.<phase>"): its countdown and whether its
    // sign-up badge is shown.
    private void WatchCrossTile()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || Locked() || Awaiting()) return;
        ArenaHallWindow hall = windows.FindWindow<ArenaHallWindow>();
        if (hall == null || !hall.IsOpen) return;
        MessageWindow box = windows.FindWindow<MessageWindow>();
        if (box != null && !box.isDestroyed) return;
        foreach (ActivityEntryButton tile in hall.Items())
        {
            if (tile.entry == null || tile.entry.kind != ActivityEntryData.CrossServer || !tile.fightKnown) continue;
            string text = tile.countdownLabel == null ? "" : tile.countdownLabel.text;
            string mark = "cross.tile." + tile.fightState;
            if (marks.Contains(mark) || string.IsNullOrEmpty(text)) continue;
            bool badge = tile.signUpBadge != null && tile.signUpBadge.gameObject.activeInHierarchy;
            Debug.Log("probe: cross tile " + tile.fightState + " \"" + text + "\" badge " + (badge ? "shown" : "hidden") + " named \"" +
                      (tile.nameLabel == null ? "" : tile.nameLabel.text) + "\" at " + tile.gameObject.name);
            Mark(mark);
        }
    }

    // The arena's entry as a player who has not entered meets it: the
    // hall's tile calling him in ("arena.hall.enter"), the auditions' groups
    // in place of the opponents ("arena.register.shown"), and each showing
    // of the opponents the server drew ("arena.opponents.<n>"), each with
    // the screen free.
    private int arenaShown;

    private void WatchArenaEntry()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null || Locked() || Awaiting()) return;
        ArenaHallWindow hall = windows.FindWindow<ArenaHallWindow>();
        // Each tile's picture, once it has come.
        if (hall != null && hall.IsOpen)
            foreach (ActivityEntryButton tile in hall.Items())
                if (tile.iconImage != null && tile.iconImage.mainTexture != null && tile.iconImage.gameObject.activeInHierarchy && tile.nameLabel != null)
                    SayPiece("hall tile " + tile.nameLabel.text + " shows picture " + tile.iconImage.mainTexture.name + " "
                             + tile.iconImage.width + "x" + tile.iconImage.height);
        if (hall != null && hall.IsOpen && !marks.Contains("arena.hall.enter"))
            foreach (ActivityEntryButton tile in hall.Items())
                if (tile.enterLabel != null && tile.enterLabel.gameObject.activeInHierarchy)
                {
                    Debug.Log("probe: shown Enter \"" + tile.enterLabel.text + "\" in arena.hall.enter");
                    Mark("arena.hall.enter");
                }
        ArenaAuditionsWindow w = windows.FindWindow<ArenaAuditionsWindow>();
        MessageWindow box = windows.FindWindow<MessageWindow>();
        if (w == null || w.isDestroyed || !w.IsOpen || (box != null && !box.isDestroyed)) return;
        if (w.registerPanel != null && w.registerPanel.activeInHierarchy && !marks.Contains("arena.register.shown"))
        {
            foreach (UITextLabel label in w.registerPanel.GetComponentsInChildren<UITextLabel>())
                Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in arena.register.shown");
            Mark("arena.register.shown");
        }
        // Two showings may fall in one frame (the pick's reply and the
        // window's return each ask for the opponents): each still gets its
        // mark, read from what the frame shows.
        while (w.auditionsShown > arenaShown)
        {
            arenaShown++;
            foreach (UITextLabel label in w.GetComponentsInChildren<UITextLabel>())
                Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in arena.opponents." + arenaShown);
            Mark("arena.opponents." + arenaShown);
        }
    }

    // A chat line's apply answered: "chat.applied.<sender>" the first frame
    // the line's button says "Applied" with the screen free.
    private void WatchChatApplied()
    {
        WindowManager windows = WindowManager.get_Instance();
        ChatWindow chat = windows == null ? null : windows.FindWindow<ChatWindow>();
        if (chat == null || chat.isDestroyed || !chat.IsOpen || Locked()) return;
        foreach (ChatMessageItem line in chat.GetComponentsInChildren<ChatMessageItem>())
        {
            if (line.chat == null || line.applyLabel == null || !line.applyButton.gameObject.activeInHierarchy) continue;
            if (line.applyLabel.text != "Applied") continue;
            string name = "chat.applied." + line.chat.senderName;
            if (!marks.Contains(name)) Mark(name);
        }
    }

    // The buttons beside the chat's lines, once a chat window opened shows
    // any with the screen free: each button's place against the window's
    // frame, "inside the frame" or "past the frame's edge by <pixels>" (its
    // face beyond the frame's inner edge, the frame's border left out), its
    // words, and the mark "ChatWindow.lines.<opening>", for a road to wait on
    // a line that comes in after the window has settled.
    private int chatButtonsLogged;
    private const float FrameBorder = 4f;

    private void WatchChatLineButtons()
    {
        WindowManager windows = WindowManager.get_Instance();
        ChatWindow chat = windows == null ? null : windows.FindWindow<ChatWindow>();
        int opened;
        arrivals.TryGetValue(typeof(ChatWindow).Name, out opened);
        if (chat == null || chat.isDestroyed || !chat.IsOpen || Locked() || chatButtonsLogged >= opened) return;
        Transform frameNode = chat.transform.Find("Content/Frame");
        UIWidget frame = frameNode == null ? null : frameNode.GetComponent<UIWidget>();
        if (frame == null) return;
        bool any = false;
        foreach (ChatMessageItem line in chat.GetComponentsInChildren<ChatMessageItem>())
            foreach (Component button in new Component[] { line.linkButton, line.joinButton, line.applyButton })
            {
                UIWidget face = button == null ? null : button.GetComponent<UIWidget>();
                if (face == null || !face.gameObject.activeInHierarchy) continue;
                any = true;
                Vector3[] f = frame.worldCorners, b = face.worldCorners;
                float perUnit = (f[2].x - f[0].x) / Mathf.Max(1, frame.width);
                float past = Mathf.Max(b[2].x - (f[2].x - FrameBorder * perUnit), (f[0].x + FrameBorder * perUnit) - b[0].x) / perUnit;
                Debug.Log("probe: chat line button " + face.gameObject.name + (past > 0 ? " past the frame's edge by " + Mathf.CeilToInt(past) : " inside the frame"));
                foreach (Component c in button.GetComponentsInChildren(typeof(UITextLabel), false))
                {
                    UITextLabel label = (UITextLabel)c;
                    if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                        Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in ChatWindow.lines." + opened);
                }
            }
        if (!any) return;
        chatButtonsLogged = opened;
        Mark("ChatWindow.lines." + opened);
    }

    // The friends window's players tab: "friends.search.ready" the first
    // frame its name field shows with the screen free, whenever the tab's
    // page came in.
    private void WatchFriendSearch()
    {
        if (marks.Contains("friends.search.ready")) return;
        WindowManager windows = WindowManager.get_Instance();
        FriendsWindow friends = windows == null ? null : windows.FindWindow<FriendsWindow>();
        if (friends == null || !friends.IsOpen || friends.searchInput == null || !friends.searchInput.gameObject.activeInHierarchy || Locked()) return;
        Mark("friends.search.ready");
    }

    // The friends window's lists: "friends.shown.<page>.<n>" the first
    // frame, with the screen free, the page's list shows n players (on the
    // requests page each row's player is logged with its answer buttons'
    // classes).
    private bool friendRequestsSeen;

    private void WatchFriendRequests()
    {
        WindowManager windows = WindowManager.get_Instance();
        FriendsWindow friends = windows == null ? null : windows.FindWindow<FriendsWindow>();
        if (friends == null || !friends.IsOpen || friends.friendList == null || Locked()) return;
        int n = 0;
        List<string> rows = new List<string>();
        foreach (Component c in friends.friendList.GetComponentsInChildren(typeof(FriendEntryItem), false))
        {
            FriendEntryItem row = (FriendEntryItem)c;
            if (row.friend == null || !row.gameObject.activeInHierarchy) continue;
            n++;
            if (friends.page == FriendsWindow.RequestsPage && row.buttonB != null && row.buttonC != null)
                rows.Add(row.friend.name + " " + row.buttonB.GetType().Name + " " + row.buttonC.GetType().Name);
        }
        // A requests list that showed requests and shows none again has
        // had them all answered: "friends.requests.none".
        if (friends.page == FriendsWindow.RequestsPage && n > 0) friendRequestsSeen = true;
        if (friends.page == FriendsWindow.RequestsPage && n == 0 && friendRequestsSeen && !marks.Contains("friends.requests.none"))
            Mark("friends.requests.none");
        string name = "friends.shown." + friends.page + "." + n;
        if (marks.Contains(name)) return;
        foreach (string row in rows) Debug.Log("probe: friend request " + row);
        Mark(name);
    }

    // The ladder's friends, fetched after the window opens: "ladder.friends.listed"
    // the first frame, with the screen free, a row stands (each row's name
    // and the count are logged).
    private void WatchLadderFriends()
    {
        if (marks.Contains("ladder.friends.listed")) return;
        WindowManager windows = WindowManager.get_Instance();
        LadderFriendsWindow friends = windows == null ? null : windows.FindPopup<LadderFriendsWindow>();
        if (friends == null || !friends.IsOpen || friends.friends == null || friends.friendList == null || Locked()) return;
        int rows = 0;
        foreach (Component c in friends.friendList.GetComponentsInChildren(typeof(LadderFriendItem), false))
        {
            LadderFriendItem row = (LadderFriendItem)c;
            if (!row.gameObject.activeInHierarchy || row.nameLabel == null) continue;
            rows++;
            Debug.Log("probe: ladder friend row \"" + row.nameLabel.text + "\"");
        }
        if (rows == 0) return;
        Debug.Log("probe: ladder friends " + (friends.countLabel == null ? "" : friends.countLabel.text));
        Places(friends);
        Mark("ladder.friends.listed");
    }

    // The ladder's seats: "ladder.seat.player" the first frame, with the
    // screen free, a seat of the hub's grid holds a player (each such seat's
    // place, shown name, rank and head picture are logged).
    private void WatchLadderPlayerSeat()
    {
        if (marks.Contains("ladder.seat.player")) return;
        WindowManager windows = WindowManager.get_Instance();
        LaddersWindow hub = windows == null ? null : windows.FindWindow<LaddersWindow>();
        if (hub == null || !hub.IsOpen || hub.opponentGrid == null || Locked()) return;
        bool any = false;
        foreach (LadderOpponentButton seat in hub.opponentGrid.items)
        {
            if (seat == null || seat.entry == null || seat.entry.seat == null || LadderManager.IsRobot(seat.entry.seat)) continue;
            any = true;
            Debug.Log("probe: ladder player seat " + seat.index + " \"" + (seat.nameLabel == null ? "" : seat.nameLabel.text) + "\" rank " + seat.entry.rank + " head " + seat.entry.headPath);
        }
        if (any) Mark("ladder.seat.player");
    }

    // The main menu's online award widget: "onlineaward.waiting.<id>" the
    // first frame it shows an award still to wait for (logged with its
    // remaining time), "onlineaward.claimable.<id>" the first frame, with
    // the screen free, it shows that award's claim mark.
    private void WatchOnlineAwardTip()
    {
        WindowManager windows = WindowManager.get_Instance();
        MainMenuWindow menu = windows == null ? null : windows.mainMenuWindow;
        OnlineAwardTip tip = menu == null || !menu.IsOpen ? null : menu.onlineAwardWidget;
        if (tip == null || !tip.gameObject.activeInHierarchy || tip.entry == null) return;
        string id = tip.entry.id.ToString();
        if (tip.remainingLabel != null && tip.remainingLabel.gameObject.activeInHierarchy && !marks.Contains("onlineaward.waiting." + id))
        {
            Debug.Log("probe: shown Remaining \"" + tip.remainingLabel.text + "\" in onlineaward.waiting." + id);
            Mark("onlineaward.waiting." + id);
        }
        if (tip.claimObject != null && tip.claimObject.activeInHierarchy && !Locked()) Mark("onlineaward.claimable." + id);
    }

    // The PvP points window: "pvpuse.points.<n>" the first frame its points
    // bar stands at n, logged with the bar and the time to the next point.
    private void WatchPvpPoints()
    {
        WindowManager windows = WindowManager.get_Instance();
        PvpUseWindow w = windows == null ? null : windows.FindWindow<PvpUseWindow>();
        if (w == null || w.isDestroyed || !w.IsOpen || w.pointsBar == null) return;
        string points = ((int)w.pointsBar.GetCurrent()).ToString();
        if (marks.Contains("pvpuse.points." + points)) return;
        Debug.Log("probe: shown Points \"" + points + "/" + (int)w.pointsBar.GetMax() + "\" next \"" +
                  (w.regenLabel == null ? "" : w.regenLabel.text) + "\" in pvpuse.points." + points);
        Mark("pvpuse.points." + points);
    }

    // The expedition's supply window: "expedition.supplied.<n>" the first
    // frame, with the screen free, after its n-th supply answer, logged with
    // the supply points and the HP bars' values it then shows;
    // "expedition.ordered.<n>" the same after its n-th order answer, with
    // the place each card then stands on.
    // The level announcement's line once it is set, with the level staged
    // and the picture the window asked for.
    private void WatchLevelAnnouncement()
    {
        WindowManager windows = WindowManager.get_Instance();
        LevelAnnounceWindow w = windows == null ? null : windows.FindWindow<LevelAnnounceWindow>();
        if (w == null || string.IsNullOrEmpty(w.shownText) || !Mark("level.announced")) return;
        Player player = PlayerManager.GetInstance().player;
        Debug.Log("probe: level announced " + w.levelId + " at player level " + (player == null ? 0 : player.level) + " step " + w.step
            + " line \"" + w.shownText + "\"");
    }

    // The expedition's map: "expedition.advanced.<n>" the first frame, with
    // the screen free, after its n-th advance has played to its end, logged
    // with the stage reached, the dots shown, the offset the map is scrolled
    // to, the stage marked current and the boxes marked as just won.
    private void WatchExpeditionMap()
    {
        WindowManager windows = WindowManager.get_Instance();
        ExpeditionWindow w = windows == null ? null : windows.FindWindow<ExpeditionWindow>();
        if (w == null || !w.IsOpen || Locked() || w.advancesPlayed == 0) return;
        string name = "expedition.advanced." + w.advancesPlayed;
        if (marks.Contains(name))
        {
            WatchExpeditionMapDrag(w);
            return;
        }
        List<string> marked = new List<string>(), boxes = new List<string>();
        for (int i = 0; i < w.stageSlots.Length; i++)
        {
            ExpeditionStageButton item = w.stageSlots[i].GetComponentInChildren<ExpeditionStageButton>();
            if (item != null && item.marker != null && item.marker.activeSelf) marked.Add((i + 1).ToString());
        }
        for (int i = 0; i < w.boxSlots.Length; i++)
        {
            Transform mark = w.boxSlots[i].transform.Find(ExpeditionWindow.BoxMarkName);
            if (mark != null && mark.gameObject.activeSelf) boxes.Add((i + 1).ToString());
        }
        Debug.Log("probe: shown Map \"stage " + (w.currentStage + 1) + ", " + w.ShownDots() + " dots, scrolled to " + w.scrolledTo
                  + ", marker on " + string.Join(",", marked.ToArray()) + ", box marked " + string.Join(",", boxes.ToArray()) + "\" in " + name);
        Mark(name);
    }

    // "expedition.dragged" once the map, dragged by the player, stands
    // still away from where it was scrolled, logged with the offset it
    // stands at.
    private void WatchExpeditionMapDrag(ExpeditionWindow w)
    {
        if (marks.Contains("expedition.dragged") || w.mapPanelObject == null) return;
        UIDragScroller scroller = w.mapPanelObject.GetComponent<UIDragScroller>();
        float offset = -w.mapPanelObject.transform.localPosition.y;
        if (scroller == null || scroller.isDragging || scroller.momentum.squaredLength > 0.0001f || Math.Abs(offset - w.scrolledTo) < 1f) return;
        Debug.Log("probe: shown Map \"dragged to " + Math.Round(offset) + " from " + w.scrolledTo + "\" in expedition.dragged");
        Mark("expedition.dragged");
    }

    // The expedition's rules page: its picture, once it came, logged once a
    // page as "expedition.rules.picture.<n>".
    private int rulesPictures;
    private ExpeditionRuleWindow seenRules;
    private void WatchExpeditionRules()
    {
        WindowManager windows = WindowManager.get_Instance();
        ExpeditionRuleWindow w = windows == null ? null : windows.FindWindow<ExpeditionRuleWindow>();
        if (w == null || w == seenRules || !w.IsOpen || w.pictureTexture == null || w.pictureTexture.mainTexture == null) return;
        seenRules = w;
        rulesPictures++;
        Texture t = w.pictureTexture.mainTexture;
        Debug.Log("probe: shown Picture \"" + t.width + "x" + t.height + "\" in expedition.rules.picture." + rulesPictures);
    }

    private void WatchExpeditionSupply()
    {
        WindowManager windows = WindowManager.get_Instance();
        ExpeditionSupplyWindow w = windows == null ? null : windows.FindWindow<ExpeditionSupplyWindow>();
        if (w == null || !w.IsOpen || Locked()) return;
        if (w.orderAnswers > 0 && Mark("expedition.ordered." + w.orderAnswers))
        {
            List<string> places = new List<string>();
            foreach (RoleView view in w.portraits)
                if (view != null && view.card != null) places.Add(view.card.uid + " at " + view.gameObject.name);
            Debug.Log("probe: shown Order \"" + string.Join(", ", places.ToArray()) + "\" in expedition.ordered." + w.orderAnswers);
        }
        if (w.supplyAnswers == 0) return;
        string name = "expedition.supplied." + w.supplyAnswers;
        if (marks.Contains(name)) return;
        List<string> bars = new List<string>();
        foreach (RoleView view in w.portraits)
            if (view != null && view.card != null) bars.Add(view.card.uid + " " + view.card.currentHp + "/" + view.card.maxHp);
        Debug.Log("probe: shown Supply \"" + (w.supplyLabel == null ? "" : w.supplyLabel.text) + "\" cards " + string.Join(", ", bars.ToArray()) + " in " + name);
        Mark(name);
    }

    private void WatchHonour()
    {
        WindowManager windows = WindowManager.get_Instance();
        HonorWindow honour = windows == null ? null : windows.FindWindow<HonorWindow>();
        if (honour == null || !honour.IsOpen || Locked()) return;
        // Whether the rise glows once a window has begun and stands free.
        if (honour != seenHonour)
        {
            seenHonour = honour;
            seenHonourAt = frame;
        }
        if (seenHonourAt >= 0 && frame - seenHonourAt >= 5)
        {
            seenHonourAt = -1;
            Debug.Log("probe: honour glow at open " + (honour.upgradeButton != null && honour.upgradeButton.transform.Find(HonorWindow.GlowName) != null));
        }
        if (honour.reveals <= honourReveals) return;
        foreach (NumberTween t in honour.gameObject.GetComponentsInChildren<NumberTween>()) if (t.enabled) return;
        honourReveals = honour.reveals;
        string name = "honour.revealed." + honourReveals;
        foreach (Component c in honour.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                Debug.Log("probe: shown " + label.transform.parent.name + "/" + label.gameObject.name + " \"" + label.text + "\" in " + name);
        }
        Debug.Log("probe: honour tier changed " + honour.lastRevealChangedTier + " icon " + (honour.iconSprite == null ? "" : honour.iconSprite.spriteName)
            + " stars " + string.Join(",", Array.ConvertAll(honour.starObjects, st => st != null && st.gameObject.activeSelf ? "1" : "0"))
            + " glow " + (honour.upgradeButton != null && honour.upgradeButton.transform.Find(HonorWindow.GlowName) != null));
        Mark(name);
    }

    private MissionSceneController watchedRoad;
    private string watchedPlace = "";
    private int roadFrees;

    private void WatchRoad()
    {
        MissionSceneController road = MissionSceneController.instance;
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow hud = windows == null ? null : windows.FindWindow<MissionMainWindow>();
        // The cup's notice over the road takes the taps until it goes.
        if (road == null || !road.entered || road.busy || Locked() || hud == null || !hud.IsOpen
            || (road.roadView != null && road.roadView.walking) || windows.FindPopup<PvpCupNoticeWindow>() != null)
            return;
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionEvent at = mission == null ? null : mission.GetCurrentEvent();
        string place = road.figurePoint + "/" + (mission == null ? -1 : mission.stepIndex) + "/" + (at == null ? -1 : at.cursor) + "/" + road.completed;
        if (road == watchedRoad && place == watchedPlace) return;
        watchedRoad = road;
        watchedPlace = place;
        Debug.Log("probe: road free " + (roadFrees + 1) + " mission " + (mission == null ? 0 : mission.sid) + " point " + road.figurePoint
            + " done " + road.completed);
        Mark("road.free." + ++roadFrees);
        Places(hud);
    }

    // The mission a chapter mission's preparation names, each time it
    // changes on a settled window ("prepare.mission.<n>").
    private string preparedName;
    private int preparedNames;
    private void WatchPreparedMission()
    {
        WindowManager windows = WindowManager.get_Instance();
        TeamPrepareWindow w = windows == null ? null : windows.FindWindow<TeamPrepareWindow>();
        MissionPanel panel = w == null ? null : w.missionPanel;
        if (w == null || !w.IsOpen || Locked() || panel == null || panel.switchRow == null || !panel.switchRow.activeInHierarchy
            || panel.missionNameLabel == null || panel.missionNameLabel.text == preparedName)
            return;
        preparedName = panel.missionNameLabel.text;
        Transform start = w.transform.Find(TeamPrepareWindow.StartPath);
        ButtonBase fight = start == null ? null : start.GetComponent<ButtonBase>();
        Debug.Log("probe: prepare mission \"" + preparedName + "\" fight " + (fight != null && !fight.disabled ? "open" : "locked"));
        Mark("prepare.mission." + ++preparedNames);
    }

    // The strengthening window's kind each time it changes on a settled
    // window after it first showed, with what it then shows
    // ("strengthen.kind.<kind>").
    private int strengthenKind = -1;
    private void WatchStrengthenKind()
    {
        WindowManager windows = WindowManager.get_Instance();
        IntensifyCardWindow w = windows == null ? null : windows.FindWindow<IntensifyCardWindow>();
        if (w == null)
        {
            strengthenKind = -1;
            return;
        }
        if (!w.IsOpen || Locked() || w.kind == strengthenKind) return;
        bool first = strengthenKind < 0;
        strengthenKind = w.kind;
        if (first) return;
        string name = "strengthen.kind." + w.kind;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in " + name);
        }
        Mark(name);
    }

    // A player view's places that hold no card, and how many stars they show.
    private static string EmptyPlaceStars(PvpPlayerWindow w)
    {
        int places = 0, stars = 0;
        if (w.cardGrid != null)
            foreach (Component c in w.cardGrid.GetComponentsInChildren(typeof(RoleView), false))
            {
                RoleView role = (RoleView)c;
                if (role.card != null) continue;
                places++;
                if (role.stars != null) foreach (GameObject star in role.stars) if (star != null && star.activeInHierarchy) stars++;
            }
        return places + " with " + stars + " stars";
    }

    // The strengthening panel's rating and its rows' preview each time they
    // come to rest on new values: the rating beside the power of the card
    // the storage holds under the target's uid ("strengthen.rating.<n>").
    private string strengthenShown;
    private int strengthenRatings;
    // The lowest rating shown since the last one logged.
    private int strengthenLowest = -1;
    private void WatchStrengthenRating()
    {
        WindowManager windows = WindowManager.get_Instance();
        IntensifyCardWindow w = windows == null ? null : windows.FindWindow<IntensifyCardWindow>();
        CardIntensifyPanel panel = w == null ? null : w.strengthenPanel;
        if (panel == null || !w.IsOpen || panel.combatPowerLabel == null) return;
        int onTheWay;
        if (int.TryParse(panel.combatPowerLabel.text, out onTheWay) && (strengthenLowest < 0 || onTheWay < strengthenLowest))
            strengthenLowest = onTheWay;
        if (Locked() || CombatPowerManager.GetInstance().rolling) return;
        Card target = panel.slots == null || panel.slots.targetSlot == null ? null : panel.slots.targetSlot.card;
        string rows = "";
        if (panel.attrLabels != null)
            foreach (UITextLabel l in panel.attrLabels) rows += "|" + (l == null ? "" : l.text);
        string shown = panel.combatPowerLabel.text + rows;
        if (shown == strengthenShown) return;
        strengthenShown = shown;
        Card held = target == null ? null : StorageManager.GetInstance().GetCard(target.uid);
        Debug.Log("probe: strengthen rating \"" + panel.combatPowerLabel.text + "\" lowest since " + strengthenLowest + " card power "
                  + (held == null ? "none" : held.RefreshCombatPower().ToString()));
        strengthenLowest = -1;
        Debug.Log("probe: strengthen rows " + rows);
        Mark("strengthen.rating." + (++strengthenRatings));
    }

    // A sliding panel once it stands in its place, its slide over, with
    // what it shows ("tweenpopup.in.<n>").
    private TweenPopupWindow slidPanel;
    private int slidPanels;
    private void WatchTweenPopup()
    {
        WindowManager windows = WindowManager.get_Instance();
        TweenPopupWindow w = windows == null ? null : windows.FindPopup<TweenPopupWindow>();
        if (w == null || w == slidPanel || !w.IsOpen || Locked() || w.direction != 1 || w.contentObject == null) return;
        UIPositionAnimator slide = w.contentObject.GetComponent<UIPositionAnimator>();
        if (slide != null && slide.enabled) return;
        slidPanel = w;
        string name = "tweenpopup.in." + (slidPanels + 1);
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (label.gameObject.activeInHierarchy && !string.IsNullOrEmpty(label.text))
                Debug.Log("probe: shown " + label.gameObject.name + " \"" + label.text + "\" in " + name);
        }
        Places(w);
        Mark("tweenpopup.in." + ++slidPanels);
    }

    // A practice run's result once its close shows, its counts done
    // ("practice.award.shown"): the two times and whether the stamp shows;
    // then the road free again once it has gone ("practice.award.closed").
    private void WatchPracticeAward()
    {
        WindowManager windows = WindowManager.get_Instance();
        PracticeAwardWindow w = windows == null ? null : windows.FindPopup<PracticeAwardWindow>();
        if (w == null && marks.Contains("practice.award.shown") && !Locked() && !Waiting())
        {
            MissionMainWindow hud = windows == null ? null : windows.FindWindow<MissionMainWindow>();
            MissionSceneController road = MissionSceneController.instance;
            if (hud != null && hud.IsOpen && road != null && !road.busy) Mark("practice.award.closed");
            return;
        }
        if (w == null || !w.IsOpen || w.finalObject == null || !w.finalObject.activeInHierarchy) return;
        if (w.numberA == null || w.numberB == null || w.numberA.text != w.valueA.ToString() || w.numberB.text != w.valueB.ToString()) return;
        if (!Mark("practice.award.shown")) return;
        Debug.Log("probe: practice award best " + w.numberA.text + " run " + w.numberB.text + " record "
            + (w.stampObject != null && w.stampObject.activeInHierarchy));
    }

    // The road window's portrait of the team's leader, once its picture
    // has come ("road.leader").
    private void WatchRoadLeader()
    {
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow hud = windows == null ? null : windows.FindWindow<MissionMainWindow>();
        if (hud == null || !hud.IsOpen || hud.displayModel == null || !hud.displayModel.activeInHierarchy) return;
        UITextureImage picture = hud.displayModelPicture;
        if (picture == null || picture.mainTexture == null || !Mark("road.leader")) return;
        Debug.Log("probe: road leader shows picture " + picture.mainTexture.name + " " + picture.mainTexture.width + "x" + picture.mainTexture.height);
    }

    // Each time more of the road's visitors show their names on the free
    // road ("road.names.<n>"), the road's window is read with them by the
    // legibility check.
    private int roadNamesShown, roadNameReads;

    private void WatchRoadNames()
    {
        MissionSceneController road = MissionSceneController.instance;
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow hud = windows == null ? null : windows.FindWindow<MissionMainWindow>();
        if (road == null || !road.entered || hud == null || !hud.IsOpen)
        {
            roadNamesShown = 0;
            return;
        }
        GameObject[] names = RoadNames();
        if (names.Length <= roadNamesShown) return;
        roadNamesShown = names.Length;
        string mark = "road.names." + ++roadNameReads;
        if (!string.IsNullOrEmpty(legibility))
        {
            Debug.Log("probe: legibility road names " + names.Length + " in " + mark);
            foreach (string fault in LegibilityCheck.Check(hud.gameObject, hud.GetType().Name, names))
                Debug.Log("probe: legibility " + (LegibilityCheck.IsKnown(fault) ? "known " : "new ") + fault);
        }
        Mark(mark);
    }

    // Each finger's going down and up as the scripts see it: a walk that
    // stalls after a tap tells whether the tap came.
    // After each touch's end, once no drag scroller moves (no drag, no
    // glide, no spring back) and the screen is free for a few frames in a
    // row, "touch.rest.<n>"
    // marks the n-th end, with the places of the top window's controls: a
    // road taps a scrolled list at its rest.
    private int touchEnds;
    private int restedEnds;
    private int stillFrames;
    private const int RestFrames = 3;

    private void WatchScrollRest()
    {
        if (restedEnds >= touchEnds) return;
        bool moving = false;
        foreach (UIDragScroller s in UIDragScroller.activeScrollers)
        {
            if (s == null) continue;
            UISpringMover spring = s.GetComponent<UISpringMover>();
            if (s.isDragging || s.momentum.squaredLength > 0.0001f || (spring != null && spring.enabled)) moving = true;
        }
        stillFrames = moving || Locked() || Waiting() ? 0 : stillFrames + 1;
        if (stillFrames < RestFrames) return;
        restedEnds = touchEnds;
        WindowManager windows = WindowManager.get_Instance();
        List<WindowBase> open = windows == null ? new List<WindowBase>() : windows.StackedWindows();
        if (open.Count > 0) Places(open[open.Count - 1]);
        if (open.Count > 0) PackPage(open[open.Count - 1] as GiftPackContentWindow, "touch.rest." + (restedEnds));
        if (open.Count > 0) StoreCount(open[open.Count - 1] as StoreWindow, "touch.rest." + restedEnds);
        MailBadge(windows == null ? null : windows.FindWindow<MailWindow>(), "touch.rest." + restedEnds);
        Mark("touch.rest." + restedEnds);
    }

    // The mailbox's unread badge on its mail tab as a tap leaves it, a box
    // over the mailbox or none: its count, or hidden.
    private static void MailBadge(MailWindow box, string at)
    {
        if (box == null || box.isDestroyed || !box.IsOpen || box.unreadCountLabel == null) return;
        Debug.Log("probe: mail tab badge " + (box.unreadCountLabel.gameObject.activeInHierarchy ? "\"" + box.unreadCountLabel.text + "\"" : "hidden")
                  + " at " + at);
    }

    // The store's count of what its tab lists against its room, as a tap on
    // a tab leaves it.
    private static void StoreCount(StoreWindow store, string at)
    {
        if (store == null || store.countLabel == null) return;
        Debug.Log("probe: store tab " + store.SelectedTab + " holds \"" + (store.countLabel.gameObject.activeInHierarchy ? store.countLabel.text : "")
                  + "\" at " + at);
    }

    // A road that waits on a mark while the game has come to rest without
    // it ends at once: its taps missed, and nothing the game still does
    // would raise the mark. At rest means the timeline only waits (on one
    // of its marks, or, all its events delivered, on the road's end), the
    // screen is free, no request awaits its reply (the game server's, the
    // SDK's, a web request), no call of the game's is still to come once (a
    // coroutine's step or wait, an invoke), no load is under way, no timer
    // runs towards its completion, no window is opening, closing, springing,
    // revealing or reloading a list, no road is entering or walking,
    // nothing the game moves by itself still moves (a tween or animator
    // that ends, a talk page typing, the lucky wheel, a message line, the
    // countdowns roads wait on), no fight plays (from its start to its
    // end, and its way back), no
    // reconnection is under way, and the probe itself has nothing still to
    // do that a road may wait on: no window or touch to settle, no golden
    // frame still to keep (every golden is kept within GoldenSettleFrames
    // of a mark, the loading window's picture and the channel's banner
    // first), no step of the clock still to come; and all of it for
    // RestSpanFrames frames on end (two seconds of the virtual clock), which
    // bridges the game's short chains that no list holds from one frame to
    // the next (a message box's answer, given once its close is over). A
    // slow machine only comes to rest later. A road on a frame budget ends
    // by its frames.
    private const int RestSpanFrames = 120;
    // NUVRA_ROAD_REST_AT_BOX: a standing message box holds the game at rest
    // whatever counts down behind it.
    private bool restAtBox;
    private int restFrames;
    private string lastBusy;
    private int lastMarkFrame;
    // The longest a golden is kept after the mark it follows (the role
    // window's typed name, TypedNameFrames), and a little more.
    private const int GoldenSettleFrames = 300;

    private void WatchRest()
    {
        if (quitting || budget > 0 || marks.Contains(end))
        {
            restFrames = 0;
            return;
        }
        string awaited = Awaited();
        string busy = awaited == null ? "the timeline has more to give" : Busy();
        lastBusy = busy;
        if (busy != null)
        {
            restFrames = 0;
            return;
        }
        if (++restFrames < RestSpanFrames) return;
        System.Text.StringBuilder tap = new System.Text.StringBuilder(256);
        string lastTap = _timelineLastTap(tap, tap.Capacity) > 0 ? tap.ToString() : "none";
        Debug.Log("probe: at rest without mark " + awaited + ": last tap " + lastTap + ", last mark " + (lastMark ?? "none") + "; open windows ["
                  + OpenWindowNames() + "]");
        Quit("rest without mark " + awaited);
    }

    // The mark the road waits on, or null when the timeline does more.
    private string Awaited()
    {
        System.Text.StringBuilder name = new System.Text.StringBuilder(256);
        if (_timelineAwaitedMark(name, name.Capacity) > 0) return name.ToString();
        return _timelineFinished() == 1 && end != "never" ? end : null;
    }

    // A broadcast on the main menu's marquee: the frame its label starts
    // and the frame it has crossed raise "marquee.shown.N" and
    // "marquee.crossed.N", with its text and start in the log. A broadcast
    // waiting for the marquee and one crossing it keep the road from rest.
    private RadioMarquee marquee;
    private UITextLabel marqueeLabel;
    private int marqueeShown;
    private bool marqueeAwaited;

    private void WatchMarquee()
    {
        MainMenuWindow menu = WindowManager.get_Instance() == null ? null : WindowManager.get_Instance().mainMenuWindow;
        if (marquee == null || marquee.gameObject == null)
        {
            marquee = null;
            if (menu == null || menu.isDestroyed) return;
            Component[] found = menu.gameObject.GetComponentsInChildren(typeof(RadioMarquee), true);
            if (found.Length == 0) return;
            marquee = (RadioMarquee)found[0];
        }
        if (RadioManager.GetInstance().Waiting(marquee.channel) > 0) marqueeAwaited = true;
        if (marqueeLabel == null && marqueeAwaited && marquee.activeLabels != null && marquee.activeLabels.Count > 0)
        {
            marqueeLabel = marquee.activeLabels[marquee.activeLabels.Count - 1];
            marqueeAwaited = RadioManager.GetInstance().Waiting(marquee.channel) > 0;
            marqueeShown++;
            Debug.Log("probe: marquee shows \"" + marqueeLabel.text + "\" from x " + Mathf.RoundToInt(marqueeLabel.transform.localPosition.x));
            Mark("marquee.shown." + marqueeShown);
        }
        else if (marqueeLabel != null && (marqueeLabel.gameObject == null || !marqueeLabel.gameObject.activeSelf))
        {
            Debug.Log("probe: marquee crossed " + marqueeShown);
            marqueeLabel = null;
            Mark("marquee.crossed." + marqueeShown);
        }
    }

    // What keeps the game from rest, or null at rest.
    private string Busy()
    {
        if (Locked()) return "the screen is locked";
        if (marqueeLabel != null) return "a broadcast crosses the marquee";
        if (marqueeAwaited) return "a broadcast waits for the marquee";
        if (ladderNewsAwaited) return "an announcement waits for the ladder's ticker";
        if (Awaiting()) return "a request awaits its reply (" + RequestDispatcher.Instance.DescribePending() + ")";
        if (ButtonBase.clickBusy) return "a click is running";
        if (tapHeldFrames > 0) return "a tap is held";
        if (settling.Count > 0) return "a window settles";
        if (restedEnds < touchEnds) return "a touch's scroll settles";
        if (seenHonourAt > 0) return "the honour window begins";
        string own = ProbeBusy();
        if (own != null) return own;
        System.Text.StringBuilder under = new System.Text.StringBuilder(128);
        if (_roadUnderWay(under, under.Capacity) != 0) return under.ToString();
        if (TimerManager.get_Instance().AnyCompleting()) return "a timer runs to its completion";
        BattleSceneController fight = BattleSceneController.get_Instance();
        if (fight != null && (!fight.ended || fight.returning)) return "a fight plays";
        GameController controller = GameController.instance;
        if (controller != null && (controller.reconnectTried || controller.reconnecting)) return "the game reconnects";
        MissionSceneController road = MissionSceneController.instance;
        if (road != null && (!road.entered || road.busy || (road.roadView != null && road.roadView.walking))) return "the road moves";
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return "no windows yet";
        if (windows.loadingWindow != null && !windows.loadingWindow.isDestroyed) return "the loading window shows";
        if (windows.FindPopup<PvpCupNoticeWindow>() != null) return "the cup's notice counts down";
        // A countdown the game shows ends by its clock alone, and what it
        // brings is what a road may wait on.
        MainMenuWindow menu = windows.mainMenuWindow;
        OnlineAwardTip tip = menu == null || !menu.IsOpen ? null : menu.onlineAwardWidget;
        // A road that may stop at a box (the roads of damaged replies) is at
        // rest while the box waits on the player: nothing the countdown
        // behind it brings can be tapped.
        if (restAtBox && (windows.FindPopup<SystemMessageWindow>() != null || windows.FindPopup<MessageWindow>() != null)) tip = null;
        if (tip != null && tip.gameObject.activeInHierarchy && tip.remainingLabel != null && tip.remainingLabel.gameObject.activeInHierarchy)
            return "the online award counts down";
        // A tween that ends (not one that repeats for good) on a shown object
        // moves something the road may wait on; one whose object is hidden
        // or gone stands still.
        foreach (System.Collections.Hashtable tween in MotionTween.registry)
        {
            GameObject subject = tween["subject"] as GameObject;
            if (subject == null || !subject.activeInHierarchy) continue;
            object loop = tween["repeat"];
            if (loop == null || loop.ToString() == "None" || loop.ToString() == "none") return "a tween plays on " + subject.name;
        }
        // So does one of the toolkit's animators that plays once (it stops
        // itself at its end).
        foreach (UIPropertyAnimator animator in NuvraEngine.Object.FindObjectsOfType<UIPropertyAnimator>())
            if (animator.enabled && animator.repeatMode == UIAnimatorRepeat.PlayOnce && animator.gameObject.activeInHierarchy)
                return "an animator plays on " + animator.gameObject.name;
        // A talk page types itself out, and the road taps it once typed.
        TalkWindow talk = windows.FindWindow<TalkWindow>();
        if (talk != null && !talk.isDestroyed && talk.IsOpen && talk.currentLine != null && talk.fullLength > 0)
        {
            TalkSpeakerPanel speaker = talk.Panel(talk.currentLine.position);
            if (speaker != null && speaker.Text.Length != talk.fullLength) return "a talk page types";
        }
        // The lucky wheel's ring spins and its cards are revealed by their
        // own time.
        NewLuckyActivtyDrawWindow wheel = windows.FindWindow<NewLuckyActivtyDrawWindow>();
        LuckyActivityDrawPanel ring = wheel == null || wheel.isDestroyed || !wheel.IsOpen ? null : wheel.wheelPanel;
        if (ring != null && ((ring.carousel != null && ring.carousel.spinning) || ring.revealing)) return "the lucky wheel turns";
        // A floating message line goes by its own lifetime, and closes its
        // window with its last line.
        MessageLineWindow line = windows.FindWindow<MessageLineWindow>();
        if (line != null && !line.isDestroyed && line.IsOpen) return "a message line shows";
        // A prize popup closes by its own timer, in every kind of award
        // chain, and its close opens the chain's next popup or hands over to
        // what follows the awards.
        foreach (WindowBase w in windows.popupWindows)
        {
            ItemGivenWindow prize = w as ItemGivenWindow;
            if (prize != null && !prize.isDestroyed && prize.timer != null && prize.timer.IsRunning)
                return "ItemGivenWindow closes by its timer";
        }
        // The cross-server hub's stages come by its round's clock, which it
        // counts down.
        InterServiceFightWindow hub = windows.FindWindow<InterServiceFightWindow>();
        if (hub != null && !hub.isDestroyed && hub.IsOpen && hub.countdownLabel != null && hub.countdownLabel.gameObject.activeInHierarchy)
            return "the cross-server round counts down";
        PvpUseWindow points = windows.FindWindow<PvpUseWindow>();
        if (points != null && !points.isDestroyed && points.IsOpen && points.pointsBar != null && points.pointsBar.GetCurrent() < points.pointsBar.GetMax())
            return "the cup's points come back";
        List<WindowBase> open = windows.StackedWindows();
        open.AddRange(windows.popupWindows);
        foreach (WindowBase w in open)
        {
            if (w == null || w.isDestroyed) continue;
            int state = w.GetState();
            if (state == (int)WindowState.Opening || state == (int)WindowState.Closing) return w.GetType().Name + " opens or closes";
            if (Springing(w) || Revealing(w) || ListsReloading(w) || Typing(w)) return w.GetType().Name + " moves";
        }
        return null;
    }

    // What the probe itself still has to do that a road may wait on, or
    // null.
    private string ProbeBusy()
    {
        string gallery = GalleryBusy();
        if (gallery != null) return gallery;
        string reading = FingerBusy();
        if (reading != null) return reading;
        if (goldens)
        {
            if (frame - lastMarkFrame < GoldenSettleFrames) return "a golden frame may still be kept";
            if (heldLoading != null) return "the loading window's picture is awaited";
            if (marks.Contains("servers") && !marks.Contains("servers.settled")) return "the channel's banner settles";
        }
        // The clock steps once the main menu has begun (WatchSuspension),
        // and the game notices the step within a few frames.
        if (suspend && !marks.Contains("suspended") && marks.Contains("MainMenuWindow.open")) return "the clock's step is to come";
        if (suspend && marks.Contains("suspended") && !marks.Contains("reconnecting")) return "the clock's step is to be noticed";
        // The auditions' figures vary their idling by their own timers: a
        // road that waits for one to stand again waits for its timer.
        if (Awaited() == "ArenaRoleStage.stoodAgain")
            foreach (ArenaRoleStage stage in FindObjectsOfType<ArenaRoleStage>())
                foreach (RoleModel m in stage.models)
                {
                    IdleVariationTimer idle = m == null ? null : m.GetComponent<IdleVariationTimer>();
                    if (idle != null && idle.target != null) return "an arena figure's idle variation is to come";
                }
        return null;
    }

    private static string OpenWindowNames()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return "";
        List<WindowBase> open = windows.StackedWindows();
        open.AddRange(windows.popupWindows);
        List<string> names = new List<string>();
        foreach (WindowBase w in open)
            if (w != null && !w.isDestroyed && w.IsOpen) names.Add(w.GetType().Name);
        return string.Join(", ", names.ToArray());
    }

    private void LogTouches()
    {
        WatchScrollRest();
        for (int i = 0; i < Input.touchCount; i++)
        {
            Touch t = Input.GetTouch(i);
            if (t.phase == TouchStage.Ended || t.phase == TouchStage.Cancelled) touchEnds++;
            if (t.phase != TouchStage.Began && t.phase != TouchStage.Ended && t.phase != TouchStage.Cancelled) continue;
            Debug.Log("probe: touch " + t.touchId + " " + t.phase + " at " + (int)t.position.x + "," + (int)t.position.y
                + ", frame " + frame);
        }
    }

    // A reply the game waits to read, or the screen's wait for one.
    private static bool RepliesAwaited()
    {
        MaskWindow mask = MaskWindow.instance;
        return RequestDispatcher.Instance.RepliesAwaited > 0 || (mask != null && mask.IsWaiting);
    }

    // A request whose reply has not come yet, or the screen's wait for one.
    private static bool Awaiting()
    {
        MaskWindow mask = MaskWindow.instance;
        return RequestDispatcher.Instance.PendingCount > 0 || (mask != null && mask.IsWaiting);
    }

    private void Quit(string why)
    {
        quitting = true;
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        bool connected = server != null && ConnectManager.get_Instance() != null
            && ConnectManager.get_Instance().IsReady(server.host, server.port);
        MainMenuWindow menu = WindowManager.get_Instance() == null ? null : WindowManager.get_Instance().mainMenuWindow;
        if (menu != null)
            Debug.Log("probe: main menu " + menu.Shown("name") + " level " + menu.Shown("level") + " money " + menu.Shown("money")
                + " gems " + menu.Shown("gems"));
        LogMenuMarks(menu);
        // The tutorial's step the road ends at, so a road that waits behind
        // a guide step says which.
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null) Debug.Log("probe: guide step " + guide.stepId + (GuideOver(guide) ? " (not running)" : " (running)"));
        EndFirstStartGallery();
        TellRoadTruth();
        Debug.Log("probe: quit at " + why + ", frame " + frame + ", locked " + Locked() + ", connected " + connected);
        if (ConnectManager.get_Instance() != null) ConnectManager.get_Instance().CloseAll();
        Application.Quit();
    }

    // The tutorial as the player meets it: each new guide step is logged
    // and marked "guide.<step>", and each page of a talk, once typed whole
    // with the screen free, is "talk.typed.<n>" (counted over the run), so
    // a road taps a talk page by page and waits on the guide's steps.
    private int watchedStep;
    private int typedPages;
    private TalkWindow typedTalk;
    private int typedLine = -1, typedPage = -1;

    // The tutorial's frames: its welcome talk once the first page is typed
    // whole, the mission window with the guided mission once it is the
    // player's, and the first battle once its first action is done.
    private const int TutorialMissionFrames = 10;
    // The pulse of the pointer's arrow is not held: the frame is kept a
    // few frames after it is first drawn.
    private const int PointerFrames = 4;
    private const int GuidedMissionStep = 6002000;
    private const int LuckyDrawStep = 6004000;
    private const int GuideFightStep = 10001000;
    private const int GuideOverFrames = 10;

    // Whether the guide is over, asked without touching the game: at the
    // step that waits for the guide-over window the guide's own question
    // opens that window, which the probe must leave to the game (it opens
    // it once the mission window has begun, the menu gone).
    private static bool GuideOver(GuideManager guide)
    {
        bool shown = guide.guideOverShown;
        guide.guideOverShown = true;
        try { return guide.IsGuideOver(); }
        finally { guide.guideOverShown = shown; }
    }

    // Each step's pointer once it is drawn over its target, where it stands
    // and how large the hole is, in any run: a road taps what the pointer
    // shows on its mark.
    private Transform pointerTarget;

    private void WatchGuidePointer()
    {
        GuideView view = WindowManager.get_Instance().FindGuideView();
        if (view != null && view.pointer != null && view.pointer.activeInHierarchy && view.shownStep != 0 && view.target != null
            && !marks.Contains("guide.pointer." + view.shownStep))
        {
            Mark("guide.pointer." + view.shownStep);
            WindowBase owner = view.target.GetComponentInParent<WindowBase>();
            Debug.Log("probe: guide pointer at " + view.target.name + " in " + (owner == null ? "none" : owner.GetType().Name) + " step "
                + view.shownStep + " hole " + view.hole.width + "x" + view.hole.height);
            pointerStep = view.shownStep;
            pointerTarget = view.target;
        }
        // A step whose pointer goes on to another control (the team's next
        // empty place, then its close) says where.
        else if (view != null && view.pointer != null && view.pointer.activeInHierarchy && view.shownStep != 0 && view.target != null
                 && view.shownStep == pointerStep && view.target != pointerTarget)
        {
            pointerTarget = view.target;
            WindowBase owner = view.target.GetComponentInParent<WindowBase>();
            Debug.Log("probe: guide pointer moves to " + view.target.name + " in " + (owner == null ? "none" : owner.GetType().Name) + " step "
                + view.shownStep);
        }
        // Once its window has come to stand, where the pointer's arrow is:
        // whole on the screen, and not under the step's own text.
        if (view != null && pointerStep != 0 && view.shownStep == pointerStep && FramesSince("guide.pointer." + pointerStep) == PointerPlaceFrames)
            Debug.Log("probe: guide pointer step " + pointerStep + " " + PointerPlace(view));
    }

    private const int PointerPlaceFrames = 15;
    private int pointerStep;

    private static string PointerPlace(GuideView view)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (ui == null || ui.ownCamera == null || view.arrow == null) return "not measured";
        Vector3[] corners = view.arrow.worldCorners;
        Vector3 a = ui.ownCamera.WorldToScreenPoint(corners[0]), b = ui.ownCamera.WorldToScreenPoint(corners[2]);
        Rect arrow = Rect.FromMinMax(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y));
        bool onScreen = arrow.xMin >= -1f && arrow.yMin >= -1f && arrow.xMax <= Screen.width + 1f && arrow.yMax <= Screen.height + 1f;
        bool clear = true;
        UITextLabel l = view.textLabel;
        Rect words;
        if (l != null && l.gameObject.activeInHierarchy && PrintedOnScreen(ui, l, out words)) clear = !words.Overlaps(arrow);
        return "arrow on screen " + onScreen + ", clear of its text " + clear + ", over no words of its window " + OverNoWords(ui, view)
            + ", its target uncovered " + TargetUncovered(ui, view);
    }

    // Whether the step's text, frame and all, leaves the control to tap in
    // sight.
    private static bool TargetUncovered(UICamera ui, GuideView view)
    {
        Rect frame;
        if (!TextFrame(ui, view, out frame) || view.hole == null) return true;
        return !ScreenRect(ui, view.hole.worldCorners).Overlaps(frame);
    }

    private static Rect ScreenRect(UICamera ui, Vector3[] c)
    {
        Vector3 a = ui.ownCamera.WorldToScreenPoint(c[0]), b = ui.ownCamera.WorldToScreenPoint(c[2]);
        return Rect.FromMinMax(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y));
    }

    // The step's text on the screen, frame and all, while it is shown.
    private static bool TextFrame(UICamera ui, GuideView view, out Rect frame)
    {
        frame = new Rect();
        if (view.textObject == null || !view.textObject.activeInHierarchy || view.target == null) return false;
        bool framed = false;
        foreach (UIWidget w in view.textObject.GetComponentsInChildren<UIWidget>(false))
        {
            Rect r = ScreenRect(ui, w.worldCorners);
            frame = framed ? Rect.FromMinMax(Mathf.Min(frame.xMin, r.xMin), Mathf.Min(frame.yMin, r.yMin), Mathf.Max(frame.xMax, r.xMax),
                                             Mathf.Max(frame.yMax, r.yMax)) : r;
            framed = true;
        }
        return framed;
    }

    private static bool PrintedOnScreen(UICamera ui, UITextLabel l, out Rect printed)
    {
        printed = new Rect();
        if (string.IsNullOrEmpty(l.text) || l.width <= 0) return false;
        Vector3[] box = l.worldCorners;
        Vector3 la = ui.ownCamera.WorldToScreenPoint(box[0]), lb = ui.ownCamera.WorldToScreenPoint(box[2]);
        float perUnit = (lb.x - la.x) / l.width;
        Vector2 size = l.printedSize * perUnit;
        string pivot = l.pivot.ToString();
        float left = pivot.EndsWith("Left") ? la.x : pivot.EndsWith("Right") ? lb.x - size.x : (la.x + lb.x - size.x) / 2f;
        float bottom = (la.y + lb.y - size.y) / 2f;
        printed = new Rect(left, bottom, size.x, size.y);
        return true;
    }

    // Whether the step's text, frame and all, leaves every word of the
    // target's window readable.
    private static bool OverNoWords(UICamera ui, GuideView view)
    {
        Rect frame;
        if (!TextFrame(ui, view, out frame)) return true;
        WindowBase window = view.target.GetComponentInParent<WindowBase>();
        if (window == null) return true;
        Rect printed;
        foreach (UITextLabel label in window.GetComponentsInChildren<UITextLabel>(false))
            if (label.gameObject.activeInHierarchy && PrintedOnScreen(ui, label, out printed) && printed.Overlaps(frame)) return false;
        return true;
    }

    // The multi-hit's count and its caption read as one phrase when the
    // caption starts within a space's width after the number, on its line:
    // "hit counter \"3\" beside \"hits\"", or how far off it stands.
    public const float PhraseGap = 8f;

    private void SayHitCounter()
    {
        BattleWindow battle = WindowManager.get_Instance() == null ? null : WindowManager.get_Instance().FindWindow<BattleWindow>();
        HitCounterLabel counter = battle == null ? null : battle.hitCounter;
        if (counter == null || counter.label == null || !counter.gameObject.activeInHierarchy) return;
        Transform captionObject = counter.transform.Find("Caption");
        UITextLabel caption = captionObject == null ? null : captionObject.GetComponent<UITextLabel>();
        UICamera ui = UICamera.FindCameraForLayer(5);
        Rect number, words;
        if (caption == null || ui == null || !PrintedOnScreen(ui, counter.label, out number) || !PrintedOnScreen(ui, caption, out words)) return;
        float gap = words.xMin - number.xMax, off = Mathf.Abs(words.yMin - number.yMin);
        Debug.Log("probe: hit counter \"" + counter.label.text + "\" " + (gap >= 0f && gap <= PhraseGap && off <= 1f ? "beside" : "off by " + gap + "," + off + " from")
                  + " \"" + caption.text + "\"");
    }

    private void WatchTutorialGoldens()
    {
        // The first battle on the frame its first action is done: a state of
        // the battle, reached on the same frame of its own whatever the
        // machine. The next action begins on that frame: its cast's cut-in,
        // clear and off the screen, and its dash's copies, lying over the
        // card they copy, draw nothing of their own yet, and their pictures
        // are not awaited (awaited, the battle would move on by as many
        // frames as the machine takes to load them).
        BattleSceneController board = BattleSceneController.get_Instance();
        if (board != null && marks.Contains("guide." + GuideFightStep) && (board.turnIndex > 0 || board.actionIndex > 0)
            && Mark("battle.acted"))
        {
            // The side bars ease toward their values from the frames the
            // replies came in, which follow the machine: shown at their values.
            ShowBarsAtTheirValues();
            HashSet<UITextureImage> copies = new HashSet<UITextureImage>();
            foreach (AfterimageTrail trail in UIToolkitUtil.FindActiveComponents<AfterimageTrail>())
                if (trail.images != null) copies.UnionWith(trail.images);
            Keep("tutorial-battle", t => copies.Contains(t) || t.GetComponentInParent<SkillCutIn>() != null);
            SayHitCounter();
        }
        // The first frames are kept once the pictures asked for are in (the
        // background behind the windows comes by its bundle, whose load the
        // frame count does not fix).
        bool pictures = BundleLoader.loadsPending == 0;
        if (FramesSince("talk.typed.1") >= TalkFrames && pictures && typedTalk != null && typedTalk.talkId == WelcomeTalk) Keep("tutorial-welcome");
        // The arrow's pulse follows wall time: a kept frame draws it whole.
        GuideView view = WindowManager.get_Instance().FindGuideView();
        if (FramesSince("guide.6002000") >= 0 && FramesSince("MissionWindow.settled.after.TalkWindow.gone.1") >= TutorialMissionFrames && pictures
            && !kept.Contains("tutorial-mission"))
        {
            if (view != null && view.arrow != null) view.arrow.alpha = 1f;
            Keep("tutorial-mission");
        }
        if (FramesSince("guide.pointer." + GuidedMissionStep) >= PointerFrames && pictures && !kept.Contains("tutorial-pointer"))
        {
            if (view != null && view.arrow != null) view.arrow.alpha = 1f;
            Keep("tutorial-pointer");
        }
        // Back in town after the first road: the pointer on the menu's
        // lucky draw with the step's text clear of it.
        MenuSlidePanel group = view == null || view.target == null ? null : view.target.GetComponentInParent<MenuSlidePanel>();
        if (view != null && marks.Contains("guide.pointer." + LuckyDrawStep) && view.shownStep == LuckyDrawStep && group != null && AtRest(group)
            && Mathf.Abs(group.transform.localPosition.y) < 1f)
            Mark("guide.pointer.rest." + LuckyDrawStep);
        if (FramesSince("guide.pointer.rest." + LuckyDrawStep) >= PointerFrames && pictures && !kept.Contains("tutorial-draw-pointer")
            && view != null && view.shownStep == LuckyDrawStep && !Locked())
        {
            if (view.arrow != null) view.arrow.alpha = 1f;
            HideMenuTimers();
            Keep("tutorial-draw-pointer");
        }
        // The guide-over window at rest on its first page over the mission
        // window, its pulsing hint drawn whole, the menu's two wall-clock
        // timers hidden (as in the tutorial-over frame that follows).
        GuideOverWindow over = WindowManager.get_Instance().FindPopup<GuideOverWindow>();
        if (FramesSince("GuideOverWindow.settled.1") == GuideOverFrames && over != null && over.IsOpen)
        {
            if (over.hintWidget != null) over.hintWidget.alpha = 1f;
            HideMenuTimers();
            Keep("tutorial-guide-over");
        }
    }

    private const int WelcomeTalk = 10;

    private void WatchTutorial()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null && guide.stepId != watchedStep && PlayerManager.GetInstance().player != null)
        {
            watchedStep = guide.stepId;
            Debug.Log("probe: guide at " + watchedStep + (GuideOver(guide) ? " (not running)" : " (running)"));
            Mark("guide." + watchedStep);
        }
        WindowManager windows = WindowManager.get_Instance();
        TalkWindow talk = windows == null ? null : windows.FindWindow<TalkWindow>();
        if (talk == null || !talk.IsOpen || talk.closing || talk.currentLine == null || Locked()) return;
        TalkSpeakerPanel panel = talk.Panel(talk.currentLine.position);
        if (panel == null || talk.fullLength == 0 || panel.Text.Length != talk.fullLength) return;
        if (talk == typedTalk && talk.linesShown == typedLine && talk.pageIndex == typedPage) return;
        typedTalk = talk;
        typedLine = talk.linesShown;
        typedPage = talk.pageIndex;
        Debug.Log("probe: talk " + talk.talkId + " page typed: " + panel.Text);
        Mark("talk.typed." + ++typedPages);
    }
    // Whether each card's head on the formation board reads in its place:
    // its name, level and icon inside the place's frame, none over another,
    // and the words printed at 12 points or more.
    private static void FormationHeads(FormationSelectWindow w, string name)
    {
        if (w == null || w.memberHeads == null) return;
        foreach (GameObject head in w.memberHeads)
        {
            CardHeadItem item = head == null || !head.activeInHierarchy ? null : head.GetComponent<CardHeadItem>();
            if (item == null || item.card == null || item.nameLabel == null || item.levelLabel == null || item.iconTexture == null) continue;
            UIAtlasSprite place = null;
            float nearest = float.MaxValue;
            foreach (Transform anchor in w.positionAnchors)
            {
                float d = anchor == null ? float.MaxValue : Vector3.Distance(anchor.position, head.transform.position);
                if (d < nearest) { nearest = d; place = anchor.GetComponent<UIAtlasSprite>(); }
            }
            if (place == null) continue;
            Rect frame = HeadPartRect(place), words = HeadPartRect(item.nameLabel), level = HeadPartRect(item.levelLabel), icon = HeadPartRect(item.iconTexture);
            bool inside = InsideFrame(words, frame) && InsideFrame(level, frame) && InsideFrame(icon, frame);
            bool apart = !words.Overlaps(level) && !words.Overlaps(icon) && !level.Overlaps(icon);
            int size = Mathf.Min(item.nameLabel.printedFontSize, item.levelLabel.printedFontSize);
            Debug.Log("probe: formation head " + item.nameLabel.text + " reads in its place " + (inside && apart && size >= 12)
                      + " (inside " + inside + ", apart " + apart + ", " + size + " points) in " + name);
        }
    }

    private static Rect HeadPartRect(UIWidget widget)
    {
        Vector3[] c = widget.worldCorners;
        float x = Mathf.Min(c[0].x, c[2].x), y = Mathf.Min(c[0].y, c[2].y);
        return new Rect(x, y, Mathf.Max(c[0].x, c[2].x) - x, Mathf.Max(c[0].y, c[2].y) - y);
    }

    private static bool InsideFrame(Rect inner, Rect outer)
    {
        const float slack = 1e-3f;
        return inner.xMin >= outer.xMin - slack && inner.xMax <= outer.xMax + slack && inner.yMin >= outer.yMin - slack && inner.yMax <= outer.yMax + slack;
    }

    // A popup settled over other popups still shown: whether it is drawn in
    // front of each (its shallowest panel deeper than their deepest).
    private static void LogPopupsBehind(WindowBase w)
    {
        int own = int.MaxValue;
        foreach (UIPanel p in w.gameObject.GetComponentsInChildren<UIPanel>(true)) own = System.Math.Min(own, p.depth);
        foreach (WindowBase other in WindowManager.get_Instance().popupWindows)
        {
            if (other == w || other == null || other.isDestroyed || !other.HasObject || !other.IsOpen || !other.gameObject.activeInHierarchy) continue;
            if (other is BackGroundWindow) continue;
            int theirs = int.MinValue;
            foreach (UIPanel p in other.gameObject.GetComponentsInChildren<UIPanel>(true)) theirs = System.Math.Max(theirs, p.depth);
            if (theirs == int.MinValue) continue;
            Debug.Log("probe: popup " + w.GetType().Name + " in front of " + other.GetType().Name + " " + (own > theirs));
        }
    }
}
