// The auditions' buttons: back, the redraw of the opponents and the
// challenge of one of them. A challenge keeps the score and points the
// player had, so that the window, asking again, tells what it gained.
using System;
using NuvraEngine;

public partial class ArenaAuditionsWindow
{
    public const string RefreshName = "refresh";
    public const string ClearCooldownName = "clearCooldown";
    public const string AwardsFinalName = "awardsFinal";
    public const string AwardsScoreName = "awardsScore";
    public const string RefreshFreeKey = "arena_audition_refresh_free";
    public const string RefreshWaitKey = "arena_audition_refresh_wait";
    public const string CooldownWaitKey = "arena_audition_cooldown_wait";
    public const string NoCooldownKey = "arena_audition_no_cooldown";
    public const string ChallengeFailedKey = "arena_audition_challenge_failed";
    public const string BuyChallengesName = "buyChallenges";
    public const string ChallengesFullKey = "arena_audition_challenges_full";
    public const string NoBuysKey = "arena_audition_no_buys";
    public const string NoGemsKey = "arena_audition_no_gems";
    public const string BuyFailedKey = "arena_audition_buy_failed";
    public const string GainsKey = "arena_audition_gains";
    public const string ClearCooldownAskKey = "arena_audition_clear_ask";
    public const string RefreshPaidKey = "arena_audition_refresh_paid";
    public const string GemsShortKey = "arena_audition_gems_short";
    public const string NoGemsStatus = "arena_no_gems";
    // Any other refusal of a redraw.
    public const string RedrawFailedText = "The opponents could not be drawn again.";
    // The auditions' settings by their key in the settings table: the
    // cooldown the must-wait message names, the seconds between free
    // redraws, and the gems clearing the cooldown and an early redraw cost.
    public const int CooldownWaitSetting = 1;
    public const int RefreshWaitSetting = 4;
    public const int ClearCostSetting = 5;
    public const int PaidRefreshCostSetting = 6;
    public const string SettingsBrokenKey = "arena_audition_settings_broken";

    // A setting, or -1 when the table lacks it or holds one below 0 (told
    // in the log unless the caller, a clock, asks each second).
    public static int Setting(int key, bool log = true)
    {
        int value;
        try { value = IntKeyValueTable.GetInstance().GetInt(key); }
        catch (ConfigException e)
        {
            if (log) Debug.LogError("arena setting " + key + ": " + e.Message);
            return -1;
        }
        if (value < 0 && log) Debug.LogError("arena setting " + key + " is below 0: " + value);
        return value < 0 ? -1 : value;
    }

    // What a setting that does not read leaves: the player is told, and
    // nothing is asked of the server.
    private static void ShowSettingsBroken()
    {
        MessageWindow.Show(TextTableManager.GetInstance().GetText(SettingsBrokenKey));
    }
    public const int ChallengeGuideStep = 121004000;
    public const int ChallengeGuideNextStep = 201001000;
    public const int ConfirmButton = 1;

    private static readonly Action<ArenaAwardWindow> openFinalAwards = delegate(ArenaAwardWindow w) { w.Init(1); };
    private static readonly Action<ArenaAwardWindow> openScoreAwards = delegate(ArenaAwardWindow w) { w.Init(3); };

    // What the player had before his last challenge; 0 when none was made.
    public static int scoreBefore;
    public static int pointsBefore;
    // Whether a challenge was made since the values were kept: a new
    // entrant's first challenge starts from 0 and 0.
    public static bool challenged;

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        switch (n)
        {
            case BackName:
                scoreBefore = 0;
                pointsBefore = 0;
                challenged = false;
                SetUiClearFlags(BattleSceneController.UiClearSolid);
                CloseWindow();
                return;
            case RefreshName:
                AskRefresh();
                return;
            case BuyChallengesName:
                TryBuyChallenges();
                return;
            case AwardsFinalName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(openFinalAwards);
                return;
            case AwardsScoreName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(openScoreAwards);
                return;
            case ClearCooldownName:
                AskClearCooldown();
                return;
        }
        int group = RegisterGroupOf(n);
        if (group > 0)
        {
            AskRegister(group);
            return;
        }
        if (button != null && button.transform.parent != null && button.transform.parent.name == OpponentsName)
        {
            OnOpponentClicked(button);
            return;
        }
        MaskWindow.Unlock();
    }

    public const string OpponentsName = "Opponents";

    // The running cooldown cleared for gems once the player agrees to the
    // price; with none running he is told so. The server's yes frees the
    // challenges at once; its no (too few gems) changes nothing.
    public void AskClearCooldown()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (CooldownLeft(ArenaManager.GetInstance(), GameUtil.GetServerTimeSeconds()) <= 0)
        {
            MessageWindow.Show(texts.GetText(NoCooldownKey));
            return;
        }
        int cost = Setting(ClearCostSetting);
        if (cost < 0)
        {
            ShowSettingsBroken();
            return;
        }
        MessageWindow.ShowConfirm(texts.GetTextWithOneArg(ClearCooldownAskKey, cost), delegate(MessageHandle box)
        {
            if (box == null || box.resultCode != ConfirmButton || isDestroyed) return;
            Player me = PlayerManager.GetInstance().player;
            if (me == null || me.currency2 < cost)
            {
                MessageWindow.ShowWithCallback(texts.GetText(GemsShortKey), null);
                return;
            }
            PortRegistry.get_Instance().GetPort<ArenaCooldownPort>().Access(delegate(bool ok)
            {
                if (isDestroyed) return;
                if (!ok)
                {
                    MessageWindow.ShowWithCallback(texts.GetText(GemsShortKey), null);
                    return;
                }
                ArenaManager arena = ArenaManager.GetInstance();
                arena.auditionValue9 = 0;
                arena.auditionValue8 = 0;
                arena.auditionValue7 = GameUtil.GetServerTimeSeconds();
                TickCooldown();
                MaskWindow.Unlock();
            });
        });
    }

    // A free redraw once the wait since the last one is over; before that
    // one paid in gems.
    public void AskRefresh()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        int wait = Setting(RefreshWaitSetting);
        int cost = Setting(PaidRefreshCostSetting);
        if (wait < 0 || cost < 0)
        {
            ShowSettingsBroken();
            return;
        }
        int elapsed = GameUtil.GetServerTimeSeconds() - ArenaManager.GetInstance().auditionValue10;
        if (elapsed < wait)
        {
            MessageWindow.ShowConfirm(texts.GetTextWithOneArg(RefreshPaidKey, cost), delegate(MessageHandle box)
            {
                if (box == null || box.resultCode != ConfirmButton) return;
                PortRegistry.get_Instance().GetPort<ArenaPaidRefreshPort>().Access(OnRefreshed);
            });
            return;
        }
        MessageWindow.ShowConfirm(texts.GetText(RefreshFreeKey), delegate(MessageHandle box)
        {
            if (box == null || box.resultCode != ConfirmButton) return;
            PortRegistry.get_Instance().GetPort<ArenaAuditionRefreshPort>().Access(OnRefreshed);
        });
    }

    public void OnRefreshed(string failure)
    {
        if (isDestroyed) return;
        if (failure != null)
        {
            // The server's status is a code, not a text for the player.
            MessageWindow.ShowWithCallback(failure == NoGemsStatus ? TextTableManager.GetInstance().GetText(GemsShortKey) : RedrawFailedText, null);
            return;
        }
        if (stageView != null) stageView.Clear();
        OnAuditions();
        MaskWindow.Unlock();
    }

    public void OnOpponentClicked(GameObject button)
    {
        int index = GameUtil.ParseInt(button.name);
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(ChallengeGuideStep))
        {
            guide.NextGuideStep();
            guide.SetStep(ChallengeGuideNextStep);
        }
        ArenaManager arena = ArenaManager.GetInstance();
        if (opponents == null || index < 0 || index >= opponents.Count)
        {
            MaskWindow.Unlock();
            return;
        }
        ArenaFighterInfo entry = opponents[index];
        if (entry.flag)
        {
            MaskWindow.Unlock();
            return;
        }
        TextTableManager texts = TextTableManager.GetInstance();
        if (arena.auditionValue9 != 0 && CooldownLeft(arena, GameUtil.GetServerTimeSeconds()) > 0)
        {
            int cooldown = Setting(CooldownWaitSetting);
            if (cooldown < 0) ShowSettingsBroken();
            else MessageWindow.Show(texts.GetTextWithOneArg(CooldownWaitKey, cooldown));
            return;
        }
        Challenge(entry, index);
    }

    // More of the day's challenges: none while the day's are all left, none
    // past the day's buys; else the buy box on the count, from one up to
    // what may be bought, paid in gems.
    public void TryBuyChallenges()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (RemainingChallenges(arena) >= arena.auditionValue2)
        {
            MessageWindow.Show(texts.GetText(ChallengesFullKey));
            return;
        }
        int buyable = arena.GetBuyableChallenges();
        if (buyable <= 0)
        {
            MessageWindow.Show(texts.GetText(NoBuysKey));
            return;
        }
        ArenaBuyCount item = new ArenaBuyCount { boughtCount = arena.auditionValue6 };
        ArenaAuditionsWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            w.Init(item, buyable, 1, BuyWindow.PremiumCurrency, delegate(MessageHandle h) { self.OnBuyChosen(item, h); });
        });
    }

    // The box's count: its price against the gems, then one purchase. The
    // server's yes adds the challenges; a no says so and changes nothing.
    public void OnBuyChosen(ArenaBuyCount item, MessageHandle result)
    {
        if (result == null || result.dismissed != 0 || result.value < 1 || isDestroyed)
        {
            MaskWindow.Unlock();
            return;
        }
        int count = result.value;
        Player me = PlayerManager.GetInstance().player;
        if (me == null || me.currency2 < item.GetPrice(count))
        {
            MessageWindow.ShowAltConfirm(TextTableManager.GetInstance().GetText(NoGemsKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<ArenaBuyTimesPort>().Access(count, delegate(bool ok)
        {
            if (isDestroyed) return;
            if (!ok)
            {
                MessageWindow.Show(TextTableManager.GetInstance().GetText(BuyFailedKey));
                return;
            }
            ArenaManager.GetInstance().auditionValue6 += count;
            RefreshHeader();
            MaskWindow.Unlock();
        });
    }

    // A filler has no player behind it to look at: a tap challenges it at
    // once. Any other opponent is looked at first, his record fetched by
    // his place, and challenged from the look's action button. Without a
    // challenge left the player is asked whether to buy more.
    public void Challenge(ArenaFighterInfo entry, int index)
    {
        if (entry.isFiller)
        {
            ChallengeIfAnyLeft(entry);
            return;
        }
        PortRegistry.get_Instance().GetPort<ArenaPlayerInfoPort>().Access(index + 1, delegate(PvpOppInfo record)
        {
            if (isDestroyed || closeRequested) return;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MassPlayerWindow>(delegate(MassPlayerWindow w)
            {
                w.Init(record, delegate { ChallengeIfAnyLeft(entry); });
            });
        });
    }

    public const string AskBuyKey = "arena_audition_ask_buy";
    public const string AskBuyCancelKey = "arena_audition_ask_buy_cancel";
    public const string AskBuyConfirmKey = "arena_audition_ask_buy_confirm";

    public void ChallengeIfAnyLeft(ArenaFighterInfo entry)
    {
        if (RemainingChallenges(ArenaManager.GetInstance()) < 1)
        {
            AskBuyMore();
            return;
        }
        OpenPreFight(entry);
    }

    // The pre-fight window faces the player with his opponent; the
    // challenge goes out once it is open, and its answer closes it.
    public void OpenPreFight(ArenaFighterInfo entry)
    {
        ArenaAuditionsWindow self = this;
        Player me = PlayerManager.GetInstance().player;
        string own = me == null ? "" : me.name;
        WindowManager.get_Instance().OpenPopupWithCallback<ArenaPreFightWindow>(delegate(ArenaPreFightWindow w)
        {
            w.Init(own, OpponentName(entry));
            w.onOpenedCallbacks.Add(delegate { self.SendChallenge(entry, w); });
        });
    }

    // No challenge left: the player may go on to buy more, as the buy
    // button would; else nothing changes.
    public void AskBuyMore()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        ArenaAuditionsWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, texts.GetText(AskBuyCancelKey), texts.GetText(AskBuyConfirmKey), texts.GetText(AskBuyKey), delegate(MessageHandle h)
            {
                if (h == null || h.dismissed == 1 || h.resultCode != ConfirmButton || self.isDestroyed)
                {
                    MaskWindow.Unlock();
                    return;
                }
                self.TryBuyChallenges();
            });
        });
    }

    public void SendChallenge(ArenaFighterInfo entry, WindowBase preFight)
    {
        SetUiClearFlags(BattleSceneController.UiClearSolid);
        ArenaManager arena = ArenaManager.GetInstance();
        int score = arena.ownFighter == null ? 0 : arena.ownFighter.value5;
        int points = arena.auditionValue1;
        // The pick's reply only keeps what the gains and the beaten's flight
        // need; this window asks for the new list once, when it is shown
        // again as the pre-fight window closes. Without that window to
        // close, nothing shows it again, and it asks here.
        PortRegistry.get_Instance().GetPort<ArenaAuditionPickPort>().Access(entry.slot, delegate(bool ok)
        {
            bool returns = preFight != null && !preFight.isDestroyed;
            if (ok && !isDestroyed)
            {
                scoreBefore = score;
                pointsBefore = points;
                challenged = true;
                lastChallengedId = OpponentId(entry);
            }
            if (returns) preFight.CloseWindow();
            if (isDestroyed) return;
            if (!ok)
            {
                MessageWindow.ShowWithCallback(TextTableManager.GetInstance().GetText(ChallengeFailedKey), delegate { CloseWindow(); });
                return;
            }
            if (!returns) RequestAuditions();
        });
    }

    // After a challenge: the score and points it gained count up beside
    // their values and are told on one line; nothing when neither grew.
    public void ShowGains()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        bool made = challenged;
        challenged = false;
        int score = arena.ownFighter == null ? 0 : arena.ownFighter.value5;
        int scoreGained = made ? score - scoreBefore : 0;
        int pointsGained = made ? arena.auditionValue1 - pointsBefore : 0;
        scoreBefore = 0;
        pointsBefore = 0;
        if (scoreGained > 0) CountUp(scoreGained, scoreLabel, scoreGain, score);
        if (pointsGained > 0) CountUp(pointsGained, pointsLabel, pointsGain, arena.auditionValue1);
        if (scoreGained <= 0 && pointsGained <= 0) return;
        WindowManager.get_Instance().ShowMessageLine(
            TextTableManager.GetInstance().GetTextWithTwoArgs(GainsKey, Math.Max(0, scoreGained), Math.Max(0, pointsGained)), true);
    }

    // The value shows what it was before the fight while its gain counts up
    // beside it; a second after, the value is the new one and the gain goes.
    private void CountUp(int gain, UITextLabel valueLabel, GameObject gainObject, int value)
    {
        if (valueLabel == null || gainObject == null)
        {
            SetText(valueLabel, value.ToString());
            return;
        }
        Vector3 at = gainObject.transform.localPosition;
        gainObject.transform.localPosition = new Vector3(valueLabel.transform.localPosition.x + valueLabel.width + 10f, at.y, at.z);
        gainObject.SetActive(true);
        SetText(valueLabel, (value - gain).ToString());
        NumberTween tween = NumberTween.Begin(gainObject, GainSeconds, gain);
        ArenaAuditionsWindow self = this;
        UIEventCallback.AddWithOneShot(tween.finishCallbacks, delegate
        {
            if (self.isDestroyed) return;
            self.StartCoroutine(SceneLoader.DelayCall(delegate
            {
                if (self.isDestroyed) return;
                SetText(valueLabel, value.ToString());
                if (gainObject != null) gainObject.SetActive(false);
            }, GainHoldSeconds));
        }, true);
    }
}
