// Another player's public profile: name, level with its experience bar,
// power, head, title, VIP badge, free text, leader card and the ten places
// of the formation (a card opens its details). By the open mode its opener
// set it also offers the friend actions (the default), the ladder's rows
// (modes 5 and 6) or nothing more (mode 7). Its team button opens the card
// book on the looked-at player's team when the reply gave one.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class PvpPlayerWindow : WindowBase
{
    public const int LadderMode = 5;
    public const int LadderViewMode = 6;
    public const int PlainMode = 7;
    public const int NoMode = -1;
    public const string TeamButton = "team";
    // What an unused formation place writes.
    public const string FreePlaceKey = "player_place_free";
    public const string LadderFightName = "ladderFight";
    public const string LadderActionName = "ladderAction";
    public const string ActionCaptionName = "Caption";
    public const string NoFriendKey = "pvp_player_no_friend";
    public const string FriendActionsUsedKey = "pvp_player_help_used_up";
    public const string CounterSeparator = "/";
    public const string CounterOpen = "[8cf08c]";
    public const string CounterClose = "[-]";
    public static readonly Color SpentActionColor = new Color(0.3f, 0.3f, 0.3f, 1f);
    public const string AddFriendName = "addFriend";
    public const string DeleteFriendName = "deleteFriend";
    public const string CloseName = "close";
    public const string SecondCloseName = "close2";
    public const string RequestSentKey = "pvp_player_request_sent";
    public const string DeleteQuestionKey = "pvp_player_delete_question";
    public const string LadderTextKey = "pvp_player_ladder_text";
    public const string VipPrefix = PvpCupFightWindow.VipPrefix;
    public const int Places = PvpCupFightWindow.Places;
    // The formation's cards at their full size: two rows of five fill the
    // grid's clip, their levels and names as large as everywhere else.
    public const float CardScale = 1f;
    public const int CardDetailGuideStep = 50001000;
    public const int LayoutShift = 140;
    public static readonly Vector3 RootPlace = new Vector3(0, 70, 0);
    public static readonly Vector4 CardClip = new Vector4(0, -70, 508, 297);

    // Set by the opener before the window opens; back to NoMode after a
    // close through the window's own buttons.
    public static int openMode = NoMode;

    [NonSerialized] public PvpOppInfo player;
    [NonSerialized] public string playerId = "";
    [NonSerialized] public int rankValue;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public Action afterCloseCallback;
    [NonSerialized] public bool runAfterClose;
    public int extraValue;
    // Told when the view closes: the confirm flag and the view's two values.
    public readonly List<Action<bool, int, int>> closing = new List<Action<bool, int, int>>();

    public GameObject panelA;
    public GameObject panelB;
    public UITextLabel nameLabelA;
    public UITextLabel nameLabelB;
    public UITextLabel freeTextLabel;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public ProgressBarBase expBar;
    // The experience into the level against the level's span, on the bar.
    public UITextLabel expFigureLabel;
    public const string ExpFigureKey = "player_view_exp_figure";
    // The leader card's name says what the card stands for.
    public const string LeaderNameKey = "player_view_leader";
    public UITextureImage headImage;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public GameObject vipExtra;
    public UITextLabel profileTitleLabel;
    public UIAtlasSprite profileTitleSprite;
    public UIAtlasSprite badgeA;
    public UIAtlasSprite badgeB;
    public UITextLabel ladderTextLabel;
    public UITextLabel counterLabel;
    public UITextLabel leaderNameLabel;
    public UITextureImage leaderPortrait;
    public UITextureImage leaderBackground;
    public UITextureImage emptyLeaderImage;
    public ButtonBase addFriendButton;
    public UITextLabel addFriendCaption;
    public ButtonBase deleteFriendButton;
    public GameObject friendRowExtra;
    public GameObject ladderActionButton;
    public GameObject ladderFightButton;
    public GameObject cardGrid;
    public GameObject cardPrefab;
    public Transform[] layoutTransforms = new Transform[0];
    public UIWidget layoutWidget;
    [NonSerialized] public bool laidOut;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void SetPlayer(PvpOppInfo info)
    {
        player = info;
        LayoutForProfile();
    }

    public void SetPlayerWithCallback(PvpOppInfo info, Action callback)
    {
        SetPlayer(info);
        closeCallback = callback;
    }

    public void SetPlayerWithAfterClose(PvpOppInfo info, Action callback)
    {
        SetPlayer(info);
        afterCloseCallback = callback;
    }

    public void SetRankValue(int value) { rankValue = value; }
    public void SetCloseCallback(Action callback) { closeCallback = callback; }

    public void Show(PvpOppInfo info) { SetPlayer(info); }

    public void Show(PvpOppInfo info, int extra)
    {
        SetPlayer(info);
        extraValue = extra;
    }

    // The card grid's clip, the lower rows moved down and the frame grown,
    // once however often a profile is set.
    public void LayoutForProfile()
    {
        if (!laidOut)
        {
            laidOut = true;
            UIPanel clip = cardGrid == null ? null : cardGrid.GetComponentInParent<UIPanel>();
            if (clip != null && clip.gameObject != gameObject) clip.clipRegion = CardClip;
            foreach (Transform t in layoutTransforms)
                if (t != null) t.localPosition = t.localPosition - new Vector3(0, LayoutShift, 0);
            if (layoutWidget != null) layoutWidget.height = layoutWidget.height + LayoutShift;
        }
        PlaceRoot();
    }

    private void PlaceRoot()
    {
        if (HasObject) transform.localPosition = new Vector3(RootPlace.x, RootPlace.y, transform.localPosition.z);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        PlaceRoot();
    }

    public override void OnBegin()
    {
        if (shownAgain)
        {
            MaskWindow.Unlock();
            return;
        }
        int mode = openMode;
        switch (mode)
        {
            case LadderMode:
                SetActive(panelA, true);
                SetActive(panelB, false);
                ShowFriendRow(false);
                ShowCounterRow(true);
                break;
            case LadderViewMode:
                SetActive(panelA, true);
                SetActive(panelB, false);
                if (counterLabel != null) counterLabel.gameObject.SetActive(false);
                ShowFriendRow(false);
                ShowCounterRow(false);
                break;
            case PlainMode:
                SetActive(panelB, true);
                break;
            default:
                SetActive(panelA, false);
                SetActive(panelB, true);
                ShowFriendRow(true);
                ShowCounterRow(false);
                break;
        }
        if (player != null) ShowProfile(mode);
        MaskWindow.Unlock();
    }

    private void ShowProfile(int mode)
    {
        playerId = player.uid;
        PvpCupFightWindow.Load(HeadPicture(player), headImage);
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        int level = levels.GetLevelForExpFrom(Player.PlayerCurve, player.value4, 0);
        SetText(levelLabel, RoleView.LevelPrefix + level);
        SetText(powerLabel, player.value7.ToString());
        ShowVip(player.value8);
        if (expBar != null)
        {
            if (level == 0) expBar.SetValues(player.value4, 0);
            else expBar.SetValues(levels.GetExpIntoLevel(Player.PlayerCurve, player.value4), levels.GetLevelExpSpan(Player.PlayerCurve, player.value4));
            // The fill stands at the figure written on it from the first frame.
            expBar.ShowAtOnce();
        }
        if (expFigureLabel != null)
            expFigureLabel.text = level == 0 ? "" : TextTableManager.GetInstance().GetTextWithTwoArgs(ExpFigureKey,
                levels.GetExpIntoLevel(Player.PlayerCurve, player.value4), levels.GetLevelExpSpan(Player.PlayerCurve, player.value4));
        BuildCardSlots();
        if (player.value10 != 0)
        {
            LevelInfo title = LevelInfoManager.GetInstance().CreateLevelInfo(player.value10);
            SetText(profileTitleLabel, title.GetName());
            if (profileTitleSprite != null)
            {
                profileTitleSprite.spriteName = title.GetText1();
                profileTitleSprite.alpha = 1f;
            }
        }
        switch (mode)
        {
            case LadderMode:
                ShowLadderRows();
                break;
            case LadderViewMode:
                SetText(nameLabelA, player.name);
                ShowBadge(badgeA);
                break;
            default:
                ShowStandardRows(mode);
                break;
        }
        ShowLeaderCard(player.value9);
    }

    // A custom head's picture when the record has one, else the indexed
    // head.
    public static string HeadPicture(PvpOppInfo p)
    {
        PlatFormUserInfo profile = p.platformProfile as PlatFormUserInfo;
        if (profile != null && !string.IsNullOrEmpty(profile.iconUrl)) return profile.iconUrl;
        return PlayerManager.GetInstance().GetIndexedText(p.value5);
    }

    // The platform's profiles carry no badge of their own: a custom head
    // shows the platform's mark.
    public const string PlatformBadge = "sym_flag";

    private void ShowBadge(UIAtlasSprite badge)
    {
        if (badge == null || !(player.platformProfile is PlatFormUserInfo)) return;
        badge.spriteName = PlatformBadge;
        badge.gameObject.SetActive(true);
    }

    private void ShowVip(int vip)
    {
        if (vip > 0)
        {
            if (vipSprite != null)
            {
                vipSprite.spriteName = VipPrefix + vip;
                vipSprite.gameObject.SetActive(true);
            }
            SetText(vipLabel, vip.ToString());
            SetActive(vipExtra, false);
        }
        else
        {
            if (vipSprite != null) vipSprite.gameObject.SetActive(false);
            SetActive(vipExtra, false);
        }
    }

    public void ShowFriendRow(bool on)
    {
        if (addFriendButton != null) addFriendButton.gameObject.SetActive(on);
        if (deleteFriendButton != null) deleteFriendButton.gameObject.SetActive(on);
        // The row's note says only that he is a friend of the player's; it
        // stays hidden until the profile says so.
        SetActive(friendRowExtra, on && player != null && FriendState() == FriendButtonState.Delete);
    }

    private FriendButtonState FriendState()
    {
        Player me = PlayerManager.GetInstance().player;
        return FriendButtons(player.uid, me == null ? null : me.uid, FriendsManager.GetInstance());
    }

    // The ladder's counter of the day's friend actions and the second
    // action, shown or hidden together; with none left the action is greyed.
    public void ShowCounterRow(bool on)
    {
        if (on)
        {
            LadderManager ladder = LadderManager.GetInstance();
            SetText(counterLabel, CounterOpen + ladder.GetFriendActionsLeft() + CounterSeparator + ladder.GetFriendActionsPerDay() + CounterClose);
            if (!ladder.HasFriendActionLeft()) GreyLadderAction();
        }
        if (counterLabel != null) counterLabel.gameObject.SetActive(on);
        SetActive(ladderActionButton, on);
        SetActive(ladderFightButton, on);
    }

    private void GreyLadderAction()
    {
        ButtonBase button = ladderActionButton == null ? null : ladderActionButton.GetComponent<ButtonBase>();
        if (button != null) button.SetDisabled(true);
        Transform captionObject = ladderActionButton == null ? null : ladderActionButton.transform.Find(ActionCaptionName);
        UITextLabel caption = captionObject == null ? null : captionObject.GetComponent<UITextLabel>();
        if (caption != null) caption.effectColor = SpentActionColor;
    }

    // The second ladder action: with no fight left the ladder's offer to buy
    // more, as the challenge has it; else a friend is picked for the day's
    // friend actions, once the friends are known.
    private void SecondLadderAction()
    {
        LadderManager ladder = LadderManager.GetInstance();
        if (ladder.GetFightsLeft() <= 0)
        {
            GuideManager.GetInstance().EndSubGuide();
            LaddersWindow hub = GetPreviousWindow() as LaddersWindow;
            if (hub != null) hub.PromptBuyFights();
            else MaskWindow.Unlock();
            return;
        }
        GuideManager.GetInstance().ContinueSubGuide();
        FriendsManager friends = FriendsManager.GetInstance();
        PvpPlayerWindow self = this;
        if (!friends.IsLoaded()) PortRegistry.get_Instance().GetPort<FriendPort>().Access(delegate { if (!self.isDestroyed) self.PickFriend(); else MaskWindow.Unlock(); });
        else PickFriend();
    }

    public void PickFriend()
    {
        LadderManager ladder = LadderManager.GetInstance();
        FriendsData data = FriendsManager.GetInstance().GetData();
        bool none = data == null || data.friends == null || data.friends.Length == 0;
        if (none) MessageWindow.Show(Texts.GetText(NoFriendKey));
        else if (ladder.HasFriendActionLeft()) WindowManager.get_Instance().OpenPopup<LadderFriendsWindow>();
        else MessageWindow.Show(Texts.GetText(FriendActionsUsedKey));
    }

    // The ladder's challenge of the seat this player holds: with no fight
    // left the ladder under this window offers to buy more; else both
    // sides' lineups come first, the player's team against this player's,
    // and their fight has this window go and the fight start under the
    // blank cover, as a robot's seat's does; their close comes back here. A
    // refused fight opens the ladder again.
    private void ChallengeSeat()
    {
        LadderManager ladder = LadderManager.GetInstance();
        if (ladder.GetFightsLeft() <= 0)
        {
            LaddersWindow hub = GetPreviousWindow() as LaddersWindow;
            if (hub != null) hub.PromptBuyFights();
            else MaskWindow.Unlock();
            return;
        }
        PvpInfoManager.GetInstance().currentOpponent = player;
        PvpPlayerWindow self = this;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BattleLineupWindow>(delegate(BattleLineupWindow w)
        {
            w.isLadder = true;
            w.onFight = self.FightSeat;
            w.Init(LadderLineupMode, true, false, 0);
        });
    }

    public const int LadderLineupMode = 2;

    private void FightSeat()
    {
        LadderManager ladder = LadderManager.GetInstance();
        LadderOpponent seat = ladder.selectedSeat;
        if (!isDestroyed) CloseWindow();
        WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate(EmptyWindow w)
        {
            w.onOpenedCallbacks.Add(delegate
            {
                ladder.friendlyFight = false;
                LaddersWindow.StartLadderFight(PlayerManager.GetInstance().player.uid, seat, delegate(string reply)
                {
                    if (reply == ProtocolLiterals.SuccessStatus) return;
                    LaddersWindow.ReturnAfterRefusedFight(Texts.GetText(LaddersWindow.FightFailedKey));
                });
            });
        });
    }

    private void ShowStandardRows(int mode)
    {
        SetText(nameLabelB, player.name);
        ShowBadge(badgeA);
        SetText(freeTextLabel, player.text2);
        if (mode != PlainMode) RefreshFriendButtons();
    }

    private void ShowLadderRows()
    {
        SetText(nameLabelA, player.name);
        ShowBadge(badgeB);
        SetText(ladderTextLabel, Texts.GetTextWithOneArg(LadderTextKey, rankValue));
        LadderManager ladder = LadderManager.GetInstance();
        SetText(counterLabel, ladder.GetFriendActionsLeft() + CounterSeparator + ladder.GetFriendActionsPerDay());
    }

    // Own profile: no friend button; a friend: delete; anyone else: add,
    // greyed with the request-sent caption while a request waits.
    public void RefreshFriendButtons()
    {
        if (player == null) return;
        FriendButtonState state = FriendState();
        if (addFriendButton != null) addFriendButton.gameObject.SetActive(state != FriendButtonState.None && state != FriendButtonState.Delete);
        if (deleteFriendButton != null) deleteFriendButton.gameObject.SetActive(state == FriendButtonState.Delete);
        SetActive(friendRowExtra, state == FriendButtonState.Delete);
        if (state == FriendButtonState.RequestSent) MarkRequestSent();
    }

    public enum FriendButtonState { None, Delete, Add, RequestSent }

    public static FriendButtonState FriendButtons(string uid, string ownUid, FriendsManager friends)
    {
        if (uid == ownUid) return FriendButtonState.None;
        if (friends.IsFriend(uid)) return FriendButtonState.Delete;
        return friends.IsRequestPending(uid) ? FriendButtonState.RequestSent : FriendButtonState.Add;
    }

    private void MarkRequestSent()
    {
        SetText(addFriendCaption, Texts.GetText(RequestSentKey));
        if (addFriendButton != null) addFriendButton.SetDisabled(true);
    }

    // The profile's cards at their places, the card back at every place
    // of the ten that none holds, each named by its place.
    public void BuildCardSlots()
    {
        if (cardGrid == null || cardPrefab == null || cardGrid.transform.childCount > 0) return;
        bool[] taken = new bool[Places];
        foreach (PvpOppInfoEntry e in player.entries ?? new PvpOppInfoEntry[0])
        {
            if (e == null) continue;
            if (e.index < 0 || e.index >= Places)
            {
                Log.Warn("player view: formation place " + e.index + " lies outside the ten");
                continue;
            }
            // A card the table lacks leaves its place to a card back.
            Card card = PvpCupFightWindow.FormationCard(e);
            if (card == null) continue;
            taken[e.index] = true;
            GameObject slot = AddSlot(e.index);
            RoleView role = slot.GetComponent<RoleView>();
            if (role == null) continue;
            card.uid = e.text;
            card.SetExp(e.value);
            role.Init(card, this, OnCardClicked);
            role.viewedOwnerId = player.uid;
            role.viewedCardUid = e.text;
        }
        for (int place = 0; place < Places; place++)
        {
            if (taken[place]) continue;
            RoleView role = AddSlot(place).GetComponent<RoleView>();
            if (role != null)
            {
                role.ShowCardBack();
                // An unused place says so under its back.
                if (role.nameLabel != null) role.nameLabel.text = WindowManager.Text(FreePlaceKey);
            }
            PvpCupFightWindow.Load(RoleView.FramePrefix + QualityManager.GetQualityCardSprite(0), role == null ? null : role.iconTexture);
        }
        UIChildLayout layout = cardGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    private GameObject AddSlot(int place)
    {
        GameObject slot = UIToolkitUtil.AddChild(cardGrid, cardPrefab);
        slot.SetActive(true);
        slot.transform.localScale = new Vector3(CardScale, CardScale, CardScale);
        slot.name = GameUtil.FormatNumber(place);
        return slot;
    }

    // Before the tutorial's step or in mode 7 a card shows nothing more;
    // else its details are asked for and shown over this window.
    public void OnCardClicked(RoleView view)
    {
        if (GuideManager.GetInstance().IsBeforeStep(CardDetailGuideStep) || openMode == PlainMode || view == null || view.card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        PlayCloseAnimation();
        PortRegistry.get_Instance().GetPort<CardViewPort>().AccessFromWindow(playerId, view.card.uid, null, this);
    }

    public void ShowLeaderCard(int sid)
    {
        CardSample sample = PvpCupFightWindow.LeaderSample(sid);
        GameObject frame = leaderPortrait == null || leaderPortrait.transform.parent == null ? null : leaderPortrait.transform.parent.gameObject;
        if (sample != null)
        {
            PvpCupFightWindow.Load(PvpCupFightWindow.LeaderBackgroundPicture, leaderBackground);
            PvpCupFightWindow.Load(PvpCupFightWindow.PortraitPrefix + sample.pictureId, leaderPortrait);
            SetText(leaderNameLabel, TextTableManager.GetInstance().GetTextWithOneArg(LeaderNameKey, sample.name));
            SetActive(frame, true);
            if (emptyLeaderImage != null) emptyLeaderImage.gameObject.SetActive(false);
            return;
        }
        if (sid != 0) Log.Warn("player view: no card " + sid + " for the leader");
        PvpCupFightWindow.Load(PvpCupFightWindow.NoLeaderPicture, emptyLeaderImage);
        if (emptyLeaderImage != null) emptyLeaderImage.gameObject.SetActive(true);
        SetActive(frame, false);
    }

    // The book on the first card of the looked-at team; the view waits
    // under the book and is shown again when it closes.
    public void ShowTeam()
    {
        ViewedPlayer viewed = ChatManager.GetInstance().viewedPlayer;
        Card first = viewed == null ? null : viewed.FirstCard();
        if (first == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardBookWindow.ShowCard(first.uid, CardBookWindow.ViewedTeamMode, new WindowReshowCallback(this).Apply);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case TeamButton:
                ShowTeam();
                return;
            case LadderFightName:
                ChallengeSeat();
                return;
            case LadderActionName:
                SecondLadderAction();
                return;
            case AddFriendName:
                AddFriend();
                return;
            case DeleteFriendName:
                AskToDelete();
                return;
            case CloseName:
            case SecondCloseName:
                CloseByButton();
                return;
        }
        MaskWindow.Unlock();
    }

    private void AddFriend()
    {
        if (FriendsManager.GetInstance().IsFriendListFull()) return;
        PvpPlayerWindow self = this;
        PortRegistry.get_Instance().GetPort<FriendPort>().AccessRequest(playerId, delegate { if (!self.isDestroyed) self.MarkRequestSent(); });
    }

    private void AskToDelete()
    {
        PvpPlayerWindow self = this;
        string uid = playerId;
        WindowManager.get_Instance().ShowConfirm(Texts.GetText(DeleteQuestionKey), delegate(MessageHandle h)
        {
            if (h == null || h.resultCode == 0)
            {
                MaskWindow.Unlock();
                return;
            }
            PortRegistry.get_Instance().GetPort<FriendPort>().AccessDelete(uid, delegate
            {
                FriendsManager.GetInstance().RemoveFriend(uid);
                if (self.isDestroyed) return;
                if (self.addFriendButton != null) self.addFriendButton.gameObject.SetActive(true);
                if (self.deleteFriendButton != null) self.deleteFriendButton.gameObject.SetActive(false);
            });
        });
    }

    // The close buttons: the chat's looked-at value and the close callback
    // go first, then the window closes by the window under it, and the open
    // mode goes back to none.
    public void CloseByButton()
    {
        ChatManager.GetInstance().statusValue = 0;
        Action callback = closeCallback;
        closeCallback = null;
        if (callback != null) callback();
        WindowBase under = GetPreviousWindow();
        if (under is FriendsWindow && runAfterClose && afterCloseCallback != null)
        {
            Action after = afterCloseCallback;
            afterCloseCallback = null;
            onClosedCallbacks.Add(after);
        }
        Close(false, 0, 0);
        if (under is GuildMainJoinWindow) ((GuildMainJoinWindow)under).SwitchTab(1);
        openMode = NoMode;
    }

    // The looked-at player goes with the view.
    public override void CloseWindow()
    {
        ChatManager.GetInstance().viewedPlayer = null;
        base.CloseWindow();
    }

    public void Close(bool confirmed, int a, int b)
    {
        CloseWindow();
        foreach (Action<bool, int, int> c in closing.ToArray()) c(confirmed, a, b);
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text ?? ""; }
    private static void SetActive(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}
