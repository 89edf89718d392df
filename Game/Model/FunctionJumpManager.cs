// Turns a function id into its action: a window opened, opened on a card or
// a tab, or first filled by a request to the server. Ids 1001 to 1010 have
// their own actions; the windows that 1001 to 1007 open, and every other
// id's window with its arguments, come from the jump-link table.
using System;
using System.Collections.Generic;

public class FunctionJumpManager
{
    public const int SpecialChapterKind = 502;
    public const int ActivityChapterKind = 501;
    public const int NoticeTab = 6;
    public const int SuggestionMode = 3;
    public const int CardBookMode = 3;
    public const int SecondIntensifyMode = 4;
    public const int TeamPrepareMode = 1;

    // The jump-link table's window names.
    private static readonly Dictionary<string, Action<WindowManager, Action<WindowBase>>> Targets =
        new Dictionary<string, Action<WindowManager, Action<WindowBase>>>
        {
            { "shop", (w, done) => w.OpenWindowWithCallback<ShopWindow>(done) },
            { "mail", (w, done) => w.OpenWindowWithCallback<MailWindow>(done) },
            { "notice", (w, done) => w.OpenWindowWithCallback<NoticeWindow>(done) },
            { "honor", (w, done) => w.OpenWindowWithCallback<HonorWindow>(done) },
            { "intensify", (w, done) => w.OpenWindowWithCallback<IntensifyCardWindow>(done) },
            { "team", (w, done) => w.OpenWindowWithCallback<TeamPrepareWindow>(done) },
            { "beast", (w, done) => w.OpenWindowWithCallback<BeastAttrWindow>(done) },
            { "card_book", (w, done) => w.OpenWindowWithCallback<CardBookWindow>(done) },
        };

    private static Action<WindowBase> markEntryA;
    private static Action<WindowBase> markEntryB;
    private static Action<NoticeWindow> noticeTab;
    private static Action<BeastAttrWindow> beastEvolution;
    private static Action<IntensifyCardWindow> suggestionPage;
    private static Action<IntensifyCardWindow> secondPage;

    public int kind;
    public int id;

    public static FunctionJumpManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FunctionJumpManager") as FunctionJumpManager;
    }

    public void SetId(int id) { this.id = id; }

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    public void Jump(int functionId, int argument)
    {
        switch (functionId)
        {
            case 1001:
                if (markEntryA == null) markEntryA = w => w.jumpEntryA = true;
                OpenTableWindow(functionId, markEntryA);
                break;
            case 1002:
                Card card = FirstCardWithSkillToRaise();
                if (card != null) CardBookWindow.Show(card, CardBookMode);
                else OpenTableWindow(functionId, null);
                break;
            case 1003:
            case 1004:
            case 1006:
                OpenTableWindow(functionId, null);
                break;
            case 1005:
                OpenSuggestedStrengthening();
                break;
            case 1007:
                if (markEntryB == null) markEntryB = w => w.jumpEntryB = true;
                OpenTableWindow(functionId, markEntryB);
                break;
            case 1008:
                if (noticeTab == null) noticeTab = w => w.tab = NoticeTab;
                Windows.OpenWindowWithCallback(noticeTab);
                break;
            case 1009:
                if (beastEvolution == null) beastEvolution = w => w.ShowEvolution();
                Windows.OpenWindowWithCallback(beastEvolution);
                break;
            case 1010:
                if (secondPage == null) secondPage = w => w.SwitchTab(SecondIntensifyMode);
                Windows.OpenWindowWithCallback(secondPage);
                break;
            default:
                JumpLinkRecord r = Record(functionId);
                if (r == null) return;
                string[] arguments = r.arguments;
                Open(r.target, delegate(WindowBase opened) { OnWindowOpened(arguments, opened); });
                break;
        }
    }

    // The first army card whose skills are not all at their caps and whose
    // first skill can still rise.
    private static Card FirstCardWithSkillToRaise()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in ArmyManager.GetInstance().CollectArmyCardUids())
        {
            Card c = Army.IsFilled(uid) ? storage.GetCard(uid) : null;
            if (c != null && !c.AreAllSkillsMaxed() && c.CanUpgradeFirstSkill()) return c;
        }
        return null;
    }

    private static void OpenSuggestedStrengthening()
    {
        List<Card> candidates = IncreaseManager.GetInstance().GetEvolveCandidates();
        if (candidates.Count == 0)
        {
            if (suggestionPage == null) suggestionPage = w => w.SwitchTab(SuggestionMode);
            Windows.OpenWindowWithCallback(suggestionPage);
            return;
        }
        Card card = candidates[0];
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.openedBySuggestion = true;
        CardRuleTable rules = CardRuleTable.get_Instance();
        Card spare = rules.FindSpareMatchingCard(card);
        if (spare != null) intensify.AddMaterial(spare);
        else
        {
            // Without a spare card of the group, a held substitute of the
            // card's quality stands in as the material.
            Prop substitute = rules.HoldsQualityMaterial(card);
            if (substitute != null) intensify.SetSubstituteSid(substitute.sid);
        }
        intensify.OpenIntensifyWindowForCard(SuggestionMode, card, null);
    }

    private static void OpenTableWindow(int functionId, Action<WindowBase> setup)
    {
        JumpLinkRecord r = Record(functionId);
        if (r != null) Open(r.target, setup);
    }

    // Null, with a log line, for an id the table lacks.
    private static JumpLinkRecord Record(int functionId)
    {
        JumpLinkSampleManager table = JumpLinkSampleManager.GetInstance();
        if (table.IsRowMissing(functionId))
        {
            Log.Warn("function jump " + functionId + " has no jump link");
            return null;
        }
        return table.GetSample(functionId);
    }

    // An unknown window name opens nothing.
    private static void Open(string target, Action<WindowBase> setup)
    {
        Action<WindowManager, Action<WindowBase>> open;
        if (target == null || !Targets.TryGetValue(target, out open))
        {
            Log.Warn("function jump to an unknown window: " + target);
            return;
        }
        open(Windows, setup);
    }

    // The set-up a jump's arguments give the window it opened.
    public void OnWindowOpened(string[] parameters, WindowBase window)
    {
        if (parameters == null || parameters.Length == 0) return;
        int first = GameUtil.ParseInt(parameters[0]);
        if (window is NoticeWindow) ((NoticeWindow)window).tab = first;
        else if (window is TeamPrepareWindow)
        {
            TeamPrepareWindow team = (TeamPrepareWindow)window;
            Port().Access(delegate { PrepareTeam(team); }, SpecialChapterKind);
        }
        else if (window is IntensifyCardWindow) ((IntensifyCardWindow)window).SwitchTab(first);
        else if (window is HonorWindow) ((HonorWindow)window).Refresh();
    }

    // After the dungeon data arrived: the team window prepares the special
    // chapter's first mission the player reaches.
    private static void PrepareTeam(WindowBase window)
    {
        TeamPrepareWindow team = window as TeamPrepareWindow;
        int chapter = TeamPrepareWindow.SelectSpecialChapter(TeamPrepareMode);
        if (team != null && chapter != 0) team.PrepareChapter(chapter);
    }

    private static FuBenInfoPort Port() { return PortRegistry.get_Instance().GetPort<FuBenInfoPort>(); }

    // Asks for the activity dungeons, then the special ones, then shows the
    // mission list.
    public void RequestActivityDungeons()
    {
        FuBenInfoPort port = Port();
        port.Access(delegate { port.Access(OpenMissionList, SpecialChapterKind); }, ActivityChapterKind);
    }

    // Asks the server for its notice count while the player's pushed count
    // is pending; the reply resets the count.
    public void RequestNoticeWhenPending()
    {
        Player player = PlayerManager.GetInstance().player;
        if (!player.IsCounterPending()) return;
        PortRegistry.get_Instance().GetPort<SimpleNoticePort>().Access(player.ResetCounter, null);
    }

    public const int MissionListKind = 2;
    public const int MissionListMode = 2;

    // In kind 2: the stored mission, among the unlocked reachable missions of
    // the chapter the dungeon windows selected, opens in the team window
    // over nothing else. A mission not among them opens nothing.
    public void OpenMissionList()
    {
        if (kind != MissionListKind) return;
        FuBenManager fuBen = FuBenManager.GetInstance();
        int chapter = fuBen.selectionB;
        Mission shown = null;
        foreach (int sid in fuBen.GetReachableMissions(chapter))
        {
            if (!fuBen.IsMissionUnlocked(sid)) continue;
            Mission m = MissionManager.GetInstance().CreateMission(sid);
            if (m != null && m.sid == id)
            {
                shown = m;
                break;
            }
        }
        if (shown == null)
        {
            Log.Warn("function jump: mission " + id + " is not open in chapter " + chapter);
            return;
        }
        Windows.DestroyWindowsExcept(new WindowBase[0]);
        Windows.OpenWindowWithCallback(delegate(TeamPrepareWindow w) { w.Init(shown, MissionListMode, chapter); });
    }
}
