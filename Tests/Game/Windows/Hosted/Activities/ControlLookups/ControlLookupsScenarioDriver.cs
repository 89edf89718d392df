// Plays the lookups of the shared controls in the running game on their
// prefabs: a guild ranking's name cell asks for the guild member and opens
// the player view on a found one, says so in a box for one the server does
// not know and frees the screen on an unreadable reply; an ordinary
// ranking's name asks for the player; a ranking kind without a lookup asks
// nothing. Then the VIP gift row's icons open the detail that fits the
// prize, and the channel link window hands its links to the SDK bridge. It
// logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class ControlLookupsScenarioDriver : ActivityPageDriver
{
    private readonly StringBuilder logged = new StringBuilder();

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static bool Shown<T>() where T : WindowBase
    {
        T w = Windows.FindWindow<T>() ?? Windows.FindPopup<T>();
        return w != null && w.IsOpen;
    }

    private static T Find<T>() where T : WindowBase { return Windows.FindWindow<T>() ?? Windows.FindPopup<T>(); }

    private IEnumerator ShowRanking(RankWindow ranking, int kind, System.Collections.IList records)
    {
        ranking.ShowRankPage(kind, records, 0);
        RankList list = ranking.rankList;
        yield return StartCoroutine(Until(() => list.items != null && list.items.Count == records.Count && list.items[records.Count - 1] != null, 3f));
        yield return null;
    }

    private RankItemButton NameCell(RankWindow ranking, int row)
    {
        RankList list = ranking.rankList;
        if (list.items == null || row >= list.items.Count || list.items[row] == null) return null;
        RankRowView view = list.items[row].GetComponent<RankRowView>();
        return view == null || view.cellLabels.Length < 2 ? null : view.cellLabels[1].GetComponent<RankItemButton>();
    }

    private IEnumerator ClosePlayerView()
    {
        PvpPlayerWindow view = Find<PvpPlayerWindow>();
        if (view != null) view.Close(false, 0, 0);
        yield return StartCoroutine(Until(() => !Shown<PvpPlayerWindow>() && Free(), 5f));
        yield return new WaitForSeconds(0.3f);
    }

    private static RankItemGuild Guild(string id, string name, int value)
    {
        RankItemGuild g = new RankItemGuild();
        g.guildId = id;
        g.name = name;
        g.value1 = value;
        return g;
    }

    protected override IEnumerator Run()
    {
        // Keeps what the game logs, to see the lines a check looks for.
        Application.RegisterLogCallback(delegate(string line, string trace, LogType type) { logged.Append(line).Append('\n'); });
        yield return StartCoroutine(LogIn());
        WindowManager windows = Windows;

        // On no tab, as a ranking opened with its own rows (the lucky
        // ticker's) is: the rows shown are the run's.
        windows.OpenWindowWithCallback<RankWindow>(delegate(RankWindow w) { w.firstTab = 0; });
        yield return StartCoroutine(Until(() => Shown<RankWindow>() && Free(), 5f));
        RankWindow ranking = windows.FindWindow<RankWindow>();
        if (ranking == null || ranking.rankList == null) { Check(false, "the ranking window opens"); Finish(); yield break; }

        // The guild ranking: its name cells ask for the member.
        yield return StartCoroutine(ShowRanking(ranking, 5, new List<RankItemGuild> { Guild("g7", "Iron", 12), Guild("g9", "Oak", 10), Guild("g11", "Ash", 8) }));
        RankItemButton cell = NameCell(ranking, 0);
        Check(cell != null && cell.action == 5 && cell.GetComponent<Collider>().enabled, "a guild row's name cell takes a tap with the member lookup");
        if (cell == null) { Finish(); yield break; }
        Tap(cell);
        yield return StartCoroutine(Until(() => Shown<PvpPlayerWindow>() && Free(), 5f));
        PvpPlayerWindow view = Find<PvpPlayerWindow>();
        Check(view != null && view.IsOpen && view.player != null && view.player.name == "Mira" && view.player.uid == "p7",
            "a found member opens the player view on the reply's record: " + (view == null || view.player == null ? "none" : view.player.name));
        yield return StartCoroutine(ClosePlayerView());

        Tap(NameCell(ranking, 1));
        yield return StartCoroutine(Until(() => Shown<MessageWindow>(), 5f));
        MessageWindow box = Find<MessageWindow>();
        Check(box != null && box.IsOpen && box.text == "That player could not be found." && !Shown<PvpPlayerWindow>(),
            "a member the server does not know is told in a box: " + (box == null ? "none" : box.text));
        if (box != null) box.ButtonClicked(MessageWindow.SingleName);
        yield return StartCoroutine(Until(() => !Shown<MessageWindow>() && Free(), 5f));
        yield return new WaitForSeconds(0.3f);

        // The reply is read and the lock let go; nothing opens in the
        // silence after.
        Tap(NameCell(ranking, 2));
        yield return StartCoroutine(Until(() => this.logged.ToString().Contains("guild member query:") && Free(), 5f));
        yield return StartCoroutine(Hold(0.3f));
        Check(this.logged.ToString().Contains("guild member query:") && !Shown<PvpPlayerWindow>() && !Shown<MessageWindow>() && Free(),
            "an unreadable member reply is logged, opens nothing and frees the screen");

        // An ordinary ranking asks for the player; a kind without a lookup
        // asks nothing (the server hears nothing more).
        RankItemKind1 row = new RankItemKind1();
        row.id = "p2";
        row.name = "Bo";
        row.value1 = 900;
        yield return StartCoroutine(ShowRanking(ranking, 1, new List<RankItemKind1> { row }));
        Tap(NameCell(ranking, 0));
        yield return StartCoroutine(Until(() => Shown<PvpPlayerWindow>() && Free(), 5f));
        view = Find<PvpPlayerWindow>();
        Check(view != null && view.IsOpen && view.player != null && view.player.name == "Bo", "a player ranking's name opens the player view");
        yield return StartCoroutine(ClosePlayerView());
        yield return StartCoroutine(ShowRanking(ranking, 9, new List<RankItemKind1> { row }));
        Tap(NameCell(ranking, 0));
        yield return StartCoroutine(Hold(0.5f));
        Check(!Shown<PvpPlayerWindow>(), "a kind 9 ranking's name looks nothing up");
        ranking.CloseWindow();
        yield return StartCoroutine(Until(() => !Shown<RankWindow>(), 5f));
        yield return new WaitForSeconds(0.3f);

        yield return StartCoroutine(GiftDetails());
        yield return StartCoroutine(ChannelLinks());
        yield return new WaitForSeconds(1f);
        Finish();
    }

    // At VIP 3 the level 3 package holds money, a prop and a piece of
    // equipment.
    private IEnumerator GiftDetails()
    {
        WindowManager windows = Windows;
        PlayerManager.GetInstance().player.vipLevel = 3;
        windows.OpenWindow<VipWindow>();
        yield return StartCoroutine(Until(() => Shown<VipWindow>() && Free(), 5f));
        VipWindow vip = windows.FindWindow<VipWindow>();
        if (vip == null || vip.giftList == null) { Check(false, "the VIP window opens"); yield break; }
        yield return new WaitForSeconds(0.3f);
        GiftPackageRow third = null;
        foreach (GiftPackageRow r in vip.giftList.GetComponentsInChildren<GiftPackageRow>())
            if (r.package != null && ((VipSample)r.package).level == 3) third = r;
        GoodsIconButton[] icons = third == null ? new GoodsIconButton[0] : third.goodsLayout.GetComponentsInChildren<GoodsIconButton>();
        Check(icons.Length == 3, "level 3's package shows its three goods: " + icons.Length);
        if (icons.Length != 3) yield break;
        Array.Sort(icons, (a, b) => string.CompareOrdinal(a.name, b.name));

        Tap(icons[0]);
        yield return StartCoroutine(Hold(0.5f));
        Check(!Shown<PropAttrWindow>() && !Shown<EquipAttrWindow>() && Free(), "the money icon has no detail and frees the screen");

        Tap(icons[1]);
        yield return StartCoroutine(Until(() => Shown<PropAttrWindow>() && Free(), 5f));
        PropAttrWindow prop = Find<PropAttrWindow>();
        Check(prop != null && prop.IsOpen && prop.prop != null && prop.prop.sid == 71001, "the prop icon opens the prop's detail popup");
        if (prop != null) prop.ButtonClicked("close");
        yield return StartCoroutine(Until(() => !Shown<PropAttrWindow>() && Free(), 5f));
        yield return new WaitForSeconds(0.3f);

        Tap(icons[2]);
        yield return StartCoroutine(Until(() => Shown<EquipAttrWindow>() && Free(), 5f));
        EquipAttrWindow equip = Find<EquipAttrWindow>();
        Check(equip != null && equip.IsOpen && equip.equip != null && equip.equip.sid == 2001, "the equipment icon opens the equipment's detail window");
        if (equip != null) equip.ButtonClicked(TitledWindow.CloseButton);
        yield return StartCoroutine(Until(() => !Shown<EquipAttrWindow>() && Shown<VipWindow>() && Free(), 5f));
        Check(!Shown<EquipAttrWindow>() && Shown<VipWindow>(), "closing the detail goes back to the VIP window");
        vip = windows.FindWindow<VipWindow>();
        if (vip != null) vip.CloseWindow();
        yield return StartCoroutine(Until(() => !Shown<VipWindow>(), 5f));
        yield return new WaitForSeconds(0.3f);
    }

    // The first link goes to the SDK only outside an editor; the second on
    // every platform. Neither closes the window.
    private IEnumerator ChannelLinks()
    {
        Windows.OpenPopup<ChannelLinkWindow>();
        yield return StartCoroutine(Until(() => Shown<ChannelLinkWindow>() && Free(), 5f));
        ChannelLinkWindow links = Find<ChannelLinkWindow>();
        if (links == null) { Check(false, "the channel link window opens"); yield break; }
        int p = (int)Application.platform;
        bool editor = p == 0 || p == 7;
        // The SDK's line is the event a link gives; in an editor the first
        // link gives none, and the silence after it shows that.
        Tap(links.transform.Find("link1").GetComponent<ButtonBase>());
        if (editor) yield return StartCoroutine(Hold(0.3f));
        else yield return StartCoroutine(Until(() => logged.ToString().Contains("sdk extension 1") && Free(), 5f));
        Check(logged.ToString().Contains("sdk extension 1") == !editor && links.IsOpen && Free(),
            "the first link reaches the SDK's extension entry with code 1 (platform " + p + ")");
        Tap(links.transform.Find("link2").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => logged.ToString().Contains("sdk extension 2") && Free(), 5f));
        Check(logged.ToString().Contains("sdk extension 2") && links.IsOpen && Free(), "the second link reaches it with code 2");
        Tap(links.transform.Find("close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => !Shown<ChannelLinkWindow>() && Free(), 5f));
        Check(!Shown<ChannelLinkWindow>() && Free(), "the close button closes the window");
    }
}
