// A duration as the countdowns show it: days alone from just over three days,
// days and hours from just over one day, else hours, minutes and seconds.
public static class DurationText
{
    public static string Format(long seconds)
    {
        TextTableManager t = TextTableManager.GetInstance();
        if (seconds >= 259201) return (seconds / 86400) + t.GetText(ModelTexts.DayWordTextKey);
        if (seconds >= 86401)
            return (seconds / 86400) + t.GetText(ModelTexts.DayWordTextKey)
                + (seconds % 86400 / 3600) + t.GetText(ModelTexts.HourWordTextKey);
        return (seconds / 3600) + t.GetText(ModelTexts.HourWordTextKey)
            + (seconds % 3600 / 60) + t.GetText(ModelTexts.MinuteWordTextKey)
            + (seconds % 60) + t.GetText(ModelTexts.SecondWordTextKey);
    }
}
