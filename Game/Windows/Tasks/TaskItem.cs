// One row of the task list: the task's name, its current step's text,
// progress and award, and one action button. A complete step's button
// claims the award; otherwise it takes the player to the feature where the
// task is done (the sample's feature id, 1001 to 1019).
using System;
using NuvraEngine;

public class TaskItem : MonoBehaviour
{
    public const string ClaimTextKey = "task_claim";
    public const string GoTextKey = "task_go";
    public const string ClaimSpriteA = "btn_green_normal";
    public const string ClaimSpriteB = "btn_green_normal";
    public const string GoSpriteC = "btn_blue_normal";
    public const string GoSpriteD = "btn_blue_hover";
    public const string IconPrefix = "icon/task_";
    public const string CountPrefix = "x";
    public const string AwardKey = "task_claim";
    public const string ClaimedTextKey = "task_claimed";
    public const string RefusedTextKey = "task_claim_refused";
    public const string RefusedButtonKey = "task_refused_ok";
    public const string MissionFirstButtonKey = "task_mission_continue";
    public const string MissionSecondButtonKey = "task_mission_leave";
    public const string MissionTextKeyPrefix = "task_mission_running_";
    public const string GuildCountKey = "a";
    public const int GuildTask = 104513;
    public const int GuildFeature = 1016;
    public const string GuildBattleNameKey = "task_guild_battle_name";
    public const int GuildBattlePage = 3;
    public const int ReportLevel = 6;
    public const int ReportStep = 43;
    public const int CardBookSkillMode = 3;
    public const string LogPrefix = "task feature: ";

    public UITextLabel nameLabel;
    public UITextLabel stepTextLabel;
    public UITextLabel progressLabel;
    public ListItemButton awardIcon;
    // The award in words beside its icon ("Award: Coins x1000").
    public UITextLabel awardNameLabel;
    public const string AwardNameKey = "task_award_name";
    public UITextureImage taskIcon;
    public ButtonBase actionButton;
    [NonSerialized] public Task task;
    [NonSerialized] public WindowBase ownerWindow;
    [NonSerialized] public string awardName = "";
    [NonSerialized] public int awardCount;
    [NonSerialized] public int dungeonEntryMode = 1;
    [NonSerialized] public bool buttonShown;
    [NonSerialized] public bool claimStyle;

    // The refused claim's box; made once.
    private static Action<MessageWindow> refusedBox;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }
    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }
    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    // The static callbacks capture nothing; a world reset drops them anyway.
    public static void ResetCallbacks()
    {
        refusedBox = null;
    }

    public void Init(Task task)
    {
        ownerWindow = actionButton == null ? null : actionButton.ownerWindow as WindowBase;
        if (actionButton != null) actionButton.clickCallback = OnActionClicked;
        SetTask(task);
        if (task != null) ShowButton(task.GetSample().jumpId != 0 || TaskManager.GetInstance().IsComplete(task));
    }

    // A button made outside a scene (no engine object) keeps only the flag.
    private static bool HasObject(Component c) { return c != null && c.GetInstanceID() != 0; }

    private void ShowButton(bool shown)
    {
        buttonShown = shown;
        if (HasObject(actionButton)) actionButton.gameObject.SetActive(shown);
    }

    public void Refresh(Task task) { SetTask(task); }

    public PrizeSample CurrentAward()
    {
        if (task == null) return null;
        TaskSample s = task.GetSample();
        int i = task.step - 1;
        return s.prizes != null && i >= 0 && i < s.prizes.Count ? s.prizes[i] : null;
    }

    public void SetTask(Task task)
    {
        if (task == null) return;
        this.task = task;
        TaskSample s = task.GetSample();
        PrizeSample award = CurrentAward();
        awardCount = award == null ? 0 : award.num;
        if (awardIcon != null && award != null)
        {
            awardIcon.Setup(award, null, ownerWindow);
            awardIcon.clickCallback = OnAwardIconClick;
            if (awardIcon.countLabel != null) awardIcon.countLabel.text = CountPrefix + awardCount;
        }
        if (awardNameLabel != null)
            awardNameLabel.text = award == null ? "" : Texts.GetTextWithTwoArgs(AwardNameKey, award.GetName(), awardCount);
        if (taskIcon != null && s.iconNumber != 0) ResourcesManager.get_Instance().LoadBundle(IconPrefix + s.iconNumber, taskIcon);
        if (nameLabel != null) nameLabel.text = s.name;
        int step = task.step - 1;
        if (stepTextLabel != null) stepTextLabel.text = s.stepTexts != null && step >= 0 && step < s.stepTexts.Length ? s.stepTexts[step] : "";
        if (progressLabel != null) progressLabel.text = TaskManager.GetInstance().GetProgressText(task);
        if (actionButton == null) return;
        bool complete = TaskManager.GetInstance().IsComplete(task);
        claimStyle = complete;
        ShowButton(true);
        bool inScene = HasObject(actionButton);
        UITextLabel label = inScene ? actionButton.GetComponentInChildren<UITextLabel>() : null;
        string claimText = Texts.GetText(ClaimTextKey);
        if (label != null) label.text = complete ? claimText : Texts.GetText(GoTextKey);
        UIPushButton push = inScene ? actionButton.GetComponent<UIPushButton>() : null;
        UIAtlasSprite back = inScene ? actionButton.GetComponent<UIAtlasSprite>() : null;
        if (back != null) back.spriteName = complete ? ClaimSpriteA : GoSpriteC;
        if (push != null)
        {
            push.hoverSpriteName = complete ? ClaimSpriteB : GoSpriteD;
            push.pressedSpriteName = complete ? ClaimSpriteB : GoSpriteC;
            push.disabledSpriteName = complete ? ClaimSpriteB : GoSpriteD;
        }
        actionButton.SetDisabled(false);
        if (s.jumpId != GuildFeature) return;
        GuildManager guilds = GuildManager.GetInstance();
        if (guilds.guild == null && !complete) ShowButton(false);
        else ShowButton(!(guilds.GetBuildingLevel(GuildCountKey) < 1 && task.sid == GuildTask));
    }

    public void OnAwardIconClick(GameObject clicked) { }

    public void OnActionClicked(GameObject clicked)
    {
        if (actionButton == null || task == null || clicked != (HasObject(actionButton) ? actionButton.gameObject : null)) return;
        GuideManager.GetInstance().NextGuideStepAndShow();
        if (TaskManager.GetInstance().IsComplete(task))
        {
            if (CanClaimAward()) Ports.GetPort<TaskClaimPort>().Access(task.sid, ownerWindow as ITaskListOwner, OnClaimReply);
            else ShowClaimRefused();
            return;
        }
        GoToFeature(task.GetSample().jumpId);
    }

    // Whether the current step's award fits: the storage has room, or the
    // currency stays within a signed 32-bit amount (summed in 64 bits).
    public bool CanClaimAward()
    {
        PrizeSample award = CurrentAward();
        if (award == null) return true;
        StorageManager storage = StorageManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        switch (award.type)
        {
            case PrizeSample.TypeCard:
                awardName = award.GetName();
                return !storage.CardStorageLacksRoom(award.num);
            case PrizeSample.TypeEquip:
                awardName = award.GetName();
                return !storage.EquipStorageLacksRoom(award.num);
            case 1:
                awardName = Texts.GetText(PrizeSample.Name1TextKey);
                return (long)p.currency1 + award.num <= int.MaxValue;
            case PrizeSample.TypeItem:
                awardName = award.GetName();
                return !storage.PropStorageLacksRoomForSids(new[] { award.sid });
            case 2:
                awardName = Texts.GetText(PrizeSample.Name2TextKey);
                return (long)p.currency2 + award.num <= int.MaxValue;
            case 11:
                awardName = Texts.GetText(PrizeSample.Name11TextKey);
                return true;
            case 18:
                awardName = Texts.GetText(PrizeSample.Name18TextKey);
                return true;
            default:
                return true;
        }
    }

    // The server confirmed the claim: the claimed award is shown through
    // the claim's mailbox, and a card award joins the hero road.
    public void OnClaimReply()
    {
        AwardMailboxes.Put(AwardKey, new[] { new AwardRecord { tag = AwardKey } });
        AwardDisplayHelper.GetInstance().AttachAwards(AwardKey, OnAwardShown);
        PrizeSample award = CurrentAwardClaimed;
        if (award != null && award.type == PrizeSample.TypeCard) HeroRoadManager.GetInstance().AddCardAward(award);
    }

    // The claim moved the task a step on; the award shown is the one sent.
    private PrizeSample CurrentAwardClaimed
    {
        get
        {
            if (task == null) return null;
            TaskSample s = task.GetSample();
            int i = task.step - 2;
            return s.prizes != null && i >= 0 && i < s.prizes.Count ? s.prizes[i] : null;
        }
    }

    public void OnAwardShown(AwardRecord[] records)
    {
        Log.Debug("task award shown");
        Log.Debug("task award name: " + awardName);
        Log.Debug("task award count: " + awardCount);
        Windows.ShowMessageLine(Texts.GetTextWithTwoArgs(ClaimedTextKey, awardName, awardCount.ToString()));
        RefreshOwnerWindow();
    }

    public void RefreshOwnerWindow()
    {
        ITaskListOwner owner = ownerWindow as ITaskListOwner;
        if (owner != null && owner.Exists()) owner.RefreshTasks();
    }

    public void ShowClaimRefused()
    {
        if (refusedBox == null)
            refusedBox = w => w.Init(1, TextTableManager.GetInstance().GetText(RefusedButtonKey), null,
                TextTableManager.GetInstance().GetText(RefusedTextKey), null);
        Windows.OpenPopupWithCallback(refusedBox);
    }

    // The feature router. The features that only open their window open
    // it as every feature jump of the game does.
    public void GoToFeature(int id)
    {
        Log.Debug(LogPrefix + id);
        switch (id)
        {
            case 1001:
            case 1002:
            case 1003:
            case 1008:
            case 1009:
            case 1010:
            case 1011:
            case 1012:
            case 1018:
                FeatureJump.Jump(id);
                break;
            case 1004:
                if (PlayerManager.GetInstance().player.level == ReportLevel) GameController.ReportGameStep(ReportStep);
                CheckMission(id, FuBenManager.MainKind);
                break;
            case 1005: CheckMission(id, 0); break;
            case 1006: CheckMission(id, FuBenManager.SpecialKind); break;
            case 1007: CheckMission(id, FuBenManager.ActivityKind); break;
            case 1013: FeatureJump.JumpToLadder(); break;
            case 1014: FeatureJump.JumpToNotice(FeatureJump.ActivityNoticeA); break;
            case 1015: FeatureJump.JumpToNotice(FeatureJump.ActivityNoticeB); break;
            case 1016:
                GuideManager.GetInstance().NextGuideStep();
                Ports.GetPort<GuildInfoPort>().Access(OnGuildReply);
                break;
            // The refreshable shops: both are asked for once, then the shop
            // window opens at once.
            case 1017:
                if (PlayerManager.GetInstance().player.shopsLoaded) Windows.OpenWindow<ShopWindow>();
                else
                    Ports.GetPort<RefreshShopInfoPort>().Access(delegate
                    {
                        Ports.GetPort<RefreshShopInfoPort>().Access(delegate
                        {
                            PlayerManager.GetInstance().player.shopsLoaded = true;
                            WindowManager.get_Instance().OpenWindow<ShopWindow>();
                        }, 1);
                    }, 0);
                break;
            // The first army card whose first skill can still rise, in the
            // card book's skill mode; without one, the feature of 1001.
            case 1019:
                System.Collections.Generic.List<Card> cards = StorageManager.GetInstance().CollectArmyCards();
                Card card = cards.Find(c => !c.IsFullyTrained() && c.CanUpgradeFirstSkill());
                if (card != null) CardBookWindow.ShowCardList(cards, card, CardBookSkillMode, 0);
                else FeatureJump.Jump(1001);
                break;
            default: MaskWindow.Unlock(); break;
        }
    }

    // Ids 1004 to 1007: a running mission of the feature's chapter kind is
    // continued; one of another kind (or any, without a kind) asks first
    // whether to continue it or leave it for the feature.
    private void CheckMission(int id, int kind)
    {
        Ports.GetPort<MissionInfoPort>().Access(delegate(bool running)
        {
            if (!running)
            {
                RunTarget(id);
                return;
            }
            Mission current = MissionManager.GetInstance().currentMission;
            if (kind != 0 && current != null && current.GetChapterKind() == kind)
            {
                ContinueMission(current, kind);
                return;
            }
            TextTableManager texts = TextTableManager.GetInstance();
            Windows.OpenPopupWithCallback<MessageWindow>(w => w.Init(3, texts.GetText(MissionFirstButtonKey), texts.GetText(MissionSecondButtonKey),
                texts.GetText(MissionTextKeyPrefix + id), delegate(MessageHandle h) { OnMissionQuestion(id, kind, h); }));
        });
    }

    // The question's answer: 1 goes on with the running mission, 2 leaves
    // it (the first army is no longer in a mission) and runs the feature.
    public static void OnMissionQuestion(int id, int kind, MessageHandle answer)
    {
        if (answer == null) return;
        if (answer.resultCode == 1) ContinueMission(MissionManager.GetInstance().currentMission, kind);
        else if (answer.resultCode == 2)
        {
            ArmyManager armies = ArmyManager.GetInstance();
            if (armies.GetFirstArmy() != null) armies.DeactivateFirstArmy();
            Ports.GetPort<MissionProgressPort>().AccessProgress(delegate { RunTarget(id); });
        }
    }

    // The running mission's road: its chapter's data, the mission list,
    // then the road scene with the mission window over it.
    private static void ContinueMission(Mission current, int kind)
    {
        if (current == null) { MaskWindow.Unlock(); return; }
        current.RequestInfo();
        MissionManager.GetInstance().EnterMissionRoad(kind != 0 ? kind : current.GetChapterKind());
    }

    // The feature's own target: the story's chapters (1004, 1005), the
    // special chapter's squad preparation (1006), the activity chapters
    // (1007), each after its chapter's data.
    private static void RunTarget(int id)
    {
        switch (id)
        {
            case 1006: MissionManager.GetInstance().OpenChapterByKind(FuBenManager.SpecialKind); break;
            case 1007: MissionManager.GetInstance().OpenChapterByKind(FuBenManager.ActivityKind); break;
            default: FeatureJump.GoToChapter1(false); break;
        }
    }

    public void OnGuildReply()
    {
        GuideManager.GetInstance().ShowGuide();
        // The guild battle's task goes to the home's battle tab; any other
        // to the member's guild home, or the window of a player without one.
        if (task != null && task.GetSample() != null && task.GetSample().name == Texts.GetText(GuildBattleNameKey))
            GuildManager.GetInstance().OpenGuildWindowAtPage(GuildBattlePage);
        else GuildManager.GetInstance().OpenGuildWindow();
    }
}
