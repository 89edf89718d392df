// The buy box in the running game on its prefab, over the background
// window, against the loopback game server: the coin pouch (20 gems, no
// limit) at one, its frame against the golden; plus held steps on by
// itself; min and plus to two, which 20 gems
// cannot pay: the box closes without a purchase and the two-button top-up
// box follows; the card book on two cards, its first page against the
// golden and its next page; a second box at one buys the pouch on the
// server; the bag's use button on three bronze chests with two keys: the
// key-box window's count by max, plus, minus and the slider, two chests
// opened on the server; the last chest, its keys gone: the no-key side,
// whose open tells the keys are too few and sends nothing.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class BuyBoxScenarioDriver : ActivityPageDriver
{
    protected override string Tag { get { return "buybox"; } }

    // The open popup of exactly the class (not the system box that is a
    // message box too), or null.
    private static T Popup<T>(WindowManager windows) where T : WindowBase
    {
        foreach (WindowBase w in windows.popupWindows)
            if (w.GetType() == typeof(T) && !w.isDestroyed) return (T)w;
        return null;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        player.currency2 = 20;

        BackGroundWindow.Open();
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
        yield return StartCoroutine(Until(() => windows.backgroundWindow != null && windows.backgroundWindow.IsOpen, 10f));
        Check(windows.backgroundWindow != null && windows.backgroundWindow.currentName == BackGroundWindow.Common,
            "the background window stands with the common picture");
        Check(windows.backgroundWindow != null && !windows.popupWindows.Contains(windows.backgroundWindow),
            "the background is kept out of the popup list");

        Goods pouch = new Goods(2);
        List<MessageHandle> answers = new List<MessageHandle>();
        windows.OpenPopupWithCallback<BuyWindow>(w => w.InitDefault(pouch, pouch.GetCostType(), answers.Add));
        yield return StartCoroutine(Until(() => Shown(Popup<BuyWindow>(windows)) && Free(), 10f));
        BuyWindow box = Popup<BuyWindow>(windows);
        Check(Shown(box), "the buy box opens from its prefab");
        if (box == null) { Finish(); yield break; }
        Check(box.nameLabel.text == "Coin Pouch" && box.countLabel.text == "1" && box.priceLabel.text == "20" && box.balanceLabel.text == "20",
            "it shows the pouch at one for 20 gems, 20 held: " + box.nameLabel.text + " " + box.countLabel.text + " " + box.priceLabel.text);
        Check(box.countSlider.gameObject.activeSelf && Math.Abs(box.countSlider.value - 0.01f) < 1e-4f, "the slider stands at one of a hundred");
        Check(!box.limitGroup.activeSelf, "no limit, no purchases-left line");
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        Check(box.itemIcon.mainTexture != null, "the pouch's icon came from its bundle");
        yield return null;
        KeptFrames.Capture("buybox-pouch.png");
        yield return null;

        // Plus held steps the count on by itself, the price with it; its
        // release is no further step.
        StepRepeatButton held = box.transform.Find("Content/CountRow/plus").GetComponent<StepRepeatButton>();
        Check(held != null && held.ownerWindow == box, "the plus button is a step button of the box");
        if (held == null) { Finish(); yield break; }
        held.OnPress(true);
        yield return StartCoroutine(Until(() => box.count >= 4, 10f));
        held.OnPress(false);
        int reached = box.count;
        held.OnClick();
        Check(reached >= 4 && box.count == reached && box.priceLabel.text == (20 * reached).ToString() && Free(),
            "plus held stepped to " + reached + " at " + box.priceLabel.text + " gems; its release stepped no more");
        MaskWindow.Lock();
        box.ButtonClicked(BuyWindow.MinName);
        MaskWindow.Lock();
        box.ButtonClicked(BuyWindow.PlusName);
        Check(box.count == 2 && box.priceLabel.text == "40" && Free(), "min, then plus: two for 40 gems, the screen free again");
        // The wheel over the count's slider, as the toolkit sends its scroll
        // to the control under the pointer: up is a step up, down a step
        // down, the count, slider and price following.
        box.countSlider.gameObject.SendMessage(UICamera.ScrollEvent, 1f);
        Check(box.count == 3 && box.countLabel.text == "3" && box.priceLabel.text == "60" && Math.Abs(box.countSlider.value - 0.03f) < 1e-4f,
            "a scroll up over the slider: three for 60 gems (" + box.countLabel.text + ", " + box.priceLabel.text + ")");
        box.countSlider.gameObject.SendMessage(UICamera.ScrollEvent, -1f);
        Check(box.count == 2 && box.priceLabel.text == "40", "a scroll down: two again for 40 gems");
        MaskWindow.Lock();
        box.ButtonClicked(BuyWindow.BuyName);
        yield return StartCoroutine(Until(() => Popup<BuyWindow>(windows) == null && Shown(Popup<MessageWindow>(windows)), 10f));
        Check(Popup<BuyWindow>(windows) == null && answers.Count == 0, "twenty gems cannot pay 40: the box closed without a purchase");
        MessageWindow topUp = Popup<MessageWindow>(windows);
        Check(Shown(topUp), "the top-up box follows the buy box");
        if (topUp != null) topUp.CloseWindow();
        yield return StartCoroutine(Until(() => Popup<MessageWindow>(windows) == null && Free(), 10f));

        // The card book on two cards over the background: the first page's
        // details, its frame against the golden, and the next page.
        List<Card> cards = new List<Card>();
        foreach (int sid in new[] { 101, 102 })
        {
            Card c = CardManager.GetInstance().CreateCardBySid(sid);
            c.uid = "book" + sid;
            c.level = 12;
            cards.Add(c);
        }
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
        CardBookWindow.ShowCardList(cards, cards[0], 13, null);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<CardBookWindow>()) && Free(), 10f));
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        Check(Shown(book), "the card book opens on its list");
        if (book == null) { Finish(); yield break; }
        Check(book.brief.nameLabel.text == "Scout" && book.levelLabel.text == "Lv.12/30" && !book.prevArrow.activeSelf && book.nextArrow.activeSelf,
            "the first page: the scout at level 12, only the next arrow: " + book.brief.nameLabel.text + " " + book.levelLabel.text);
        Check(book.attrLabels[0].text != "", "its attributes are shown");
        ButtonSkill skill = book.skillButton;
        string skillName = skill.nameLabel.text;
        Check(skill.gameObject.activeSelf && skillName.StartsWith("[") && skillName.EndsWith("]Quick Shot[-]")
              && skill.levelLabel.text == "Lv.1" && !book.extraSkillGrid.activeSelf,
            "the scout's one skill of its first list is its main skill, named in its quality's colour over its level, with no further skills: "
            + skillName + " " + skill.levelLabel.text);
        // Held, the skill shows its tips beside it; released, they go.
        skill.OnLongPress();
        SkillTipsWindow tips = null;
        yield return StartCoroutine(Until(() => (tips = skill.tipsWindow as SkillTipsWindow) != null && Shown(tips), 10f));
        string[] tipTexts = tips == null ? null : tips.firstValue as string[];
        Check(tips != null && tipTexts != null && tipTexts.Length == 3 && tipTexts[0] == "Quick Shot" && tipTexts[1] == "Lv.1",
            "holding the skill shows its tips: " + (tipTexts == null ? "none" : string.Join(" | ", tipTexts)));
        Check(tips != null && tips.iconTexture != null && tips.iconTexture.gameObject.activeSelf
              && SkillTipsWindow.IconName(skill.skill) == ButtonSkill.IconPrefix + skill.skill.GetSample().iconName,
            "the tips show the held skill's own icon beside its name");
        skill.OnReleased();
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillTipsWindow>() == null && Free(), 10f));
        Check(windows.FindPopup<SkillTipsWindow>() == null && Free(), "the release takes the tips away, the lock free");
        Check(book.ruleLevelLabel.text == "0/2" && book.bondsObject.activeSelf, "its rule at 0 of 2 steps and its bonds are shown");
        Check(!book.trainingButton.activeSelf, "a book on a card list offers no training");
        // The combat power rolls up to its value.
        yield return StartCoroutine(Until(() => !book.powerRolling, 10f));
        Check(!book.powerRolling && book.powerLabel.text == book.targetPower.ToString() && book.targetPower > 0,
            "the combat power rolled up to its value: " + book.powerLabel.text);
        // The second row under the totals switches every three seconds: for
        // the frame it is held on the training levels the scout has none of.
        book.detailToggle = false;
        book.detailTimer = float.MaxValue;
        book.RefreshSecondRow();
        Check(book.attrDetailLabels.Length == 5 && book.attrDetailLabels[1].text == "Lv+0",
            "the second row holds the training levels: " + (book.attrDetailLabels.Length > 1 ? book.attrDetailLabels[1].text : "none"));
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return null;
        KeptFrames.Capture("buybox-cardbook.png");
        yield return null;
        MaskWindow.Lock();
        book.ButtonClicked(CardBookWindow.NextName);
        Check(book.currentIndex == 1 && book.brief.nameLabel.text == "Archer" && book.prevArrow.activeSelf && !book.nextArrow.activeSelf && Free(),
            "the next page: the archer, only the previous arrow, the screen free");
        bool threw = false;
        try { CardBookWindow.ShowCardList(cards, CardManager.GetInstance().CreateCardBySid(101), 13, null); }
        catch (ArgumentException) { threw = true; }
        Check(threw, "a card the list does not hold (an equal one) opens nothing");
        // The book stays; the next box opens over it.

        int before = StorageManager.GetInstance().GetPropCount(71152);
        int boughtId = 0;
        windows.OpenPopupWithCallback<BuyWindow>(w => w.InitDefault(pouch, pouch.GetCostType(), delegate(MessageHandle h)
        {
            answers.Add(h);
            if (h.dismissed == 0)
                PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(pouch.sid, h.value, delegate(int id, int n) { boughtId = id; });
        }));
        yield return StartCoroutine(Until(() => Shown(Popup<BuyWindow>(windows)) && Free(), 10f));
        box = Popup<BuyWindow>(windows);
        MaskWindow.Lock();
        if (box != null) box.ButtonClicked(BuyWindow.BuyName);
        yield return StartCoroutine(Until(() => boughtId != 0, 10f));
        Check(answers.Count == 1 && answers[0].dismissed == 0 && answers[0].value == 1 && answers[0].payload == pouch,
            "the confirmed box reports the pouch and the count once it has gone");
        Check(boughtId == 2 && StorageManager.GetInstance().GetPropCount(71152) == before + 1, "the purchase put the pouch in the bag");
        Check(Free() && Popup<BuyWindow>(windows) == null, "the screen is free and the box gone");
        // This player's bag has no places: the storage-full box came with
        // the purchase, which was still reported.
        MessageWindow full = Popup<MessageWindow>(windows);
        Check(Shown(full), "the full bag is told");
        if (full != null) full.CloseWindow();
        yield return StartCoroutine(Until(() => Popup<MessageWindow>(windows) == null && Free(), 10f));

        yield return StartCoroutine(KeyBox(windows));
        Finish();
    }

    private static string Texts(TwoUsePropWindow w)
    {
        string shown = w.nameLabel.text + " | " + w.descriptionLabel.text + " | " + w.ownedCaption.text + " | " +
                       w.countLabel.text + " | " + w.countCaption.text;
        return System.Text.RegularExpressions.Regex.Replace(shown, @"\[[0-9a-fA-F]{6}\]|\[-\]", "");
    }

    private IEnumerator KeyBox(WindowManager windows)
    {
        StorageManager storage = StorageManager.GetInstance();
        storage.props.SetCapacity(99);
        storage.AddProp(new Prop(71240, 3));
        storage.AddProp(new Prop(71241, 2));
        GameObject holder = new GameObject("use");
        PropUseButton use = holder.AddComponent<PropUseButton>();
        use.SetProp(storage.GetProp(71240));
        MaskWindow.Lock();
        use.DoClickCallback();
        yield return StartCoroutine(Until(() => Shown(Popup<TwoUsePropWindow>(windows)) && Free(), 10f));
        TwoUsePropWindow box = Popup<TwoUsePropWindow>(windows);
        Check(Shown(box), "the chest's use opens the key-box window");
        if (box == null) yield break;
        Check(Texts(box) == "Bronze Chest x3 | Each Bronze Chest takes one Bronze Key. | Bronze Key x2 | 1 | To open: x1",
            "it names the chests held, what a chest takes, the two keys held and one use: " + Texts(box));
        bool iconCounts = false;
        foreach (GoodsIconButton icon in box.icons)
            if (icon != null && icon.countLabel != null && icon.countLabel.gameObject.activeInHierarchy) iconCounts = true;
        Check(!iconCounts, "the icons carry no count of their own beside the named counts");
        Check(box.modeObjects[0].activeSelf && box.modeObjects[1].activeSelf && !box.modeObjects[2].activeSelf
              && box.slider.gameObject.activeInHierarchy && Math.Abs(box.slider.value - 0.5f) < 1e-4f,
            "with the key held the count row and the slider show, the slider at one of two: " + box.slider.value);
        // The key's icon shows the key's details over the box; their close
        // leaves the box as it was.
        MaskWindow.Lock();
        box.icons[1].DoClickCallback();
        PropAttrWindow detail = null;
        yield return StartCoroutine(Until(() => Shown(detail = Popup<PropAttrWindow>(windows)) && Free(), 10f));
        Check(Shown(detail), "the key's icon opens its details");
        if (detail != null) detail.CloseWindow();
        yield return StartCoroutine(Until(() => Popup<PropAttrWindow>(windows) == null && Free(), 10f));
        Check(Shown(Popup<TwoUsePropWindow>(windows)) && Free(), "closed, the box stands free again");
        // Three chests but two keys: max, and plus past it, stop at two.
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.MaxName);
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.PlusName);
        Check(box.countLabel.text == "2" && box.countCaption.text == "To open: x2" && Math.Abs(box.slider.value - 1f) < 1e-4f && Free(),
            "max and plus: two uses, the slider at its end, the screen free: " + Texts(box));
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.MinusName);
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.MinusName);
        Check(box.countLabel.text == "1" && Math.Abs(box.slider.value - 0.5f) < 1e-4f, "minus twice stops at one: " + Texts(box));
        box.slider.value = 0.9f;
        Check(box.countLabel.text == "2", "the slider near its end rounds up to two: " + Texts(box));
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.ConfirmName);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<AllAwardViewWindow>()) && Free(), 10f));
        AllAwardViewWindow awards = windows.FindWindow<AllAwardViewWindow>();
        Check(Shown(awards) && Popup<TwoUsePropWindow>(windows) == null, "the open closes the window and the award overview shows");
        Prop chests = storage.GetProp(71240);
        Check(chests != null && chests.count == 1 && storage.GetProp(71241) == null,
            "the server opened two chests with both keys: " + (chests == null ? 0 : chests.count) + " chest left");
        if (awards != null) awards.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() == null && Free(), 10f));

        // The last chest, no key left: the no-key side, no slider; max is
        // one use, and the open tells the keys are too few and stays.
        use.SetProp(chests);
        MaskWindow.Lock();
        use.DoClickCallback();
        yield return StartCoroutine(Until(() => Shown(Popup<TwoUsePropWindow>(windows)) && Free(), 10f));
        box = Popup<TwoUsePropWindow>(windows);
        Check(Shown(box), "the last chest's use opens the window again");
        if (box == null) yield break;
        Check(!box.modeObjects[0].activeSelf && !box.modeObjects[1].activeSelf && box.modeObjects[2].activeSelf
              && !box.slider.gameObject.activeSelf && box.descriptionLabel.text == "You hold no Bronze Key.",
            "without the key: the no-key side, the slider hidden: " + Texts(box));
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.MaxName);
        Check(box.countLabel.text == "1", "max without a key: one use");
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.ConfirmName);
        MessageLineWindow line = null;
        yield return StartCoroutine(Until(() => (line = windows.FindPopup<MessageLineWindow>()) != null
                                                && line.shownLines.Exists(l => l.Key == "You hold fewer than 1 of Bronze Key.") && Free(), 10f));
        Check(line != null && line.shownLines.Exists(l => l.Key == "You hold fewer than 1 of Bronze Key."), "the open tells the keys are too few");
        Check(Shown(Popup<TwoUsePropWindow>(windows)), "and the window stays");
        MaskWindow.Lock();
        box.ButtonClicked(TwoUsePropWindow.CrossName);
        yield return StartCoroutine(Until(() => Popup<TwoUsePropWindow>(windows) == null && Free(), 10f));
        Check(Popup<TwoUsePropWindow>(windows) == null && Free(), "the cross closes it, the screen free");
        Destroy(holder);
    }
}
