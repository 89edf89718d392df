// Owns the player record and brings the player's state from the server: the
// login chain (each reply starts the next request), the refresh chain that
// runs when the player enters the game proper, the snapshot's intake, the
// setters the pushes use, the role-dependent names and the reset at logout.
using System;
using System.Collections.Generic;

public class PlayerManager
{
    // Element i - 1 belongs to role i; the head-icon bundles carry these
    // numbers.
    private static readonly int[] RoleIconTable = { 1, 2, 3, 4, 5, 6, 7, 8 };
    public const string HeadIconPrefix = "icon_head_";
    // The key of a role's second name in the text table: the prefix and the
    // role's number, as its head icon has.
    public const string PortraitPrefix = "role_second_name_";
    public const string RoleNameKeyA = "role_name_a";
    public const string RoleNameKeyB = "role_name_b";
    public const string RoleNameKeyC = "role_name_c";
    public const string RoleNameKeyD = "role_name_d";
    public const string RoleAssetP = "role_p";
    public const string RoleAssetQ = "role_q";
    public const string RoleAssetR = "role_r";
    public const string RoleAssetS = "role_s";
    // The timed switch that adds the fourth inventory to the login chain.
    public const int FourthInventorySwitch = 7;
    public const int LoginDungeonKind = 502;
    public const int RefreshDungeonKind = 501;
    // Above this level the refresh ends in the notice window.
    public const int NoticeLevel = 6;

    // The platform texts the enter-game reports depend on.
    public const string ReportPlatformA = "8";
    public const string ReportPlatformB = "11";
    public const string ReportPlatformC = "12";

    // The road's figure of another player: one model per model id.
    public const string VisitorModelPrefix = "Mission/visitor_";

    // An arena stage's figure of a model id (a player's portrait kind or a
    // filler's appearance): one of the stage's figures, chosen by the id.
    public const string ArenaRoleModelPrefix = "Arena/role_";
    public const int ArenaRoleModels = 4;

    public string GetArenaRoleModelPrefab(int modelId)
    {
        int figure = 1 + (int)(Math.Abs((long)modelId) % ArenaRoleModels);
        return ArenaRoleModelPrefix + figure.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    public string GetVisitorModelPrefab(string modelId)
    {
        return VisitorModelPrefix + GameUtil.ParseInt(modelId).ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    public Player player = new Player();
    public readonly int[] roleIconNumbers;
    public bool showNoticesAfterRefresh;
    // Set once the login's notice chain has been shown.
    public bool noticeChainShown;
    // Set once the login ladder's notice has been considered this login.
    public bool activityTipShown;
    // Set by the first snapshot; until then the player record is an empty one.
    public bool hasPlayer;

    public PlayerManager()
    {
        roleIconNumbers = (int[])RoleIconTable.Clone();
    }

    public static PlayerManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("PlayerManager") as PlayerManager;
    }

    // ---- the snapshot ----

    public void SetPlayerData(
        string uid, string name, int roleType, int currency1, int currency2, string mainCardUid, long exp, int attrC,
        long vipExp, int[] vipTable, int levelupClaimIndex, int stamina, int staminaMax, int staminaElapsed,
        int resource2, int resource2Max, int resource2Elapsed, int resource3, int resource3Max, int resource3Elapsed,
        int attrD, int attrE, int attrF, int honorLevel, int honorPoints, string infoTextA, string infoTextB,
        int attrG, int attrH, int attrI, int attrJ, long serverMs, int attrK, int attrA, int attrL,
        int battleSpeedIndex, int attrB, int ladderValue, long referenceSeconds)
    {
        GameUtil.SetServerTime(serverMs, TimeKit.RealtimeSinceStartup, (int)referenceSeconds);
        if (player == null) player = new Player();
        hasPlayer = true;
        Player p = player;
        p.uid = uid;
        p.name = name;
        p.roleType = roleType;
        p.currency1 = currency1;
        p.currency2 = currency2;
        p.mainCardUid = mainCardUid ?? "";
        p.SetExp(exp);
        p.attrC = attrC;
        p.SetVipExp(vipExp);
        p.vipTable = vipTable;
        p.levelupClaimIndex = levelupClaimIndex;
        // The claims' record starts from the snapshot's index, so the menu's
        // level-up entry names the reward after the one the server recorded
        // before its list is asked for.
        LevelupClaimManager.GetInstance().lastClaimedId = Math.Max(levelupClaimIndex, 0);
        p.stamina = stamina;
        p.staminaMax = staminaMax;
        p.SetStaminaNextIn((int)(Player.StaminaPointMs - staminaElapsed));
        p.SetResource2(resource2);
        p.resource2Max = resource2Max;
        p.SetResource2NextIn((int)(Player.Resource2PointMs - resource2Elapsed));
        p.resource3 = resource3;
        p.resource3Max = resource3Max;
        p.SetResource3NextIn((int)(Player.Resource3PointMs - resource3Elapsed));
        p.attrD = attrD;
        p.attrE = attrE;
        p.attrF = attrF;
        p.honorLevel = honorLevel;
        p.honorPoints = honorPoints;
        p.infoTextA = infoTextA;
        p.infoTextB = infoTextB;
        p.attrG = attrG;
        p.attrH = attrH;
        p.attrI = attrI;
        p.attrJ = attrJ;
        p.attrA = attrA;
        p.StartRegenTimer();
        p.attrK = attrK;
        p.attrL = attrL;
        p.SetBattleSpeedIndex(battleSpeedIndex);
        p.attrB = attrB;
        LadderManager.GetInstance().ownRank = ladderValue;
    }

    // The resource setters of the pushes; each does nothing while no player
    // is loaded.
    public void SetStaminaMax(int v) { if (player != null) player.staminaMax = v; }
    public void SetResource2Max(int v) { if (player != null) player.resource2Max = v; }
    public void SetResource3Max(int v) { if (player != null) player.resource3Max = v; }
    public void SetStaminaNext(long ms) { if (player != null) player.staminaNextMs = ms; }
    public void SetResource2Next(long ms) { if (player != null) player.resource2NextMs = ms; }
    public void SetResource3Next(long ms) { if (player != null) player.resource3NextMs = ms; }
    public void SetStaminaNextIn(int ms) { player.SetStaminaNextIn(ms); }
    public void SetResource2NextIn(int ms) { if (player != null) player.SetResource2NextIn(ms); }
    public void SetResource3NextIn(int ms) { if (player != null) player.SetResource3NextIn(ms); }
    public void SetStamina(int v) { if (player != null) player.stamina = v; }
    public void SetResource3(int v) { if (player != null) player.resource3 = v; }

    // Points that came due before the push are counted first, so the next
    // point keeps its time.
    public void SetResource2(int v)
    {
        if (player == null) return;
        player.SetResource2(v);
    }

    public string GetStaminaCountdownText() { return Countdown(player.UpdateStaminaRegen()); }
    public string GetResource2CountdownText() { return Countdown(player.UpdateResource2Regen()); }
    public string GetResource3CountdownText() { return Countdown(player.UpdateResource3Regen()); }

    private static string Countdown(long ms) { return ms > 0 ? TimeKit.FormatClock(ms) : ""; }

    // ---- names by role ----

    // A role the server sends outside the table takes the first role's icon.
    public string GetIndexedText(int role)
    {
        return HeadIconPrefix + roleIconNumbers[RoleIndex(role)];
    }

    public string GetIndexedTextB(int role)
    {
        return PortraitPrefix + roleIconNumbers[RoleIndex(role)];
    }

    private int RoleIndex(int role)
    {
        return role >= 1 && role <= roleIconNumbers.Length ? role - 1 : 0;
    }

    public static string GetRoleName(int role)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return texts.GetText(Pick(role, RoleNameKeyA, RoleNameKeyB, RoleNameKeyC, RoleNameKeyD));
    }

    // The resource of a role's equipment models by kind and grade; each
    // mount's model is the resource's asset of that mount's prefix.
    public const string EquipModelPrefix = "Mission/equip_";

    public string GetEquipModelName(int kind, int grade)
    {
        return EquipModelPrefix + kind + "_" + grade;
    }

    public static string GetRoleAssetName(int role, int stage)
    {
        return Pick(role, RoleAssetP, RoleAssetQ, RoleAssetR, RoleAssetS) + Math.Min(stage + 1, 5);
    }

    private static string Pick(int role, string a, string b, string c, string d)
    {
        switch (role)
        {
            case 1: return a;
            case 2:
            case 4:
            case 5: return b;
            case 3: return c;
        }
        return d;
    }

    // ---- the login chain ----

    public static readonly string[] InventoryNames =
    {
        ProtocolLiterals.InventoryName1, ProtocolLiterals.InventoryName2, ProtocolLiterals.InventoryName3,
        ProtocolLiterals.InventoryName4,
    };

    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    public void Login()
    {
        RequestPlayerData();
    }

    private void RequestPlayerData()
    {
        ServerInfoManager.GetInstance().MarkEntered();
        Ports.GetPort<ClientInfoPort>().Access();
        Ports.GetPort<PlayerInfoPort>().Access(delegate { RequestInventory(0); });
    }

    private void RequestInventory(int i)
    {
        int count = TimedSwitchManager.GetInstance().IsOpenNow(FourthInventorySwitch) ? 4 : 3;
        if (i >= count)
        {
            RequestBeastInventory();
            return;
        }
        Ports.GetPort<InventoryPort>().Access(InventoryNames[i], delegate { RequestInventory(i + 1); });
    }

    // The beasts are a bag of their own: the beasts' windows, the teams'
    // companion and the combat power read the beasts held from it.
    private void RequestBeastInventory()
    {
        Ports.GetPort<InventoryPort>().Access(ProtocolLiterals.BeastInventoryName, RequestExtraData);
    }

    private void RequestExtraData()
    {
        Ports.GetPort<PlayerExtraDataPort>().Access(RequestArmies);
    }

    // The player's teams, before they are normalised: the main menu's army
    // slots, the team window and every fight read the first of them.
    private void RequestArmies()
    {
        Ports.GetPort<ArmyListPort>().Access(UploadArmyIfChanged);
    }

    private void UploadArmyIfChanged()
    {
        ArmyManager army = ArmyManager.GetInstance();
        bool changed = army.UpgradeFormations();
        Army first = army.FirstArmy();
        if (changed && first != null) Ports.GetPort<ArmyInfoPort>().Access(new[] { first }, RequestDungeonData);
        else RequestDungeonData();
    }

    private void RequestDungeonData()
    {
        Ports.GetPort<FuBenInfoPort>().Access(OnLoginComplete, LoginDungeonKind);
    }

    private void OnLoginComplete()
    {
        GuideManager.GetInstance().ResyncAfterLogin(false);
        Ports.GetPort<EnterGamePort>().Access();
        Log.Debug("login chain complete");
        GameController controller = GameController.instance;
        if (controller != null && controller.inGame)
        {
            controller.OnPlayerRefreshedAfterReconnect();
            return;
        }
        ReportEnterGame();
        if (controller != null)
        {
            controller.loginStepWaiter.SetFlagB(1);
            controller.inGame = true;
            // A new login shows the notice chain and the ladder's notice
            // again.
            noticeChainShown = false;
            activityTipShown = false;
        }
    }

    // The channel's own reports of a player entering the game.
    private void ReportEnterGame()
    {
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk == null || sdk.platform == null) return;
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        int serverId = server == null ? 0 : GameUtil.ParseInt(server.serverId);
        string serverName = server == null ? "" : server.name;
        string level = player.level.ToString(System.Globalization.CultureInfo.InvariantCulture);
        string id = serverId.ToString(System.Globalization.CultureInfo.InvariantCulture);
        if (sdk.platform == ReportPlatformA) sdk.ReportServerData(player.uid, player.name, level, id, serverName);
        if (sdk.platform == ReportPlatformB || sdk.platform == ReportPlatformC) sdk.EnterGame();
        sdk.ReportRoleData(sdk.platform, player.uid, player.name, level, id, serverName, "0");
    }

    // The re-login after a lost connection runs the same chain; its end
    // finds the controller in the game and finishes the reconnection.
    public void RequestPlayerRefresh()
    {
        RequestPlayerData();
    }

    // Both login steps are done: the astrolabe, then the refresh or, while
    // the tutorial runs, the guide.
    public void EnterGame()
    {
        gameEntered = true;
        RequestAstrolabeUnlessFlagged();
        GuideManager guide = GuideManager.GetInstance();
        bool guideWaits = guide.IsAtRequiredMission() && guide.IsGuideOver();
        // The step and what it chose, so a log tells why the game took its way.
        Log.Debug("enter game at guide step " + guide.stepId + ", level " + player.level
            + (guideWaits ? ": the guide waits, the refresh runs" : ": the guide leads to its mission"));
        if (guideWaits)
        {
            StartPostLoginRefresh(player.level > NoticeLevel);
            return;
        }
        WindowManager windows = WindowManager.get_Instance();
        if (windows.guideView == null) windows.guideView = new GuideView();
        guideWayRunning = true;
        guide.GoToRequiredMission();
    }

    private static void RequestAstrolabeUnlessFlagged()
    {
        if (!AndroidSDKManager.skipAstrolabeRequest) Ports.GetPort<AstrolabeInfoPort>().Access();
    }

    // ---- the refresh chain ----

    public const string RefreshStepFailedTextKey = "net_refresh_step_failed";
    public const string RefreshGoOnTextKey = "net_carry_on";

    public void StartPostLoginRefresh(bool showNotices)
    {
        showNoticesAfterRefresh = showNotices;
        refreshRunning = true;
        Log.Debug("post-login refresh");
        refresh = new RefreshChain(this);
        refresh.Run();
    }

    private RefreshChain refresh;

    // The connection was lost and the login made again while the refresh
    // ran: the step's request, which only reads, is sent again on the new
    // connection; one that left no request waiting (sent in another way) is
    // never answered, so the refresh goes on from the next step.
    public void GoOnAfterLostConnection()
    {
        if (refreshRunning && refresh != null) refresh.SkipLostStep();
    }

    // The notice kinds whose ids the notice state is asked for: these give
    // the notice's own id, the two list kinds every id of the list, the
    // group kind the id of every group.
    public const int GroupNoticeType = 300;
    private static readonly int[] OwnIdNoticeTypes = { 30, 55, 20 };
    private static readonly int[] ListNoticeTypes = { 100, 200 };

    public static int[] CollectNoticeStateIds(List<Notice> notices)
    {
        List<int> ids = new List<int>();
        if (notices == null) return ids.ToArray();
        foreach (Notice n in notices)
        {
            NoticeSample sample = n == null ? null : n.GetSample();
            if (sample == null) continue;
            int type = sample.noticeType;
            if (Array.IndexOf(OwnIdNoticeTypes, type) >= 0) ids.Add(n.sid);
            else if (Array.IndexOf(ListNoticeTypes, type) >= 0)
            {
                IdListContent list = sample.content as IdListContent;
                if (list != null && list.ids != null) ids.AddRange(list.ids);
            }
            else if (type == GroupNoticeType)
            {
                GoodsGroupsContent groups = sample.content as GoodsGroupsContent;
                if (groups != null && groups.groups != null)
                    foreach (GoodsGroup g in groups.groups) if (g != null) ids.Add(g.key);
            }
        }
        return ids.ToArray();
    }

    // The refresh's requests in their order; a request that does not apply
    // to this player passes to the next at once.
    private sealed class RefreshChain
    {
        private readonly PlayerManager owner;
        private readonly List<Action<Action>> steps = new List<Action<Action>>();
        private int next;

        public RefreshChain(PlayerManager owner)
        {
            this.owner = owner;
            RefreshChain ports = this;
            steps.Add(done =>
            {
                ArenaManager arena = ArenaManager.GetInstance();
                int state = arena.state;
                if (state != 0 && state != 1 && state != 9) ports.GetPort<ArenaStatePort>().Access(delegate { done(); });
                else done();
            });
            steps.Add(done => ports.GetPort<MailListPort>().Access(done));
            steps.Add(done =>
            {
                // Without a guild neither guild request is sent.
                if (GuildManager.GetInstance().guild == null) done();
                else ports.GetPort<GuildInfoPort>().Access(delegate { ports.GetPort<GuildAppliedListPort>().Access(done); });
            });
            steps.Add(done =>
            {
                // The ladder's port reads its own failures (its hub says
                // them when opened); a state it could not read, no refusal
                // of the server's, fails the step as an unread reply does.
                int step = ports.next;
                LadderInfoPort ladder = ports.GetPort<LadderInfoPort>();
                ladder.Access(delegate(bool ok)
                {
                    if (ok || ladder.failureStatus != "") done();
                    else ports.StepFailed(step, typeof(LadderInfoPort).Name, "the ladder's state could not be read");
                });
            });
            steps.Add(done => { ports.GetPort<NoticeRecordPort>(); NoticeRecordManager.GetInstance().LoadUnlessLoaded(done); });
            steps.Add(done => ports.GetPort<TimeActivityListPort>().Access(done));
            steps.Add(done => ports.GetPort<FuBenInfoPort>().Access(done, RefreshDungeonKind));
            steps.Add(done =>
            {
                int pending = TimeActivityManager.GetInstance().pendingActivityId;
                if (pending != 0) ports.GetPort<TimeActivityStatePort>().Access(pending, done);
                else done();
            });
            steps.Add(done => ports.GetPort<NoticeUpdatePort>().Access(done));
            steps.Add(done =>
            {
                int[] ids = CollectNoticeStateIds(NoticeManager.GetInstance().GetNotices());
                if (ids.Length > 0) ports.GetPort<NoticeDataPort>().AccessIds(ids, done);
                else done();
            });
            steps.Add(done => ports.GetPort<LevelInfoPort>().Access(done));
            steps.Add(done => ports.GetPort<NoticeDataListPort>().Access(done));
            steps.Add(done => ports.GetPort<LuckyDrawListPort>().Access(done));
            steps.Add(done => ports.GetPort<HappySundayStatePort>().Access(done));
            steps.Add(done =>
            {
                Log.Debug("refresh: mine");
                ports.GetPort<MineSnapshotPort>().Access(done);
            });
            steps.Add(done => ports.GetPort<ExpeditionInfoPort>().Access(done));
            steps.Add(done => ports.GetPort<PlayerStatusPort>().Access(done));
            steps.Add(done => ports.GetPort<ChatPort>().Access(done));
            steps.Add(done => ports.GetPort<BulletinListPort>().Access(done));
            steps.Add(done => ports.GetPort<BulletinPort>().Access(done));
            steps.Add(done => ports.GetPort<ActivityBulletinPort>().Access(done));
            steps.Add(done => ports.GetPort<NewBulletinPort>().Access(done));
            steps.Add(done =>
            {
                Log.Debug("refresh: text list");
                NoticeManager.requested = true;
                ports.GetPort<PlayerTextListPort>().Access(done);
            });
        }

        public void Run() { Next(); }

        // The step's port, set to hand a reply it cannot read (or one that
        // never came) back to the chain: the step is logged as failed and the
        // player is told so, with the choice to ask for it again or to carry
        // on without it. A box closed without a press carries on, so that the
        // refresh always comes to its end.
        private T GetPort<T>() where T : PortBase, new()
        {
            T port = Ports.GetPort<T>();
            int step = next;
            port.onReplyFailed = delegate(Exception e) { return StepFailed(step, typeof(T).Name, e.Message); };
            port.repeatWhenLost = true;
            stepPort = port;
            return port;
        }

        // The port of the running step's last request.
        private PortBase stepPort;

        private bool StepFailed(int step, string port, string why)
        {
            if (step != next) return false;
            EngineLog.LogError("refresh: step " + step + " (" + port + ") failed, going on: " + why);
            // A silent reconnection's outcome speaks for the step it took
            // with it.
            GameController controller = GameController.instance;
            if (controller != null && (controller.reconnectTried || controller.reconnecting))
            {
                Next();
                return true;
            }
            AskAgainOrGoOn(step);
            return true;
        }

        private void AskAgainOrGoOn(int step)
        {
            TextTableManager texts = TextTableManager.GetInstance();
            WindowManager.get_Instance().OpenPopupWithCallback<SystemMessageWindow>(delegate(SystemMessageWindow w)
            {
                w.Init(2, texts.GetText(PortBase.RetryButtonTextKey), texts.GetText(RefreshGoOnTextKey), texts.GetText(RefreshStepFailedTextKey),
                       delegate(MessageHandle h)
                       {
                           if (step != next) return;
                           if (h.dismissed == 1)
                           {
                               // The failed step once more, from its start.
                               next = step - 1;
                               Next();
                           }
                           else Next();
                       });
            });
        }

        public void SkipLostStep()
        {
            if (next == 0 || next > steps.Count) return;
            if (stepPort != null && PortBase.HoldsLostRequestOf(stepPort)) return;
            EngineLog.LogWarning("refresh: step " + next + " lost with the connection, going on");
            Next();
        }

        // A step ends once: its own late callback after a failure that
        // moved the chain on is ignored.
        private void Next()
        {
            if (next >= steps.Count)
            {
                next = steps.Count + 1;
                owner.FinishRefresh();
                return;
            }
            Action<Action> step = steps[next++];
            int current = next;
            step(delegate { if (current == next) Next(); });
        }
    }

    // Set from the refresh's start to its end, so that a main menu opened
    // meanwhile waits for it instead of starting another.
    public bool refreshRunning;

    // Set once the login has entered the game: a main menu opened before
    // (the loading window gone early) waits for the entry's own refresh,
    // which follows the astrolabe's request, instead of starting one.
    public bool gameEntered;

    // Set while the entry's way to the guide's mission runs, until it has
    // loaded the main scene again for its window: a main menu of the login's
    // scene that begins meanwhile (its loading window closed after the
    // entry) is left behind by that load and starts no refresh.
    public bool guideWayRunning;

    private void FinishRefresh()
    {
        refreshRunning = false;
        NoticeManager.requested = true;
        WindowManager windows = WindowManager.get_Instance();
        if (showNoticesAfterRefresh)
        {
            windows.CloseLoadingWindow();
            NoticeWindow.OpenLoginChain();
            return;
        }
        // The menu closes the loading window as it begins; opening one
        // destroys it with every other window.
        MainMenuWindow main = windows.mainMenuWindow;
        if (main == null) main = windows.FindWindow<MainMenuWindow>();
        if (main != null) main.OnStartUpDataLoaded();
        else windows.OpenMainWindow();
    }

    // ---- loading and head icon ----

    // Feeds the loading window's bar; the window eases towards the value.
    public void UpdateLoadingProgress(float p)
    {
        WindowManager windows = WindowManager.Current;
        if (windows != null && windows.loadingWindow != null) windows.loadingWindow.SetProgress(p);
    }

    // The channel's own picture when it gives one, else the role's head icon.
    public string HeadIconBundleName()
    {
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && sdk.userInfo != null && !string.IsNullOrEmpty(sdk.userInfo.iconUrl)) return sdk.userInfo.iconUrl;
        return player.GetHeadIconName();
    }

    public void LoadHeadIcon(NuvraEngine.Object target, BundleLoadCallback callback)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundleEx(HeadIconBundleName(), target, callback);
    }

    // ---- logout ----

    // Nothing of the session stays: the registry's managers, the timers, the
    // connections and the entered mark all go; the next login starts clean.
    public void LogoutReset()
    {
        Log.Debug("logout reset");
        NoticeManager.requested = false;
        WindowManager windows = WindowManager.get_Instance();
        if (windows.FindGuideView() != null) GuideManager.GetInstance().CloseGuideView();
        ConnectManager connections = ConnectManager.get_Instance();
        if (connections.Pool != null) connections.CloseAll();
        ServerInfoManager.GetInstance().ClearEntered();
        SingletonRegistry.Reset();
        TimerManager.get_Instance().ClearAll();
        AwardMailboxes.ResetAll();
    }
}
