// The festival bulletins the main menu opens instead of the plain one while
// their schedule record is running: the same window under two layouts.
public class SpringFestivalBulletinWindow : BulletinListWindow
{
    public const string TitleKey = "title_spring_festival_bulletin";
    public override string TitleTextKey { get { return TitleKey; } }
}

public class DoubleSeventhBulletinWindow : BulletinListWindow
{
    public const string TitleKey = "title_double_seventh_bulletin";
    public override string TitleTextKey { get { return TitleKey; } }
}
