// The holiday window in the running game: opened by its main menu entry, it
// asks the activities' and the running holiday's state and lists the
// holiday's rewards on their prefab rows, with their award icons. A reward
// that does not fit is not claimed; the first reward is claimed (the server
// grants it; the row turns to received), a claimed one asks nothing of the
// server, and the window's close goes back
// to the menu. Beside it, the award icon's own cases over an empty window
// (the background hidden by the menu, whatever picture lands for it):
// a grid of one award of each kind (a kept frame), gems, a star soul on an
// icon without its holder and a count on an icon without its label.
using System;
using System.Collections;
using NuvraEngine;

public class HolidayScenarioDriver : ServedMenuDriver
{
    public const string IconPrefab = "Controls/prizeIcon";
    // The served holiday: its three rewards ask for 1, 3 and 5 counted
    // days, and the served role has counted 3.
    public const int FirstReward = 501;
    public const int SecondReward = 502;
    public const int ThirdReward = 503;
    // A background picture no window of the run asked for before.
    private const string LatePicture = "bg_team";

    private static int Active(GameObject[] marks)
    {
        int n = 0;
        foreach (GameObject g in marks) if (g != null && g.activeSelf) n++;
        return n;
    }

    private static TimeActivityItem Row(HolidayWindow w, int id)
    {
        foreach (TimeActivityItem row in w.contentView.activityList.GetComponentsInChildren<TimeActivityItem>())
            if (row.entry != null && row.entry.id == id && row.gameObject.activeInHierarchy) return row;
        return null;
    }

    // A row of the reward that still offers its claim, lit.
    private static TimeActivityItem LitRow(HolidayWindow w, int id)
    {
        foreach (TimeActivityItem row in w.contentView.activityList.GetComponentsInChildren<TimeActivityItem>())
            if (row.entry != null && row.entry.id == id && row.gameObject.activeInHierarchy && row.claimShown && !row.claimButton.disabled) return row;
        return null;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        // Another piece playing with the music off: the window's own
        // music comes on with it.
        SoundManager music = SoundManager.GetInstance();
        if (music != null) { music.PlayMusic(2); music.SetMusicOn(false); }
        TapPath(menu, "Content/Bar/Holiday");
        HolidayWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<HolidayWindow>()) && Row(w, FirstReward) != null, Patience)) yield return step;
        if (w == null || Row(w, FirstReward) == null) { Check(false, "the holiday window opened with its rewards"); Finish(); yield break; }
        SoundManager sound = SoundManager.GetInstance();
        Check(sound != null && sound.currentMusicId == 1 && sound.IsMusicOn(), "the window starts music 1 with the music on: " + (sound == null ? "no sound" : sound.currentMusicId.ToString()));
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        HolidayActivityView view = w.contentView;
        Check(!view.emptyMark.activeSelf && view.timeLabel.text.Length > 0 && manager.periodCount == 3,
            "a holiday runs: its dates show, its counter is the server's 3: " + view.timeLabel.text + " " + manager.periodCount);

        TimeActivityItem first = Row(w, FirstReward), second = Row(w, SecondReward), third = Row(w, ThirdReward);
        Check(first.claimShown && second.claimShown && third != null && !third.claimShown && third.claimButton.disabled
            && third.claimLabel.text == TextTableManager.GetInstance().GetText(TimeActivityItem.LaterTextKey),
            "the rewards of 1 and 3 days can be claimed, the one of 5 cannot yet and its shut button says so: "
            + (third == null ? "no row" : third.claimLabel.text + " " + third.claimButton.disabled));
        Check(view.timeLabel.text.EndsWith(", your holiday days: 3"), "the dates say the holiday days counted so far: " + view.timeLabel.text);
        Check(first.claimButton.name == TimeActivityItem.ClaimButtonPrefix + FirstReward && first.modeBObject.activeSelf && !first.modeAObject.activeSelf,
            "the claim button carries its reward's id and the row the holiday's mark: " + first.claimButton.name);
        // The number a reward asks for reads after its caption, on the
        // caption's line ("Holiday days: 5"), not on a line of its own.
        Vector3 number = third.valueLabel.transform.parent.localPosition + third.valueLabel.transform.localPosition;
        Check(third.valueLabel.text == "5" && Math.Abs(number.y) < 1 && number.x >= third.titleLabel.printedSize.x
            && number.x <= third.titleLabel.printedSize.x + 20,
            "the third reward's 5 follows its caption on its line: " + number + " after " + third.titleLabel.printedSize);

        // The first reward's money and gems: the currencies' fixed frame and
        // the item's size, under the picture, each named on its plate.
        PrizeIconButton money = first.prizeIcons[0];
        Check(money.gameObject.activeSelf && first.prizeIcons[1].gameObject.activeSelf && !first.prizeIcons[2].gameObject.activeSelf,
            "two icons for the first reward's two prizes, the third hidden");
        Check(money.qualityFrame.spriteName == QualityManager.GetQualityFrameSprite(5) && money.iconTexture.width == 90 && money.iconTexture.height == 90
            && money.qualityFrame.depth < money.iconTexture.depth && money.countLabel.text == "Coins x1000",
            "money shows in the quality-5 frame under a 90 x 90 picture, named and counted: " + money.qualityFrame.spriteName + " " + money.iconTexture.width + " " + money.countLabel.text);
        // The second reward's card: its back over a 94 x 94 picture, with
        // the card's stars.
        PrizeIconButton card = second.prizeIcons[1];
        Card shown = CardManager.GetInstance().CreateCardBySid(105);
        Check(card.qualityFrame.depth > card.iconTexture.depth && card.iconTexture.width == 94 && Active(card.stars) == shown.GetStarCount()
            && card.qualityFrame.spriteName == GoodsIconButton.OverPictureFrame(QualityManager.GetQualityBackSprite(shown.GetQuality())),
            "the card's back lies over its 94 x 94 picture with its " + shown.GetStarCount() + " stars: " + Active(card.stars) + " " + card.qualityFrame.spriteName);

        // Gems that would pass the largest amount: the box says what is
        // full and nothing is claimed.
        Player player = PlayerManager.GetInstance().player;
        int gems0 = player.currency2;
        player.currency2 = int.MaxValue - 10;
        Tap(first.claimButton);
        MessageWindow full = null;
        foreach (object step in UntilInPlace(() => (full = Windows.FindPopup<MessageWindow>()) != null && full.IsOpen, Patience)) yield return step;
        Check(full != null && !first.entry.claimed, "a reward that does not fit opens the box and claims nothing");
        if (full != null) full.CloseWindow();
        foreach (object step in UntilInPlace(() => (Windows.FindPopup<MessageWindow>() == null || !Windows.FindPopup<MessageWindow>().IsOpen) && Free(), Patience)) yield return step;
        player.currency2 = gems0;

        // The claim: the server grants it, the row shows it received.
        int money0 = PlayerManager.GetInstance().player.currency1;
        Tap(first.claimButton);
        // The line that tells of the claim stands over a row that shows it
        // received, never over its lit claim.
        WindowManager windows = WindowManager.get_Instance();
        foreach (object step in UntilInPlace(() => windows.FindPopup<MessageLineWindow>() != null, Patience)) yield return step;
        // A frame on, the rows the claim's reply cleared are gone.
        yield return null;
        TimeActivityItem lit = LitRow(w, FirstReward);
        Check(windows.FindPopup<MessageLineWindow>() != null && lit == null,
            "as the line says the reward was received no row offers its claim: " + (lit == null ? "none" : lit.claimLabel.text));
        // The view is drawn again half a second after the reply.
        foreach (object step in UntilInPlace(() => Free() && (first = Row(w, FirstReward)) != null && first.entry.claimed && first.claimButton.disabled
            && PlayerManager.GetInstance().player.currency1 == money0 + 1000, Patience)) yield return step;
        first = Row(w, FirstReward);
        int money1 = PlayerManager.GetInstance().player.currency1;
        Check(first != null && first.entry.claimed && first.claimButton.disabled && first.claimLabel.text == TextTableManager.GetInstance().GetText(TimeActivityItem.ReceivedTextKey)
            && money1 == money0 + 1000 && Free(),
            "the claimed reward gave its 1000 and its row shows it received, the screen free: " + (first == null ? "no row" : first.claimLabel.text + " " + first.claimButton.disabled) + " " + money0 + " -> " + money1);
        if (first == null) { Finish(); yield break; }

        // A claimed reward asks nothing more: its box says so.
        view.OnClickNamed(TimeActivityItem.ClaimButtonPrefix + FirstReward);
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen, Patience)) yield return step;
        Check(box != null, "a reward claimed before opens the box that says so");
        if (box != null) box.CloseWindow();
        foreach (object step in UntilInPlace(() => (Windows.FindPopup<MessageWindow>() == null || !Windows.FindPopup<MessageWindow>().IsOpen) && Free(), Patience)) yield return step;

        // The icons' tap: a currency only frees the screen.
        money = first.prizeIcons[0];
        Tap(money);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Free() && Windows.FindWindow<PropAttrWindow>() == null, "tapping money opens nothing and frees the screen");

        // The window manager's refresh of the open windows loads the
        // window again: the activities are asked again.
        int loads = w.loads;
        Windows.RefreshOpenWindows();
        foreach (object step in UntilInPlace(() => Free() && w.loads == loads + 1, Patience)) yield return step;
        Check(w.loads == loads + 1 && Free() && Row(w, FirstReward) != null, "the windows' refresh asks for the activities again: " + loads + " -> " + w.loads);

        TapPath(w, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<HolidayWindow>() == null && Settled(Windows.mainMenuWindow), Patience)) yield return step;
        Check(Windows.FindWindow<HolidayWindow>() == null && Free(), "the close goes back to the menu");

        // Set up from the notices, the window takes the activities as they
        // are and its close leads to the notice window, not the menu.
        TapPath(Windows.mainMenuWindow, "Content/Bar/Holiday");
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<HolidayWindow>()) && Row(w, FirstReward) != null, Patience)) yield return step;
        if (w == null) { Check(false, "the holiday window opened again"); Finish(); yield break; }
        loads = w.loads;
        w.InitFromNotice(true);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(w.loads == loads && Row(w, FirstReward) != null, "from the notices the activities are shown without a request");
        TapPath(w, "Content/Close");
        NoticeWindow notices = null;
        foreach (object step in UntilInPlace(() => Settled(notices = Windows.FindWindow<NoticeWindow>()), Patience)) yield return step;
        Check(Settled(notices) && notices.activeCount == NoticeManager.GetInstance().GetOpenNotices().Count,
            "its close opens the notice window at the open notices' count: " + (notices == null ? "none" : notices.activeCount.ToString()));
        if (notices != null) TapPath(notices, NoticeWindow.CloseButtonPath);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<NoticeWindow>() == null && Settled(Windows.mainMenuWindow), Patience)) yield return step;
        Check(Windows.FindWindow<NoticeWindow>() == null && Free(), "the notice window's close goes back to the menu");

        yield return StartCoroutine(IconCases());
        Finish();
    }

    private IEnumerator IconCases()
    {
        // The menu hid the background; a picture still loading for it then
        // (a window's before the menu came back, on a slow machine) lands
        // under the empty window below and must stay hidden there.
        BackGroundWindow.ChangeTo(LatePicture);
        BackGroundWindow.HideNow();
        Windows.OpenWindow<EmptyWindow>();
        EmptyWindow page = null;
        foreach (object step in UntilInPlace(() => Settled(page = Windows.FindWindow<EmptyWindow>()), Patience)) yield return step;
        if (!Settled(page)) { Check(false, "the empty window opened"); yield break; }

        // A grid of one award of each kind, at whole pixels: money and gems
        // in the currencies' frame under their picture, a prop and a piece
        // of equipment in their quality's frame under theirs, and a card's
        // back over its picture with its stars. The frame against its
        // picture is the depth rule most easily got wrong.
        PrizeSample[] kinds =
        {
            PrizeSample.ConstructFromValues(1, 0, 1000), PrizeSample.ConstructFromValues(2, 0, 20),
            PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71196, 3), PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, 2001, 1),
            PrizeSample.ConstructFromValues(PrizeSample.TypeCard, 105, 1),
        };
        PrizeIconButton[] grid = new PrizeIconButton[kinds.Length];
        for (int i = 0; i < kinds.Length; i++)
        {
            grid[i] = Make<PrizeIconButton>(IconPrefab, page);
            grid[i].transform.localPosition = new Vector3(-220 + 110 * i, 200, 0);
            grid[i].Init(kinds[i], page);
        }
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0
            && Array.TrueForAll(grid, delegate(PrizeIconButton b) { return b.iconTexture.mainTexture != null && b.iconTexture.drawCall != null; }), Patience))
            yield return step;
        Check(Array.TrueForAll(grid, delegate(PrizeIconButton b) { return b.iconTexture.mainTexture != null; }), "every award of the grid shows its picture");
        BackGroundWindow back = Windows.backgroundWindow;
        Check(back != null && !BundleLoader.IsLoading(BackGroundWindow.BundlePrefix + LatePicture) && !back.backgroundImage.gameObject.activeInHierarchy,
            "the background's picture that landed after the menu hid it stays hidden");
        KeptFrames.Capture("holiday-prizes.png");
        // The frame is taken at the end of this one: the grid goes after it.
        yield return null;
        foreach (PrizeIconButton b in grid) Destroy(b.gameObject);

        PrizeIconButton gems = Make<PrizeIconButton>(IconPrefab, page);
        gems.Init(PrizeSample.ConstructFromValues(2, 0, 20), page);
        Check(gems.qualityFrame.spriteName == QualityManager.GetQualityFrameSprite(5) && gems.iconTexture.width == 90 && gems.ownerWindow == page,
            "gems show in the quality-5 frame, owned by the window they were set for");

        // A large count reads on its own plate, which holds it whole inside
        // the frame; the icon cleared for reuse shows no bare plate.
        PrizeIconButton money = Make<PrizeIconButton>(IconPrefab, page);
        money.Init(PrizeSample.ConstructFromValues(1, 0, 50000), page);
        UIWidget plate = money.countLabel.transform.Find("Plate") == null ? null : money.countLabel.transform.Find("Plate").GetComponent<UIWidget>();
        float half = money.qualityFrame.width / 2f;
        Vector3 at = money.countLabel.transform.localPosition;
        Check(plate != null && plate.enabled && money.countLabel.printedSize.x <= plate.width
            && Math.Abs(at.x) + plate.width / 2f <= half && Math.Abs(at.y) + plate.height / 2f <= half,
            "x50000 stands on a plate that holds it, inside the frame: " + (plate == null ? "no plate" : money.countLabel.printedSize.x + " on " + plate.width + " at " + at));
        money.Clear();
        Check(plate != null && !plate.enabled, "a cleared icon shows no plate without a count");
        Destroy(money.gameObject);

        // A star soul on an icon without its holder: the count (above the
        // rest), the picture untouched.
        PrizeIconButton soul = Make<PrizeIconButton>(IconPrefab, page);
        soul.starSoulHolder = null;
        soul.SetPrize(PrizeSample.ConstructFromValues(PrizeSample.TypeStarSoul, 303, 2));
        Check(soul.countLabel.text == "x2" && soul.countLabel.depth == 201 && soul.iconTexture.gameObject.activeSelf,
            "a star soul without a holder shows its count at depth 201 and keeps its picture: " + soul.countLabel.depth);

        // A count on an icon without its label does nothing; a clear hides
        // the icon without dropping it.
        PrizeIconButton bare = Make<PrizeIconButton>(IconPrefab, page);
        bare.SetPrize(PrizeSample.ConstructFromValues(1, 0, 5));
        bare.countLabel = null;
        bare.textLabel = null;
        bare.SetCount(9);
        bare.Clear();
        Check(bare.prize == null && bare.iconTexture.alpha == 0f && bare.qualityFrame.alpha == 0f && bare.gameObject.activeSelf,
            "a count without a label changes nothing; a clear hides the icon and drops its prize");
        yield return null;
        page.CloseWindow();
        foreach (object step in UntilInPlace(() => Windows.FindWindow<EmptyWindow>() == null && Free(), Patience)) yield return step;
    }
}
