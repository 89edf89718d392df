// The outcome of a PvP cup fight: the opponent fought (his cards at their
// places and his leader, for looking at only), then, once the cup's
// state has been read again, victory with the next round stamped in and the
// wins still needed, the cup won in the final, or elimination. Its buttons
// ask the opponent for friendship, go on in the cup, or close; after a won
// final both lead to the cup's awards.
using System;
using System.Collections;
using NuvraEngine;

public class PvpResultWindow : WindowBase
{
    public const string FriendName = "friend";
    public const string ContinueName = "continue";
    public const string VictoryKey = "pvp_result_victory";
    public const string DefeatKey = "pvp_result_defeat";
    public const string WinsLeftKey = "pvp_result_wins_left";
    public const string ChampionKey = "pvp_result_champion";
    public const string EliminatedKey = "pvp_result_eliminated";
    public const string RequestSentKey = "pvp_result_request_sent";
    public const string FriendsFullKey = "pvp_result_friends_full";
    public const string LevelKey = "pvp_result_level";
    public const string BackgroundPicture = "background/bg_pvp_cup";
    // The awards of a won cup come under this source; the server sends the
    // champion's with the final's fight.
    public const string AwardKey = "pvp";
    public const int LastPhase = PvpInfoManager.LastStage;
    public const float StampDelay = 0.8f;
    public const float StampSeconds = 0.3f;
    public static readonly Vector3 StampFrom = new Vector3(5, 5, 1);

    [NonSerialized] public bool won;
    [NonSerialized] public bool cupRead;
    // The cup has been asked for again and its answer, or on a victory the
    // round's stamp, is still to come: until both stand the window does not
    // show its outcome yet.
    [NonSerialized] public bool cupAsked;
    [NonSerialized] public bool stampPending;
    public GameObject victoryObject;
    public UITextLabel infoLabel;
    public UITextLabel roundLabel;
    public UITextLabel headlineLabel;
    public GameObject secondResultObject;
    public GameObject movedObject;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel valueLabel;
    public UITextureImage headImage;
    public UITextLabel opponentTitleLabel;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UITextureImage backgroundImage;
    public ButtonBase addFriendButton;
    public UITextLabel addFriendCaption;
    // The opponent's ten places, shown only, and his leader card.
    public GameObject formationAnchor;
    public GameObject cardSlotPrefab;
    public UITextureImage leaderPortrait;
    public UITextLabel leaderNameLabel;
    public UITextureImage emptyLeaderImage;

    // The award handler, made once and shared.
    private static Action<AwardRecord[]> awardHandler;

    private static PvpInfoManager Cup { get { return PvpInfoManager.GetInstance(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // Kept for the callers that pass the fight's two numbers.
    public void Init(bool won, int value1, int value2) { SetResult(won); }

    public void SetResult(bool value)
    {
        won = value;
        RequestCupInfo();
    }

    public void RequestCupInfo()
    {
        cupAsked = true;
        // The cup's state is its record and its round numbers, the latter
        // the base of the round this result shows.
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<PvpInfoPort>().Access(delegate(bool ok) { ports.GetPort<PvpResultPort>().Access(OnCupInfo); });
    }

    public override void PlayOpenSound()
    {
        // The outcome stays hidden until the cup has been read again.
        Show(roundLabel, false);
        Show(infoLabel, false);
        if (victoryObject != null) victoryObject.SetActive(false);
        if (!HasObject) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (backgroundImage != null && r != null) r.LoadBundle(BackgroundPicture, backgroundImage);
        BackGroundWindow.HideNow();
    }

    private static void Show(UITextLabel label, bool on) { if (label != null && label.GetInstanceID() != 0) label.gameObject.SetActive(on); }
    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text ?? ""; }

    public override void OnBegin()
    {
        PvpOppInfo opponent = Cup.GetCurrentOpponent();
        if (opponent != null)
        {
            ResourcesManager r = ResourcesManager.get_Instance();
            if (headImage != null && r != null) r.LoadBundle(PlayerManager.GetInstance().GetIndexedText(opponent.value5), headImage);
            SetText(nameLabel, opponent.name);
            // The level and the power each say what they count, as on the
            // fight's own page.
            SetText(levelLabel, Texts.GetTextWithOneArg(LevelKey, LevelExpSampleManager.GetInstance().GetLevelForExpFrom(Player.PlayerCurve, opponent.value4, 0)));
            SetText(valueLabel, PvpCupFightWindow.PowerText(opponent.value7));
            // The title shows as its text only.
            if (opponent.value10 != 0) SetText(opponentTitleLabel, LevelInfoManager.GetInstance().CreateLevelInfo(opponent.value10).GetName());
            VipBadge.Show(opponent.value8, vipSprite, vipLabel);
            PvpCupFightWindow.FillFormationSlots(formationAnchor, cardSlotPrefab, this, opponent, false);
            ShowLeaderCard(opponent.value9);
        }
        MaskWindow.Unlock();
    }

    // The leader's figure over its name, or the empty leader's picture. The
    // window draws the leader small: the figure stands alone, since the name
    // drawn into a portrait that size would not read beside the label.
    private void ShowLeaderCard(int sid)
    {
        CardSample sample = PvpCupFightWindow.LeaderSample(sid);
        if (sample != null) PvpCupFightWindow.Load(RoleView.FigurePrefix + sample.iconId, leaderPortrait);
        else PvpCupFightWindow.Load(PvpCupFightWindow.NoLeaderPicture, emptyLeaderImage);
        SetText(leaderNameLabel, sample == null ? "" : sample.name);
        if (leaderPortrait != null && leaderPortrait.GetInstanceID() != 0) leaderPortrait.gameObject.SetActive(sample != null);
        if (leaderNameLabel != null && leaderNameLabel.GetInstanceID() != 0) leaderNameLabel.gameObject.SetActive(sample != null);
        if (emptyLeaderImage != null && emptyLeaderImage.GetInstanceID() != 0) emptyLeaderImage.gameObject.SetActive(sample == null);
    }

    private static int BaseRound()
    {
        PvpCupCounter counter = Cup.GetCupCounter();
        return counter == null ? 0 : counter.first;
    }

    // The outcome, by the phase on screen and the cup's base round.
    public void OnCupInfo()
    {
        cupRead = true;
        int phase = Cup.GetStage(), round = BaseRound();
        if (won)
        {
            if (victoryObject != null) victoryObject.SetActive(true);
            Show(infoLabel, true);
            SetText(headlineLabel, Texts.GetText(VictoryKey));
            if (phase < LastPhase)
            {
                SetText(roundLabel, (round + phase).ToString());
                SetText(infoLabel, Texts.GetTextWithOneArg(WinsLeftKey, LastPhase - phase));
            }
            else
            {
                SetText(roundLabel, round.ToString());
                SetText(infoLabel, Texts.GetText(ChampionKey));
            }
            if (HasObject && !isDestroyed)
            {
                stampPending = true;
                StartCoroutine(SceneLoader.DelayCall(PlayRoundStamp, StampDelay));
            }
            return;
        }
        Show(roundLabel, false);
        SetText(headlineLabel, Texts.GetText(DefeatKey));
        if (secondResultObject != null) secondResultObject.SetActive(false);
        if (movedObject != null)
        {
            Vector3 p = movedObject.transform.localPosition;
            movedObject.transform.localPosition = new Vector3(0, p.y, 0);
        }
        if (victoryObject != null) victoryObject.SetActive(false);
        Show(infoLabel, true);
        SetText(infoLabel, Texts.GetText(EliminatedKey));
    }

    // Asked for the cup and not yet showing its outcome whole: the answer
    // is on its way, or the round is still to be stamped in or still
    // shrinking to its place.
    public override bool Settling
    {
        get
        {
            if (!HasObject || !cupAsked) return false;
            if (!cupRead || stampPending) return true;
            if (roundLabel == null || roundLabel.GetInstanceID() == 0 || !roundLabel.gameObject.activeSelf) return false;
            UIScaleAnimator stamp = roundLabel.GetComponent<UIScaleAnimator>();
            return stamp != null && stamp.enabled;
        }
    }

    public void PlayRoundStamp()
    {
        stampPending = false;
        if (roundLabel == null || isDestroyed) return;
        roundLabel.gameObject.SetActive(true);
        roundLabel.transform.localScale = StampFrom;
        UIScaleAnimator stamp = UIScaleAnimator.Begin(roundLabel.gameObject, StampSeconds, Vector3.one);
        if (stamp != null) stamp.easing = UIAnimatorEasing.Accelerate;
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == UiNames.CloseChild)
        {
            CloseWindow();
            if (won && Cup.GetStage() >= LastPhase) ShowFinalAwards();
            else LeaveBattle();
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case FriendName:
                AddFriend();
                return;
            case ContinueName:
                Continue();
                return;
        }
        MaskWindow.Unlock();
    }

    private void AddFriend()
    {
        PvpOppInfo opponent = Cup.GetCurrentOpponent();
        if (opponent == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (FriendsManager.GetInstance().IsFriendListFull())
        {
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(FriendsFullKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequest(opponent.uid, delegate
        {
            SetText(addFriendCaption, Texts.GetText(RequestSentKey));
            if (addFriendButton != null) addFriendButton.SetDisabled(true);
        });
    }

    public void Continue()
    {
        CloseWindow();
        if (!won)
        {
            LeaveBattle();
            return;
        }
        PvpInfoManager cup = Cup;
        if (!cup.HasCupWindowState()) return;
        if (cup.GetStage() >= LastPhase) ShowFinalAwards();
        else if (cup.GetPhaseSecondsLeft(null) > 0) cup.OpenCupWindowByState();
        else ShowFinalAwards();
    }

    // The cup's awards are shown once they come, after the way back to the
    // main scene.
    public static void ShowFinalAwards()
    {
        if (awardHandler == null) awardHandler = delegate(AwardRecord[] awards)
        {
            int round = BaseRound();
            AwardRecord award = awards == null || awards.Length == 0 ? null : awards[0];
            WindowManager.get_Instance().OpenWindowWithCallback<PvpAwardWindow>(delegate(PvpAwardWindow w) { w.Init(award, round); });
            PvpInfoManager.GetInstance().Clear();
        };
        AwardDisplayHelper.GetInstance().AttachAwards(AwardKey, awardHandler);
        // The cup is over for the player, awards come or not.
        PvpInfoManager.GetInstance().Clear();
        LeaveBattle();
    }

    // Over the battle the result leads back out of it; shown over the
    // bracket after the way back it only closes onto the bracket.
    private static void LeaveBattle()
    {
        if (BattleSceneController.get_Instance() != null) BattleSceneController.ReturnToMainScene();
    }
}

// A short notice of the cup over the mission scene: it closes itself after
// three seconds and the mission goes on, or, tapped early, leads into the
// cup.
public class PvpCupNoticeWindow : WindowBase
{
    public const string CloseName = "close";
    public const int TickMs = 100;
    public const int Ticks = 30;
    // A tap in the last ticks only frees the screen.
    public const int LastTicks = 4;

    [NonSerialized] public Timer timer;
    [NonSerialized] public int ticksLeft = Ticks;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        StopTimer();
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(OnNoticeTick);
        timer.Start();
    }

    private void StopTimer()
    {
        if (timer != null) timer.Stop();
        timer = null;
    }

    public void OnNoticeTick()
    {
        if (isDestroyed || (HasObject && !gameObject.activeInHierarchy))
        {
            StopTimer();
            return;
        }
        if (--ticksLeft > 0) return;
        StopTimer();
        if (GameController.instance != null)
        {
            GameController.instance.SetAlternateView(true);
            GameController.instance.SetSceneObjectActive(true);
        }
        MissionSceneController scene = MissionSceneController.instance;
        if (scene != null) scene.ContinueRoad();
        CloseWindow();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTimer();
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        StopTimer();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName && ticksLeft > LastTicks)
        {
            StopTimer();
            CloseWindow();
            // Over the road, its leave banner leads into the cup.
            MissionMainWindow road = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
            if (road == null || !road.SweepLeaveBanner()) PvpInfoManager.GetInstance().OpenCupWindowByState();
            return;
        }
        if (buttonName == CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
    }
}
