// The controls over a running battle: the two sides' strength bars (each
// shown full with its mark), the battle speed and its label, the return
// and skip buttons, and the result displays the battle's end fills. The
// battle scene opens it over its board window and reaches it through the
// window manager's reference; the battle's end runs as its coroutine.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class BattleHudWindow : WindowBase
{
    public const string SpeedName = "speed";
    public const string SkipName = "skip";
    public const string ReturnName = "return";
    public const string LeaveName = "leave";
    public const string SpeedPrefix = "Speed x";
    public const string SkipTextKey = "battle_hud_skipping";
    public const string ReturnOffTextKey = "battle_hud_return_off";
    public const string OpenLine = "battle hud: open, stage locked ";
    public const string SkipLine = "battle hud: the battle goes to its end";
    public const string SpeedLine = "battle hud: speed x";
    // A battle of a fast-battle build runs at this time scale.
    public const float FastTimeScale = 10f;

    public UIAtlasSprite leftBar;
    public UIAtlasSprite rightBar;
    public GameObject leftFullMark;
    public GameObject rightFullMark;
    public GameObject effectHolder1;
    public GameObject effectHolder2;
    public GameObject defeatPanel;
    public GameObject starRating;
    public ButtonBase returnButton;
    public UITextLabel speedLabel;
    public GameObject skipObject;
    public UnitInfoPanel leftInfoPanel;
    public UnitInfoPanel rightInfoPanel;
    public BattleCenterPanel centerPanel;
    public BattleSidePanel sidePanel;
    [NonSerialized] public float leftTarget;
    [NonSerialized] public float rightTarget;
    [NonSerialized] public bool stageLocked;
    // Set once the battle is on its way to the end by the skip or return.
    [NonSerialized] public bool skipping;

    // The window's own close does not release a lock the battle holds.
    public BattleHudWindow() { unlockOnDeactivate = false; }

    public override void OnInit()
    {
        WindowManager.get_Instance().battleHudWindow = this;
        Rename(hintLevelButton, SplitHintPrefix + LevelFeature);
        Rename(hintStrengthenButton, SplitHintPrefix + StrengthenFeature);
        Rename(hintEquipLevelButton, EquipLevelName);
        Rename(hintEquipButton, MissingEquipName);
    }

    private static void Rename(GameObject o, string name)
    {
        if (o != null) o.name = name;
    }

    // The HUD over the running battle, or null.
    public static BattleHudWindow Current()
    {
        WindowManager wm = WindowManager.get_Instance();
        BattleHudWindow w = wm == null ? null : wm.battleHudWindow;
        return w == null || w.isDestroyed ? null : w;
    }

    public override void OnBegin()
    {
        GameController controller = GameController.instance;
        if (controller != null && controller.fastBattle) Time.timeScale = FastTimeScale;
        BattleSceneController board = BattleSceneController.get_Instance();
        if (board != null)
        {
            AddToBar(board.SideStrength(true) * 0.01f, true);
            AddToBar(board.SideStrength(false) * 0.01f, false);
        }
        openingBarsAtRest = BarsAtRest();
        if (closedByAnimation) return;
        BattleReport report = BattleSceneController.report;
        Mission mission = CurrentMission();
        bool ownWayBack = report != null && (report.typeFlagA || report.typeFlagF || BattleSceneController.ReturnsToItsFeature(report));
        stageLocked = LocksStage(HeroRoadManager.GetInstance().IsActive(), ownWayBack, mission == null ? 0 : mission.GetChapterKind(),
            mission == null ? 0 : mission.sid, FuBenManager.GetInstance());
        if (returnButton != null)
        {
            // Switched off where the fight can be skipped: a tap on it says
            // so, rather than going unanswered.
            returnButton.offText = stageLocked ? null : WindowManager.Text(ReturnOffTextKey);
            returnButton.SetDisabled(!stageLocked);
            Collider c = returnButton.GetComponent<Collider>();
            if (c != null) c.enabled = true;
        }
        if (skipObject != null) skipObject.SetActive(!stageLocked);
        HideResultDisplays();
        Log.Debug(OpenLine + stageLocked);
        MaskWindow.Unlock();
    }

    // The mission the battle is fought for: the mission manager's, else the
    // one the squad preparation started.
    public static Mission CurrentMission()
    {
        Mission m = MissionManager.GetInstance().currentMission;
        if (m != null) return m;
        BattleContext context = WindowManager.get_Instance().battleContext;
        TeamPrepareWindow prepare = context == null ? null : context.window as TeamPrepareWindow;
        if (ReferenceEquals(prepare, null)) return null;
        if (prepare.mission != null) return prepare.mission;
        return prepare.missionId != 0 ? new Mission(prepare.missionId, 0) : null;
    }

    // A fight of a hero road, a PvP fight or one of the features that
    // return to their own screens after the result (ownWayBack), or a
    // mission of chapter kind 502 cannot be skipped; a mission not yet done
    // can; any other fight (chapter kind 0: no mission) neither.
    public static bool LocksStage(bool heroRoad, bool ownWayBack, int chapterKind, int missionSid, FuBenManager dungeons)
    {
        if (heroRoad || ownWayBack) return true;
        if (chapterKind == FuBenManager.SpecialKind) return true;
        if (chapterKind == FuBenManager.MainKind && !FuBenManager.ContainsMission(dungeons.normalCompleted, missionSid)) return false;
        return !dungeons.IsMissionNotDone(chapterKind, missionSid);
    }

    // The scene under the battle goes (unless the controller keeps it), and
    // so does the standing background.
    public override void PlayOpenSound()
    {
        GameController controller = GameController.instance;
        if (controller != null && !controller.keepSceneObject) controller.SetSceneObjectActive(false);
        base.PlayOpenSound();
        ApplyBattleSpeed();
        BackGroundWindow.HideNow();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        GameController controller = GameController.instance;
        Time.timeScale = controller == null ? 1f : controller.normalTimeScale;
        WindowManager wm = WindowManager.get_Instance();
        if (wm != null && wm.battleHudWindow == this) wm.battleHudWindow = null;
    }

    public void ApplyBattleSpeed()
    {
        int i = Player.ClampBattleSpeed(PlayerManager.GetInstance().player.battleSpeedIndex);
        Time.timeScale = Player.BattleSpeeds[i];
        if (speedLabel != null) speedLabel.text = SpeedPrefix + Player.BattleSpeedLabels[i];
        Log.Debug(SpeedLine + Player.BattleSpeedLabels[i] + ", time scale " + Time.timeScale);
    }

    // Moves a side's target by delta, held to 0..1.
    public void AddToBar(float delta, bool left)
    {
        float t = (left ? leftTarget : rightTarget) + delta;
        t = t > 1f ? 1f : t <= 0f ? 0f : t;
        if (left) leftTarget = t;
        else rightTarget = t;
    }

    // A won cup fight's banner, which sweeps through before the fight's
    // prizes pop up and takes this window with it.
    public PvpAwardBanner awardBanner;
    public const string PvpAwardBannerKey = "pvp_award_banner";
    public const string PvpAwardBannerLine = "battle hud: the cup fight's award banner";

    // The cup fight's part, when it has a piece to pop up, is announced by
    // the banner: its end hands the parts back to the chain, closes this
    // window and shows the first popup. False when there is no banner to
    // show (another kind, nothing to pop up, no HUD).
    public static bool ShowPvpAwardBanner(AwardPopupChain chain)
    {
        if (chain == null || chain.current == null || chain.current.tag != AwardPopupChain.PvpKind || !chain.HasPieceToShow()) return false;
        BattleHudWindow hud = Current();
        if (hud == null || !hud.HasObject || hud.isDestroyed || hud.awardBanner == null) return false;
        Log.Debug(PvpAwardBannerLine);
        PvpAwardBanner banner = hud.awardBanner;
        banner.window = hud;
        banner.gameObject.SetActive(true);
        MaskWindow.Lock();
        banner.Show(TextTableManager.GetInstance().GetText(PvpAwardBannerKey), chain.parts);
        return true;
    }

    public void HideResultDisplays()
    {
        if (emblem != null) emblem.gameObject.SetActive(false);
        if (defeatPanel != null) defeatPanel.SetActive(false);
        if (effectHolder1 != null) effectHolder1.SetActive(false);
        if (effectHolder2 != null) effectHolder2.SetActive(false);
        if (starRating != null) starRating.SetActive(false);
    }

    // ---- the result displays of the battle's end ----

    public UITextureImage emblem;
    public UITextLabel emblemLabel;

    // A cross-server fight's grade: the first of the won (or lost) grades
    // whose threshold the score change reaches, its picture over the
    // battle; null (nothing shown) below every threshold.
    public string ShowGradeEmblem(bool won, int scoreChange)
    {
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        InterServiceFightManager.GradeTable table = won ? isf.gradeTableA : isf.gradeTableB;
        int i = InterServiceFightLogItem.GradeIndex(table.thresholds, scoreChange);
        if (i < 0) return null;
        string picture = (won ? InterServiceFightLogItem.GradePrefixA : InterServiceFightLogItem.GradePrefixB) + i;
        if (emblem != null)
        {
            emblem.gameObject.SetActive(true);
            ResourcesManager.get_Instance().LoadBundle(picture, emblem);
        }
        if (emblemLabel != null) emblemLabel.text = i < table.texts.Length ? table.texts[i] : "";
        return picture;
    }

    public const float StarStep = 0.1f;
    public const float StarSpan = 0.4f;
    public const int MostStars = 5;

    // The end of the battle, to run as this window's coroutine.
    public IEnumerator CreateEndSequence()
    {
        BattleEndSequence sequence = new BattleEndSequence();
        sequence.hudWindow = this;
        return sequence.Run();
    }

    // A lost fight's effect goes into the second holder, any other into the
    // first; the holder's variant shows.
    public void ShowResultEffect(int resultKind)
    {
        GameObject holder = resultKind == BattleEndSequence.LostKind ? effectHolder2 : effectHolder1;
        if (holder == null) return;
        holder.SetActive(true);
        if (holder.transform.childCount > 0)
        {
            Transform variant = holder.transform.GetChild(0);
            variant.localPosition = Vector3.zero;
            variant.gameObject.SetActive(true);
        }
    }

    // The stars of a won mission fight: the share of the player's fighters
    // still standing, in fifths, at least one. Returns the seconds they take
    // to show.
    public float ShowStarRating()
    {
        BattleSceneController board = BattleSceneController.get_Instance();
        int standing = 0, team = 0;
        if (board != null && board.units != null)
            foreach (BattleUnit u in board.units)
            {
                if (u.sideId != 1) continue;
                team++;
                if (!IsBeastUnit(u) && u.currentHp > 0) standing++;
            }
        int stars = StarsFor(standing, team);
        if (starRating != null)
        {
            starRating.SetActive(true);
            foreach (Transform child in starRating.transform)
                child.gameObject.SetActive(child.name == stars.ToString());
            Transform row = starRating.transform.Find(stars.ToString());
            if (row != null) StartCoroutine(RevealStars(row, stars));
        }
        return (StarSpan + StarStep) * standing;
    }

    private static bool IsBeastUnit(BattleUnit u)
    {
        return u.card != null && u.card.GetSample() != null && u.card.IsBeast();
    }

    public static int StarsFor(int standing, int team)
    {
        int stars = team <= 0 ? 0 : (int)((float)standing / team * MostStars);
        return Math.Max(1, Math.Min(MostStars, stars));
    }

    private IEnumerator RevealStars(Transform row, int stars)
    {
        for (int i = 0; i < row.childCount; i++) row.GetChild(i).gameObject.SetActive(false);
        for (int i = 0; i < stars && i < row.childCount; i++)
        {
            row.GetChild(i).gameObject.SetActive(true);
            yield return new WaitForSeconds(StarStep);
        }
    }

    // The result window stands this long before the battle goes back.
    public const float ResultStandTime = 2.0f;
    public const string ResultLine = "battle hud: the result, then back";

    // The fight's result in a window of its own (won or lost, with the
    // experience and gold the report carries); the battle goes back after
    // the window has stood a while, the window with it.
    public void OpenResultAfterDelay()
    {
        BattleReport r = BattleSceneController.report ?? new BattleReport();
        List<PrizeSample> prizes = new List<PrizeSample>();
        if (r.awards1 != null) prizes.AddRange(r.awards1);
        if (r.awards2 != null) prizes.AddRange(r.awards2);
        AwardRecord part = AwardPopupChain.BattlePart(prizes);
        bool won = r.battleKind == BattleSceneController.WonKind;
        Log.Debug(ResultLine + (won ? " (won)" : " (lost)"));
        HideResultDisplays();
        WindowManager.get_Instance().OpenPopupWithCallback<BattleResultWindow>(delegate(BattleResultWindow w)
        {
            w.Init(won, Math.Max(0, part.expGain), Math.Max(0, part.moneyGain));
        });
        // The wait runs on the battle's board, which stays until the scene
        // goes, whatever becomes of this window meanwhile.
        BattleSceneController board = BattleSceneController.get_Instance();
        if (board != null && board.GetInstanceID() != 0) board.StartCoroutine(SceneLoader.DelayCall(ReturnFromResult, ResultStandTime));
        else StartCoroutine(SceneLoader.DelayCall(ReturnFromResult, ResultStandTime));
    }

    private static void ReturnFromResult()
    {
        WindowManager wm = WindowManager.get_Instance();
        BattleResultWindow shown = wm.FindPopup<BattleResultWindow>();
        if (shown != null && !shown.isDestroyed) shown.CloseWindow();
        BattleSceneController.ReturnToMainScene();
    }

    // ---- the panels the battle scene points at ----

    public void ShowUnitInfo(BattleUnit unit, Card data, bool left)
    {
        UnitInfoPanel panel = left ? leftInfoPanel : rightInfoPanel;
        if (panel == null) return;
        panel.gameObject.SetActive(true);
        panel.Show(unit, data, left);
    }

    public void ShowCenterPanel()
    {
        if (centerPanel == null) return;
        centerPanel.gameObject.SetActive(true);
        centerPanel.Play();
    }

    public void UpdateSidePanel(int kind, int value)
    {
        if (sidePanel != null) sidePanel.Show(kind, value);
    }

    // ---- the strength bars ----

    // A bar this near its target takes it; from this value on it is full.
    public const float SnapDistance = 0.003f;
    public const float FullFrom = 0.997f;
    // A moving bar closes this share of its distance a second, and never
    // shows less than the floor.
    public const float ApproachRate = 4f;
    public const float ShownFloor = 0.01f;

    // Both bars show their targets.
    public bool BarsAtRest()
    {
        return leftBar == null || rightBar == null || (leftBar.fillAmount == leftTarget && rightBar.fillAmount == rightTarget);
    }

    // The controls stand over the board while the battle's mode banner
    // comes in behind them: until its words have grown in, the screen shows
    // an empty frame opening out, not yet what the battle reads.
    public override bool Settling
    {
        get
        {
            BackGroundWindow back = WindowManager.get_Instance().backgroundWindow;
            if (HasObject && !openingBarsAtRest) return true;
            return HasObject && back != null && !back.isDestroyed && back.modeBanner != null && back.modeBanner.ComingIn;
        }
    }

    // Cleared as the HUD opens and set once both bars first stand at the
    // sides' strength: until then a bar shows a fill its side does not
    // have (a full side drawn four fifths full).
    [NonSerialized] public bool openingBarsAtRest = true;

    // Each bar runs to its target; a full bar shows its mark.
    public void Update()
    {
        if (leftBar == null || rightBar == null) return;
        float left = leftBar.fillAmount, right = rightBar.fillAmount;
        StepBars(ref left, leftTarget, ref right, rightTarget, Time.deltaTime);
        if (left != leftBar.fillAmount) leftBar.fillAmount = left;
        if (right != rightBar.fillAmount) rightBar.fillAmount = right;
        ShowFull(leftFullMark, left);
        ShowFull(rightFullMark, right);
        if (!openingBarsAtRest && BarsAtRest()) openingBarsAtRest = true;
    }

    // One frame of both bars: each snaps when near its target; while either
    // is away from its target both move toward theirs, never below the
    // floor.
    public static void StepBars(ref float left, float leftGoal, ref float right, float rightGoal, float deltaTime)
    {
        if (Math.Abs(left - leftGoal) <= SnapDistance) left = leftGoal;
        if (Math.Abs(right - rightGoal) <= SnapDistance) right = rightGoal;
        if (left == leftGoal && right == rightGoal) return;
        left = Approach(left, leftGoal, deltaTime);
        right = Approach(right, rightGoal, deltaTime);
    }

    private static float Approach(float value, float target, float deltaTime)
    {
        float share = ApproachRate * deltaTime;
        float v = value * (1f - share) + target * share;
        return v < ShownFloor ? ShownFloor : v;
    }

    private static void ShowFull(GameObject mark, float value)
    {
        bool full = value >= FullFrom;
        if (mark != null && mark.activeSelf != full) mark.SetActive(full);
    }

    public override void ButtonClicked(string buttonName)
    {
        Player me = PlayerManager.GetInstance().player;
        if (buttonName != null && buttonName.StartsWith(HintPrefix))
        {
            HintClicked(buttonName);
            return;
        }
        if (buttonName == LeaveName)
        {
            Leave();
            return;
        }
        if (buttonName == SpeedName)
        {
            if (StepSpeed(me)) WindowManager.get_Instance().ShowMessageLine(
                TextTableManager.GetInstance().GetTextWithOneArg(SpeedLockedTextKey, FullSpeedLevel), false);
            ApplyBattleSpeed();
            MaskWindow.Unlock();
            return;
        }
        if (buttonName == SkipName)
        {
            if (stageLocked)
            {
                MaskWindow.Unlock();
                return;
            }
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(SkipTextKey), false);
        }
        SkipToEnd();
    }

    // The return and the skip: the battle goes to its end at the next
    // pause; the return is pressed once.
    public void SkipToEnd()
    {
        if (returnButton != null)
        {
            // Pressed once: a further tap hears that the battle is on its way
            // to its end.
            returnButton.offText = WindowManager.Text(SkipTextKey);
            returnButton.SetDisabled(true);
            Collider c = returnButton.GetComponent<Collider>();
            if (c != null) c.enabled = true;
        }
        BattleSceneController board = BattleSceneController.get_Instance();
        if (board != null && !skipping)
        {
            skipping = true;
            Log.Debug(SkipLine);
            board.RequestSkip();
        }
        MaskWindow.Unlock();
    }

    // Below this level the highest speed needs the player's privilege.
    public const int FullSpeedLevel = 30;
    public const string SpeedLockedTextKey = "battle_hud_speed_locked";

    // The next speed, back to the first after the highest the player may
    // use; true when it went back while the highest was withheld.
    public static bool StepSpeed(Player me)
    {
        bool withheld = me.level < FullSpeedLevel && !me.speedPrivilege;
        int highest = Player.BattleSpeeds.Length - (withheld ? 2 : 1);
        return !me.CycleBattleSpeed(highest) && withheld;
    }
}
