// Text ids of the schedules, reward calendars and notices.
public static partial class ModelTexts
{
    public const string DayWordTextKey = "duration_day";
    public const string HourWordTextKey = "duration_hour";
    public const string MinuteWordTextKey = "duration_minute";
    public const string SecondWordTextKey = "duration_second";
    public const string CountdownStartTextKey = "countdown_start";
    public const string CountdownEndTextKey = "countdown_end";
    public const string CountdownEndedTextKey = "countdown_ended";
    public const string CountdownColourTag = "[FFD700]";
    public const string PeriodStartTextKey = "period_start";
    public const string PeriodEndTextKey = "period_end";
    public const string PeriodSeparator = " - ";

    public const string LevelText1Suffix = "_1";
    public const string LevelText2Suffix = "_2";
    public const string LevelText3Suffix = "_3";
    public const string LevelIdPrefix = "level_";
    public const string NoticeIdSeparator = ",";
}
