// The activity centre, opened from the main menu once the activity list and
// its details have come. It hosts the day's weekday awards.
public class ActivityCentreWindow : TitledWindow
{
    public const string TitleKey = "title_activity_centre";
    public override string TitleTextKey { get { return TitleKey; } }

    public HappySundayAwardList weekdayAwards;

    public override void OnBegin()
    {
        if (weekdayAwards != null) weekdayAwards.Init(this);
        base.OnBegin();
    }

    // The award rows' claim buttons answer here; their own click sends the
    // claim, so the window only frees the lock.
    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else MaskWindow.Unlock();
    }
}
