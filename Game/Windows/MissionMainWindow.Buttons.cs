// The road window's further buttons: the leave asks first, the plus beside
// the stamina opens the stamina potions, two more open the share and the
// level shop, the chat opens
// on the channel chosen last, and the level-up button (while a next
// level-up reward is listed, once the guide has reached its award step)
// shows its first prize and opens the level-up rewards. At the guide's
// road step the window's own highlight plays over it.
using System;
using NuvraEngine;

public partial class MissionMainWindow
{
    public const string ChatName = "chat";
    public const string LevelupName = "levelup";
    public const string StaminaName = MissionChapterWindow.StaminaName;
    // The two further windows over the road: the share and the level shop.
    public const string ShareName = "share";
    public const string LevelShopName = "levelShop";
    public const string PvpName = "pvp";
    // Straight back to town, the mission kept in progress; the tap of a
    // player whose guide has not finished its town sub-step finishes that
    // sub-step on the way: no tap on it is lost.
    public const string TownName = "town";
    public const int TownSubStep = 603001000;
    public const int PvpCupStartSound = 600027;
    public const string LeaveQuestionKey = "mission_leave_question";
    public const string LeaveConfirmKey = "mission_leave_confirm";
    public const string LeaveCancelKey = "mission_leave_cancel";
    public const int GuideShowStep = 4004000;
    public const int GuideHighlightStep = 10001000;
    public const float HighlightDelay = 0.2f;
    public const float HighlightLife = 1.5f;
    public const float HighlightDestroyDelay = 2.0f;
    public const string HighlightEffect = "Effect/guideHighlight";
    // The component that keeps taps off the window while the highlight
    // plays, when the prefab has one.
    public const string BlockingComponent = "BoxCollider";

    public GameObject levelupButton;
    public GoodsIconButton levelupPrize;
    // The prize's name under the level-up button, which its icon and count
    // alone do not say.
    public UITextLabel levelupNameLabel;
    public GameObject chatButton;
    [NonSerialized] public Component highlight;

    // The guide's part of a begin: the level-up button once the guide has
    // reached its award step (before it the button stays hidden), the
    // guide shown at its road step, and
    // the highlight at the step that points at this window.
    private void BeginGuideParts()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsAtOrAfterStep(GuideAwardStep)) RefreshLevelUpRewardButton();
        else if (levelupButton != null) levelupButton.SetActive(false);
        if (guide.IsCurrentStep(GuideShowStep)) guide.ShowGuide();
        if (guide.IsCurrentStep(GuideHighlightStep)) StartCoroutine(SceneLoader.DelayCall(PlayGuideHighlight, HighlightDelay));
    }

    // The next level-up reward after the last claimed, with its first
    // prize; hidden when the table lists none.
    public void RefreshLevelUpRewardButton()
    {
        if (levelupButton == null) return;
        LevelupClaimManager claims = LevelupClaimManager.GetInstance();
        LevelupReward next = LevelupRewardManager.GetInstance().GetByStep(claims.lastClaimedId == 0 ? 0 : claims.lastClaimedId + 1);
        bool shown = next != null && next.prizes != null && next.prizes.Count > 0;
        levelupButton.SetActive(shown);
        if (shown && levelupPrize != null) levelupPrize.SetPrize(next.prizes[0], next.prizes[0].num);
        if (shown && levelupNameLabel != null) levelupNameLabel.text = PrizeName(next.prizes[0]);
    }

    private static string PrizeName(PrizeSample prize)
    {
        try { return prize.GetName(); }
        catch (ConfigException) { return ""; }
    }

    public void PlayGuideHighlight()
    {
        if (!HasObject || isDestroyed) return;
        highlight = EffectManager.GetInstance().PlayUiEffect(transform, HighlightEffect, null);
        Component blocking = gameObject.GetComponent(BlockingComponent);
        if (blocking != null) Destroy(blocking);
        Component made = highlight;
        StartCoroutine(SceneLoader.DelayCall(delegate { if (made != null) Destroy(made.gameObject, HighlightDestroyDelay); }, HighlightLife));
    }

    // The leave asks first; only a confirmed box leaves the road (the
    // army's state reset, then the road's way off), a dismissed one frees
    // the screen.
    private void AskToLeave()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(LeaveCancelKey), WindowManager.Text(LeaveConfirmKey), WindowManager.Text(LeaveQuestionKey), OnLeaveConfirmed);
        });
    }

    public static void OnLeaveConfirmed(MessageHandle h)
    {
        MissionSceneController road = MissionSceneController.instance;
        if (h == null || h.resultCode == 0 || road == null)
        {
            MaskWindow.Unlock();
            return;
        }
        road.ExitAfterArmyReset();
    }

    // The buttons of this part; false for a name that is not one of them.
    private bool FurtherButtonClicked(string name)
    {
        WindowManager windows = WindowManager.get_Instance();
        switch (name)
        {
            case LeaveName:
                AskToLeave();
                return true;
            case TownName:
                GoToTown();
                return true;
            case StaminaName:
                windows.OpenPopup<StaminaSupplyWindow>();
                return true;
            case ShareName:
                windows.OpenPopup<ShareTextWindow>();
                return true;
            case LevelShopName:
                windows.OpenPopup<LevelShopWindow>();
                return true;
            case ChatName:
                windows.OpenWindowHidePreviousWithCallback<ChatWindow>(ChatEntry.SelectRememberedChannel);
                return true;
            case PvpName:
                PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(OnPvpInfoReply);
                return true;
            case LevelupName:
                MissionMainWindow self = this;
                windows.OpenPopupWithCallback<LevelupRewardWindow>(delegate(LevelupRewardWindow w)
                {
                    w.Init(delegate { if (self != null && self.HasObject) self.RefreshLevelUpRewardButton(); });
                });
                return true;
        }
        return false;
    }

    public static void GoToTown()
    {
        GuideManager guide = GuideManager.GetInstance();
        MissionSceneController road = MissionSceneController.instance;
        if (!guide.IsSubStepDone(TownSubStep)) guide.FinishSubGuideStep(TownSubStep);
        if (road == null)
        {
            MaskWindow.Unlock();
            return;
        }
        road.ReturnToTown();
    }

    // The cup's state is in: the front door opens at once while ranking
    // list 1 is still served, else once it has been read again.
    public static void OnPvpInfoReply(bool ok) { PvpInfoManager.OpenAfterRanking(OpenPvpWindow); }

    public static void OpenPvpWindow()
    {
        PvpInfoManager.GetInstance().entryRoute = PvpInfoManager.RoadEntryRoute;
        // The road stays beneath and comes back when the front door closes,
        // with the screen free (the road's own begin keeps the lock for its
        // flow).
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<PvpCupEntryWindow>(delegate(PvpCupEntryWindow w)
        {
            w.onClosedCallbacks.Add(MaskWindow.Unlock);
        });
    }

    // A cup fight starts while the road is the window on top: the leave
    // banner sweeps over the road and the cup's window takes over, and the
    // mission's step starts afresh when the road comes back.
    public void OnPvpCupStart()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(PvpCupStartSound);
        if (!SweepLeaveBanner()) PvpInfoManager.GetInstance().OpenCupWindow(null);
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null) mission.flag = 1;
    }

    // The banner that takes the player from the road into the cup: once it
    // has swept through, the road's view is put away and the cup's window
    // of its state opens. The screen stays held while it sweeps. False when
    // the window has no banner: the caller opens the cup itself.
    public PvpLeaveBanner leaveBanner;
    public const string LeaveBannerLine = "mission road: the leave banner for the cup";

    public bool SweepLeaveBanner()
    {
        if (leaveBanner == null || isDestroyed || !HasObject) return false;
        Log.Debug(LeaveBannerLine);
        MaskWindow.Lock();
        leaveBanner.gameObject.SetActive(false);
        leaveBanner.gameObject.SetActive(true);
        return true;
    }
}
