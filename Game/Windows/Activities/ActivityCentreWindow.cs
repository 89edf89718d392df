// The activity centre, opened from the main menu once the activity list and
// its details have come.
public class ActivityCentreWindow : TitledWindow
{
    public const string TitleKey = "title_activity_centre";
    public override string TitleTextKey { get { return TitleKey; } }
}
