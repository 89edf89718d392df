// One time-activity award entry: its award icons, a title, the number the
// entry asks for and the claim button, shown as the player's progress
// allows. The list fills it in one of three ways: the ladder (mode 0,
// opened by the ladder counter), the weekly sign-in (mode 1, by the day of
// the week) and the holiday activities (mode 2, by the holiday's counter).
// The claim button is named by the entry id, which the owner's click
// handler reads back.
using System;
using System.Globalization;
using NuvraEngine;

public class TimeActivityItem : MonoBehaviour
{
    public const int LadderMode = 0;
    public const int WeeklyMode = 1;
    public const int HolidayMode = 2;
    public const string ClaimButtonPrefix = "claim:";
    public const string ReceivedTextKey = "time_activity_received";
    public const string ClaimTextKey = "time_activity_claim";
    public const string LadderTitleTextKey = "time_activity_ladder_title";
    public const string WeekendTitleTextKey = "time_activity_weekend_title";
    public const string WeekdayTitleTextKey = "time_activity_weekday_title";
    public const string HolidayTitleTextKey = "time_activity_holiday_title";
    // The picture both texture widgets show behind the row.
    public const string RowBackBundle = "ui/time_activity_row";
    public const int SaturdayNumber = 6;
    public const string MissedTextKey = "time_activity_missed";
    public const string LaterTextKey = "time_activity_later";
    public const string CountPrefix = " x";
    public const string PrizeSeparator = ", ";

    public PrizeIconButton[] prizeIcons = new PrizeIconButton[0];
    public ButtonBase claimButton;
    public UITextLabel valueLabel;
    public UITextLabel titleLabel;
    public GameObject modeAObject;
    public GameObject modeBObject;
    public UITextureImage backTexture;
    public UITextureImage sideTexture;
    // The claim button's caption.
    public UITextLabel claimLabel;

    [NonSerialized] public TimeActivityRecord entry;
    [NonSerialized] public bool claimShown;

    public void Start() { LoadTextures(); }

    public void LoadTextures()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        if (backTexture != null) resources.LoadBundle(RowBackBundle, backTexture);
        if (sideTexture != null) resources.LoadBundle(RowBackBundle, sideTexture);
    }

    // The weekday the weekly entries are keyed by: the day count since
    // year 1 of the UTC+8 date, plus one, modulo 7, with 0 read as 7
    // (Monday 1 .. Sunday 7).
    public static int DayOfWeek(long serverMs)
    {
        long days = TimeKit.FromMilliseconds(serverMs).Ticks / TimeSpan.TicksPerDay;
        int day = (int)((days + 1) % 7);
        return day == 0 ? 7 : day;
    }

    // The entry id of a claim button's name: the text after its first ':'
    // as a number; -1 for a name that is not a claim button's.
    public static int ClaimedId(string buttonName)
    {
        if (buttonName == null || !buttonName.StartsWith(ClaimButtonPrefix, StringComparison.Ordinal)) return -1;
        int id;
        string digits = buttonName.Substring(ClaimButtonPrefix.Length);
        return int.TryParse(digits, NumberStyles.None, CultureInfo.InvariantCulture, out id) ? id : -1;
    }

    // Where the holiday title's number stands: after the entry's text.
    public static float HolidayValueX(string text) { return 30 * (text == null ? 0 : text.Length) - 36; }

    public void Fill(TimeActivityRecord value, WindowBase window, int mode)
    {
        entry = value;
        if (value == null) return;
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        ShowPrizes(value.prizes, window, mode == HolidayMode);
        switch (mode)
        {
            case LadderMode:
                SetActive(modeAObject, true);
                SetActive(modeBObject, false);
                ShowClaim(manager.GetCounter() >= value.numberC);
                break;
            case WeeklyMode:
                if (value.numberA > DayOfWeek(GameUtil.GetServerTimeMs()) || !value.available)
                {
                    ShowClaim(false);
                    if (prizeIcons.Length > 0 && prizeIcons[0] != null) prizeIcons[0].transform.localPosition = new Vector3(-130, -16.5f, 0);
                    // A day to come, or one gone by without a sign-in, says
                    // so on its shut button, where a day received says so.
                    ShowShut(value.numberA > DayOfWeek(GameUtil.GetServerTimeMs()) ? LaterTextKey : MissedTextKey);
                }
                else
                {
                    ShowClaim(true);
                    if (value.claimed) ShowReceived();
                }
                break;
            case HolidayMode:
                SetActive(modeAObject, false);
                SetActive(modeBObject, true);
                ShowClaim(value.numberB <= manager.periodCount);
                if (value.claimed) ShowReceived();
                else if (value.numberB > manager.periodCount) ShowShut(LaterTextKey);
                break;
        }
        if (claimButton != null)
        {
            claimButton.ownerWindow = window;
            claimButton.gameObject.name = ClaimButtonPrefix + value.id.ToString(CultureInfo.InvariantCulture);
        }
        ShowTexts(value, mode);
    }

    // The holiday's gifts stand with nothing but their day above them: each
    // is named on its plate.
    private void ShowPrizes(PrizeSample[] prizes, WindowBase window, bool named)
    {
        foreach (PrizeIconButton icon in prizeIcons) if (icon != null) icon.gameObject.SetActive(false);
        int n = Math.Min(prizes == null ? 0 : prizes.Length, prizeIcons.Length);
        for (int i = 0; i < n; i++)
        {
            PrizeIconButton icon = prizeIcons[i];
            if (icon == null) continue;
            icon.gameObject.SetActive(true);
            icon.Clear();
            icon.namesPrize = named;
            icon.SetPrize(prizes[i]);
            icon.ownerWindow = window;
        }
    }

    private void ShowTexts(TimeActivityRecord value, int mode)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        switch (mode)
        {
            case LadderMode:
                if (titleLabel != null) titleLabel.text = texts.GetText(LadderTitleTextKey);
                PlaceValue(value.numberC, 24);
                break;
            case WeeklyMode:
                if (titleLabel != null)
                {
                    string day = texts.GetTextWithOneArg(value.numberA == SaturdayNumber ? WeekendTitleTextKey : WeekdayTitleTextKey,
                        value.numberA.ToString(CultureInfo.InvariantCulture));
                    string named = PrizeList(value.prizes);
                    titleLabel.text = named.Length > 0 ? day + " " + named : day;
                }
                break;
            case HolidayMode:
                if (titleLabel != null) titleLabel.text = texts.GetText(HolidayTitleTextKey) + value.text;
                PlaceValue(value.numberB, HolidayValueX(value.text));
                break;
        }
    }

    private void PlaceValue(int value, float x)
    {
        if (valueLabel == null) return;
        valueLabel.text = value.ToString(CultureInfo.InvariantCulture);
        valueLabel.transform.localPosition = new Vector3(x, -23, 0);
    }

    private void ShowClaim(bool shown)
    {
        claimShown = shown;
        if (claimButton == null) return;
        claimButton.gameObject.SetActive(shown);
        if (!shown) return;
        // A reused row starts with its button enabled.
        claimButton.SetDisabled(false);
        if (claimLabel != null) claimLabel.text = TextTableManager.GetInstance().GetText(ClaimTextKey);
    }

    private void ShowShut(string key)
    {
        if (claimButton == null) return;
        claimButton.gameObject.SetActive(true);
        claimButton.SetDisabled(true);
        if (claimLabel != null) claimLabel.text = TextTableManager.GetInstance().GetText(key);
    }

    // The day's prizes by name and count: "Gems x20, Coins x5000"; the
    // weekly icons are too small to carry their names.
    public static string PrizeList(PrizeSample[] prizes)
    {
        if (prizes == null) return "";
        System.Text.StringBuilder b = new System.Text.StringBuilder();
        foreach (PrizeSample p in prizes)
        {
            if (p == null) continue;
            string name;
            try { name = GoodsIconButton.PrizeCaptionName(p); }
            catch (ConfigException) { name = null; }
            if (string.IsNullOrEmpty(name)) continue;
            if (b.Length > 0) b.Append(PrizeSeparator);
            b.Append(name).Append(CountPrefix).Append(p.num.ToString(CultureInfo.InvariantCulture));
        }
        return b.ToString();
    }

    private void ShowReceived()
    {
        if (claimButton != null) claimButton.SetDisabled(true);
        if (claimLabel != null) claimLabel.text = TextTableManager.GetInstance().GetText(ReceivedTextKey);
    }

    private static void SetActive(GameObject o, bool active)
    {
        if (o != null) o.SetActive(active);
    }
}
