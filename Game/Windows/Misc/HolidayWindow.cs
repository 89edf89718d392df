// The holiday activities: the window makes sure the time activities are
// loaded from the server, then hands the display and every tap but the
// close to its content view. Opened from the notices, it takes the
// activities as loaded and its close goes back to the notice window.
using System;
using NuvraEngine;

public class HolidayWindow : TitledWindow
{
    public const string TitleKey = "title_holiday";
    public override string TitleTextKey { get { return TitleKey; } }

    public const string TopPicture = "picture/notice_countdown";
    public const string BottomPicture = "picture/holiday_strip";

    public HolidayActivityView contentView;
    public UITextureImage topPicture;
    public UITextureImage bottomPicture;
    [NonSerialized] public int loads;
    // The loads whose content has been shown.
    [NonSerialized] public int contentShows;
    [NonSerialized] public bool fromNotice;

    public const int MusicId = 1;

    // What the holiday entry has for the player now.
    public const int StateNothing = 0;
    public const int StateSignIn = 1;
    public const int StateRewards = 2;

    public override void OnInit()
    {
        base.OnInit();
        SoundManager sound = SoundManager.GetInstance();
        if (sound == null) return;
        sound.SetMusicOn(true);
        sound.PlayMusic(MusicId);
    }

    public override void Init()
    {
        base.Init();
        fromNotice = false;
        LoadData();
    }

    public void InitFromNotice(bool flag)
    {
        fromNotice = flag;
        LoadData();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(GuildMijingListWindow.BackgroundName);
        // Only a window on its prefab has pictures to fill.
        if (!HasObject || (topPicture == null && bottomPicture == null)) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        if (topPicture != null) resources.LoadBundle(TopPicture, topPicture);
        if (bottomPicture != null) resources.LoadBundle(BottomPicture, bottomPicture);
    }

    public override void Refresh() { LoadData(); }

    // A holiday running with rewards still to take; else the weekly
    // sign-in, open and with today's entry served; else nothing.
    // Schedule tables that cannot be read have nothing to offer.
    public static int State()
    {
        try
        {
            TimeActivityManager manager = TimeActivityManager.GetInstance();
            if (manager.HasPeriodReward()) return StateRewards;
            if (manager.IsSignInOpen() && manager.IsTodaysEntryAvailable()) return StateSignIn;
        }
        catch (Exception e)
        {
            EngineLog.LogError("holiday state: " + e.Message);
        }
        return StateNothing;
    }

    public static void Rebuild() { TimeActivityManager.GetInstance().RebuildEntries(); }

    // The activities' state, then the running holiday's, then the content.
    public void LoadData()
    {
        if (fromNotice) { ShowContent(); return; }
        loads++;
        PortRegistry.get_Instance().GetPort<TimeActivityListPort>().Access(OnActivityList);
    }

    // A window closed while its request was out (the player left, the
    // connection's notice took the screen) asks nothing more and shows
    // nothing: its late answer would send a request no window waits for
    // and free a screen someone else has locked since.
    private bool Gone { get { return isDestroyed || closeRequested; } }

    public void OnActivityList()
    {
        if (Gone) return;
        int holiday = TimeActivityManager.GetInstance().HolidayRequestValue();
        if (holiday == 0) ShowContent();
        else PortRegistry.get_Instance().GetPort<TimeActivityStatePort>().Access(holiday, ShowContent);
    }

    public void ShowContent()
    {
        if (Gone) return;
        contentShows++;
        if (contentView != null) contentView.Init(this);
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseButton)
        {
            if (contentView != null) contentView.OnClickNamed(name);
            return;
        }
        if (!fromNotice) { CloseWindow(); return; }
        // The notice window takes this one's place at the notices' end.
        int count = NoticeManager.GetInstance().GetOpenNotices().Count;
        WindowManager.get_Instance().OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.activeCount = count; });
    }
}
