// The holiday activities.
public class HolidayWindow : TitledWindow
{
    public const string TitleKey = "title_holiday";
    public override string TitleTextKey { get { return TitleKey; } }
}
