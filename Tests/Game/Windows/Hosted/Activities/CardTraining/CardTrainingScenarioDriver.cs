// Plays the card training and the card feeding in the running game on
// their prefabs, the way a player taps them: the card book's training
// button opens the training window; the first slot is open and the third
// locked; a tap on the first slot chooses its card from the card choice's
// portrait list; the train button opens the time window, where the second
// choice is taken and doubled; the confirm sends the training, and the
// reply closes the window, raises the gain on the slot and keeps its end.
// Then the book's skill button opens the feeding window, which picks its
// materials through the one-key box; the feed plays its absorb effects and
// opens the level-up window, whose close shows the feeding window again,
// and its back the book. Each step ends with the screen free. It logs one
// line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class CardTrainingScenarioDriver : ActivityPageDriver
{
    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static bool Open<T>() where T : WindowBase
    {
        T w = Windows.FindWindow<T>();
        if (w == null) w = Windows.FindPopup<T>();
        return w != null && w.IsOpen && !w.IsOpenPending();
    }

    private static T Find<T>() where T : WindowBase
    {
        T w = Windows.FindWindow<T>();
        return w != null ? w : Windows.FindPopup<T>();
    }

    private static GameObject Child(Component root, string path)
    {
        Transform t = root == null ? null : root.transform.Find(path);
        return t == null ? null : t.gameObject;
    }

    private void TapChild(Component root, string path)
    {
        GameObject g = Child(root, path);
        Check(g != null, "the control " + path + " is there");
        if (g != null) Tap(g);
    }

    // Fields, not locals: an anonymous method in a coroutine reads locals
    // wrong in this runtime.
    private CardTrainingWindow training;
    private CardTrainingSlotView first;
    private SkillUpLevelWindow feeding;

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        // Level 10: the first slot open, the second (level 20) and the third
        // (VIP 3) shut. Card
        // k1 of sample 101 and two spares of the cheap qualities.
        Player player = PlayerManager.GetInstance().player;
        player.level = 10;
        player.currency1 = 100000;
        StorageManager storage = StorageManager.GetInstance();
        storage.AddCard(CardManager.GetInstance().CreateCard("k1", 101, 0, 0));
        storage.AddCard(CardManager.GetInstance().CreateCard("k2", 101, 0, 0));
        storage.AddCard(CardManager.GetInstance().CreateCard("k3", 102, 0, 0));

        // The training window over the army's book (as the main menu's army
        // opens it); the book is what its close comes back to.
        CardBookWindow.Show(storage.GetCard("k1"), MainMenuWindow.CardBookArmyMode);
        yield return StartCoroutine(Until(() => Open<CardBookWindow>() && Free(), 5f));
        WindowManager.get_Instance().OpenWindowHidePrevious<CardTrainingWindow>();
        yield return StartCoroutine(Until(() => Open<CardTrainingWindow>() && Free(), 5f));
        training = Find<CardTrainingWindow>();
        Check(training != null && training.slotViews.Length == 3, "the training window has three slots");
        if (training == null) { Finish(); yield break; }
        first = training.slotViews[0];
        yield return StartCoroutine(Until(() => first.statusLabel.text.Contains(WindowManager.Text(CardTrainingSlotView.IdleKey)), 5f));
        Check(first.unlocked && !first.lockObject.activeSelf && !training.slotViews[1].unlocked && !training.slotViews[2].unlocked
            && training.slotViews[2].lockObject.activeSelf, "slot 0 is open at level 10, slot 1 locked below level 20 and slot 2 below VIP 3");
        Check(first.emptyMarker.activeSelf && first.trainButton.disabled, "an empty slot shows its marker and cannot train");
        Check(first.refusalLabel.gameObject.activeSelf && first.refusalLabel.text == "Tap the empty frame to choose a card."
            && first.trainButton.offText == first.refusalLabel.text,
            "the open empty slot says why it cannot train, under its button and on a tap of it: " + first.refusalLabel.text);
        CardTrainingSlotView third = training.slotViews[2];
        Check(!third.trainButton.gameObject.activeSelf && third.refusalLabel.gameObject.activeSelf && third.refusalLabel.text == "Opens at VIP 3"
            && training.slotViews[1].refusalLabel.text == "Opens at level 20",
            "a locked slot offers no training and says the level it opens at: " + third.refusalLabel.text + ", " + training.slotViews[1].refusalLabel.text);
        Check(!first.typeSprite.gameObject.activeSelf && Array.TrueForAll(first.stars, s => !s.activeSelf) && first.nameLabel.text == "",
            "an empty slot shows no card's type, stars or name");

        // The locked slot answers its tap with its message.
        Tap(training.slotViews[2]);
        yield return StartCoroutine(Until(() => Open<MessageWindow>(), 5f));
        MessageWindow box = Find<MessageWindow>();
        Check(box != null && box.text == WindowManager.Text(CardTrainingSlotView.LockMessageKeys[2]), "the locked slot says when it opens: " + (box == null ? "no box" : box.text));
        if (box != null) box.ButtonClicked(MessageWindow.SingleName);
        yield return StartCoroutine(Until(() => !Open<MessageWindow>() && Free(), 5f));

        // The first slot's tap opens the card choice in its training mode.
        Tap(first);
        yield return StartCoroutine(Until(() => Open<CardChooseWindow>() && Free(), 5f));
        CardChooseWindow choice = Find<CardChooseWindow>();
        CardPortraitListView list = choice == null ? null : choice.portraitList;
        Check(choice != null && choice.mode == CardTrainingWindow.ChooseMode && list != null && list.viewMode == CardPortraitListView.TrainingViewMode
            && list.cardList.Count == 3, "the slot's tap opens the card choice's portrait list in the training mode");
        yield return StartCoroutine(Until(() => list != null && list.items != null && list.items.Count > 0 && list.items[0] != null, 5f));
        RoleView portrait = list == null || list.items == null || list.items.Count == 0 ? null : list.items[0].GetComponent<RoleView>();
        Check(portrait != null && portrait.card != null && portrait.card.uid == "k1", "the first portrait shows k1");
        if (portrait != null) Tap(portrait);
        yield return StartCoroutine(Until(() => !Open<CardChooseWindow>() && Free(), 5f));
        Check(first.card != null && first.card.uid == "k1" && !first.emptyMarker.activeSelf && !first.trainButton.disabled
            && CardTrainingManager.GetInstance().GetSlotCardUid(0) == "k1" && !first.refusalLabel.gameObject.activeSelf,
            "the portrait's tap closes the choice and puts k1 into the slot, whose train opens and says nothing against it");
        Check(first.typeSprite.gameObject.activeSelf && Array.FindAll(first.stars, s => s.activeSelf).Length == first.card.GetStarCount(),
            "the slot's card shows its type and its own stars (" + first.card.GetStarCount() + ")");

        // The time window: the second choice, doubled.
        Tap(first.trainButton);
        yield return StartCoroutine(Until(() => Open<CardTrainingTimeWindow>() && Free(), 5f));
        CardTrainingTimeWindow time = Find<CardTrainingTimeWindow>();
        Check(time != null && time.card != null && time.card.uid == "k1" && time.slot == 0, "the train button opens the time window on the slot's card");
        if (time == null) { Finish(); yield break; }
        TapChild(time, "Content/" + CardTrainingTimeWindow.ChoicePrefix + "1");
        yield return StartCoroutine(Until(() => Free(), 5f));
        TapChild(time, "Content/" + CardTrainingTimeWindow.DoubleButton);
        yield return StartCoroutine(Until(() => Free() && time.doubleObject.activeSelf, 5f));
        // Level 10's base EXP is 140, the second choice's multiplier 4.
        Check(time.choice == 1 && time.gain == 1120 && time.expLabel.text == "+1120" && !time.capped
            && Child(time, "Content/choice_1/Selected").activeSelf && !Child(time, "Content/choice_0/Selected").activeSelf,
            "the second choice doubled gains 1120: " + time.expLabel.text + " " + time.timeLabel.text);
        TapChild(time, "Content/" + CardTrainingTimeWindow.ConfirmButton);
        yield return StartCoroutine(Until(() => !Open<CardTrainingTimeWindow>() && Free(), 8f));
        Check(CardTrainingManager.GetInstance().GetEndTime(0) == 2000000000 && first.gainLabel.text == "+1120" && first.trainButton.disabled,
            "the reply closes the time window, raises the gain on slot 0 and keeps its end: " + first.gainLabel.text);
        yield return StartCoroutine(Until(() => first.timerLabel.text.Length > 0, 5f));
        Check(first.statusLabel.text.Contains(WindowManager.Text(CardTrainingSlotView.TrainingKey)), "the slot shows the training text and the time left: " + first.timerLabel.text);
        ArmyManager army = ArmyManager.GetInstance();
        army.changeFlagA = 1;
        army.changeFlagB = 1;
        TapChild(training, "Content/" + CardTrainingWindow.CloseButton);
        yield return StartCoroutine(Until(() => !Open<CardTrainingWindow>() && Open<CardBookWindow>() && Free(), 5f));
        Check(Open<CardBookWindow>() && CardTrainingManager.GetInstance().GetSlotCardUid(0) == "" && army.changeFlagA == 0 && army.changeFlagB == 0,
            "the training window's close goes back to the card book, drops the slots' chosen cards and clears the army's two selections");

        // The feeding: the book's skill button opens the feeding window on
        // k1; the one-key box picks the two spares.
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.Reset();
        TapChild(Find<CardBookWindow>(), "Content/" + CardBookWindow.SkillName);
        yield return StartCoroutine(Until(() => Open<SkillUpLevelWindow>() && Free() && Find<SkillUpLevelWindow>().refreshes > 0, 5f));
        feeding = Find<SkillUpLevelWindow>();
        Check(feeding != null && feeding.feedPanel.slots.targetSlot.card != null && feeding.feedPanel.slots.targetSlot.card.uid == "k1" && feeding.feedButton.disabled,
            "the feeding window shows k1 in its main slot and cannot feed without materials: "
            + (feeding == null ? "no window" : (feeding.feedPanel.slots.targetSlot.card == null ? "empty" : feeding.feedPanel.slots.targetSlot.card.uid)
               + " disabled " + feeding.feedButton.disabled + " refreshes " + feeding.refreshes + " selected " + intensify.HasSelectedCard()));
        if (feeding == null) { Finish(); yield break; }
        // The add button opens the material list in the feeding window's
        // place; the list's close brings the feeding window back, still
        // without materials.
        Tap(feeding.addButton);
        yield return StartCoroutine(Until(() => Open<IntensifyCardChooseWindow>() && Free(), 5f));
        Check(Open<IntensifyCardChooseWindow>(), "the add button opens the material list");
        if (Open<IntensifyCardChooseWindow>()) TapChild(Find<IntensifyCardChooseWindow>(), "Content/" + IntensifyCardChooseWindow.CloseName);
        yield return StartCoroutine(Until(() => !Open<IntensifyCardChooseWindow>() && Open<SkillUpLevelWindow>() && feeding.gameObject.activeSelf && Free(), 5f));
        Check(feeding.gameObject.activeSelf && intensify.IsMaterialListEmpty() && feeding.feedButton.disabled && !feeding.addButton.disabled,
            "the list's close shows the feeding window again, still unable to feed");
        // A finger on the shut feed: it says why, and feeds nothing.
        GameObject shutFeed = FingerOn(feeding.feedButton);
        if (shutFeed != null) UICamera.Notify(shutFeed, UICamera.ClickEvent, null);
        Check(shutFeed == feeding.feedButton.gameObject && LastLine() == "Add material cards first." && Free() && intensify.IsMaterialListEmpty(),
            "a tap on the shut feed says why: " + (shutFeed == null ? "nothing under the finger" : LastLine()));
        Tap(feeding.autoButton);
        yield return StartCoroutine(Until(() => Open<OneKeyWindow>() && Free(), 5f));
        // The first quality box (the quality held) and the extra box ticked:
        // the confirm writes the quality and turns the box off for next time.
        OneKeyWindow oneKey = Find<OneKeyWindow>();
        if (oneKey != null)
        {
            Tap(oneKey.qualityToggles[0]);
            Tap(oneKey.extraToggle);
        }
        yield return StartCoroutine(Until(() => oneKey != null && oneKey.qualityToggles[0].value && oneKey.extraToggle.value && Free(), 60f));
        TapChild(Find<OneKeyWindow>(), "Content/" + OneKeyWindow.ConfirmButton);
        yield return StartCoroutine(Until(() => !Open<OneKeyWindow>() && Free() && !intensify.IsMaterialListEmpty(), 5f));
        Check(IntensifyManager.AutoSelectMaxQuality == 2 && !IntensifyManager.ConfirmAutoSelect,
            "the one-key box wrote the first ticked quality and turned itself off for next time");
        IntensifyManager.ConfirmAutoSelect = true;
        CardSlotGroup group = feeding.feedPanel.slots;
        Check(intensify.GetMaterials().Count == 2 && group.slots[4].card != null && group.slots[3].card != null && group.GetMaterialUidText() == "k3,k2"
            && !feeding.feedButton.disabled && feeding.feedPanel.materialCountLabel.text == "x2",
            "the one-key box's confirm puts the two spares into the middle slots: " + group.GetMaterialUidText());
        Tap(feeding.feedButton);
        yield return StartCoroutine(Until(() => Open<SkillLevelUpWindow>() && Free(), 10f));
        SkillLevelUpWindow result = Find<SkillLevelUpWindow>();
        Check(result != null && result.shownText.Contains("Lv.1 > Lv.") && storage.GetCard("k2") == null && group.slots[4].card == null,
            "the feed consumes the spares, plays its effects and shows the levels gained: " + (result == null ? "none" : result.shownText)
            + (Find<MessageWindow>() == null ? "" : "; a box says: " + Find<MessageWindow>().text));
        // The result counts the card's attributes and power from before the
        // feed to after it under the held screen, then frees it.
        if (result != null) yield return StartCoroutine(Until(() => result.IsSequenceDone && Free(), 10f));
        Check(result != null && result.IsSequenceDone && result.attrLabels[1].text == result.targetAttrs[1].ToString()
            && result.powerLabel.text == result.powerTarget.ToString() && result.shownLevel == result.cardAfter.level,
            "the result counted to its end: attack " + (result == null ? "" : result.attrLabels[1].text + " power " + result.powerLabel.text + " level " + result.shownLevel));
        // The result at rest: its gain flashes gone and the pictures in; the
        // EXP bar held at the end it eases to and the first bonus set held
        // (both go by the frame clock's time, which the frame count does
        // not fix).
        if (result != null)
        {
            yield return StartCoroutine(Until(() => result.gameObject.GetComponentsInChildren(typeof(EffectCtrl), true).Length == 0
                && BundleLoader.loadsPending == 0, 10f));
            result.enabled = false;
            result.bonusToggle = true;
            result.ShowBonusLines();
            ExpBar bar = result.expBar;
            bool barEnabled = bar != null && bar.enabled;
            if (bar != null)
            {
                bar.enabled = false;
                if (bar.slider != null) bar.slider.value = bar.targetRatio;
                if (bar.fillImage != null) bar.fillImage.fillAmount = bar.targetRatio;
            }
            yield return null;
            KeptFrames.Capture("cardtraining-result.png");
            yield return null;
            result.enabled = true;
            if (bar != null) bar.enabled = barEnabled;
            TapChild(result, "Content/" + TitledWindow.CloseButton);
        }
        yield return StartCoroutine(Until(() => !Open<SkillLevelUpWindow>() && Open<SkillUpLevelWindow>() && Free(), 5f));
        Check(feeding.feedPanel.slots.targetSlot.card != null && feeding.feedPanel.slots.targetSlot.card.exp == 600 && intensify.IsMaterialListEmpty(),
            "the level-up window's close shows the feeding window again on the fed card");
        TapChild(feeding, "Content/" + SkillUpLevelWindow.BackButton);
        yield return StartCoroutine(Until(() => !Open<SkillUpLevelWindow>() && Open<CardBookWindow>() && Free(), 5f));
        Check(!Open<SkillUpLevelWindow>() && Open<CardBookWindow>() && !intensify.HasSelectedCard(),
            "the feeding window's back shows the card book again and leaves no card selected");
        Check(Free(), "the screen is free at the end");
        Finish();
    }
}
