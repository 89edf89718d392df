// Two labels of a notice page: a free text, and the notice's name with the
// time left in its activity as days, hours, minutes and seconds.
using NuvraEngine;

public class NoticeTimeLabels : BehaviourBase
{
    public const string SpanKey = "notice_time_span";
    public const string DayKey = "notice_span_day";
    public const string HourKey = "notice_span_hour";
    public const string MinuteKey = "notice_span_minute";
    public const string SecondKey = "notice_span_second";

    public UITextLabel textLabel;
    public UITextLabel nameLabel;

    public void SetText(string text)
    {
        if (textLabel != null) textLabel.text = text ?? "";
    }

    // The span shown is what is left of the notice's activity time, never
    // below nothing: a notice without an end shows no parts.
    public void ShowNotice(Notice notice)
    {
        if (notice == null) return;
        NoticeSample sample = notice.GetSample();
        if (nameLabel != null) nameLabel.text = sample == null ? "" : sample.name;
        int[] time = notice.GetActivityTime();
        long left = time == null || time.Length < 2 ? 0 : (long)time[1] - GameUtil.GetServerTimeSeconds();
        if (textLabel != null)
            textLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(SpanKey, FormatSpan(left < 0 ? 0 : left));
    }

    // Each of days, hours, minutes and seconds as its number and unit; a part
    // whose number is 0 is left out.
    public static string FormatSpan(long seconds)
    {
        if (seconds < 0) seconds = 0;
        TextTableManager texts = TextTableManager.GetInstance();
        return Part(seconds / 86400, texts.GetText(DayKey)) + Part(seconds % 86400 / 3600, texts.GetText(HourKey))
            + Part(seconds % 86400 % 3600 / 60, texts.GetText(MinuteKey)) + Part(seconds % 60, texts.GetText(SecondKey));
    }

    private static string Part(long n, string unit)
    {
        return n == 0 ? "" : n + unit;
    }
}
