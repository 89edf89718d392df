// The ladder's hub: the player's standing (rank, title, grade, honour, VIP,
// power, fights left), the nine seats of the ladder and the three chests the
// fights fill, the latest fight record and the challenge cooldown; from it
// a seat is challenged, a chest opened, the opponents drawn anew, fights
// bought and the ladder's other windows opened. After a fight the result
// window shows, then the title-raised window when the title rose. The top
// three and the battles' page of the ladder list stay as they were.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LaddersWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RankingName = "ranking";
    public const string RecordsName = "records";
    public const string InfoName = "info";
    public const string TitlesName = "titles";
    public const string GradesName = "grades";
    public const string RefreshName = "refresh";
    public const string TeamName = "team";
    public const string LogName = "log";
    public const string BuyName = "buy";
    public const string StatusName = "status";
    public const string RankRewardName = "rankReward";
    public const string FriendsName = "friends";
    public const string AwardKey = "ladder";
    public const string VipPrefix = "vip_";
    public const string Background = "ladder_back";
    public const int RefreshSound = 600041;
    public const int TitleSound = 600048;
    public const int TeamMode = 4;
    public const int LadderRankTab = 8;
    public const int LadderSubGuide = 9;
    public const int ClockFrames = 30;
    public const string LevelPrefix = "Lv.";
    public const string NoTitleKey = "ladder_no_title";
    // The title's name under its word, so that it does not read as a name
    // or a rank of its own.
    public const string TitleNamedKey = "ladder_title_named";
    public const string RankCaptionKey = "ladder_rank_caption";
    public const string PowerCaptionKey = "ladder_power_caption";
    public const string HonourCaptionKey = "ladder_honour_caption";
    public const string FightsKey = "ladder_fights_left";
    public const string ChestFirstKey = "ladder_chest_first";
    public const string PaidRefreshKey = "ladder_paid_refresh";
    public const string NoCurrencyKey = "ladder_no_gems";
    public const string NothingToBuyKey = "ladder_nothing_to_buy";
    public const string PurchaseLimitKey = "ladder_purchase_limit";
    public const string OutOfFightsKey = "ladder_out_of_fights";
    public const string FightFailedKey = "ladder_fight_failed";
    public const string StorageNoticeKey = "ladder_storage_notice";
    public const string NoRecordsKey = "ladder_no_records";
    public const string RobotNameKey = "ladder_robot_name";
    public const string PlayerNameKey = "ladder_player_name";

    // Set by whoever opens the window after a ladder fight: a result waits
    // to be shown, and whether it was won.
    public static bool resultPending;
    public static bool resultWon;
    // The title last celebrated, kept across the window's showings and the
    // battles between them (-1 until the first showing); it only grows.
    public static int lastTitleIndex = -1;
    // Set once a real ladder fight's result has been shown; the seat the
    // guide's pointer aims at.
    public static bool firstLadderFightSeen;
    public static LadderOpponentButton lastClickedSeat;
    public static bool subGuideSeen;

    public LadderChestButton[] chestButtons = new LadderChestButton[0];
    public UITextLabel cooldownLabel;
    public UITextureImage portrait;
    public UITextLabel nameLabel, levelLabel, rankLabel, powerLabel, fightsLabel, honourLabel, latestRecordLabel, titleLabel;
    // Held, the title tells what it is: its name, the honour it starts at
    // and its lines.
    public HoldTipsButton titleTips;
    public const string TitleFromTextKey = "ladder_title_from";
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UIAtlasSprite gradeSprite;
    public PipBar fightPips;
    public ButtonBase buyFightsButton;
    [NonSerialized] public bool cooldownRunning;
    [NonSerialized] public int storageMark;
    [NonSerialized] public bool shownOnce;
    // The chest window's prizes, as the chest's click built them.
    [NonSerialized] public PrizeSample[] shownChestPrizes;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // The hub from a menu or an activity tile: the player enters the ladder,
    // its state is asked for, and the hub opens on a state read whole. A
    // refused entry or a state that could not be read keeps the hub shut and
    // says why.
    public static void Enter() { Enter(null); }

    // The same, with what the opener does once the hub is open.
    public static void Enter(Action<LaddersWindow> opened)
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<LadderEnterPort>().Access(delegate(string status)
        {
            if (status != ProtocolLiterals.SuccessStatus)
            {
                Refused(status == "" ? Texts.GetText(LadderInfoPort.StateUnreadTextId) : Texts.GetTextOrSelf(status));
                return;
            }
            LadderInfoPort info = ports.GetPort<LadderInfoPort>();
            info.Access(delegate(bool ok)
            {
                if (!ok)
                {
                    Refused(info.FailureText());
                    return;
                }
                if (opened == null) WindowManager.get_Instance().OpenWindow<LaddersWindow>();
                else WindowManager.get_Instance().OpenWindowWithCallback<LaddersWindow>(opened);
            });
        });
    }

    private static void Refused(string text)
    {
        MessageWindow.Show(text);
        MaskWindow.Unlock();
    }
    private static LadderManager Ladder { get { return LadderManager.GetInstance(); } }
    public const string RecordRowPrefab = "Controls/ladderRecordRow";
    public const int RecordRowHeight = 96;

    public LadderTopList topList;
    public LadderOpponentGrid opponentGrid;
    [NonSerialized] public LadderTopEntryButton lastTopEntry;
    [NonSerialized] public LadderOpponentButton lastChallenge;
    // The page of the player's ladder battles, one row each.
    public GameObject recordsPage;
    [NonSerialized] public List<LadderRecordRow> recordRows = new List<LadderRecordRow>();
    [NonSerialized] public int lastRecordId;

    // A link clicked in one of the window's labels opens what it names, as
    // a link in the chat does; the ladders stay open under it.
    public void OpenLink(string link)
    {
        string[] parts;
        if (!ChatLinkHandler.TrySplit(link, out parts)) return;
        ChatLinkHandler handler = GetComponent<ChatLinkHandler>() ?? gameObject.AddComponent<ChatLinkHandler>();
        handler.HandleLink(parts[0], parts[1]);
    }

    public void OnTopEntry(LadderTopEntryButton button)
    {
        lastTopEntry = button;
        MaskWindow.Unlock();
    }

    // A seat of the ladder goes to its challenge; an entry of another list
    // is only remembered.
    public void OnChallenge(LadderOpponentButton button)
    {
        lastChallenge = button;
        if (button != null && button.entry != null && button.entry.seat != null) OnSeatClicked(button);
        else MaskWindow.Unlock();
    }

    // The top three are asked once per screen; coming back to it from the
    // ranking keeps what it shows.
    public override void OnInit()
    {
        if (topList != null) PortRegistry.get_Instance().GetPort<LadderListPort>().Access(ShowLists);
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (lastTitleIndex < 0)
        {
            LadderTitleRow title = LadderManager.GetCurrentTitle();
            lastTitleIndex = title == null ? 0 : title.index;
        }
        RefreshViews();
        ShowPendingFightResult();
        GuideManager.GetInstance().ShowGuide();
        if (!shownOnce)
        {
            shownOnce = true;
            storageMark = StorageManager.GetInstance().changeMark;
        }
    }

    public override void Refresh()
    {
        storageMark = StorageManager.GetInstance().changeMark;
        PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate { RefreshViews(); });
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow back = WindowManager.get_Instance().FindWindow<BackGroundWindow>();
        if (back != null) back.ChangeBackground(Background);
    }

    // The seats and the chests as the ladder holds them, then the labels
    // and the clock.
    public void RefreshViews()
    {
        LadderManager ladder = Ladder;
        if (opponentGrid != null)
        {
            opponentGrid.ownerWindow = this;
            List<LadderEntryRecord> seats = SeatEntries(ladder);
            if (seats.Count == LadderManager.OpponentCount) opponentGrid.SetEntries(seats);
        }
        for (int i = 0; i < chestButtons.Length; i++)
        {
            if (chestButtons[i] == null) continue;
            chestButtons[i].ownerWindow = this;
            chestButtons[i].SetChest(i < ladder.groups.Length ? ladder.groups[i] : null);
        }
        UpdateLabels();
        UpdateCooldown();
    }

    // The seats as the grid shows them: the group is the column, the place
    // in it the row. A robot goes by the ladder's guard name with the head
    // its seat drew; a player by his profile's name, his rank and his head.
    // A player whose profile did not come goes by the ladder's player text,
    // not by the name of a head picture.
    public static List<LadderEntryRecord> SeatEntries(LadderManager ladder)
    {
        List<LadderEntryRecord> seats = new List<LadderEntryRecord>();
        foreach (LadderOpponent o in ladder.opponents)
        {
            if (o == null) continue;
            bool robot = LadderManager.IsRobot(o);
            seats.Add(new LadderEntryRecord
            {
                name = (robot ? Texts.GetText(RobotNameKey) : o.playerInfo != null ? o.GetName() : Texts.GetText(PlayerNameKey)) ?? "",
                level = robot ? 0 : o.value40,
                rank = robot ? 0 : o.Rank, headPath = o.GetHeadPath(),
                row = o.position, column = o.groupId, beaten = o.defeated, seat = o,
            });
        }
        return seats;
    }

    public void UpdateLabels()
    {
        LadderManager ladder = Ladder;
        Player player = PlayerManager.GetInstance().player;
        LadderTitleRow title = LadderManager.GetCurrentTitle();
        SetText(titleLabel, title != null ? Texts.GetTextWithOneArg(TitleNamedKey, title.name) : Texts.GetText(NoTitleKey));
        if (titleTips != null)
        {
            if (title == null) titleTips.InitShort(Texts.GetText(NoTitleKey), "", "");
            else titleTips.InitShort(title.name, Texts.GetTextWithOneArg(TitleFromTextKey, title.threshold.ToString()), string.Join("\n", title.lines ?? new string[0]));
        }
        LadderGradeRow grade = LadderGradeTable.get_Instance().FindById(ladder.gradeId);
        if (gradeSprite != null)
        {
            gradeSprite.gameObject.SetActive(grade != null);
            if (grade != null) gradeSprite.spriteName = LadderRules.GradeIconName(LadderRules.GradeIconPrefix, grade.index);
        }
        SetText(nameLabel, player.name);
        if (player.vipLevel > 0)
        {
            if (vipLabel != null)
            {
                vipLabel.text = player.vipLevel.ToString();
                vipLabel.gameObject.SetActive(false);
            }
            if (vipSprite != null)
            {
                vipSprite.spriteName = VipPrefix + player.vipLevel;
                vipSprite.gameObject.SetActive(true);
            }
        }
        else
        {
            if (vipLabel != null) vipLabel.gameObject.SetActive(false);
            if (vipSprite != null) vipSprite.gameObject.SetActive(false);
        }
        SetText(levelLabel, LevelPrefix + player.level);
        SetText(rankLabel, Texts.GetTextWithOneArg(RankCaptionKey, ladder.ownRank));
        SetText(powerLabel, Texts.GetTextWithOneArg(PowerCaptionKey, FirstArmyPower()));
        SetText(honourLabel, Texts.GetTextWithOneArg(HonourCaptionKey, player.attrB));
        SetText(fightsLabel, Texts.GetTextWithArgs(FightsKey, new object[] { ladder.GetFightsLeft(), ladder.GetDailyAllowance() }));
        // One pip a fight left of the day's.
        if (fightPips != null) fightPips.SetValues(ladder.GetFightsLeft(), ladder.GetDailyAllowance());
        // With no fight used today there is nothing to buy: the button is
        // shut, and a tap on it says so.
        if (buyFightsButton != null)
        {
            bool nothing = ladder.GetFightsUsedToday() < 1;
            buyFightsButton.SetDisabled(nothing);
            buyFightsButton.offText = nothing ? Texts.GetText(NothingToBuyKey) : null;
        }
        LadderLogEntry latest = ladder.GetLatestRecord();
        SetText(latestRecordLabel, latest == null ? "" : latest.linkedText ?? latest.text ?? "");
        // The record's opponent is a link: a tap on his name opens him.
        LinkClickForwarder links = latestRecordLabel == null ? null : latestRecordLabel.GetComponent<LinkClickForwarder>();
        if (links != null) links.ownerWindow = this;
    }

    // No army read yet counts as no power.
    private static int FirstArmyPower()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        Army first = armies == null ? null : armies.FirstArmy();
        return first == null ? 0 : first.GetCombatPower();
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text ?? ""; }

    public void UpdateCooldown()
    {
        int r = Ladder.GetCooldownLeft();
        cooldownRunning = r > 0;
        SetText(cooldownLabel, TimeKit.FormatClock((long)r * 1000));
    }

    public void Update()
    {
        if (cooldownRunning && Time.frameCount % ClockFrames == 0) UpdateCooldown();
    }

    // The fight's awards come under the ladder's key; none waiting shows
    // the result all the same, empty, so the player is never left without
    // it.
    public void ShowPendingFightResult()
    {
        if (!resultPending) return;
        resultPending = false;
        AwardMailbox box = AwardMailboxes.GetMailbox(AwardKey);
        if (box.PeekAll() == null)
        {
            box.Reset();
            OnFightAwards(new[] { new AwardRecord() });
            return;
        }
        AwardDisplayHelper.GetInstance().AttachAwards(AwardKey, OnFightAwards);
    }

    public void OnFightAwards(AwardRecord[] awards)
    {
        AwardRecord award = awards != null && awards.Length > 0 ? awards[0] : new AwardRecord();
        WindowManager wm = WindowManager.get_Instance();
        if (resultWon)
        {
            wm.OpenPopupWithCallback<LadderAwardWindow>(delegate(LadderAwardWindow w) { w.Init(award, OnResultWindowClosed); });
            return;
        }
        bool friendly = Ladder.friendlyFight;
        wm.OpenPopupWithCallback<LaddersFightWindow>(delegate(LaddersFightWindow w)
        {
            w.InitFromAward(award, OnResultWindowClosed);
            w.ShowLadderResult(friendly, resultWon);
        });
    }

    public void OnResultWindowClosed()
    {
        int mark = StorageManager.GetInstance().changeMark;
        bool changed = mark != storageMark;
        storageMark = mark;
        if (changed) MessageWindow.ShowWithCallback(Texts.GetText(StorageNoticeKey), delegate { CheckTitleRaised(); });
        else CheckTitleRaised();
    }

    public void OnChestWindowClosed() { CheckTitleRaised(); }

    public void CheckTitleRaised()
    {
        LadderTitleRow title = LadderManager.GetCurrentTitle();
        if (title != null && title.index > lastTitleIndex)
        {
            lastTitleIndex = title.index;
            WindowManager.get_Instance().OpenPopupWithCallback<LaddersTitleWindow>(delegate(LaddersTitleWindow w)
            {
                SoundManager.GetInstance().PlaySound(TitleSound);
                w.ShowEffect();
                w.closeCallback = StartLadderSubGuide;
            });
            return;
        }
        StartLadderSubGuide();
    }

    // Once per player, after a real ladder fight whose seat the pointer can
    // aim at.
    public void StartLadderSubGuide()
    {
        if (!subGuideSeen && firstLadderFightSeen && lastClickedSeat != null)
        {
            subGuideSeen = true;
            GuideManager.SetSubGuideType(LadderSubGuide);
            GuideManager.GetInstance().ContinueSubGuide();
        }
        MaskWindow.Unlock();
    }

    // A robot's seat is fought at once under the blank cover, when a fight
    // is left; a player's seat shows the player first.
    public void OnSeatClicked(LadderOpponentButton button)
    {
        LadderManager ladder = Ladder;
        LadderOpponent seat = button.entry.seat;
        ladder.selectedSeat = seat;
        if (LadderManager.IsRobot(seat))
        {
            if (ladder.GetFightsLeft() <= 0)
            {
                PromptBuyFights();
                return;
            }
            WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate(EmptyWindow w)
            {
                w.onOpenedCallbacks.Add(OnEmptyWindowShown);
            });
            return;
        }
        lastClickedSeat = button;
        PortRegistry.get_Instance().GetPort<LadderPlayerDetailPort>().Access(seat.idText, OnPlayerDetails);
    }

    public void OnEmptyWindowShown()
    {
        LadderManager ladder = Ladder;
        ladder.friendlyFight = false;
        LadderOpponent seat = ladder.selectedSeat;
        StartLadderFight(PlayerManager.GetInstance().player.uid, seat, OnFightStartReply);
    }

    // The fight request names the seat by its place: its place in its
    // group and the group.
    public static void StartLadderFight(string idText, LadderOpponent seat, Action<string> reply)
    {
        PortRegistry.get_Instance().GetPort<LadderFightPort>().Access(reply, idText ?? "", seat == null ? 0 : seat.position, seat == null ? 0 : seat.groupId);
    }

    public void OnFightStartReply(string reply)
    {
        if (reply == ProtocolLiterals.SuccessStatus) return;
        ReturnAfterRefusedFight(Texts.GetText(FightFailedKey));
    }

    // A fight the server refused brings no battle: the ladder opens again in
    // the blank cover's place (the cover took the ladder's place when the
    // fight was asked for, so closing it alone would lead to the menu), with
    // the message over it.
    public static void ReturnAfterRefusedFight(string text)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<LaddersWindow>(delegate { MessageWindow.Show(text); });
    }

    public void OnPlayerDetails(PvpOppInfo details)
    {
        PvpPlayerWindow.openMode = PvpPlayerWindow.LadderMode;
        LadderOpponent seat = Ladder.selectedSeat;
        LaddersWindow self = this;
        WindowManager.get_Instance().OpenWindowWithCallback<PvpPlayerWindow>(delegate(PvpPlayerWindow w)
        {
            w.SetRankValue(seat == null ? 0 : seat.Rank);
            w.SetPlayer(details);
            w.SetPreviousWindow(self);
            if (seat != null) w.playerId = seat.idText;
            GuideManager.GetInstance().ContinueSubGuide();
        });
    }

    // A marked chest is opened on the server first, then shown as the
    // ladder holds it afterwards.
    public void OnChestClicked(LadderChestButton button)
    {
        LadderGroup chest = button == null ? null : button.chest;
        if (chest == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ShowChest(chest);
    }

    public void ShowChest(LadderGroup chest)
    {
        LadderManager ladder = Ladder;
        PrizeSample[] prizes =
        {
            PrizeSample.ConstructFromValues(1, 0, ladder.ComputeChestMoney(chest)),
            PrizeSample.ConstructFromValues(16, 0, ladder.ComputeChestSecondPrize(chest)),
        };
        shownChestPrizes = prizes;
        WindowManager.get_Instance().OpenPopupWithCallback<LaddersChestsWindow>(delegate(LaddersChestsWindow w) { w.Init(chest, prizes); });
    }

    public void PromptBuyFights()
    {
        WindowManager.get_Instance().ShowConfirm(Texts.GetText(OutOfFightsKey), delegate(MessageHandle h)
        {
            if (h.resultCode == 1) OnBuyPromptResult();
            else MaskWindow.Unlock();
        });
    }

    public void OnBuyPromptResult()
    {
        LadderManager ladder = Ladder;
        int used = ladder.GetFightsUsedToday();
        if (used < 1)
        {
            MessageWindow.Show(Texts.GetText(NothingToBuyKey));
            return;
        }
        VipSample vip = VipManager.GetInstance().GetVipSample(PlayerManager.GetInstance().player.vipLevel);
        int bought = ladder.GetFightsBoughtToday();
        if (vip == null || bought >= vip.ladderFightPurchases)
        {
            MessageWindow.Show(Texts.GetText(PurchaseLimitKey));
            return;
        }
        int max = Math.Min(used, vip.ladderFightPurchases - bought);
        BuyItemSpec goods = BuyItemSpec.Fixed(LadderBuyHelper.GetBuyTitle(), "", 0, LadderConfig.GetInstance().GetBaseConfig().buyCost);
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w) { w.Init(goods, max, 1, 2, OnBuyResult); });
    }

    public void OnBuyResult(MessageHandle h)
    {
        // The buy box tells a cancel by its dismissed flag.
        if (h == null || h.dismissed != 0 || h.value <= 0)
        {
            MaskWindow.Unlock();
            return;
        }
        int count = h.value;
        if (LadderBuyHelper.GetBuyCost(count) > PlayerManager.GetInstance().player.currency2)
        {
            MessageWindow.ShowAltConfirm(Texts.GetText(NoCurrencyKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<LadderBuyTimesPort>().Access(count, delegate(bool ok)
        {
            if (ok)
            {
                LadderManager ladder = Ladder;
                ladder.SetFightsUsedToday(ladder.GetFightsUsedToday() - count);
                ladder.SetFightsBoughtToday(ladder.GetFightsBoughtToday() + count);
                UpdateLabels();
            }
            MaskWindow.Unlock();
        });
    }

    // A marked chest is claimed first; while the cooldown runs the draw is
    // paid, asked first.
    public void RefreshOpponentsClicked()
    {
        if (Ladder.AnyChestMarked())
        {
            MessageWindow.Show(Texts.GetText(ChestFirstKey));
            return;
        }
        if (!cooldownRunning)
        {
            RefreshOpponents();
            return;
        }
        int cost = LadderConfig.GetInstance().GetBaseConfig().number2;
        WindowManager.get_Instance().ShowConfirm(Texts.GetTextWithOneArg(PaidRefreshKey, cost.ToString()), delegate(MessageHandle h)
        {
            if (h.resultCode == 0)
            {
                MaskWindow.Unlock();
                return;
            }
            if (cost > PlayerManager.GetInstance().player.currency2) MessageWindow.ShowAltConfirm(Texts.GetText(NoCurrencyKey));
            else RefreshOpponents();
        });
    }

    public void RefreshOpponents()
    {
        SoundManager.GetInstance().PlaySound(RefreshSound);
        PortRegistry.get_Instance().GetPort<LadderRefreshPort>().Refresh(cooldownRunning, delegate(string reply)
        {
            if (reply != ProtocolLiterals.SuccessStatus)
            {
                MaskWindow.Unlock();
                return;
            }
            PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate
            {
                RefreshViews();
                MaskWindow.Unlock();
            });
        });
    }

    // Challenges the player of an id from the battle scene's code.
    public static void ChallengeById(string idText)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate
        {
            PortRegistry.get_Instance().GetPort<ChallengeByIdPort>().Send(idText);
        });
    }

    // A list of another length than the screen's leaves it as it was.
    public void ShowLists(List<LadderEntryRecord> top, List<LadderEntryRecord> opponents)
    {
        if (topList != null)
        {
            topList.ownerWindow = this;
            topList.SetEntries(top);
        }
        if (opponentGrid != null)
        {
            opponentGrid.ownerWindow = this;
            opponentGrid.SetEntries(opponents);
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        WindowManager wm = WindowManager.get_Instance();
        switch (buttonName)
        {
            case CloseName:
                CloseWindow();
                return;
            // The rank rewards, part of the ladder's guide.
            case InfoName:
                wm.OpenPopupWithCallback<LaddersAwardWindow>(delegate { GuideManager.GetInstance().NextGuideStepAndShow(); });
                return;
            case StatusName:
                wm.OpenPopup<LadderStatusWindow>();
                return;
            case RankRewardName:
                wm.OpenPopup<LaddersRankRewardWindow>();
                return;
            case FriendsName:
                wm.OpenPopup<LadderFriendsWindow>();
                return;
            case GradesName:
                wm.OpenPopup<LadderGradesWindow>();
                return;
            case TitlesName:
                wm.OpenPopup<LadderTitlesWindow>();
                return;
            case RefreshName:
                RefreshOpponentsClicked();
                return;
            case TeamName:
                wm.OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w)
                {
                    w.SetMode(TeamMode);
                    GuideManager.GetInstance().NextGuideStepAndShow();
                });
                return;
            case RankingName:
                OpenRanking();
                return;
            case LogName:
                if (Ladder.logs.Count > 0) wm.OpenPopup<LadderRecordsWindow>();
                else
                {
                    wm.ShowMessageLine(Texts.GetText(NoRecordsKey));
                    MaskWindow.Unlock();
                }
                return;
            case BuyName:
                OnBuyPromptResult();
                return;
            case RecordsName:
                PortRegistry.get_Instance().GetPort<LadderRecordPort>().Access(ShowRecords);
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    // The battles, newest as the server orders them, each row made anew.
    public void ShowRecords(List<LadderBattleRecord> records)
    {
        foreach (LadderRecordRow r in recordRows) if (r != null) Destroy(r.gameObject);
        recordRows.Clear();
        passObj handle = recordsPage == null ? null : LoadPrefab(RecordRowPrefab);
        if (handle != null && handle.prefab != null)
        {
            recordsPage.SetActive(true);
            for (int i = 0; i < records.Count; i++)
            {
                GameObject made = UIToolkitUtil.AddChild(recordsPage, handle.prefab);
                made.name = GameUtil.FormatNumber(i + 1);
                made.SetActive(true);
                made.transform.localPosition = new Vector3(0, -i * RecordRowHeight, 0);
                LadderRecordRow row = made.GetComponent<LadderRecordRow>();
                if (row == null) continue;
                row.Set(records[i], OnRecordChosen);
                recordRows.Add(row);
            }
        }
        MaskWindow.Unlock();
    }

    public void OnRecordChosen(int recordId)
    {
        lastRecordId = recordId;
        MaskWindow.Unlock();
    }

    // The ranking window on its ladder page, filled from the ladder ranking
    // reply.
    public void OpenRanking()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<RankWindow>(delegate(RankWindow w)
        {
            w.firstTab = 0;
            PortRegistry.get_Instance().GetPort<LadderRankPort>().Access(w.ShowLadderPage);
        });
    }
}
