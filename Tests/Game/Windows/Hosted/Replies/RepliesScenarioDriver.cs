// Replies that open and fill windows, in the running game on its own prefabs
// and tables against the loopback game server whose port the run names: the
// stamina box's purchase, the store's expansion, a mine opened from a row
// of the search list, the main card's advance reached from its
// strengthening with a refused advance and a refused surmount, and the
// ladder's jump. It logs
// one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class RepliesScenarioDriver : ActivityPageDriver
{
    private static void Tap(WindowBase w, string path) { Tap(w.transform.Find(path).GetComponent<ButtonBase>()); }

    private static string BoxText()
    {
        MessageWindow box = WindowManager.get_Instance().FindPopup<MessageWindow>();
        return box == null || box.isDestroyed ? null : box.text;
    }

    private static void CloseBox()
    {
        MessageWindow box = WindowManager.get_Instance().FindPopup<MessageWindow>();
        if (box != null && !box.isDestroyed) box.CloseWindow();
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        player.uid = "tester-uid";
        player.level = 60;

        yield return StartCoroutine(Stamina(windows, player));
        yield return StartCoroutine(Expansion(windows));
        yield return StartCoroutine(Mines(windows));
        yield return StartCoroutine(Surmount(windows));
        yield return StartCoroutine(Ladder(windows, player));
        Finish();
    }

    private IEnumerator Stamina(WindowManager windows, Player player)
    {
        windows.OpenWindow<StoreWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<StoreWindow>()), 5f));
        StoreWindow store = windows.FindWindow<StoreWindow>();
        windows.OpenPopup<TiliMessageWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<TiliMessageWindow>()), 5f));
        TiliMessageWindow box = windows.FindPopup<TiliMessageWindow>();
        Check(Shown(store) && Shown(box), "the stamina box is open over the store");

        player.staminaMax = 100;
        player.stamina = 10;
        // Enough gems for the day's first purchase.
        player.currency2 = 100;
        Tap(box, "Content/Buy");
        yield return StartCoroutine(Until(() => Lines().Contains("no buys left today"), 5f));
        Check(Lines().Contains("no buys left today") && Shown(box) && box.boughtReplies == 0,
            "a refused purchase shows the server's text and leaves the box");

        Tap(box, "Content/Buy");
        yield return StartCoroutine(Until(() => box.boughtReplies > 0 && box.isDestroyed, 5f));
        Check(box.isDestroyed && box.boughtReplies == 1, "the purchase closes the box, and the buyer hears back once its close has ended");
        Check(player.stamina == 40 && player.staminaBuyCount == 1, "the stamina bought is added and the purchase counted: " + player.stamina);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<MessageWindow>()), 5f));
        MessageWindow bought = windows.FindPopup<MessageWindow>();
        Check(bought != null, "the bought message follows");
        if (bought != null) bought.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null, 5f));
        Check(Shown(store) && windows.GetTopWindow() == store, "the store beneath shows again");
    }

    private IEnumerator Expansion(WindowManager windows)
    {
        StoreWindow store = windows.FindWindow<StoreWindow>();
        Storage props = StorageManager.GetInstance().props;
        int before = props.capacity;
        Tap(store, "Content/expand");
        string received = TextTableManager.GetInstance().GetTextWithOneArg(ProtocolLiterals.AmountTextId, "10");
        yield return StartCoroutine(Until(() => BoxText() == received, 5f));
        Check(BoxText() == received && received == "You received 10.", "the expansion's amount in a message box: " + BoxText());
        Check(props.capacity == Math.Min(props.maxCapacity, before + 10) && store.expansions == 1, "the places are added: " + before + " -> " + props.capacity);
        CloseBox();
        yield return StartCoroutine(Until(() => BoxText() == null, 3f));

        Tap(store, "Content/expand");
        string refused = ProtocolLiterals.ReplyLinePrefix + "storage at its largest";
        yield return StartCoroutine(Until(() => Lines().Contains(refused), 5f));
        Check(Lines().Contains(refused) && refused == "reply: storage at its largest" && store.expansions == 1,
            "a refusal is the server's text after the fixed prefix, and adds nothing");
    }

    private IEnumerator Mines(WindowManager windows)
    {
        PortRegistry.get_Instance().GetPort<MineSearchPort>().Access("north", 2, (System.Action<MineFightRecord>)null);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<MineFightLogWindow>()), 5f));
        MineFightLogWindow list = windows.FindPopup<MineFightLogWindow>();
        Check(list != null && list.entries != null && list.entries.Length == 2, "the search lists two mines");
        if (list == null || list.entries == null || list.entries.Length < 2) yield break;
        MineFightItem[] rows = list.GetComponentsInChildren<MineFightItem>(false);
        Check(rows.Length == 2 && rows[1].secondNameLabel != null && rows[1].secondNameLabel.text == "Bo",
            "the list has a row per entry, showing its second side");
        if (rows.Length < 2) yield break;
        PortRegistry.get_Instance().GetPort<MineOpenPort>().Access(list.entries[1].firstName, list.entries[1], list);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<MineWindow>()), 5f));
        MineWindow mine = windows.FindWindow<MineWindow>();
        Check(mine != null && Equals(mine.filledValue, 5) && mine.filledA == list.entries[1] && mine.filledB == list,
            "the mine window is filled with the reply's value and the chosen entry");
        Check(mine != null && mine.recordValue == 12 && MineManager.get_Instance().GetOrCreateMine("m8", 1).count == 12, "and shows the mine's count");
    }

    private IEnumerator Surmount(WindowManager windows)
    {
        Card card = new Card();
        card.uid = "c1";
        card.sid = 1;
        StorageManager storage = StorageManager.GetInstance();
        storage.cards.capacity = 10;
        Check(storage.cards.Add(card), "a main card to advance is in the storage");
        card.level = 20;
        storage.props.capacity = 10;
        storage.props.Add(new Prop(71150, 5));
        storage.props.Add(new Prop(71151, 2));
        Player player = PlayerManager.GetInstance().player;
        player.mainCardUid = card.uid;
        player.currency1 = 10000;
        // The tutorial is over, so the advance reports no guide step.
        GuideManager.GetInstance().stepIndex = int.MaxValue;

        // The main card's strengthening, then its advance.
        IntensifyManager.GetInstance().OpenIntensifyWindowForCard(3, card, null);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<MaincardStrengWindow>()), 5f));
        MaincardStrengWindow streng = windows.FindWindow<MaincardStrengWindow>();
        Check(Shown(streng), "the main card's strengthening window opens");
        if (!Shown(streng)) yield break;
        // Its art: the banner in the first holder, the ornament in the second.
        yield return StartCoroutine(Until(() => Array.TrueForAll(streng.bundleImages, i => i.mainTexture != null), 5f));
        Check(streng.bundleImages.Length == 2 && Array.TrueForAll(streng.bundleImages, i => i.mainTexture != null)
              && streng.bundleImages[0].mainTexture.name == "strengthen_main_banner" && streng.bundleImages[1].mainTexture.name == "strengthen_main_ornament",
            "its banner and ornament come from their bundles: " + string.Join(" ", Array.ConvertAll(streng.bundleImages, i => i.mainTexture == null ? "none" : i.mainTexture.name)));
        Tap(streng, "Content/advance");
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<MainCardAdvanceWindow>()) && windows.FindWindow<MainCardAdvanceWindow>().card != null, 5f));
        MainCardAdvanceWindow advance = windows.FindWindow<MainCardAdvanceWindow>();
        Check(Shown(advance) && advance.card == card, "its advance button opens the advance window on the main card");
        if (!Shown(advance)) yield break;

        // The reply's second success word raises the advance level itself.
        Tap(advance, "Content/AdvanceGroup/advanceButton");
        yield return StartCoroutine(Until(() => advance.advances == 1 && !advance.animating && Free(), 8f));
        Check(advance.advances == 1 && card.breakthrough == 1, "an advance that counts raises the card's advance level: " + card.breakthrough);

        // A refused advance says so and opens the surmount window afresh.
        Tap(advance, "Content/AdvanceGroup/advanceButton");
        string failed = TextTableManager.GetInstance().GetText(ProtocolLiterals.SurmountATextId);
        yield return StartCoroutine(Until(() => BoxText() == failed && Shown(windows.FindWindow<MainCardSurmountWindow>())
            && windows.FindWindow<MainCardSurmountWindow>().card != null, 5f));
        MainCardSurmountWindow surmount = windows.FindWindow<MainCardSurmountWindow>();
        Check(BoxText() == failed && failed == "The limit break failed.", "a failed advance says so: " + BoxText());
        Check(Shown(surmount) && surmount.card != null && surmount.card.uid == card.uid && advance.advances == 1,
            "and opens the surmount window on the main card");
        CloseBox();
        yield return StartCoroutine(Until(() => BoxText() == null, 3f));
        if (!Shown(surmount)) yield break;

        // A refused surmount says so and leads to the lucky draw.
        Tap(surmount, "Content/surmountButton");
        string lacking = TextTableManager.GetInstance().GetText(ProtocolLiterals.SurmountBTextId);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<LuckyDrawListWindow>()), 5f));
        Check(BoxText() == lacking && lacking == "You lack what the limit break needs.", "missing materials say so: " + BoxText());
        Check(Shown(windows.FindWindow<LuckyDrawListWindow>()) && surmount.surmounts == 0, "and lead to the lucky draw");
        CloseBox();
        yield return StartCoroutine(Until(() => BoxText() == null, 3f));
    }

    private IEnumerator Ladder(WindowManager windows, Player player)
    {
        MaskWindow.Lock();
        FeatureJump.Jump(1006);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<ChapterWindow>()), 5f));
        int[] levels = FuBenManager.GetInstance().levelList;
        Check(levels != null && string.Join(",", Array.ConvertAll(levels, x => x.ToString())) == "10,30", "the dungeon reply's levels are kept");

        player.level = 20;
        MaskWindow.Lock();
        FeatureJump.Jump(1013);
        string low = TextTableManager.GetInstance().GetText(FeatureJump.LadderLevelTextKey);
        yield return StartCoroutine(Until(() => BoxText() == low, 3f));
        Check(BoxText() == low && windows.FindWindow<LaddersWindow>() == null, "below the ladder's level the jump only says so: " + BoxText());
        CloseBox();
        // The server holds a silence of 0.8 s here, in which the jump below
        // the level must send nothing; it ends the silence with a prop for
        // the bag, and the next request waits for it.
        yield return StartCoroutine(Until(() => SilencesOver() >= 1, 5f));

        player.level = 60;
        MaskWindow.Lock();
        FeatureJump.Jump(1013);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<LaddersWindow>()), 5f));
        LadderSeason season = LadderManager.GetInstance().season;
        Check(Shown(windows.FindWindow<LaddersWindow>()) && season != null && season.id == 3, "within a running season the ladder opens at once");
        LaddersWindow first = windows.FindWindow<LaddersWindow>();
        // Past the server's next silence, as above.
        yield return StartCoroutine(Until(() => SilencesOver() >= 2, 5f));
        first.CloseWindow();
        yield return StartCoroutine(Until(() => first.isDestroyed, 3f));

        MaskWindow.Lock();
        FeatureJump.Jump(1013);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<LaddersWindow>()) && windows.FindWindow<LaddersWindow>() != first, 5f));
        Check(Shown(windows.FindWindow<LaddersWindow>()) && LadderManager.GetInstance().season.endSeconds == 1,
            "once the season has ended the ladder's information is asked for first");
    }

    // The server ends each of its silences with one more of this prop.
    private const int SilenceEndProp = 71001;

    private static int SilencesOver()
    {
        StorageItem p = StorageManager.GetInstance().props.GetBySid(SilenceEndProp);
        return p == null ? 0 : p.GetCount();
    }
}
