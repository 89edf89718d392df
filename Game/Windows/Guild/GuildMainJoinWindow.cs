// The guild's home for a member: six tabs (information, members, shop,
// battle, exchange, secret realm), each asking the server for its data and
// refreshing its view when the reply has been stored. From the information
// tab a manager edits the notice and the declaration inline; any member
// leaves, and a leader alone dissolves the guild. Opened by other code,
// which then switches it to a tab.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMainJoinWindow : WindowBase, IItemListOwner
{
    public const int InfoTab = 0;
    public const int MemberTab = 1;
    public const int ShopTab = 2;
    public const int BattleTab = 3;
    public const int RealmTab = 5;
    // No tab's data requested yet.
    public const int NoTab = 2147483647;

    public const string InfoTabName = "infoTab";
    public const string MemberTabName = "memberTab";
    public const string ShopTabName = "shopTab";
    public const string BattleTabName = "battleTab";
    public const string ExchangeTabName = "exchangeTab";
    public const string RealmTabName = "realmTab";
    public const string EditPanelName = "EditPanel";
    public static readonly string[] TabNames = { InfoTabName, MemberTabName, ShopTabName, BattleTabName, ExchangeTabName, RealmTabName };
    // The seventh panel is the edit panel's.
    public static readonly string[] PanelNames = { "InfoPanel", "MemberPanel", "ShopPanel", "BattlePanel", "ExchangePanel", "RealmPanel", "EditPanel" };

    public const string CloseName = "close";
    public const string BuildingName = "building";
    public const string FirstHelpName = "help";
    public const string SecondHelpName = "help2";
    public const string LeaveName = "leave";
    public const string EditNoticeName = "editNotice";
    public const string EditDeclarationName = "editDeclaration";
    public const string AllocationName = "allocation";
    public const string InviteName = "invite";
    public const string ApplicationsName = "applications";
    public const string RankingName = "ranking";
    public const string RealmsName = "realms";
    public const string PrizesName = "prizes";
    public const string SkillsName = "skills";
    // The buildings' shortcuts below the tabs: the hall's, the shop's, the
    // skill hall's and the develop building's.
    public const string HallShortcutName = "b1";
    public const string ShopShortcutName = "b2";
    public const string SkillHallName = "b3";
    public const string DevelopShortcutName = "b4";
    public const string SkillsBackName = "skillsBack";
    public const string SkillPanelName = "SkillPanel";
    public const string ShopSiftName = "shopSift";
    public const string BattleRulesName = "battleRules";
    public const string BattleRulesTextKey = "guild_battle_rules";
    public const string GoodsLeftName = "goodsLeft";
    public const string GoodsRightName = "goodsRight";
    public const string GoodsListName = "goodsList";
    public const string ActivityEnterName = "activityEnter";
    public const string ActivityRefreshName = "activityRefresh";
    public const string TeamName = "team";
    public const string BattleName = "battle";
    public const string BattleJoinedTextKey = "guild_battle_joined";
    public const string BattleRowTextKey = "guild_battle_row";
    public const int TeamEditMode = 3;
    public const string EditPanelDeclarationName = "editPanelDeclaration";
    public const string EditPanelNoticeName = "editPanelNotice";
    // The managers' way to the edit panel, its save and its way back.
    public const string EditTextsName = "editTexts";
    public const string EditPanelSaveName = "editPanelSave";
    public const string EditPanelBackName = "editPanelBack";

    // The two edit kinds are also the keys the two ports send the texts under.
    public const string NeutralKind = "";
    public const string NoticeKind = ProtocolLiterals.GuildNoticeKey;
    public const string DeclarationKind = ProtocolLiterals.GuildDeclarationKey;
    public const string EditingSprite = "btn_blue_pressed";
    public const string NormalPenSprite = "btn_blue_normal";
    public const string BackgroundName = "bg_guild";
    public static readonly string[] BuildingKeys = { GuildManager.HallKey, GuildManager.ShopKey, GuildManager.SkillHallKey, GuildManager.FourthKey };

    public const string FirstHelpTextKey = "guild_help_first";
    public const string SecondHelpTextKey = "guild_help_second";
    public const string LeaderStaysTextKey = "guild_leader_cannot_leave";
    public const string DissolveTextKey = "guild_dissolve_confirm";
    public const string LeaveTextKey = "guild_leave_confirm";
    public const string ForbiddenTextKey = "guild_text_forbidden";
    public const string NothingToAllocateTextKey = "guild_nothing_to_allocate";
    public const string NoBattleTextKey = "guild_no_battle";
    public const string NoExchangeTextKey = "guild_no_exchange";
    public const string NoRealmTextKey = "guild_no_realm";
    public const string MemberLineTextKey = "guild_member_line";
    public const string ApplicantLineTextKey = "guild_applicant_line";
    public const string GuildLineTextKey = "guild_info_line";
    public const string EmptyNoticeTextKey = "guild_notice_empty";

    // The info tab's panel: the guild's line, its two notices and its
    // message board.
    public GuildMainInfoView infoPanel;
    public GuildLinesView memberView;
    // The guild shop's goods, a shop goods row each, made of the guild
    // shop's goods row the home lends its list.
    public ShopItemListView shopListView;
    public GameObject shopGoodsItemPrefab;

    public GameObject ItemPrefab { get { return shopGoodsItemPrefab; } }
    // The guild's goods for contribution, a page each.
    public GuildShopGoodsGrid shopGoodsGrid;
    // The guild activity beside the goods.
    public GuildActivityPanel activityPanel;
    public GuildLinesView battleRankingView;
    public GuildExchangeListView exchangeView;
    public GuildLinesView realmListView;
    // The guild's skills, a panel of the info tab.
    public GuildSkillList skillList;
    public UITextLabel skillPointsLabel;
    public GameObject editView;
    public GameObject noticeEditView;
    public GameObject declarationEditView;
    public GameObject[] tabPanels = new GameObject[0];
    public UITextLabel contributionLabel;
    public TabBar tabStrip;
    public ButtonBase[] buildingButtons = new ButtonBase[0];
    // The row of the four buildings: the first tab's, where the other
    // tabs' panels leave it room.
    public GameObject buildingRow;
    public UITextInput editInput;
    public GuildNoticeInput editInputFiller;
    public UITextInput noticeInput;
    public UITextInput declarationInput;
    public GameObject managerShopControl;
    public UIAtlasSprite noticePenSprite;
    public UIAtlasSprite declarationPenSprite;
    [NonSerialized] public string editKind = NeutralKind;
    [NonSerialized] public int tabState = NoTab;
    [NonSerialized] public int tabIndex;
    [NonSerialized] public bool refreshGuildOnBegin;

    private static GuildManager Guilds { get { return GuildManager.GetInstance(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }
    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    public override void OnInit()
    {
        base.OnInit();
        if (tabStrip != null) tabStrip.listener = this;
        // The goods' arrows are the grid's neighbours, the window's buttons.
        if (shopGoodsGrid != null && shopGoodsGrid.transform.parent != null)
        {
            Transform panel = shopGoodsGrid.transform.parent;
            Transform left = panel.Find(GoodsLeftName), right = panel.Find(GoodsRightName);
            if (left != null) shopGoodsGrid.leftArrow = left.gameObject;
            if (right != null) shopGoodsGrid.rightArrow = right.gameObject;
        }
    }

    public override void OnBegin()
    {
        if (refreshGuildOnBegin) Ports.GetPort<GuildInfoPort>().Access(delegate { refreshGuildOnBegin = !refreshGuildOnBegin; });
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(BackgroundName); }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (Guilds.messageListener == boardListener) Guilds.messageListener = null;
    }

    // What the message board listens with, so that only it is taken away.
    [NonSerialized] public Action<GuildMsg> boardListener;

    public override void Refresh()
    {
        tabState = NoTab;
        if (tabStrip != null) tabStrip.ClearSelectionField();
        SwitchTab(tabIndex);
    }

    // ---- the tabs ----

    public void SwitchTab(int index)
    {
        tabIndex = index;
        if (tabStrip != null)
        {
            if (index < 0 || index >= tabStrip.tabs.Length)
            {
                EngineLog.LogError("guild home: no tab " + index);
                MaskWindow.Unlock();
                return;
            }
            tabStrip.SetSelected(tabStrip.tabs[index], true);
        }
        switch (index)
        {
            case InfoTab:
                Guilds.messageListener = null;
                tabState = 1;
                Ports.GetPort<GuildBuildingListPort>().Access(OnInfoTabLoaded);
                break;
            case MemberTab:
                Guilds.messageListener = null;
                tabState = 2;
                RequestMemberTab();
                break;
            case BattleTab:
                Guilds.messageListener = null;
                tabState = 4;
                Ports.GetPort<GuildBuildingListPort>().Access(RequestBattleTab);
                break;
            case RealmTab:
                Guilds.messageListener = null;
                tabState = 6;
                RequestRealmTab();
                break;
        }
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        editKind = NeutralKind;
        Show(noticeEditView, false);
        Show(declarationEditView, false);
        string name = toggle == null ? null : toggle.name;
        int n = Array.IndexOf(TabNames, name) + 1;
        if (on && n > 0 && tabState != n)
        {
            ShowTabPanel(PanelNames[n - 1]);
            // A tab's tap takes no lock of its own; its request's reply frees it.
            MaskWindow.Lock();
            Guilds.messageListener = null;
            tabState = n;
            switch (n)
            {
                case 1: Ports.GetPort<GuildBuildingListPort>().Access(OnInfoTabLoaded); break;
                case 2: RequestMemberTab(); break;
                case 3:
                    Ports.GetPort<GuildBuildingListPort>().Access(RequestShopList);
                    RefreshContributionLabel();
                    if (shopGoodsGrid != null) shopGoodsGrid.Init();
                    RequestActivity(false);
                    break;
                case 4: Ports.GetPort<GuildBuildingListPort>().Access(RequestBattleTab); break;
                case 5:
                    if (Guilds.exchangeCounts == null) Ports.GetPort<GuildExchangeCountsPort>().Access(RequestExchangeTab);
                    else RequestExchangeTab();
                    break;
                case 6: RequestRealmTab(); break;
            }
        }
        if (tabState != NoTab) tabIndex = tabState - 1;
    }

    public void ShowTabPanel(string name)
    {
        EngineLog.Log("guild home: panel " + name);
        foreach (GameObject p in tabPanels) Show(p, false);
        Show(editView, false);
        foreach (GameObject p in tabPanels)
        {
            if (p == null || p.name != name) continue;
            Show(p, true);
            if (name == PanelNames[2]) Show(managerShopControl, IsManager());
        }
        Show(buildingRow, name == PanelNames[0]);
    }

    private bool Alive { get { return !isDestroyed; } }

    public void OnInfoTabLoaded()
    {
        if (!Alive) return;
        // The board takes each new message while the info tab is shown.
        if (infoPanel != null && infoPanel.Init(Guilds.guild, this))
        {
            GuildMainInfoView panel = infoPanel;
            boardListener = delegate(GuildMsg m) { if (panel != null) panel.AddMessage(m); };
            Guilds.messageListener = boardListener;
        }
        RefreshBuildingButtons();
        // Only a manager edits the two texts: nobody else is offered the edits.
        bool manager = IsManager();
        if (noticePenSprite != null) Show(noticePenSprite.gameObject, manager);
        if (declarationPenSprite != null) Show(declarationPenSprite.gameObject, manager);
        MaskWindow.Unlock();
    }

    public void RequestMemberTab()
    {
        Ports.GetPort<GuildMemberListPort>().Access(delegate
        {
            if (!Alive) return;
            Ports.GetPort<GuildPendingListPort>().Access(OnMemberTabLoaded);
        });
    }

    public void OnMemberTabLoaded()
    {
        if (!Alive) return;
        List<string> lines = new List<string>();
        List<GuildMember> members = Guilds.GetMembersByPosition();
        if (members != null)
            foreach (GuildMember m in members)
                lines.Add(Texts.GetTextWithThreeArgs(MemberLineTextKey, m.name, JobText(m.position), m.value1.ToString()));
        if (Guilds.applicants != null)
            foreach (GuildApplicant a in Guilds.applicants) lines.Add(Texts.GetTextWithOneArg(ApplicantLineTextKey, a.name));
        if (memberView != null) memberView.ShowLines(lines);
        RefreshBuildingButtons();
        MaskWindow.Unlock();
    }

    // A notice as the panel shows it: its own text, or while it is empty an
    // invitation to write one for the leader and the vice leader, who may
    // edit it, and nothing for anyone else.
    public static string ShownNotice(string text, int position)
    {
        if (!string.IsNullOrEmpty(text)) return text;
        return position == 1 || position == 2 ? Texts.GetText(EmptyNoticeTextKey) : "";
    }

    // The info panel's notice label, or its declaration's.
    private UITextLabel NoticeLabel(bool notice)
    {
        if (infoPanel == null) return null;
        return notice ? infoPanel.noticeLabel : infoPanel.declarationLabel;
    }

    public static string JobText(int job) { return WindowManager.Text("guild_job_" + Math.Max(1, Math.Min(4, job))); }

    // The activity's record, then the panel; a tap's request frees the
    // screen when it has been shown.
    public void RequestActivity(bool thenUnlock)
    {
        if (activityPanel == null)
        {
            if (thenUnlock) MaskWindow.Unlock();
            return;
        }
        Ports.GetPort<GuildActivityPort>().Access(delegate
        {
            if (Alive) activityPanel.Refresh();
            if (thenUnlock) MaskWindow.Unlock();
        });
    }

    public void RequestShopList()
    {
        if (!Alive) return;
        Ports.GetPort<ShopListPort>().Access(delegate { FillShopList(true); });
    }

    // The goods again under the stored filter, as the shop filter leaves it.
    public void OnShopListLoaded() { FillShopList(true); }

    // The guild shop's goods not sold out, sifted and ordered by the guild
    // shop's own stored condition.
    public void FillShopList(bool refreshButtons)
    {
        if (!Alive) return;
        GoodsListKind3 goods = ShopManager.GetInstance().kind3Goods;
        List<Goods> shown = new List<Goods>();
        if (goods != null) foreach (Goods g in ShownGoods(goods)) if (g != null) shown.Add(g);
        if (shopListView != null)
        {
            shopListView.ownerWindow = this;
            shopListView.Setup(shown, RefreshContributionLabel, GuildShopWindow.GuildGoodsKind);
            shopListView.Reload(shown.Count);
        }
        if (refreshButtons) RefreshBuildingButtons();
        MaskWindow.Unlock();
    }

    public static List<Goods> ShownGoods(GoodsListKind3 goods)
    {
        return SortManager.GetInstance().SortGoods(goods.GetView(), SortConditionManager.GetInstance().GetCondition(GuildShopSiftWindow.ListKind));
    }

    // The battle tab: the guild battle's state, then its name and the top
    // five participants, or that no battle runs.
    public void RequestBattleTab()
    {
        if (!Alive) return;
        Ports.GetPort<GuildBattleStatePort>().Access(OnBattleTabLoaded);
    }

    public void OnBattleTabLoaded()
    {
        if (!Alive) return;
        if (battleRankingView != null) battleRankingView.ShowLines(BattleLines(GuildManager.GetInstance()));
        RefreshBuildingButtons();
        MaskWindow.Unlock();
    }

    public static List<string> BattleLines(GuildManager m)
    {
        string name = m.GetBattleName();
        if (string.IsNullOrEmpty(name)) return new List<string> { WindowManager.Text(NoBattleTextKey) };
        List<string> lines = new List<string> { name };
        List<GuildBattleParticipant> top = m.GetBattleTop5();
        for (int i = 0; i < top.Count; i++)
            lines.Add(TextTableManager.GetInstance().GetTextWithThreeArgs(BattleRowTextKey, i + 1, top[i].name, top[i].score));
        return lines;
    }

    public void RequestExchangeTab()
    {
        if (!Alive) return;
        Ports.GetPort<GuildBuildingListPort>().Access(OnExchangeTabLoaded);
    }

    // The guild's exchanges with the times the member has taken each; an
    // exchange shows the contribution left.
    public void OnExchangeTabLoaded()
    {
        if (!Alive) return;
        if (exchangeView != null)
        {
            exchangeView.onExchanged = RefreshContributionLabel;
            exchangeView.Refresh();
        }
        RefreshBuildingButtons();
        MaskWindow.Unlock();
    }

    public void RequestRealmTab() { Ports.GetPort<GuildMijingListPort>().Access(OnRealmTabLoaded); }

    public void OnRealmTabLoaded(List<GuildMijingInfo> realms)
    {
        if (!Alive) return;
        Show(realmListView == null ? null : realmListView.gameObject, true);
        List<string> lines = new List<string>();
        if (realms != null) foreach (GuildMijingInfo r in realms) lines.Add(r.name + (r.open ? " *" : ""));
        if (lines.Count == 0) lines.Add(WindowManager.Text(NoRealmTextKey));
        if (realmListView != null) realmListView.ShowLines(lines);
        MaskWindow.Unlock();
    }

    // A building not yet built (level 0 or unknown) has its shortcut off;
    // a tap on it says so.
    public void RefreshBuildingButtons()
    {
        for (int i = 0; i < buildingButtons.Length && i < BuildingKeys.Length; i++)
        {
            if (buildingButtons[i] == null) continue;
            bool unbuilt = Guilds.GetBuildingLevel(BuildingKeys[i]) < 1;
            buildingButtons[i].SetDisabled(unbuilt);
            buildingButtons[i].offText = unbuilt ? WindowManager.Text(GuildMainWindow.NotBuiltTextKey) : null;
        }
    }

    public void RefreshContributionLabel()
    {
        Guild g = Guilds.guild;
        if (contributionLabel != null) contributionLabel.text = (g == null ? 0 : g.contribution).ToString();
    }

    public void OpenMemberTab()
    {
        ShowTabPanel(PanelNames[1]);
        Guilds.messageListener = null;
        SwitchTab(MemberTab);
    }

    // Over the home, kept hidden, so the list's back shows it again.
    public void OpenBuildWindow()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildBuildWindow>(delegate(GuildBuildWindow w) { w.Init(null); });
    }

    // Over the home, kept hidden, so the develop building's close shows it
    // again on its first tab.
    public void OpenDevelopWindow()
    {
        Guild g = Guilds.guild;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildDevelopWindow>(delegate(GuildDevelopWindow w) { w.Init(g); });
    }

    // The skill panel in place of the info tab's, filled once the server
    // has sent the learned skills and the buildings' levels.
    public void OpenSkills()
    {
        ShowTabPanel(SkillPanelName);
        Ports.GetPort<GuildDevelopListPort>().Access(delegate
        {
            Ports.GetPort<GuildBuildingListPort>().Access(OnSkillsLoaded);
        });
    }

    public void OnSkillsLoaded()
    {
        if (!Alive) return;
        if (skillList != null)
        {
            skillList.ownerWindow = this;
            if (skillList.pointsLabel == null) skillList.pointsLabel = skillPointsLabel;
            skillList.Init();
        }
        MaskWindow.Unlock();
    }

    public void RequestInsideRanking() { Ports.GetPort<GuildInsideRankPort>().Access(OpenInsideRanking); }

    // Over the home, kept hidden, so the rankings' close shows it again on
    // its first tab.
    public void OpenInsideRanking() { WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildInsideRankWindow>(delegate { }); }

    // The edit panel's input shows the notice for the notice kind, else the
    // declaration.
    private void FillEditView(string kind)
    {
        string choice = kind == NoticeKind ? EditPanelNoticeName : EditPanelDeclarationName;
        if (editInputFiller != null) { editInputFiller.OnClick(choice); return; }
        Guild g = Guilds.guild;
        if (editInput != null) editInput.value = g == null ? "" : kind == NoticeKind ? g.notice : g.declaration;
        MaskWindow.Unlock();
    }

    private GameObject InfoLines { get { return infoPanel == null || infoPanel.infoView == null ? null : infoPanel.infoView.gameObject; } }

    public void OpenEditView()
    {
        ShowTabPanel(EditPanelName);
        editKind = NoticeKind;
        Show(InfoLines, false);
        Show(editView, true);
        FillEditView(NoticeKind);
    }

    public void CloseEditView()
    {
        editKind = NeutralKind;
        Show(InfoLines, true);
        Show(editView, false);
        OnInfoTabLoaded();
        ShowTabPanel(PanelNames[0]);
        MaskWindow.Unlock();
    }

    public IEnumerator StartUnlockAfter(float seconds) { return UnlockAfterCoroutine(seconds); }

    private IEnumerator UnlockAfterCoroutine(float seconds)
    {
        yield return new WaitForSeconds(seconds);
        MaskWindow.Unlock();
    }

    public static void ReopenAtFirstTab() { ReopenAtTab(InfoTab); }

    // The guild manager's open at a tab.
    public static void ReopenAtTab(int tab)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<GuildMainJoinWindow>(delegate(GuildMainJoinWindow w) { w.SwitchTab(tab); });
    }

    // ---- the buttons ----

    private static bool IsManager()
    {
        Guild g = Guilds.guild;
        return g != null && g.IsManager();
    }

    public override void ButtonClicked(string name) { ClickGuarded("guild home", name, Clicked); }

    private void Clicked(string name)
    {
        switch (name)
        {
            case CloseName:
                WindowManager.get_Instance().OpenWindowWithCallback<MainMenuWindow>(delegate { });
                break;
            case BuildingName:
            case HallShortcutName:
                Ports.GetPort<GuildBuildingListPort>().Access(OpenBuildWindow);
                break;
            // The shop tab's request frees the screen once its goods came.
            case ShopShortcutName:
                SwitchTab(ShopTab);
                break;
            case DevelopShortcutName:
                OpenDevelopWindow();
                break;
            case InviteName:
                WindowManager.get_Instance().OpenPopupWithCallback<GuildInviteMinWindow>(delegate { });
                break;
            // Over the home, kept hidden, so the applications' close shows it
            // again on its member tab.
            case ApplicationsName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildAppWindow>(delegate(GuildAppWindow w) { w.Refresh(); });
                break;
            case RankingName:
                RequestInsideRanking();
                break;
            case RealmsName:
                // Over the home, kept hidden, so the realms' close shows it again.
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildMijingListWindow>(delegate { });
                break;
            case FirstHelpName:
                MessageWindow.Show(WindowManager.Text(FirstHelpTextKey));
                break;
            case SecondHelpName:
                MessageWindow.Show(WindowManager.Text(SecondHelpTextKey));
                break;
            case LeaveName:
                Leave();
                break;
            case EditNoticeName:
                EditInline(true);
                break;
            case EditDeclarationName:
                EditInline(false);
                break;
            case EditPanelDeclarationName:
                editKind = DeclarationKind;
                FillEditView(editKind);
                break;
            case EditPanelNoticeName:
                editKind = NoticeKind;
                FillEditView(editKind);
                break;
            case EditTextsName:
                if (IsManager()) OpenEditView();
                else MaskWindow.Unlock();
                break;
            case EditPanelSaveName:
                SubmitPanelText();
                break;
            case EditPanelBackName:
                CloseEditView();
                break;
            case AllocationName:
                Ports.GetPort<GuildMijingAllocationListPort>().Access(OnAllocationListLoaded);
                break;
            case SkillsName:
            case SkillHallName:
                OpenSkills();
                break;
            case SkillsBackName:
                ShowTabPanel(PanelNames[0]);
                MaskWindow.Unlock();
                break;
            case PrizesName:
                WindowManager.get_Instance().OpenPopupWithCallback<GuildPrizeWindow>(delegate(GuildPrizeWindow w) { w.ShowPrizes(); });
                break;
            // Over the home, so the team's close shows it again.
            case TeamName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TeamEditWindow>(delegate(TeamEditWindow w) { w.SetMode(TeamEditMode); });
                break;
            case GoodsLeftName:
            case GoodsRightName:
                if (shopGoodsGrid != null) shopGoodsGrid.StepPage(name == GoodsRightName ? 1 : -1);
                MaskWindow.Unlock();
                break;
            case ActivityEnterName:
                Ports.GetPort<GuildActivityEnterPort>().Access(delegate { RequestActivity(true); });
                break;
            case ActivityRefreshName:
                RequestActivity(true);
                break;
            case GoodsListName:
                WindowManager.get_Instance().OpenPopupWithCallback<GuildPrizePanelWindow>(delegate(GuildPrizePanelWindow w) { w.ShowGoods(); });
                break;
            case ShopSiftName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildShopSiftWindow>(delegate(GuildShopSiftWindow w) { w.Init(); });
                break;
            case BattleName:
                Ports.GetPort<GuildBattleCheckPort>().Access(OnBattleCheckLoaded);
                break;
            case BattleRulesName:
                MessageWindow.Show(Texts.GetTextWithTwoArgs(BattleRulesTextKey, Guilds.GetBattleName(), Guilds.GetBattleText()));
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }

    // The guild battle takes the first team, or team 1 before any team
    // reply, as the team the member fights with.
    public void OnBattleCheckLoaded()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        Army first = armies.FirstArmy();
        int team = first == null ? 1 : first.id;
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        guide.HideGuideObjects();
        armies.SetCurrentArmyIds(team);
        Ports.GetPort<GuildBattleJoinPort>().Access(team, OnBattleJoined);
    }

    // The battle itself is the server's to start; until it does, the member
    // is told his team has joined and the screen is free again.
    private static void OnBattleJoined()
    {
        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(BattleJoinedTextKey));
        MaskWindow.Unlock();
    }

    // ---- the two texts, edited inline ----

    private void EditInline(bool notice)
    {
        if (!IsManager())
        {
            MaskWindow.Unlock();
            return;
        }
        Guild g = Guilds.guild;
        // The other text's edit is dropped and its label shown again.
        Show(notice ? declarationEditView : noticeEditView, false);
        GuildText.ShowPlain(NoticeLabel(!notice), ShownNotice(notice ? g.declaration : g.notice, g.position));
        if (notice && editKind != NoticeKind) BeginEdit(NoticeKind);
        else if (!notice && editKind != DeclarationKind) BeginEdit(DeclarationKind);
        else SubmitEditedText();
    }

    private void BeginEdit(string kind)
    {
        bool notice = kind == NoticeKind;
        Guild g = Guilds.guild;
        editKind = kind;
        GuildText.ShowPlain(NoticeLabel(notice), "");
        Show(notice ? noticeEditView : declarationEditView, true);
        UITextInput input = notice ? noticeInput : declarationInput;
        if (input != null) input.value = notice ? g.notice : g.declaration;
        SetPen(notice ? noticePenSprite : declarationPenSprite, EditingSprite);
        SetPen(notice ? declarationPenSprite : noticePenSprite, NormalPenSprite);
        MaskWindow.Unlock();
    }

    public void SubmitEditedText()
    {
        bool notice = editKind == NoticeKind;
        UITextInput input = notice ? noticeInput : declarationInput;
        string text = input == null ? "" : input.value ?? "";
        if (BlockedWordManager.GetInstance().ContainsBlockedWord(text))
        {
            MessageWindow.Show(WindowManager.Text(ForbiddenTextKey));
            return;
        }
        if (notice) Ports.GetPort<GuildNoticePort>().Access(text, OnNoticeChanged);
        else Ports.GetPort<GuildDeclarationPort>().Access(text, OnDeclarationChanged);
        MaskWindow.Unlock();
    }

    // The edit panel's text, saved as the kind its choice shows; the panel
    // closes onto the information panel once the server has kept it.
    private void SubmitPanelText()
    {
        bool notice = editKind != DeclarationKind;
        string text = editInput == null ? "" : editInput.value ?? "";
        if (BlockedWordManager.GetInstance().ContainsBlockedWord(text))
        {
            MessageWindow.Show(WindowManager.Text(ForbiddenTextKey));
            return;
        }
        Action saved = delegate { if (Alive) CloseEditView(); };
        if (notice) Ports.GetPort<GuildNoticePort>().Access(text, saved);
        else Ports.GetPort<GuildDeclarationPort>().Access(text, saved);
        MaskWindow.Unlock();
    }

    public void OnNoticeChanged() { OnTextChanged(true); }
    public void OnDeclarationChanged() { OnTextChanged(false); }

    private void OnTextChanged(bool notice)
    {
        if (!Alive) return;
        Guild g = Guilds.guild;
        GuildText.ShowPlain(NoticeLabel(notice), g == null ? "" : ShownNotice(notice ? g.notice : g.declaration, g.position));
        UITextInput input = notice ? noticeInput : declarationInput;
        if (input != null) input.value = "";
        Show(notice ? noticeEditView : declarationEditView, false);
        SetPen(notice ? noticePenSprite : declarationPenSprite, NormalPenSprite);
        editKind = NeutralKind;
        MaskWindow.Unlock();
    }

    private static void SetPen(UIAtlasSprite pen, string sprite) { if (pen != null) pen.spriteName = sprite; }

    // ---- leaving ----

    // The text of the confirmation, or null when the leader must stay.
    public static string LeaveConfirmationKey(Guild g)
    {
        if (g == null) return LeaveTextKey;
        if (g.position == 1 && g.memberCount > 1) return null;
        return g.position == 1 && g.memberCount == 1 ? DissolveTextKey : LeaveTextKey;
    }

    private void Leave()
    {
        string key = LeaveConfirmationKey(Guilds.guild);
        if (key == null)
        {
            MessageWindow.Show(WindowManager.Text(LeaderStaysTextKey));
            return;
        }
        MessageWindow.ShowConfirm(WindowManager.Text(key), OnLeaveConfirmed);
    }

    public void OnLeaveConfirmed(MessageHandle answer)
    {
        if (answer == null || answer.resultCode != 1) return;
        Ports.GetPort<GuildQuitPort>().Access(OnLeftGuild);
    }

    public void OnLeftGuild() { WindowManager.get_Instance().OpenWindowWithCallback<MainMenuWindow>(delegate { }); }

    public void OnAllocationListLoaded(List<GuildMijingAllocationData> list)
    {
        if (!isDestroyed) GuildMijingAllocationWindow.OpenWith(list);
        MaskWindow.Unlock();
    }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }
}
