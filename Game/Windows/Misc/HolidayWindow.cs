// The holiday activities: the window makes sure the time activities are
// loaded from the server, then hands the display and every tap but the
// close to its content view.
using System;

public class HolidayWindow : TitledWindow
{
    public const string TitleKey = "title_holiday";
    public override string TitleTextKey { get { return TitleKey; } }

    public HolidayActivityView contentView;
    [NonSerialized] public int loads;

    public override void Init()
    {
        base.Init();
        LoadData();
    }

    public void Refresh() { LoadData(); }

    // The activities' state, then the running holiday's, then the content.
    public void LoadData()
    {
        loads++;
        PortRegistry.get_Instance().GetPort<TimeActivityListPort>().Access(OnActivityList);
    }

    public void OnActivityList()
    {
        int holiday = TimeActivityManager.GetInstance().HolidayRequestValue();
        if (holiday == 0) ShowContent();
        else PortRegistry.get_Instance().GetPort<TimeActivityStatePort>().Access(holiday, ShowContent);
    }

    public void ShowContent()
    {
        if (contentView != null) contentView.Init(this);
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else if (contentView != null) contentView.OnClickNamed(name);
    }
}
