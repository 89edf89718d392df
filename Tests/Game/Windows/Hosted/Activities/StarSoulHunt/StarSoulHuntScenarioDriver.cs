// Plays the hunt page of the star-soul window in the running game on its own
// prefab, against the loopback game server: the page as it opens, a gold
// hunt whose two finds fill the result grid, a batch hunt and the gem mode
// refused below their VIP levels, collect-all into the bag, and a hunt that
// moves the row to another hunter. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class StarSoulHuntScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // 9000 gold, 100 gems, no VIP; a bag of 50 places and a holding
        // area of 20; the first hunter is current.
        Player player = PlayerManager.GetInstance().player;
        player.uid = "tester-uid";
        player.currency1 = 9000;
        player.currency2 = 100;
        player.vipLevel = 0;
        StorageManager storage = StorageManager.GetInstance();
        storage.starSouls.SetCapacity(50);
        storage.starSouls2.SetCapacity(20);
        StarSoulManager souls = StarSoulManager.GetInstance();
        player.level = 20;
        GamePrefs.SetInt(StarSoulHuntView.ModePrefName(), 0);

        windows.OpenWindow<StarSoulWindow>();
        // The hunt's page is made once the state is there.
        yield return StartCoroutine(Until(() => windows.FindWindow<StarSoulWindow>() != null && windows.FindWindow<StarSoulWindow>().IsOpen
            && windows.FindWindow<StarSoulWindow>().huntView != null && Free(), 5f));
        StarSoulWindow window = windows.FindWindow<StarSoulWindow>();
        StarSoulHuntView page = window == null ? null : window.huntView;
        if (page != null) yield return StartCoroutine(Until(() => page.owner != null && Free(), 5f));
        // Without a star-soul state yet the window asks for it.
        yield return StartCoroutine(Until(() => souls.GetState() != null, 5f));
        yield return null;
        Check(souls.GetState() != null && souls.GetState().huntLevel == 1 && souls.GetPoints() == 7 && souls.GetExp() == 5000000000L,
            "the window fetched the star-soul state: hunt level 1, 7 points, 5e9 experience");
        Check(page != null && page.owner == window && page.huntButton.ownerWindow == window, "the star-soul window holds the hunt page, whose buttons answer to it");
        if (page == null) { Finish(); yield break; }
        Check(page.mode == 0 && page.tabBar.GetSelectedIndex() == 0 && page.modePanels[0].activeSelf && !page.modePanels[1].activeSelf,
            "the page opens on the gold tab");
        Check(page.unitCostLabel.text == "2000" && page.ordinaryLabel.text == "9000" && page.premiumLabel.text == "100",
            "the first hunter costs 2000 of the player's 9000 gold: " + page.unitCostLabel.text + " " + page.ordinaryLabel.text);
        Check(page.batchCount == 4 && page.batchButton0.gameObject.activeSelf && !page.batchButton1.gameObject.activeSelf && !page.totalCostGroup.activeSelf,
            "a gold batch is the 4 hunts 9000 gold pays: " + page.batchCount);
        Check(page.hunterNameLabel.text.EndsWith("Stargazer") && page.pointsLabel.text == "Star points: 7", "the first hunter's name and the points: " + page.hunterNameLabel.text);
        // The row springs its current hunter, the first (placed at -400), to
        // the centre of its clip window, and on its way the last two hunters
        // wrap round to its left; the one 400 away stands shrunk to half and
        // lifted 50.
        yield return StartCoroutine(Until(() => page.rowPanel.clipOffset.x == -400f, 5f));
        yield return null;
        string row = "";
        foreach (Transform t in page.nodes) row += " " + t.name + "@" + t.localPosition.x;
        Check(row == " h3@-800 h4@-600 h0@-400 h1@-200 h2@0", "the row wrapped round its current hunter:" + row);
        Check(page.hunters[0].transform.localScale.x == 1f && page.hunters[0].transform.localPosition.y == 0f
            && page.hunters[2].transform.localScale.x == 0.5f && page.hunters[2].transform.localPosition.y == 50f,
            "the current hunter stands whole at the centre, the one 400 away at half size lifted 50");
        // Each hunter shows its own picture, the gem hunt's figure none yet.
        bool pictured = true;
        for (int i = 0; i < page.hunters.Length; i++)
        {
            UITextureImage figure = page.hunters[i].transform.GetChild(0).GetComponent<UITextureImage>();
            pictured &= figure != null && figure.mainTexture != null && figure.mainTexture.name == "star_soul_hunter_" + (i + 1);
        }
        Check(pictured, "each hunter shows its picture");
        Check(page.collectButton.disabled && page.resultHolder.transform.childCount == 0 && page.resultCountLabel.text == "Star souls found: 0/20" && page.resultsHint.activeSelf,
            "with nothing found, collect-all is off and the count says so: " + page.resultCountLabel.text);
        Check(FingerTap(page.collectButton) && LastLine() == "Nothing has been found yet: hunt first." && Free(),
            "a tap on the shut collect-all says why: " + LastLine());

        // A gold hunt: the server gives 50 points and two star souls.
        Tap(page.huntButton);
        yield return StartCoroutine(Until(() => page.resultHolder.transform.childCount == 2, 5f));
        string gainedLine = LastLine();
        yield return new WaitForSeconds(2.2f);
        Transform holder = page.resultHolder.transform;
        Check(holder.childCount == 2 && storage.starSouls2.Count == 2, "the two finds wait in the holding area and the grid");
        if (holder.childCount < 2) { Finish(); yield break; }
        StarSoulIconButton second = holder.Find("02").GetComponent<StarSoulIconButton>();
        Check(holder.Find("01").localPosition == Vector3.zero && second.transform.localPosition == new Vector3(110, 0, 0),
            "the slots are named by their place from 01 and stand 110 apart, each find flown in to its slot");
        // A full holding area, twenty finds in four rows of five, stands
        // inside the frame and clear of Collect all, which stands clear of
        // the window's tabs, and the tabs stand inside the frame.
        Vector3 toLast = holder.TransformVector(StarSoulHuntView.ResultPosition(19) - StarSoulHuntView.ResultPosition(1));
        Rect last = Box(second.GetComponent<UIAtlasSprite>(), second.nameLabel);
        last = new Rect(last.x + toLast.x, last.y + toLast.y, last.width, last.height);
        Rect collect = Box(page.collectButton.GetComponent<UIAtlasSprite>());
        Rect tab = Box(window.tabBar.tabs[0].GetComponent<UIAtlasSprite>());
        Rect frame = Box(window.contentObject.transform.Find("Frame").GetComponent<UIAtlasSprite>());
        Check(last.yMin > collect.yMax && collect.yMin > tab.yMax && tab.yMin >= frame.yMin && last.xMax <= frame.xMax,
            "a full holding area's last row stands over Collect all and Collect all over the tabs, all inside the frame: last " + last
            + ", collect " + collect + ", tab " + tab + ", frame " + frame);
        Check(second.starSoul.uid == "s2" && second.nameLabel.text == QualityManager.GetQualityColorTag(second.starSoul.GetQuality()) + second.starSoul.GetName(),
            "each icon shows its star soul's name in its quality colour: " + second.nameLabel.text);
        // The grid draws at a little over half size; the name still reads
        // there, at no less than the smallest size the game writes (9 on a
        // screen 640 wide), whole and inside the icon's frame.
        UICamera ui = UICamera.FindCameraForLayer(5);
        UITextLabel name = second.nameLabel;
        Rect onScreen = ui == null ? new Rect() : ChannelButtonClearance.BoxOnScreen(ui.ownCamera, name.worldCorners);
        float printed = (name.keepCrisp ? name.printedFontSize : name.fontSize * name.glyphScale) * onScreen.height / Math.Max(1, name.height)
            * 640f / Math.Max(1, Screen.width);
        Rect nameBox = Box(name), iconFrame = Box(second.GetComponent<UIAtlasSprite>());
        Check(printed >= 9f && nameBox.xMin >= iconFrame.xMin && nameBox.xMax <= iconFrame.xMax && nameBox.yMin >= iconFrame.yMin,
            "a find's name reads under its picture, inside its frame: " + printed.ToString("0.0", System.Globalization.CultureInfo.InvariantCulture)
            + " high on the screen");
        Check(gainedLine == "The hunt gave 50 star points.", "the points the hunt gave: " + gainedLine);
        Check(!page.collectButton.disabled && page.resultCountLabel.text == "Star souls found: 2/20" && !page.resultsHint.activeSelf, "collect-all is on, two found of twenty: " + page.resultCountLabel.text);

        // Each gate of the hunt table refuses with its line and sends
        // nothing (the server would see any request out of its order): the
        // hunt level, the gold, the batch's VIP level and the holding area's
        // room; the gem tab below VIP 3 likewise.
        player.level = 9;
        Tap(page.huntButton);
        yield return null;
        Check(LastLine() == "Star-soul hunts open at level 10.", "below the hunt level: " + LastLine());
        player.level = 20;
        player.currency1 = 1999;
        Tap(page.huntButton);
        yield return null;
        Check(LastLine() == "Not enough gold for this hunter.", "one gold short of the first hunter: " + LastLine());
        player.currency1 = 9000;
        Tap(page.batchButton0);
        yield return null;
        Check(LastLine() == "Batch hunts open at VIP 2.", "a batch below its VIP level: " + LastLine());
        int room = storage.starSouls2.GetCapacity();
        storage.starSouls2.SetCapacity(storage.starSouls2.Count);
        Tap(page.huntButton);
        yield return null;
        Check(LastLine() == "The star-soul bag has no room for them.", "a full holding area: " + LastLine());
        storage.starSouls2.SetCapacity(room);
        yield return StartCoroutine(Until(() => Free(), 5f));
        Tap(page.tabBar.tabs[1]);
        yield return null;
        Check(LastLine() == "Gem hunts open at VIP 3.", "the gem tab below VIP 3 is refused: " + LastLine());
        yield return StartCoroutine(Until(() => page.mode == 0 && page.tabBar.GetSelectedIndex() == 0 && page.modePanels[0].activeSelf && Free(), 5f));
        Check(page.mode == 0 && page.tabBar.GetSelectedIndex() == 0 && page.modePanels[0].activeSelf && Free(), "and the gold tab is back");

        // Collect-all: both move into the bag and the grid empties.
        Tap(page.collectButton);
        yield return StartCoroutine(Until(() => storage.starSouls.Count == 2 && holder.childCount == 0 && Free(), 5f));
        Check(storage.starSouls.Count == 2 && storage.starSouls2.Count == 0 && holder.childCount == 0, "collect-all moves both finds into the bag");
        Check(page.collectButton.disabled && !page.busy, "collect-all is off again and the page is not busy");

        // The server moves the row to the third hunter.
        Tap(page.huntButton);
        // On a loaded machine the reply can take a while; the effect then
        // takes the lock the frame after the finds show (a fixed wait could
        // pass its whole run).
        yield return StartCoroutine(Until(() => holder.childCount == 1, 15f));
        yield return StartCoroutine(Until(() => !Free(), 5f));
        Check(!Free(), "the hunt effect holds the lock");
        // The effect plays out and frees the lock.
        yield return StartCoroutine(Until(() => Free(), 2.2f));
        Check(page.hunterIndex == 2 && page.unitCostLabel.text == "8000" && page.batchCount == 1,
            "the third hunter costs 8000, one batch hunt: " + page.unitCostLabel.text + " " + page.batchCount);
        Check(page.hunterNameLabel.text.EndsWith("Skywatcher"), "and its name shows: " + page.hunterNameLabel.text);

        // A long press collects one star soul alone; a reply that moves
        // nothing leaves it held and the page free to hunt again.
        StarSoulIconButton found = holder.Find("01").GetComponent<StarSoulIconButton>();
        found.OnLongPress();
        yield return StartCoroutine(Until(() => !page.busy && Free(), 5f));
        Check(!page.busy && storage.starSouls2.Count == 1 && holder.childCount == 1, "a collect that moves nothing leaves the find held and the page not busy");
        // The equip page for a level 15 card: slots 1 and 2 open, 3 locked.
        Card card = new Card();
        card.uid = "c1";
        card.level = 15;
        card.sid = 1;
        Tap(window.tabBar.tabs[1]);
        StarSoulEquipPanel equip = window.equipPanel;
        equip.Init(card, window, StarSoulEquipPanel.SecondTeam);
        yield return null;
        Check(equip.gameObject.activeInHierarchy && !page.gameObject.activeInHierarchy && equip.tabState == 2, "the cards' page shows instead of the hunt page, on its second team tab");
        StarSoulSlotButton third = equip.slotHolders[2].transform.GetChild(0).GetComponent<StarSoulSlotButton>();
        StarSoulSlotButton first = equip.slotHolders[0].transform.GetChild(0).GetComponent<StarSoulSlotButton>();
        Check(third.slot == 3 && third.lockMark.activeSelf && third.lockLabel.text == "Opens at level 20" && !third.GetComponent<Collider>().enabled,
            "slot 3 of a level 15 card is locked with its level: " + third.lockLabel.text);
        Check(first.slot == 1 && !first.lockMark.activeSelf && first.openMarker.activeSelf && first.GetComponent<Collider>().enabled, "slot 1 is open and empty");
        Tap(equip.firstTeamButton);
        yield return null;
        Check(equip.tabState == 1 && equip.shownTeam == StarSoulEquipPanel.FirstTeam && Free(), "the first team button sets tab state 1 and team 1");
        yield return StartCoroutine(Until(() => !equip.counting, 3f));
        Check(!equip.counting && equip.powerLabel.text == equip.targetPower.ToString(), "the combat power counts up to the card's: " + equip.powerLabel.text);
        window.ShowHunt();
        yield return null;
        Check(page.gameObject.activeInHierarchy && !equip.gameObject.activeInHierarchy && window.tabBar.GetSelectedIndex() == 0, "and the hunt page comes back on its tab");
        Check(Free(), "the lock is free at the end");
        Finish();
    }

    // The world box that the widgets cover together.
    private static Rect Box(params UIWidget[] widgets)
    {
        float xMin = float.MaxValue, yMin = float.MaxValue, xMax = float.MinValue, yMax = float.MinValue;
        foreach (UIWidget w in widgets)
            foreach (Vector3 c in w.worldCorners)
            {
                xMin = Math.Min(xMin, c.x);
                yMin = Math.Min(yMin, c.y);
                xMax = Math.Max(xMax, c.x);
                yMax = Math.Max(yMax, c.y);
            }
        return new Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }
}
