// One row of the ways to grow stronger: the way's name, its description and
// its go caption, a red mark while the way is worth doing now, and the go
// that takes the player there through the way router.
using System;
using NuvraEngine;

// A way of the list: its texts, its way type (1001..1010 for the typed ways,
// 0 for a way of no type) and the window's case that opens it.
public class IncreaseWay
{
    public string nameText = "";
    public string descriptionText = "";
    public string buttonText = "";
    public int wayType;
    public int caseNumber;
}

public class IncreaseWayItem : BehaviourBase
{
    // The step at which the tutorial points at a way's go: its pointer is
    // put away before the way opens.
    public const int GuideGoStep = 604002000;

    public const int CardStorageWay = 1001;
    public const int SkillUpWay = 1002;
    public const int AstrolabeWay = 1003;
    public const int SurmountWay = 1004;
    public const int TeamListWay = 1005;
    public const int PlainWay = 1006;
    public const int BeastLevelWay = 1007;
    public const int TimedNoticeWay = 1008;
    public const int CountersWay = 1009;
    public const int StorageSizeWay = 1010;

    public const int AstrolabeStep = 101001000;
    public const int SurmountStep = 107001000;
    public const int BeastLevelStep = 103001000;

    public UITextLabel nameLabel;
    public UITextLabel descriptionLabel;
    public Component extraObject;
    public ButtonBase goButton;
    public GameObject redMark;
    public WindowBase ownerWindow;
    [NonSerialized] public IncreaseWay way;

    public void Start() { BindGo(); }

    // The list sets its rows up as it shows them, which can be before their
    // start has run: the go is bound then too, so a tap in that frame goes.
    public void SetOwner(WindowBase window)
    {
        ownerWindow = window;
        if (goButton != null) goButton.SetOwnerWindow(window);
        BindGo();
    }

    private void BindGo()
    {
        if (goButton != null) goButton.clickCallback = delegate { OnGoClicked(); };
    }

    public void Init(IncreaseWay w, bool showExtra)
    {
        way = w;
        if (extraObject != null) extraObject.gameObject.SetActive(showExtra);
        if (w == null) return;
        if (nameLabel != null) nameLabel.text = w.nameText;
        if (descriptionLabel != null) descriptionLabel.text = w.descriptionText;
        if (goButton != null)
        {
            // The go's caption: its label that is neither the name nor the
            // description (the go may be the whole row).
            foreach (UITextLabel caption in goButton.GetComponentsInChildren<UITextLabel>(true))
                if (caption != nameLabel && caption != descriptionLabel) caption.text = w.buttonText;
        }
        UpdateRedMark();
    }

    public void Refresh()
    {
        if (way != null) UpdateRedMark();
    }

    public void UpdateRedMark()
    {
        if (redMark == null || way == null) return;
        bool worth;
        try
        {
            Player me = PlayerManager.GetInstance().player;
            worth = WorthDoingNow(way.wayType, GuideManager.GetInstance().IsStepPassed, me == null ? 0 : me.level, IncreaseManager.GetInstance());
        }
        catch (Exception e)
        {
            Log.Warn("the way of type " + way.wayType + " could not be tested: " + e.Message);
            worth = false;
        }
        redMark.SetActive(worth);
    }

    public const int TeamListLevelAbove = 5;
    public const int CountersLevel = 20;
    public const int TimedNoticeSid = 6;

    // Whether a way of this type is worth doing now; a type outside the
    // list shows no mark.
    public static bool WorthDoingNow(int wayType, Func<int, bool> passed, int level, IncreaseManager m)
    {
        switch (wayType)
        {
            case CardStorageWay: return m.TestCardStorage();
            case SkillUpWay: return m.TestSkillUp();
            case AstrolabeWay: return passed(AstrolabeStep) && m.TestAstrolabe();
            case SurmountWay: return passed(SurmountStep) && (m.TestSurmount() || m.TestCardRule());
            case TeamListWay: return level > TeamListLevelAbove && m.TestTeamList();
            case BeastLevelWay: return passed(BeastLevelStep) && m.TestBeastLevel();
            case TimedNoticeWay: return TimedNoticeOpen(level);
            case CountersWay: return m.TestCounters() && level >= CountersLevel;
            case StorageSizeWay: return m.TestStorageSize();
        }
        return false;
    }

    // The timed notice's way: its notice is in the table, the player has its
    // level, and the day's window is open with its last time passed.
    public static bool TimedNoticeOpen(int level)
    {
        NoticeSample notice = NoticeSampleManager.GetInstance().GetSample(TimedNoticeSid);
        if (notice == null || level < notice.number5) return false;
        LevelInfoManager info = LevelInfoManager.GetInstance();
        return InDailyWindow(GameUtil.GetSecondOfDay(), info.windowStart, info.windowEnd)
            && GameUtil.GetServerTimeSeconds() > info.claimableAfter;
    }

    public static bool InDailyWindow(int secondOfDay, int start, int end)
    {
        return secondOfDay > start && secondOfDay < end;
    }

    public void OnGoClicked()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.stepId == GuideGoStep && guide.view != null) guide.view.gameObject.SetActive(false);
        if (way != null) IncreaseWayRouter.GetInstance().GoTo(way);
        else MaskWindow.Unlock();
    }
}

// Takes the player where a way is done: the ways window, which is shown
// while its rows are tapped, closes and opens the way's window.
public class IncreaseWayRouter
{
    private static readonly IncreaseWayRouter instance = new IncreaseWayRouter();

    public static IncreaseWayRouter GetInstance() { return instance; }

    public void GoTo(IncreaseWay way)
    {
        IncreaseWayWindow window = IncreaseManager.GetInstance().window as IncreaseWayWindow;
        if (window == null)
        {
            Log.Warn("no ways window is shown for the way of case " + way.caseNumber);
            MaskWindow.Unlock();
            return;
        }
        window.GoWay(way.caseNumber);
    }
}
