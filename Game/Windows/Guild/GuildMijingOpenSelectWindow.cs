// How to pay for opening a secret realm: the guild's funds (not offered to
// a plain member) or the player's gems (from a VIP level), each at the
// realm's current price, the two rows of the window's list of ways; an
// option whose price index lies past its price list is not offered, and a
// lone option moves to the middle of the window. Its title names the realm
// being opened and a line under the ways says what the price buys: the
// realm open to the guild's members for its time. A price the
// funds or gems cannot pay is told and nothing is sent.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingOpenSelectWindow : WindowBase
{
    public const string CloseName = "close";
    public const string GuildOptionName = "guildOption";
    public const string GemsOptionName = "gemsOption";
    public const string GemsPayment = "gems";
    // The VIP level from which a plain member pays gems to open a realm.
    public static int DiamondVipLevel { get { return GuildParamManager.GetInstance().GetInt(GuildParamManager.DiamondVipId); } }
    public const int OpenSound = 600068;
    public const int ReopenSound = 600066;
    public const string FundsShortTextKey = "guild_realm_funds_short";
    public const string PriceTextKey = "guild_realm_open_price";
    public const string GemsShortTextKey = "guild_realm_gems_short";
    public const string FundsWayTextKey = "guild_realm_pay_funds";
    public const string GemsWayTextKey = "guild_realm_pay_gems";
    // Each way's button says what it does, and its price what it is paid in.
    public const string FundsButtonTextKey = "guild_realm_pay_funds_button";
    public const string GemsButtonTextKey = "guild_realm_pay_gems_button";
    public const string HeldTextKey = "guild_realm_held";
    public const string TitleTextKey = "guild_realm_open_title";
    public const string BuysTextKey = "guild_realm_open_buys";
    public const string BuysUntimedTextKey = "guild_realm_open_buys_untimed";

    // The ways to pay, the funds' row first; a row of the prefab each.
    public GuildMijingOpenSelectList optionList;
    public GameObject optionPrefab;
    [NonSerialized] public UITextLabel guildPriceLabel;
    [NonSerialized] public UITextLabel diamondPriceLabel;
    [NonSerialized] public GameObject guildOption;
    [NonSerialized] public GameObject diamondOption;
    public UITextLabel titleLabel;
    public UITextLabel buysLabel;
    public UITextLabel guildFundsLabel;
    public UITextLabel diamondsLabel;
    public GameObject noOptionObject;
    // Optional: under the guild's funds, that a plain member cannot spend
    // them, where their way to pay is not offered for that reason.
    public GameObject fundsNote;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public int mode;

    // 1 when the funds are not offered, plus 2 when the gems are not.
    public static int HiddenOptions(int job, int vipLevel, int vipNeeded, int guildIndex, int guildPrices, int gemsIndex, int gemsPrices)
    {
        int h = 0;
        if (job == 4 || guildIndex < 0 || guildIndex >= guildPrices) h += 1;
        if (vipLevel < vipNeeded || gemsIndex < 0 || gemsIndex >= gemsPrices) h += 2;
        return h;
    }

    public void Init(GuildMijingInfo r) { Init(r, 0); }

    // The mode is that of the opening control that asked.
    public void Init(GuildMijingInfo r, int openMode)
    {
        realm = r;
        mode = openMode;
        MakeOptions();
        Guild g = GuildManager.GetInstance().guild;
        Player p = PlayerManager.GetInstance().player;
        // What the guild and the player hold, each under the name of its way
        // to pay.
        TextTableManager texts = TextTableManager.GetInstance();
        if (titleLabel != null) titleLabel.text = texts.GetTextWithOneArg(TitleTextKey, r.name);
        if (buysLabel != null) buysLabel.text = BuysText(r.duration);
        if (guildFundsLabel != null)
            guildFundsLabel.text = texts.GetTextWithTwoArgs(HeldTextKey, texts.GetText(FundsWayTextKey), g == null ? 0 : g.funds);
        if (diamondsLabel != null) diamondsLabel.text = texts.GetTextWithTwoArgs(HeldTextKey, texts.GetText(GemsWayTextKey), p.currency2);
        int h = HiddenOptions(g == null ? 4 : g.position, p.vipLevel, DiamondVipLevel, r.guildCostIndex, r.guildCosts.Length,
            r.playerCostIndex, r.playerCosts.Length);
        Show(fundsNote, (h & 1) != 0 && (g == null || g.position == 4));
        if ((h & 1) != 0) Show(guildOption, false);
        else if (guildPriceLabel != null) guildPriceLabel.text = texts.GetTextWithTwoArgs(PriceTextKey, r.GuildCost(), texts.GetText(FundsWayTextKey));
        if ((h & 2) != 0) Show(diamondOption, false);
        else if (diamondPriceLabel != null) diamondPriceLabel.text = texts.GetTextWithTwoArgs(PriceTextKey, r.PlayerCost(), texts.GetText(GemsWayTextKey));
        if (h == 3) Show(noOptionObject, true);
        else if (h == 2) ToMiddle(guildOption);
        else if (h == 1) ToMiddle(diamondOption);
        // A realm the building is not high enough for cannot be opened yet:
        // the line under the ways says the level it needs and the ways are shut.
        string locked = LockedText(r);
        if (locked == null) return;
        if (buysLabel != null) buysLabel.text = locked;
        ShutOption(guildOption, locked);
        ShutOption(diamondOption, locked);
    }

    // The level a locked realm needs, or null when the realm can be opened.
    public static string LockedText(GuildMijingInfo r)
    {
        if (r == null) return null;
        bool unlocked = GuildMijingStageItem.IsUnlocked(GuildManager.GetInstance().GetBuildingLevel(GuildMijingStageItem.RealmBuildingKey), r.number);
        return unlocked ? null : GuildMijingStageItem.PercentText(false, r.state, r.number);
    }

    private static void ShutOption(GameObject option, string why)
    {
        ButtonBase b = option == null ? null : option.GetComponent<ButtonBase>();
        if (b == null) return;
        b.offText = why;
        b.SetDisabled(true);
    }

    // What opening buys: the realm open for its time, or open without one
    // told where its table gives it none.
    public static string BuysText(int durationSeconds)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return durationSeconds > 0 ? texts.GetTextWithOneArg(BuysTextKey, TimeKit.FormatDuration(durationSeconds)) : texts.GetText(BuysUntimedTextKey);
    }

    // The two rows of the list, and their price labels.
    private void MakeOptions()
    {
        if (optionList == null) return;
        optionList.ownerWindow = this;
        optionList.Init(new List<string> { WindowManager.Text(FundsButtonTextKey), WindowManager.Text(GemsButtonTextKey) });
        List<GameObject> rows = optionList.items ?? new List<GameObject>();
        guildOption = rows.Count > 0 ? rows[0] : null;
        diamondOption = rows.Count > 1 ? rows[1] : null;
        guildPriceLabel = GuildMijingOpenSelectList.PriceOf(guildOption);
        diamondPriceLabel = GuildMijingOpenSelectList.PriceOf(diamondOption);
    }

    // A lone option stands in the middle of the window: x = 0 of the
    // window's content, wherever its list stands.
    private void ToMiddle(GameObject g)
    {
        if (g == null) return;
        Vector3 p = g.transform.localPosition;
        float listX = optionList == null ? 0f : optionList.transform.localPosition.x;
        g.transform.localPosition = new Vector3(-listX, p.y, p.z);
    }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The rows are named by their place; each stands for its way to pay.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button == guildOption) { ButtonClicked(GuildOptionName); return; }
        if (button != null && button == diamondOption) { ButtonClicked(GemsOptionName); return; }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        try { Clicked(name); }
        catch (Exception e)
        {
            EngineLog.LogError("guild realm opening: " + e);
            MaskWindow.Unlock();
        }
    }

    private void Clicked(string name)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (name == CloseName) { CloseWindow(); return; }
        if (realm == null || (name != GuildOptionName && name != GemsOptionName)) { MaskWindow.Unlock(); return; }
        string locked = LockedText(realm);
        if (locked != null) { windows.ShowMessageLine(locked); return; }
        bool funds = name == GuildOptionName;
        long price = funds ? realm.GuildCost() : realm.PlayerCost();
        Guild g = GuildManager.GetInstance().guild;
        long have = funds ? (g == null ? 0 : g.funds) : PlayerManager.GetInstance().player.currency2;
        if (price > have)
        {
            windows.ShowMessageLine(WindowManager.Text(funds ? FundsShortTextKey : GemsShortTextKey));
            return;
        }
        SoundManager.GetInstance().PlaySound(realm.state < 100 ? OpenSound : ReopenSound);
        PortRegistry.get_Instance().GetPort<GuildMijingOpenPort>().Access(realm, funds ? ProtocolLiterals.RealmGuildPayment : GemsPayment);
        CloseWindow();
    }
}
