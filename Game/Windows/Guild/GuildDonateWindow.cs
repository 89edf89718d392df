// The guild donation: the donation table's options at the guild's level,
// one button each; the first (money) greys out at its daily limit and is
// checked against the player's money before it is sent. After a donation
// the window below is told, so its own figures follow.
using System;
using NuvraEngine;

public class GuildDonateWindow : WindowBase
{
    public const string CloseName = "close";
    public static readonly string[] OptionNames = { "option1", "option2", "option3", "option4" };
    public static readonly string[] OptionCodes = { "1", "2", "3", "4" };
    public const string FirstOptionTextKey = "guild_donate_first";
    public const string OptionTextKey = "guild_donate_option";
    public const string MoneyShortTextKey = "guild_donate_money_short";
    public const int DonationSound = 600053;

    public UITextLabel[] optionLabels = new UITextLabel[0];
    public GameObject[] optionButtons = new GameObject[0];
    // The frame is sized to the options shown, which stand from its top a
    // row apart, the close at its top right corner.
    public UIAtlasSprite frame;
    public GameObject closeButton;
    // The window's title in the frame's top margin and the member's
    // contribution in its bottom one, placed with the frame.
    public UITextLabel titleLabel;
    public UITextLabel contributionLabel;
    public const string ContributionTextKey = "guild_brief_contribution";
    public const int FrameMargin = 68;
    public const int OptionHeight = 64;
    public const int OptionPitch = 90;
    public const float CloseX = 230f;
    public const int CloseInset = 30;
    [NonSerialized] public Action closedCallback;
    [NonSerialized] public int firstCost;
    [NonSerialized] public int firstLimit;

    public void SetClosedCallback(Action callback) { closedCallback = callback; }

    public override void OnClosed()
    {
        base.OnClosed();
        if (closedCallback != null) closedCallback();
    }

    public override void OnBegin()
    {
        Refresh();
        MaskWindow.Unlock();
    }

    // Options beyond the window's four buttons are left out and logged; a
    // button without an option is hidden.
    public override void Refresh()
    {
        Guild g = GuildManager.GetInstance().guild;
        GuildDonationOption[] options;
        try { options = g == null ? new GuildDonationOption[0] : GuildDonationTable.GetInstance().GetOptions(g.level); }
        catch (Exception e)
        {
            EngineLog.LogError("guild donation: " + e.Message);
            options = new GuildDonationOption[0];
        }
        if (options.Length > optionButtons.Length)
            EngineLog.LogWarning("guild donation: " + options.Length + " options for " + optionButtons.Length + " buttons, the rest left out");
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < optionButtons.Length; i++)
        {
            bool shown = i < options.Length;
            if (optionButtons[i] != null) optionButtons[i].SetActive(shown);
            if (!shown) continue;
            GuildDonationOption o = options[i];
            UITextLabel label = i < optionLabels.Length ? optionLabels[i] : null;
            if (i == 0)
            {
                firstCost = o.value1;
                firstLimit = o.number;
                if (label != null) label.text = texts.GetTextWithThreeArgs(FirstOptionTextKey, o.value1, o.value3, o.number);
                SetUsable(optionButtons[0], g.firstDonationsToday < o.number);
            }
            else if (label != null) label.text = texts.GetTextWithTwoArgs(OptionTextKey, o.value1, o.value3);
        }
        if (contributionLabel != null) contributionLabel.text = texts.GetTextWithOneArg(ContributionTextKey, g == null ? 0 : g.contribution);
        FitFrame(Math.Min(options.Length, optionButtons.Length));
    }

    public static int FrameHeight(int shown)
    {
        int rows = Math.Max(shown, 1);
        return 2 * FrameMargin + OptionHeight + (rows - 1) * OptionPitch;
    }

    private void FitFrame(int shown)
    {
        int height = FrameHeight(shown);
        float top = height / 2f;
        if (frame != null) frame.height = height;
        for (int i = 0; i < optionButtons.Length; i++)
        {
            if (optionButtons[i] == null) continue;
            Vector3 p = optionButtons[i].transform.localPosition;
            optionButtons[i].transform.localPosition = new Vector3(p.x, top - FrameMargin - OptionHeight / 2f - i * OptionPitch, p.z);
        }
        Place(titleLabel, top - FrameMargin / 2f);
        Place(contributionLabel, -top + FrameMargin / 2f);
        if (closeButton != null)
        {
            Vector3 c = closeButton.transform.localPosition;
            closeButton.transform.localPosition = new Vector3(CloseX, top - CloseInset, c.z);
        }
    }

    private static void Place(UITextLabel label, float y)
    {
        if (label == null) return;
        Vector3 p = label.transform.localPosition;
        label.transform.localPosition = new Vector3(p.x, y, p.z);
    }

    public static bool IsFirstAtLimit(int donatedToday, int limit) { return donatedToday >= limit; }

    private static void SetUsable(GameObject button, bool on)
    {
        if (button == null) return;
        BoxCollider box = button.GetComponent<BoxCollider>();
        if (box != null) box.enabled = on;
        ButtonBase b = button.GetComponent<ButtonBase>();
        if (b != null) b.SetDisabled(!on);
    }

    public override void ButtonClicked(string name) { ClickGuarded("guild donation", name, Clicked); }

    private void Clicked(string name)
    {
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        int i = Array.IndexOf(OptionNames, name);
        if (i < 0)
        {
            MaskWindow.Unlock();
            return;
        }
        GuildDonatePort port = PortRegistry.get_Instance().GetPort<GuildDonatePort>();
        if (i == 0)
        {
            if (PlayerManager.GetInstance().player.currency1 < firstCost)
            {
                MessageWindow.Show(WindowManager.Text(MoneyShortTextKey));
                return;
            }
            port.Access(OptionCodes[0], OnFirstDonated);
        }
        else port.Access(OptionCodes[i], OnDonated);
    }

    public void OnFirstDonated()
    {
        SoundManager.GetInstance().PlaySound(DonationSound);
        Guild g = GuildManager.GetInstance().guild;
        if (g != null) g.firstDonationsToday++;
        if (!isDestroyed) Refresh();
        OnDonated();
    }

    public void OnDonated()
    {
        WindowBase below = GetPreviousWindow();
        GuildMainJoinWindow home = below as GuildMainJoinWindow;
        if (home != null && !home.isDestroyed)
        {
            SoundManager.GetInstance().PlaySound(DonationSound);
            home.SwitchTab(GuildMainJoinWindow.InfoTab);
        }
        MaskWindow.Unlock();
    }
}
