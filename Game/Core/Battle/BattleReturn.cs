// The end of a battle and the way back: the result sequence or the awards
// first, then the scene and the window of the feature the battle came
// from, picked from the feature managers' markers in a fixed order.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class BattleSceneController
{
    public const string EndLine = "battle: the end";
    public const string AwardKeyFirst = "battle";
    public const string AwardKeySecond = "win";
    public const string AwardKeyHeroRoad = "hero_road";
    public const string SecondReleasedCategory = ResourcesManager.EffectCategory;
    public const int MainScene = SceneLoader.MainScene;
    public const int PlainReturnScene = SceneLoader.MissionScene;

    // The ways back, in the order they are tested.
    public enum ReturnBranch
    {
        MineLog = 1, MineView, Expedition, Guild, HeroRoad, Typed, Ladder, Pvp, TypeE, Plain, Window,
    }

    // What the return tests, read from the feature managers and the report.
    public struct ReturnMarkers
    {
        public bool mineLog, mineView, expedition, guild, heroRoad;
        public bool typeFlagC, typeFlagE, typeFlagF, typeFlagG, typeFlagI, typeFlagJ;
        public bool pvp;
        // A window that started the battle keeps its way back.
        public bool window;
        public int battleKind;

        public static ReturnMarkers Read(BattleReport r)
        {
            MineManager mines = MineManager.get_Instance();
            ReturnMarkers m = new ReturnMarkers
            {
                mineLog = mines != null && mines.pendingLogRecord != null,
                mineView = mines != null && mines.pendingViewRecord != null,
                expedition = ExpeditionManager.expeditionBattle,
                guild = (GuildManager.GetInstance() != null && GuildManager.GetInstance().guildBattle)
                        || GuildMijingManager.GetInstance().fightingPoint != null,
                heroRoad = HeroRoadManager.GetInstance().IsActive(),
                pvp = BattleVisualsState.pendingPvpReturn == 1,
                window = GameController.BattleWindowWaits(),
            };
            if (r != null)
            {
                m.typeFlagC = r.typeFlagC; m.typeFlagE = r.typeFlagE; m.typeFlagF = r.typeFlagF; m.typeFlagG = r.typeFlagG;
                m.typeFlagI = r.typeFlagI; m.typeFlagJ = r.typeFlagJ; m.battleKind = r.battleKind;
            }
            return m;
        }
    }

    // The first branch whose marker is set.
    public static ReturnBranch ChooseReturn(ReturnMarkers m)
    {
        if (m.mineLog) return ReturnBranch.MineLog;
        if (m.mineView) return ReturnBranch.MineView;
        if (m.expedition) return ReturnBranch.Expedition;
        if (m.guild) return ReturnBranch.Guild;
        if (m.heroRoad) return ReturnBranch.HeroRoad;
        if (m.typeFlagC || m.typeFlagG) return ReturnBranch.Typed;
        if (m.typeFlagI) return ReturnBranch.Ladder;
        if (m.pvp) return ReturnBranch.Pvp;
        if (m.typeFlagE) return ReturnBranch.TypeE;
        if (m.window) return ReturnBranch.Window;
        return ReturnBranch.Plain;
    }

    public static int SceneOf(ReturnBranch b) { return b == ReturnBranch.Plain ? PlainReturnScene : MainScene; }

    // The ladder refreshes after a won ladder battle of the one kind that
    // does not also set J.
    public static bool RefreshesLadder(ReturnMarkers m) { return !m.typeFlagJ && m.battleKind == 1; }

    public void EndBattle()
    {
        if (ended) return;
        ended = true;
        Log.Debug(EndLine);
        BattleReport shown = report ?? new BattleReport();
        // The screen washes gold for a win, grey for a loss.
        EffectManager.GetInstance().SpawnAtOrigin(shown.battleKind == WonKind, shown.turns.Count);
        EndCardActors();
        LoadingWindow.loading = false;
        PvpInfoManager.GetInstance().battleEnded = true;
        BattleReport r = report ?? new BattleReport();
        if (r.battleKind == WonKind) RecordWonMission(WindowManager.get_Instance().battleContext);
        if (IsGuildFight())
        {
            // A guild fight's awards wait for its result: the award window
            // opens in this scene once the result has stood.
            KeepGuildFightAwards(r);
            StartResultSequence();
            return;
        }
        if (r.typeFlagF || r.typeFlagG || r.typeFlagI || r.typeFlagH || r.typeFlagB || r.typeFlagC || ExpeditionManager.expeditionBattle
            || IsCommonFight(r))
        {
            // No delivery follows these battles: the prizes the report
            // carries pop up after the result, with the awards its own
            // payload left for the battle (a won cup fight's cards, a
            // mission's prizes).
            ReceiveAwardParts(WithOwnPart(TakeWaiting(AwardKeySecond)));
            StartResultSequence();
            return;
        }
        if (r.typeFlagD)
        {
            AttachAwards(AwardKeyFirst);
            return;
        }
        if (r.typeFlagE)
        {
            if (r.battleKind == 2) StartResultSequence();
            AttachAwards(AwardKeySecond);
            return;
        }
        if (r.battleKind == 2)
        {
            // A lost PvP fight clears the cup's state and waits for its
            // awards like a won one: the result follows only when they
            // bring something to show, else the battle goes back at once.
            if (r.typeFlagA)
            {
                PvpInfoManager.GetInstance().Clear();
                AttachAwards(AwardKeySecond);
                return;
            }
            StartResultSequence();
            return;
        }
        AttachAwards(HeroRoadManager.GetInstance().IsActive() ? AwardKeyHeroRoad : AwardKeySecond);
    }

    public const int WonKind = 1;

    // A fight of the kind that marks nothing: a common or a mission fight.
    public static bool IsCommonFight(BattleReport r)
    {
        return !(r.typeFlagA || r.typeFlagB || r.typeFlagC || r.typeFlagD || r.typeFlagE || r.typeFlagF || r.typeFlagG
                 || r.typeFlagH || r.typeFlagI || r.typeFlagJ);
    }

    // The cards leave the fight: their effects go and the fallen ones
    // leave the board.
    private void EndCardActors()
    {
        foreach (BattleCardActor a in CardActors())
        {
            a.Cleanup();
            a.DestroyIfDead();
        }
    }

    // On the way back the cards' bars and indicators hide.
    public void HideCardHuds()
    {
        foreach (BattleCardActor a in CardActors()) a.HideHud();
    }

    private List<BattleCardActor> CardActors()
    {
        List<BattleCardActor> actors = new List<BattleCardActor>();
        List<BattleUnit> all = GetAllUnits();
        if (all == null) return actors;
        foreach (BattleUnit u in all)
        {
            BattleCardActor a = BattleCardActor.Of(u);
            if (a != null) actors.Add(a);
        }
        return actors;
    }

    // A won fight of a mission started from the squad preparation clears the
    // mission in the dungeon's state at once, so its chapter reaches the next
    // mission before the next sign-in. The report carries no stars: a first
    // clear's row starts at one star, a later clear keeps its best.
    public static void RecordWonMission(BattleContext context)
    {
        // The window closed for the battle's scene: only its fields are read.
        TeamPrepareWindow prepare = context == null ? null : context.window as TeamPrepareWindow;
        if (ReferenceEquals(prepare, null)) return;
        int id = prepare.missionId != 0 ? prepare.missionId : prepare.mission != null ? prepare.mission.sid : 0;
        if (id == 0) return;
        Mission mission = prepare.mission != null && prepare.mission.sid == id ? prepare.mission : new Mission(id, 0);
        FuBenManager.GetInstance().AddCompletedMission(id, mission.chapterKind, 1);
    }

    // The battle's awards arrive with its report, before the scene loads:
    // a mailbox with nothing waiting has nothing to show, and the battle
    // goes straight back instead of waiting for awards that never come.
    // The prizes the report itself carries make the battle's own part, shown
    // by the award popups after the result.
    private void AttachAwards(string key)
    {
        if (AwardMailboxes.GetMailbox(key).PeekAll() == null)
        {
            AwardRecord[] own = WithOwnPart(null);
            OnAwardsClosed(own.Length == 0 ? null : own);
            return;
        }
        AwardDisplayHelper.GetInstance().AttachAwards(key, delegate(AwardRecord[] records) { OnAwardsClosed(WithOwnPart(records)); });
    }

    // What waits in the mailbox, taken from it: null when nothing waits.
    private static AwardRecord[] TakeWaiting(string key)
    {
        AwardMailbox box = AwardMailboxes.GetMailbox(key);
        AwardRecord[] waiting = box.PeekAll();
        if (waiting != null) box.pending = null;
        return waiting;
    }

    private static AwardRecord OwnAwardPart()
    {
        BattleReport r = report;
        if (r == null) return null;
        List<PrizeSample> prizes = new List<PrizeSample>();
        if (r.awards1 != null) prizes.AddRange(r.awards1);
        if (r.awards2 != null) prizes.AddRange(r.awards2);
        AwardRecord part = AwardPopupChain.BattlePart(prizes);
        return part.IsEmpty() ? null : part;
    }

    // A delivery without a part of the battle's kind gets the report's own.
    private static AwardRecord[] WithOwnPart(AwardRecord[] records)
    {
        List<AwardRecord> all = new List<AwardRecord>(records ?? new AwardRecord[0]);
        string kind = AwardKind();
        if (!all.Exists(p => p != null && p.tag == kind))
        {
            AwardRecord own = OwnAwardPart();
            if (own != null)
            {
                own.tag = kind;
                all.Add(own);
            }
        }
        return all.ToArray();
    }

    // The kind of award part this battle shows: a guild fight's, a PvP
    // fight's (the cup's, by its kind), a mission's (a hero road stage's
    // too), a special battle's or a plain battle's. A special battle of a
    // mission is the mission's: its award window shows the special
    // battle's own forms and leads straight back.
    public static string AwardKind()
    {
        if (IsGuildFight()) return AwardPopupChain.GuildFightKind;
        if (report != null && report.typeFlagA) return AwardPopupChain.PvpKind;
        // A hero road stage is a mission's battle: its awards show whole in
        // the mission's award window, which carries the road's own part.
        if (IsMissionBattle() || HeroRoadManager.GetInstance().IsActive()) return AwardPopupChain.MissionKind;
        if (IsSpecialBattle()) return AwardPopupChain.SpecialBattleKind;
        return AwardPopupChain.BattleKind;
    }

    // A fight at a point of a guild's secret realm: its way back is the
    // guild's, and the point it was asked for is still waiting.
    public static bool IsGuildFight()
    {
        if (GuildMijingManager.GetInstance().fightingPoint == null) return false;
        return ChooseReturn(ReturnMarkers.Read(report)) == ReturnBranch.Guild;
    }

    // What a guild fight's award window shows: the point's prizes when the
    // fight was won (none when lost), and the award parts delivered for the
    // battle. The won prizes also wait as the pending records that the
    // realm's own prize window shows after the award window.
    [NonSerialized] public PrizeSample[] guildFightValue;
    [NonSerialized] public AwardRecord[] awardParts;
    [NonSerialized] public PrizeSample[] pendingAwardRecords;
    [NonSerialized] public bool guildFightAwardsGiven;

    public const string GuildFightAwardsLine = "battle: the guild fight's awards, prizes ";

    private void KeepGuildFightAwards(BattleReport r)
    {
        GuildMijingPointInfo point = GuildMijingManager.GetInstance().fightingPoint;
        PrizeSample[] won = r.battleKind == WonKind && point != null ? point.prizes.ToArray() : new PrizeSample[0];
        guildFightValue = won;
        pendingAwardRecords = won.Length > 0 ? won : null;
        awardParts = WithOwnPart(TakeWaiting(AwardKeySecond));
    }

    // The guild fight's awards go to the chain, which opens their window
    // here; the point is spent with it. Their window's close leads on.
    public void GiveGuildFightAwards()
    {
        guildFightAwardsGiven = true;
        GuildMijingManager.GetInstance().fightingPoint = null;
        Log.Debug(GuildFightAwardsLine + (guildFightValue == null ? 0 : guildFightValue.Length));
        AwardPopupChain.Of(gameObject).Receive(awardParts ?? new AwardRecord[0], AwardPopupChain.GuildFightKind);
    }

    // A battle fought for a mission: the report a mission's start or a
    // road's battle point asked for, or a mission started from the squad
    // preparation. The feature battles with a way back of their own never
    // are.
    public static bool IsMissionBattle()
    {
        ReturnBranch branch = ChooseReturn(ReturnMarkers.Read(report));
        if (branch != ReturnBranch.Plain && branch != ReturnBranch.Window) return false;
        if (report != null && report.missionBattle) return true;
        BattleContext context = WindowManager.get_Instance().battleContext;
        TeamPrepareWindow prepare = context == null ? null : context.window as TeamPrepareWindow;
        return !ReferenceEquals(prepare, null) && (prepare.missionId != 0 || prepare.mission != null);
    }

    // A fight of a dungeon's mission: a mission battle its start brought
    // from a team's preparation, in a chapter other than the story's (the
    // gold cave, the summit, the timed halls). A story mission's fight is
    // none: its end keeps the star rating and the cards' EXP.
    public static bool IsDungeonFight()
    {
        if (!IsMissionBattle()) return false;
        Mission mission = PreparedMission() ?? BattleHudWindow.CurrentMission();
        int kind = mission == null ? 0 : mission.GetChapterKind();
        return kind != 0 && kind != FuBenManager.MainKind;
    }

    // A special battle: its report carries the follow-up flag. Its award
    // pays in its second forms and leads straight back.
    public static bool IsSpecialBattle()
    {
        BattleReport r = report;
        return r != null && r.followUpFlag;
    }

    // The mission of the preparation the battle was started from, or none.
    public static Mission PreparedMission()
    {
        BattleContext context = WindowManager.get_Instance().battleContext;
        TeamPrepareWindow prepare = context == null ? null : context.window as TeamPrepareWindow;
        if (ReferenceEquals(prepare, null)) return null;
        int id = prepare.missionId != 0 ? prepare.missionId : prepare.mission != null ? prepare.mission.sid : 0;
        if (id == 0) return null;
        return prepare.mission != null && prepare.mission.sid == id ? prepare.mission : new Mission(id, 0);
    }

    // Set once the result panel has gone; a mission's award window that
    // closes before then leaves the way back to it.
    [NonSerialized] public bool resultOver;
    [NonSerialized] public bool returning;

    public const string AwaitsAwardWindowLine = "battle: the way back waits for the award window";
    public const string NoAwardWindowLine = "battle: the mission's award window is not open; the battle goes back";

    // After the result: the award popups when the battle has a part to
    // show; a mission's award window still open takes the battle back when
    // it closes; else straight back.
    public static void AfterResult()
    {
        BattleSceneController board = get_Instance();
        if (board != null) board.resultOver = true;
        if (board != null && board.guildFightValue != null)
        {
            if (!board.guildFightAwardsGiven) board.GiveGuildFightAwards();
            return;
        }
        // A board that never had its object holds no chain.
        AwardPopupChain chain = board == null || board.GetInstanceID() == 0 ? null : board.GetComponent<AwardPopupChain>();
        if (chain != null && !chain.gone && chain.wholeOpen)
        {
            if (WindowManager.get_Instance().FindPopup<FubenAwardWindow>() != null)
            {
                Log.Debug(AwaitsAwardWindowLine);
                return;
            }
            // A window that never opened cannot take the battle back.
            Log.Warn(NoAwardWindowLine);
            chain.wholeOpen = false;
            chain.DestroyChain();
        }
        if (chain != null && !chain.gone && chain.current != null)
        {
            // A won cup fight's prizes come after its award banner.
            if (BattleHudWindow.ShowPvpAwardBanner(chain)) return;
            chain.ShowNext();
            return;
        }
        ReturnWhenNothingToShow();
    }

    // A fight of the kind that goes back once its result stood (a fight
    // played again from the mines' log) whose result the HUD never showed
    // tells who won in a window of its own before the way back; any other
    // battle with nothing left to show goes back at once.
    public static void ReturnWhenNothingToShow()
    {
        BattleSceneController board = get_Instance();
        BattleHudWindow hud = BattleHudWindow.Current();
        if (IsReplay(ReturnMarkers.Read(report)) && hud != null && hud.HasObject && hud.gameObject.activeInHierarchy
            && (board == null || !board.returning))
        {
            hud.OpenResultAfterDelay();
            return;
        }
        ReturnToMainScene();
    }

    // A raid's fight: the mines' own kind of battle, whose way back is the
    // hub's.
    public static bool IsMineRaid()
    {
        return report != null && report.typeFlagB;
    }

    // A fight of the kind that goes back once its result stood.
    public static bool IsReplay(ReturnMarkers m)
    {
        return m.typeFlagF;
    }

    // Whether the way back may be taken now: a board whose result panel is
    // still up takes it when the panel goes.
    public static bool ResultOver()
    {
        BattleSceneController board = get_Instance();
        return board == null || board.resultOver;
    }

    // The HUD's end sequence, else the battle window's result sequence,
    // ends in the return; without either the return comes at once.
    private void StartResultSequence()
    {
        BattleHudWindow hud = BattleHudWindow.Current();
        if (hud != null && hud.HasObject && hud.gameObject.activeInHierarchy)
        {
            hud.StartCoroutine(hud.CreateEndSequence());
            return;
        }
        BattleWindow w = WindowManager.get_Instance().FindWindow<BattleWindow>();
        if (w != null) w.StartCoroutine(w.ResultSequence());
        else AfterResult();
    }

    // The running hit number of the last attack goes as the result shows.
    public static void ResetHitCounter()
    {
        BattleWindow w = WindowManager.get_Instance().FindWindow<BattleWindow>();
        if (w == null) return;
        if (w.hitCounter != null && w.hitCounter.state != HitCounterLabel.Hidden) w.hitCounter.Reset();
        w.resultShown = true;
    }

    // A fight of a feature whose way back leads to its own screen.
    // A won fight against another player goes back to its feature too, but
    // shows what its cards gained first.
    public static bool ShowsGainsBeforeItsWayBack(BattleReport r)
    {
        return r != null && r.battleKind == WonKind && ChooseReturn(ReturnMarkers.Read(r)) == ReturnBranch.Pvp;
    }

    public static bool ReturnsToItsFeature(BattleReport r)
    {
        ReturnBranch branch = ChooseReturn(ReturnMarkers.Read(r));
        return branch != ReturnBranch.Plain && branch != ReturnBranch.Window;
    }

    // Leaves the battle for the main scene whatever the battle came from,
    // then runs then (the main menu without it).
    public static void LeaveForMainScene(Action then)
    {
        if (!LeaveBattle("to the main scene")) return;
        WindowManager wm = WindowManager.get_Instance();
        wm.OpenWindowWithCallback<LoadingWindow>(delegate(LoadingWindow w)
        {
            SceneLoader.Instance.LoadScene(MainScene, null, delegate
            {
                wm.battleContext = null;
                if (then != null) then();
                else wm.OpenMainWindow();
            });
        });
        ReleaseBattleResources();
    }

    // The battle's side of leaving its scene, whoever loads the next one:
    // the cards' bars hide, the UI camera clears again and no window's way
    // back is left installed. False when the way out has been taken
    // already. The battle's resources go once the next scene is asked for.
    public static bool LeaveBattle(string whereTo)
    {
        BattleSceneController board = get_Instance();
        if (board != null && board.returning) return false;
        if (board != null)
        {
            board.returning = true;
            board.HideCardHuds();
        }
        LoadingWindow.loading = false;
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearSolid;
        GameController owner = GameController.instance;
        if (owner != null) owner.battleReturnHandler = null;
        // A mission fought at once and left this way has had its way back.
        MissionProgressPort.TakeFoughtAtOnce();
        Log.Debug(EndLine + " / " + whereTo);
        return true;
    }

    public static void ReleaseBattleResources()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null)
        {
            resources.UnloadCategory(PreloadCategory, false);
            resources.UnloadCategory(SecondReleasedCategory, false);
        }
    }

    public void OnAwardsClosed(object result)
    {
        awardResult = result;
        if (result == null)
        {
            ReturnWhenNothingToShow();
            return;
        }
        ReceiveAwardParts(result as AwardRecord[]);
        StartResultSequence();
    }

    private void ReceiveAwardParts(AwardRecord[] parts)
    {
        if (parts != null && parts.Length > 0) AwardPopupChain.Of(gameObject).Receive(parts, AwardKind());
    }

    // The last way back: its branch and the mission fought at once it took
    // for a return with no road to go back to (0 for any other).
    public static ReturnBranch lastReturn;
    public static int lastRoadless;

    // The scene the last way back loaded.
    public static int lastReturnScene { get { return SceneOf(lastReturn, lastRoadless); } }

    // The plain way back leads to the road, which only a current mission
    // has: a mission the last start fought at once, without a road, goes back
    // by its chapter's way from the main scene. Any other plain return (a
    // report played again, a served battle) keeps its way. The fought-at-once
    // mark is taken on every return, whatever the branch, so a battle that
    // went back by another way leaves no mark for a later one.
    public static int RoadlessMission(ReturnBranch branch, int foughtAtOnce)
    {
        return branch == ReturnBranch.Plain && MissionManager.GetInstance().currentMission == null ? foughtAtOnce : 0;
    }

    public static int SceneOf(ReturnBranch b, int roadless) { return roadless != 0 ? MainScene : SceneOf(b); }

    public static void ReturnToMainScene()
    {
        BattleSceneController board = get_Instance();
        // The way back is taken once, whoever asks for it again.
        if (board != null && board.returning) return;
        if (board != null) board.returning = true;
        LoadingWindow.loading = false;
        if (board != null) board.HideCardHuds();
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearSolid;
        ReturnMarkers m = ReturnMarkers.Read(report);
        ReturnBranch branch = ChooseReturn(m);
        int roadless = RoadlessMission(branch, MissionProgressPort.TakeFoughtAtOnce());
        lastReturn = branch;
        lastRoadless = roadless;
        Action followUp = roadless != 0 ? ReturnWithoutRoad(roadless) : PrepareBranch(branch, m);
        int scene = SceneOf(branch, roadless);
        Log.Debug(EndLine + " / return " + (int)branch + " to scene " + scene);
        WindowManager.get_Instance().OpenWindowWithCallback<LoadingWindow>(delegate(LoadingWindow w)
        {
            SceneLoader.Instance.LoadScene(scene, null, followUp);
        });
        ReleaseBattleResources();
    }

    public const string RoadlessLine = "battle: no road to go back to, mission ";

    // Back from a mission fought at once, with no road to go back to: it
    // leads back to its chapter by its kind's way.
    public static Action ReturnWithoutRoad(int fought)
    {
        GameController owner = GameController.instance;
        if (owner != null) owner.battleReturnHandler = null;
        Log.Debug(RoadlessLine + fought);
        return delegate
        {
            GameController game = GameController.instance;
            if (game != null) game.ReturnFromMissionFoughtAtOnce(fought);
            else WindowManager.get_Instance().OpenMainWindow();
        };
    }

    // The branch's marker changes before the scene loads, and what runs
    // once it has loaded.
    public static Action PrepareBranch(ReturnBranch branch, ReturnMarkers m)
    {
        WindowManager wm = WindowManager.get_Instance();
        switch (branch)
        {
            case ReturnBranch.MineLog:
            {
                // A fight replayed from the mine log: the hub, and the log
                // over it again.
                MineManager mines = MineManager.get_Instance();
                MineLog[] logs = mines.pendingLogRecord as MineLog[];
                mines.pendingLogRecord = null;
                return delegate
                {
                    wm.OpenMainWindow();
                    wm.OpenWindowWithCallback<MineWindow>(delegate(MineWindow w)
                    {
                        w.shownRecord = logs;
                        wm.OpenPopupWithCallback<MineLogWindow>(delegate(MineLogWindow l) { l.Fill(logs); });
                    });
                };
            }
            case ReturnBranch.MineView:
            {
                // A fight replayed from a collected mine's award: the hub,
                // and the award over it again (its page already gone).
                MineManager mines = MineManager.get_Instance();
                MineLogAndAward award = mines.pendingViewRecord as MineLogAndAward;
                mines.pendingViewRecord = null;
                return delegate
                {
                    wm.OpenMainWindow();
                    wm.OpenWindowWithCallback<MineWindow>(delegate(MineWindow w)
                    {
                        w.shownRecord = award;
                        wm.OpenPopupWithCallback<MineAwardWindow>(delegate(MineAwardWindow a) { a.Fill(award); });
                    });
                };
            }
            case ReturnBranch.Expedition:
                ExpeditionManager.expeditionBattle = false;
                return ExpeditionManager.get_Instance().ReturnFromBattle;
            case ReturnBranch.Guild:
                return delegate { if (GameController.instance != null) GameController.instance.OnGuildBattleReturn(); };
            case ReturnBranch.HeroRoad:
                if (m.battleKind == 1)
                {
                    HeroRoad road = HeroRoadManager.GetInstance().GetCurrentRoad();
                    if (road != null) road.wins++;
                }
                return delegate { if (GameController.instance != null) GameController.instance.OnHeroRoadBattleReturn(); };
            case ReturnBranch.Typed:
                return delegate { if (GameController.instance != null) GameController.instance.OnRecordBattleReturn(); };
            case ReturnBranch.Ladder:
                LoadingWindow.loading = false;
                // The ladder again, over the menu, with the fight's result
                // over it once the ladder has been read again; a fight that
                // said its value in a line has no result to show.
                LaddersWindow.resultPending = !m.typeFlagJ;
                LaddersWindow.resultWon = m.battleKind == WonKind;
                return delegate
                {
                    wm.OpenMainWindow();
                    PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate { wm.OpenWindow<LaddersWindow>(); });
                };
            case ReturnBranch.Pvp:
                BattleVisualsState.pendingPvpReturn = 0;
                return delegate { if (GameController.instance != null) GameController.instance.OnPvpBattleReturn(); };
            case ReturnBranch.TypeE:
                return delegate { wm.OpenWindow<MissionMainWindow>(); };
            case ReturnBranch.Window:
            {
                // The window's own way back, installed with its context,
                // runs in the main scene; the context is spent with it.
                GameController owner = GameController.instance;
                Action route = owner == null ? null : owner.battleReturnHandler;
                if (owner != null) owner.battleReturnHandler = null;
                return delegate
                {
                    if (route != null) route();
                    else wm.OpenMainWindow();
                    wm.battleContext = null;
                };
            }
            default:
                // The plain way back is the mission's: its road scene takes
                // the mission window; a build without it lands in the main
                // scene with its menu, unless a road battle installed its
                // own way back for that case.
                MissionSceneController.backFromFight = true;
                GameController game = GameController.instance;
                Action installed = game == null ? null : game.battleReturnHandler;
                if (game != null) game.battleReturnHandler = null;
                return delegate
                {
                    if (Application.loadedLevel == SceneLoader.MissionScene) wm.OpenWindow<MissionMainWindow>();
                    else if (installed != null) installed();
                    else wm.OpenMainWindow();
                };
        }
    }

    public static void LoadMainScene()
    {
        SceneLoader.Instance.LoadScene(MainScene, null, null);
    }
}

// The battle visuals' class-wide state: 1 in pendingPvpReturn when the
// battle was started from the cup flow; sweepMarker is 1 while a cup goes on
// from a sweep's awards and 0 once a sweep has been collected.
public static class BattleVisualsState
{
    public static int pendingPvpReturn;
    public static int sweepMarker;
}
