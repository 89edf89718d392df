// The arena's auditions: the player's level, group and place, score and
// points, the challenges left of the day, the challenge cooldown and the
// time to the next free redraw of the opponents, and the row of opponents
// the server drew for him, each with his levels and score and a beaten one
// marked, and a red dot on the
// score awards' button while one can be claimed. The data is asked for
// each time the window begins; both clocks tick once a second while it is
// the top window.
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
    [NonSerialized] public Timer cooldownTimer;
    [NonSerialized] public Timer refreshTimer;
    [NonSerialized] public List<ArenaFighterInfo> opponents;

    public override void PlayOpenSound()
    {
        if (loadingCover != null) loadingCover.SetActive(true);
    }

    public override void OnBegin()
    {
        RequestAuditions();
    }

    public void RequestAuditions()
    {
        PortRegistry.get_Instance().GetPort<ArenaAuditionInfoPort>().Access(OnAuditions);
        MaskWindow.Unlock();
        if (loadingCover != null) loadingCover.SetActive(false);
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
        for (int i = 0; i < count; i++)
        {
            ArenaFighterInfo o = opponents != null && i < opponents.Count ? opponents[i] : null;
            if (opponentSlots[i] != null) opponentSlots[i].SetActive(o != null);
            if (o == null) continue;
            ArenaPlayerInfoItem info = opponentInfos != null && i < opponentInfos.Length ? opponentInfos[i] : null;
            if (info != null) info.Show(o);
        }
        ShowGains();
        if (scoreAwardBadge != null) scoreAwardBadge.Request();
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
        if (clearCooldownButton != null) clearCooldownButton.SetDisabled(true);
        if (cooldownTimer != null) cooldownTimer.Stop();
        cooldownTimer = null;
    }

    public void TickRefresh()
    {
        if (isDestroyed) return;
        int left = Math.Max(0, Math.Max(0, Setting(RefreshWaitSetting, false)) + ArenaManager.GetInstance().auditionValue10 - GameUtil.GetServerTimeSeconds());
        SetText(refreshClockLabel, TimeKit.FormatClock(left * 1000L));
    }


    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTimers();
    }

    protected override void OnDestroyed()
    {
        StopTimers();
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
