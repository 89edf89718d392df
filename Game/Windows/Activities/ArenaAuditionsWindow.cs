// The arena's auditions: the player's portrait, level and experience,
// group and place, score and points, the challenges left of the day, the
// challenge cooldown and the time to the next free redraw of the
// opponents, and the row of opponents the server drew for him, each with
// his levels and score and a beaten one marked, each standing as a figure
// on the 3D stage drawn under the window, and a red dot on the score
// awards' button while one can be claimed. The data is asked for each time
// the window begins; both clocks tick once a second while it is the top
// window. After a challenge the gains count up beside the score and the
// points, and two marks fly from the beaten opponent's place. Once the
// auditions are over while the window is shown, the player is told and the
// window goes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class ArenaAuditionsWindow : WindowBase
{
    public const string BackName = "back";
    public const int TickMs = 1000;
    // A place this good or better goes on to the finals.
    public const int QualifiedPlace = 16;
    // From this many seconds on the cooldown clock is red.
    public const int RedCooldownSeconds = 10400;
    public const string GroupKey = "arena_audition_group";
    public const string CooldownTitleKey = "arena_audition_cooldown";
    public const string NotEnteredKey = "arena_audition_none";
    public const string ChallengesSeparator = "/";
    public static readonly Color White = new Color(1f, 1f, 1f, 1f);
    public static readonly Color Red = new Color(1f, 0.2f, 0.2f, 1f);

    public GameObject loadingCover;
    public UITextLabel levelLabel;
    public UITextLabel challengesLabel;
    public UITextLabel cooldownTitleLabel;
    public UITextLabel groupLabel;
    public GameObject qualifiedMark;
    public UITextLabel scoreLabel;
    public UITextLabel pointsLabel;
    public ButtonBase clearCooldownButton;
    public GameObject[] opponentSlots;
    public ArenaPlayerInfoItem[] opponentInfos;
    public UITextLabel refreshClockLabel;
    public UITextLabel cooldownClockLabel;
    // The red dot of the score awards' button.
    public ArenaAwardBadge scoreAwardBadge;
    public Color normalClockColour = new Color(1f, 0.85f, 0.3f, 1f);
    // The stage's template, made once per window; the stage draws one
    // figure at each of the stage slots.
    public GameObject stagePrefab;
    public GameObject[] stageSlots;
    public UITextureImage portraitTarget;
    public ProgressBarBase expBar;
    // The bar's figure beside it: the experience into the level of its span.
    public UITextLabel expLabel;
    public const string ExpFigureKey = "arena_audition_exp";
    public GameObject effectAnchor;
    public GameObject beatenEffectA;
    public GameObject beatenEffectB;
    // The gains after a fight, each a number label beside its value.
    public GameObject scoreGain;
    public GameObject pointsGain;
    [NonSerialized] public ArenaRoleStage stageView;
    [NonSerialized] public Timer closingWatchTimer;
    [NonSerialized] public Timer cooldownTimer;
    [NonSerialized] public Timer refreshTimer;
    [NonSerialized] public List<ArenaFighterInfo> opponents;
    // How many times the opponents were shown.
    [NonSerialized] public int auditionsShown;

    public const string OpeningEffect = "Effect/UiEffect/arenaOpen";
    public const string AuditionsOverKey = "arena_audition_over";
    public const float GainSeconds = 0.3f;
    public const float GainHoldSeconds = 1.0f;
    public const float SecondFlightDelay = 0.4f;
    // Where the stage stands: far from the UI, which its camera never sees.
    public static readonly Vector3 StageOrigin = new Vector3(0f, -50f, 0f);
    // A beaten opponent's figure strikes its pose.
    public const int PosedFactor = ArenaRoleStage.PosedFactor;
    // No reply carries an opponent's equipment grade: every figure wears
    // the first.
    public const int FigureGrade = 1;

    public override void PlayOpenSound()
    {
        if (loadingCover != null) loadingCover.SetActive(true);
        BackGroundWindow.HideNow();
        SetUiClearFlags(BattleSceneController.UiClearSolid);
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        BuildStage();
        ShowStage();
        RequestAuditions();
    }

    public static void SetUiClearFlags(int flags)
    {
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)flags;
    }

    // Once per window: the portrait, the experience into the level, the
    // stage, the opening effect and the watch on the auditions' end.
    public void BuildStage()
    {
        if (stageView != null) return;
        Player me = PlayerManager.GetInstance().player;
        if (me != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null && portraitTarget != null) resources.LoadBundle(me.GetHeadIconName(), portraitTarget);
            LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
            long into = levels.GetExpIntoLevel(Player.PlayerCurve, me.exp), span = levels.GetLevelExpSpan(Player.PlayerCurve, me.exp);
            if (expBar != null)
            {
                expBar.SetValues((float)into, (float)span);
                expBar.ShowAtOnce();
            }
            if (expLabel != null)
                expLabel.text = TextTableManager.GetInstance().GetText(ExpFigureKey).Replace("%1", into.ToString()).Replace("%2", span.ToString());
            SetText(levelLabel, me.level.ToString());
        }
        if (stagePrefab != null)
        {
            GameObject made = (GameObject)Instantiate(stagePrefab);
            made.transform.parent = null;
            made.transform.position = StageOrigin;
            made.transform.localScale = Vector3.one;
            made.SetActive(true);
            made.name = stagePrefab.name;
            stageView = made.GetComponent<ArenaRoleStage>();
            if (stageView != null) stageView.MarkReady();
        }
        if (effectAnchor != null) EffectManager.GetInstance().PlayUiEffect(effectAnchor.transform, OpeningEffect, null);
        closingWatchTimer = TimerManager.get_Instance().CreateTimer(TickMs);
        closingWatchTimer.SetOnTick(WatchAuditionEnd);
        closingWatchTimer.Start();
    }

    // The stage's layers: the one its camera draws while the window is up,
    // and one nothing draws while another window is over it.
    public const int StageLayer = 10;
    public const int HiddenStageLayer = 11;

    // The stage shows through the UI, which no longer clears the screen.
    public void ShowStage()
    {
        SetUiClearFlags(BattleSceneController.UiClearDepthOnly);
        if (stageView == null) return;
        SceneLoader.SetLayerRecursively(stageView.gameObject, StageLayer);
        if (stageView.stageCamera != null) stageView.stageCamera.cullingMask = 1 << StageLayer;
    }

    // The auditions are open until their state's end; a state the client
    // has not read keeps them open.
    public static bool AuditionsOpen(ArenaManager arena, int now)
    {
        if (arena.state != ArenaAuditionsState || arena.stateEndTime <= 0) return true;
        return now < arena.stateEndTime;
    }

    public const int ArenaAuditionsState = 1;

    public void WatchAuditionEnd()
    {
        if (isDestroyed || closeRequested) return;
        if (AuditionsOpen(ArenaManager.GetInstance(), GameUtil.GetServerTimeSeconds()) || !gameObject.activeInHierarchy) return;
        if (closingWatchTimer != null) closingWatchTimer.Stop();
        closingWatchTimer = null;
        ArenaAuditionsWindow self = this;
        MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetText(AuditionsOverKey), delegate
        {
            if (self.isDestroyed) return;
            scoreBefore = 0;
            pointsBefore = 0;
            challenged = false;
            SetUiClearFlags(BattleSceneController.UiClearSolid);
            self.CloseWindow();
        });
    }

    public void OnAuditions()
    {
        if (closeRequested || isDestroyed) return;
        ArenaManager arena = ArenaManager.GetInstance();
        if (arena.ownFighter == null)
        {
            // Nothing to show: the player confirms and the window goes.
            MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetText(NotEnteredKey),
                                           delegate { CloseWindow(); });
            return;
        }
        RefreshHeader();
        opponents = arena.opponents;
        int count = opponentSlots == null ? 0 : opponentSlots.Length;
        int shown = Math.Min(count, opponents == null ? 0 : opponents.Count);
        int[] models = new int[shown];
        int[] grades = new int[shown];
        GameObject[] places = new GameObject[shown];
        GameObject beatenPlace = null;
        for (int i = 0; i < count; i++)
        {
            ArenaFighterInfo o = opponents != null && i < opponents.Count ? opponents[i] : null;
            if (opponentSlots[i] != null) opponentSlots[i].SetActive(o != null);
            if (o == null) continue;
            ArenaPlayerInfoItem info = opponentInfos != null && i < opponentInfos.Length ? opponentInfos[i] : null;
            if (info != null) info.Show(o);
            models[i] = StageModel(o);
            grades[i] = FigureGrade;
            places[i] = stageSlots != null && i < stageSlots.Length ? stageSlots[i] : opponentSlots[i];
            if (!string.IsNullOrEmpty(lastChallengedId) && OpponentId(o) == lastChallengedId && o.flag) beatenPlace = opponentSlots[i];
        }
        if (stageView != null) stageView.SetOpponents(models, grades, places);
        if (!string.IsNullOrEmpty(lastChallengedId))
        {
            lastChallengedId = null;
            if (beatenPlace != null) FlyFromBeaten(beatenPlace);
        }
        ShowGains();
        auditionsShown++;
        if (scoreAwardBadge != null) scoreAwardBadge.Request();
    }

    // The stage's entry of an opponent: his model, times 10,000 once beaten.
    public static int StageModel(ArenaFighterInfo o)
    {
        int model = Math.Max(0, o.value2) % PosedFactor;
        return o.flag ? model * PosedFactor : model;
    }

    // What tells an opponent from the others: a player's id, a filler's place.
    public static string OpponentId(ArenaFighterInfo o)
    {
        return o.isFiller || string.IsNullOrEmpty(o.name) ? "#" + o.slot : o.name;
    }

    // The opponent challenged last, whose beating the flights show.
    public static string lastChallengedId;

    // Two stars pop out of the beaten opponent's place and fly into the
    // score and the points it gained, the second a little after the first.
    public const string FlightArrivedLine = "arena auditions: star arrived at ";
    public static readonly Vector3 FlightPop = new Vector3(0f, 0.1f, 0f);

    public void FlyFromBeaten(GameObject place)
    {
        Fly(beatenEffectA, place, scoreLabel == null ? null : scoreLabel.gameObject, 0f);
        Fly(beatenEffectB, place, pointsLabel == null ? null : pointsLabel.gameObject, SecondFlightDelay);
    }

    private void Fly(GameObject effect, GameObject place, GameObject target, float delay)
    {
        if (effect == null || place == null || effect.transform.parent == null) return;
        ArenaAuditionsWindow self = this;
        StartCoroutine(SceneLoader.DelayCall(delegate
        {
            if (self.isDestroyed || effect == null || place == null) return;
            GameObject holder = new GameObject(effect.name + "Flying");
            holder.layer = effect.layer;
            holder.transform.parent = effect.transform.parent;
            holder.transform.localScale = Vector3.one;
            holder.transform.position = place.transform.position;
            FlyingAwardIcon icon = holder.AddComponent<FlyingAwardIcon>();
            icon.iconParent = holder;
            // The target may have gone with the window before the star came.
            icon.onArrived = delegate(GameObject arrivedAt)
            {
                if (arrivedAt != null) Log.Debug(FlightArrivedLine + arrivedAt.transform.parent.name);
            };
            icon.Fly(effect, FlightPop, target);
        }, delay));
    }

    // A filler has no name of its own; it shows its place.
    public static string OpponentName(ArenaFighterInfo o)
    {
        if (!string.IsNullOrEmpty(o.secondText)) return o.secondText;
        return "#" + o.slot;
    }

    public void RefreshHeader()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        Player me = PlayerManager.GetInstance().player;
        if (me != null) SetText(levelLabel, me.level.ToString());
        SetText(challengesLabel, RemainingChallenges(arena) + ChallengesSeparator + arena.auditionValue2);
        if (clearCooldownButton != null) clearCooldownButton.SetDisabled(false);
        if (cooldownTimer == null)
        {
            cooldownTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            cooldownTimer.SetOnTick(TickCooldown);
            cooldownTimer.Start();
        }
        TickCooldown();
        if (refreshTimer == null)
        {
            refreshTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            refreshTimer.SetOnTick(TickRefresh);
            refreshTimer.Start();
        }
        TickRefresh();
        ArenaFighterInfo own = arena.ownFighter;
        if (own == null) return;
        SetText(groupLabel, TextTableManager.GetInstance().GetTextWithTwoArgs(GroupKey, ArenaRankWindow.GroupName(own.value1), own.value3));
        if (qualifiedMark != null) qualifiedMark.SetActive(IsQualified(own.value3));
        SetText(scoreLabel, own.value5.ToString());
        SetText(pointsLabel, arena.auditionValue1.ToString());
    }

    public static bool IsQualified(int place) { return place >= 1 && place <= QualifiedPlace; }

    // The day's challenges and the bought ones less the used ones.
    public static int RemainingChallenges(ArenaManager arena)
    {
        return arena.auditionValue6 + arena.auditionValue2 - arena.auditionValue4;
    }

    // The cooldown as the server sent it: its start, its length and whether
    // it is locked.
    public static int CooldownLeft(ArenaManager arena, int now)
    {
        return arena.auditionValue7 + arena.auditionValue8 - now;
    }

    // Red from 10,400 s on or while locked, the normal colour while any time
    // is left, white once none is.
    public static Color ClockColour(int left, bool locked, Color normal)
    {
        if (left >= RedCooldownSeconds || locked) return Red;
        return left > 0 ? normal : White;
    }

    public void TickCooldown()
    {
        if (isDestroyed) return;
        ArenaManager arena = ArenaManager.GetInstance();
        int left = Math.Max(0, CooldownLeft(arena, GameUtil.GetServerTimeSeconds()));
        SetText(cooldownClockLabel, TimeKit.FormatClock(left * 1000L));
        SetText(cooldownTitleLabel, TextTableManager.GetInstance().GetText(CooldownTitleKey));
        bool locked = arena.auditionValue9 != 0 && left > 0;
        if (cooldownClockLabel != null) cooldownClockLabel.color = ClockColour(left, locked, normalClockColour);
        if (left > 0) return;
        arena.auditionValue9 = 0;
        if (clearCooldownButton != null)
        {
            clearCooldownButton.SetDisabled(true);
            clearCooldownButton.offText = TextTableManager.GetInstance().GetText(NoCooldownKey);
        }
        if (cooldownTimer != null) cooldownTimer.Stop();
        cooldownTimer = null;
    }

    public void TickRefresh()
    {
        if (isDestroyed) return;
        int left = Math.Max(0, Math.Max(0, Setting(RefreshWaitSetting, false)) + ArenaManager.GetInstance().auditionValue10 - GameUtil.GetServerTimeSeconds());
        SetText(refreshClockLabel, TimeKit.FormatClock(left * 1000L));
    }


    // A window over the auditions hides the stage with them; the shared
    // background comes back.
    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTimers();
        BackGroundWindow.ShowNow();
        if (stageView != null) SceneLoader.SetLayerRecursively(stageView.gameObject, HiddenStageLayer);
    }

    // However the window is closed, the UI clears the screen again. A
    // window destroyed by a scene change leaves the flags to the scene.
    public override void OnCloseBegin()
    {
        base.OnCloseBegin();
        SetUiClearFlags(BattleSceneController.UiClearSolid);
    }

    protected override void OnDestroyed()
    {
        StopTimers();
        if (closingWatchTimer != null) closingWatchTimer.Stop();
        closingWatchTimer = null;
        if (stageView != null && !stageView.keep) Destroy(stageView.gameObject);
        stageView = null;
        base.OnDestroyed();
    }

    private void StopTimers()
    {
        if (cooldownTimer != null) cooldownTimer.Stop();
        if (refreshTimer != null) refreshTimer.Stop();
        cooldownTimer = null;
        refreshTimer = null;
    }

    private static UITextLabel At(UITextLabel[] labels, int i) { return labels != null && i < labels.Length ? labels[i] : null; }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }
}
