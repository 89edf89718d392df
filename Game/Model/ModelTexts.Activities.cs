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
    public const string DailyPackTextId = "daily_pack_text";
    public const string AwardRangeTextId = "award_range";
    public const string TrainingFinishedTextId = "training_finished";
    public const string EventDateFormatTextId = "event_date_format";
    public const string EventTimeFormatTextId = "event_time_format";
    public const string EventOneDayTextId = "event_one_day";
    public const string EventDaysTextId = "event_days";
    public const string EventRunningTextId = "event_running";
    public const string EventStartsAtTextId = "event_starts_at";
    public const string PeriodEndTextKey = "period_end";
    public const string PeriodSeparator = " - ";

    public const string LevelText1Suffix = "_1";
    public const string LevelText2Suffix = "_2";
    public const string LevelText3Suffix = "_3";
    public const string LevelIdPrefix = "level_";
    public const string NoticeIdSeparator = ",";

    // Exchange conditions: the keys of the table and their failure texts.
    public const string ExchangeCardKey = "card";
    public const string ExchangeLevelKey = "level";
    public const string ExchangeTakenKey = "taken";
    public const string ExchangeCounterKey = "counter";
    public const string ExchangeVipKey = "vip";
    public const string ExchangeFixedKey = "closed";
    public const string ExchangeFixedAnswer = "closed";
    public const string ExchangeNoCardTextKey = "exchange_no_card";
    public const string ExchangeCardLevelTextKey = "exchange_card_level";
    public const string ExchangeLevelTextKey = "exchange_level";
    public const string ExchangeTakenTextKey = "exchange_taken";
    public const string ExchangeCounterTextKey = "exchange_counter";
    public const string ExchangeVipTextKey = "exchange_vip";
    public const string ExchangeAllMetTextKey = "exchange_all_met";
    public const string ExchangeMetTextKey = "exchange_met";

    // Notice data: the flag and show marks and the keys of the row overrides.
    public const string NoticeFlagMark = "1";
    public const string NoticeShowMark = "1";
    public const string TimeWindowOverrideKey = "time_activity";
    public const string ExchangeOverrideKey = "exchange";
    public const string NoticeOverrideKey = "notice";
    public const string GoodsOverrideKey = "goods";
    public const string RechargeOverrideKey = "recharge";
    public const string NoticeHideKey = "notice_hide";
    public const string RemainingSeparator = "/";
}
