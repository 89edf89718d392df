// What a gift-pack prop holds: every entry of its contents as an award
// icon on the pages of a paged view, under a title that names the pack and
// a number. Its confirm leads back to the store, whose current tab is
// drawn anew.
using System;
using System.Collections.Generic;
using NuvraEngine;

// One content entry of a gift pack: the props (sample id and count), the
// equipment and the cards it holds, and two amounts.
public class GiftPackContent
{
    public List<int[]> props = new List<int[]>();
    public List<int> equips = new List<int>();
    public List<int> cards = new List<int>();
    public int amountA;
    public int amountB;

    // A pack's prize list as one content entry: props, pieces and cards by
    // their types, money and gems as the two amounts.
    public static GiftPackContent FromPrizes(PrizeSample[] prizes)
    {
        GiftPackContent c = new GiftPackContent();
        if (prizes == null) return c;
        foreach (PrizeSample p in prizes)
        {
            if (p == null) continue;
            switch (p.type)
            {
                case PrizeSample.TypeItem: c.props.Add(new[] { p.sid, p.num }); break;
                case PrizeSample.TypeEquip: c.equips.Add(p.sid); break;
                case PrizeSample.TypeCard: c.cards.Add(p.sid); break;
                case MoneyType: c.amountA += p.num; break;
                case GemsType: c.amountB += p.num; break;
            }
        }
        return c;
    }

    public const int MoneyType = 1;
    public const int GemsType = 2;
}

public class GiftPackContentWindow : WindowBase
{
    public const string TitleKey = "gift_pack_content_title";
    public const string ConfirmName = "confirm";

    public UITextLabel titleLabel;
    public PrizePageView contentView;
    // The arrows beside the pages, which the pages show where more lie.
    public GameObject prevArrow;
    public GameObject nextArrow;
    [NonSerialized] public GiftPackContent[] contents = new GiftPackContent[0];
    [NonSerialized] public Prop prop;
    [NonSerialized] public int number;

    private static Action<StoreWindow> refreshStore;

    public static bool IsPack(Prop p)
    {
        try { return p != null && GiftPackTable.GetInstance().ContentsOf(p.sid) != null; }
        catch (ConfigException e)
        {
            Log.Warn("gift packs: " + e.Message);
            return false;
        }
    }

    // What a gift pack in the bag holds, in place of the store; the count
    // held stands in the title.
    public static void ShowPack(Prop pack)
    {
        PrizeSample[] prizes = pack == null ? null : GiftPackTable.GetInstance().ContentsOf(pack.sid);
        if (prizes == null) return;
        GiftPackContent[] contents = { GiftPackContent.FromPrizes(prizes) };
        int held = pack.count;
        WindowManager.get_Instance().OpenWindowWithCallback<GiftPackContentWindow>(delegate(GiftPackContentWindow w) { w.Init(contents, pack, held); });
    }

    public void Init(GiftPackContent[] values, Prop pack, int shown)
    {
        contents = values ?? new GiftPackContent[0];
        prop = pack;
        number = shown;
    }

    public List<PrizeSample> BuildPrizes()
    {
        List<PrizeSample> prizes = new List<PrizeSample>();
        foreach (GiftPackContent c in contents)
        {
            if (c == null) continue;
            foreach (int[] p in c.props) if (p != null && p.Length >= 2) prizes.Add(PrizeSample.ConstructFromValues(3, p[0], p[1]));
            foreach (int sid in c.equips) prizes.Add(PrizeSample.ConstructFromValues(4, sid, 1));
            foreach (int sid in c.cards) prizes.Add(PrizeSample.ConstructFromValues(5, sid, 1));
            if (c.amountA > 0) prizes.Add(PrizeSample.ConstructFromValues(1, 0, c.amountA));
            if (c.amountB >= 1) prizes.Add(PrizeSample.ConstructFromValues(2, 0, c.amountB));
        }
        return prizes;
    }

    // The pack's name and number; a window given no pack names none, rather
    // than a title that begins with its colon.
    public static string TitleText(Prop prop, int number)
    {
        string name = prop == null ? "" : prop.GetName();
        if (string.IsNullOrEmpty(name)) return "";
        return TextTableManager.GetInstance().GetTextWithTwoArgs(TitleKey, name, number.ToString());
    }

    public override void OnBegin()
    {
        base.OnBegin();
        if (titleLabel != null) titleLabel.text = TitleText(prop, number);
        if (contentView != null)
        {
            if (prevArrow != null) contentView.prevArrow = prevArrow;
            if (nextArrow != null) contentView.nextArrow = nextArrow;
            contentView.SetData(BuildPrizes().ToArray(), this);
            contentView.Init(BuildPrizes().Count);
            // The first page's arrows, as a turn to it sets them.
            contentView.RefreshCurrentPage();
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        // Any other control (the arrows turn the pages themselves) only
        // frees the screen its tap locked.
        if (buttonName != ConfirmName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (refreshStore == null) refreshStore = w => w.RefreshTab();
        WindowManager.get_Instance().OpenWindowWithCallback(refreshStore);
    }
}
