// Plays the card strengthening window's advance and inherit tabs in the
// running game on their prefabs, against the loopback game server's serve
// mode, the way a player taps them: the menu's strengthening entry, the
// advance tab, the archer chosen from the card list with its duplicate
// found on its own as the material, and the advance, which the server
// answers with the archer one surmount step higher and the duplicate gone;
// then the inherit tab, the archer as the target and another card chosen
// as the source in its place, the costs, the before-and-after
// window and its confirm, and the result window, whose close shows the
// inherit tab again with both places empty. Each step ends with the screen
// free. It logs one line per check and a summary.
using System;
using System.Linq;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class CardPanelsScenarioDriver : ServedMenuDriver
{
    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    // Fields, not locals: an anonymous method in a coroutine reads locals
    // wrong in this runtime.
    private IntensifyCardWindow window;
    private IntensifyCardChooseWindow list;
    private CardAttrLevelInfo advanced;
    private IntensifyCardShowWindow show;
    private SkillLevelUpWindow result;

    private static IntensifyMaterialButton Portrait(IntensifyCardChooseWindow chooser, string uid) { return chooser.FindButton(uid); }

    // Taps the control at the path and waits for the card list it opens;
    // then chooses the card there and taps the list's confirm, and waits
    // for the list to go.
    private IEnumerator Choose(Component root, string path, string uid)
    {
        list = null;
        TapPath(root, path);
        foreach (object step in UntilInPlace(() => Settled(list = Windows.FindPopup<IntensifyCardChooseWindow>()) && list.built, Patience)) yield return step;
        IntensifyMaterialButton portrait = list == null ? null : Portrait(list, uid);
        MessageWindow box = Windows.FindPopup<MessageWindow>();
        Check(portrait != null, path + " lists " + uid + (box == null ? "" : "; a box says: " + box.text));
        if (portrait == null) yield break;
        // A card the list shows chosen already is confirmed as it is: a tap
        // on it would take it back.
        if (!portrait.selected) Tap(portrait);
        TapPath(list, "Content/confirm");
        foreach (object step in UntilInPlace(() => (list.isDestroyed || !list.IsOpen) && Windows.FindPopup<IntensifyCardChooseWindow>() == null && Free(), Patience))
            yield return step;
    }

    private void TapTab(string name) { TapPath(window, "Content/Tabs/" + name); }

    private EvolutionChooseWindow choice;

    // The advance panel's material button and the choice it opens.
    private IEnumerator OpenMaterialChoice()
    {
        choice = null;
        TapPath(window, "Content/AdvancePanel/" + IntensifyCardWindow.MaterialToolName);
        foreach (object step in UntilInPlace(() => Settled(choice = Windows.FindPopup<EvolutionChooseWindow>()) && Free(), Patience)) yield return step;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        StorageManager storage = StorageManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        Check(p.level == 6 && storage.GetCard("2") != null && storage.GetCard("3") != null && storage.GetCard("4") != null,
            "the level-6 player holds the archers and the spirits: level " + p.level);

        TapPath(menu, "Content/Panels/Group1/Intensify");
        foreach (object step in UntilInPlace(() => Settled(window = Windows.FindWindow<IntensifyCardWindow>()), Patience)) yield return step;
        if (!Settled(window)) { Check(false, "the strengthening window opened"); Finish(); yield break; }
        Check(!window.advanceTab.IsDisabled(), "at level 6 the advance tab is open");

        // ---- the advance ----
        TapTab(IntensifyCardWindow.AdvanceTabName);
        foreach (object step in UntilInPlace(() => window.kind == IntensifyCardWindow.AdvanceKind && Free(), Patience)) yield return step;
        CardSurmountPanel advance = window.advancePanel;
        Check(window.kind == IntensifyCardWindow.AdvanceKind && advance.gameObject.activeSelf && !window.strengthenPanel.gameObject.activeSelf,
            "the advance tab shows the advance panel");
        yield return StartCoroutine(Choose(window, "Content/" + IntensifyCardWindow.ChooseCardName, "2"));
        Check(advance.targetSlot.card != null && advance.targetSlot.card.uid == "2" && advance.materialSlot.card != null
            && advance.materialSlot.card.uid == "3" && window.surmountState == CardSurmountPanel.CardState,
            "the archer's duplicate is found as its material on its own: "
            + (advance.materialSlot.card == null ? "none" : advance.materialSlot.card.uid));
        // A tap on the target's slot in the advance deselects the archer and
        // drops its material; the slot is emptied and its collider no longer
        // a trigger, and stays so when the archer is chosen again.
        Tap(advance.targetSlot);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        BoxCollider targetBox = advance.targetSlot.GetComponent<BoxCollider>();
        Check(!Manager.HasSelectedCard() && Manager.IsMaterialListEmpty() && Manager.selectedCount == 0 && advance.targetSlot.card == null
              && !advance.targetSlot.gameObject.activeSelf && targetBox != null && !targetBox.isTrigger && advance.targetHint.activeSelf
              && advance.materialSlot.card == null, "a tap on the target's slot deselects the archer and drops its material");
        yield return StartCoroutine(Choose(window, "Content/" + IntensifyCardWindow.ChooseCardName, "2"));
        Check(advance.targetSlot.card != null && advance.targetSlot.card.uid == "2" && advance.materialSlot.card != null
              && advance.materialSlot.card.uid == "3" && !advance.targetSlot.GetComponent<BoxCollider>().isTrigger,
            "chosen again, the archer and its duplicate come back; the slot's collider stays as the tap left it");
        // The material's choice under the panel: the archer's next step
        // takes one breakthrough stone by the rule, or a spare card, which
        // opens the material list with the duplicate.
        yield return StartCoroutine(OpenMaterialChoice());
        Check(Settled(choice) && choice.propsLabel.text == "Takes Breakthrough Stone x1 (you hold 3)" && !choice.propsButton.IsDisabled(),
            "the material's choice names the rule's one stone: " + (choice == null ? "not open" : choice.propsLabel.text));
        if (choice == null) { Finish(); yield break; }
        yield return StartCoroutine(Choose(choice, "Content/" + EvolutionChooseWindow.FirstName, "3"));
        Check(Windows.FindPopup<EvolutionChooseWindow>() == null && Manager.IsMaterial(storage.GetCard("3")) && window.surmountState == CardSurmountPanel.CardState
              && window.actionOption == 1, "a spare card is chosen from the list the choice opened, and the choice has gone");
        Check(!window.actionButton.IsDisabled() && advance.balanceLabel.text == "10100", "the advance can start, the money shown: " + advance.balanceLabel.text);
        TapPath(window, "Content/" + IntensifyCardWindow.ActionName);
        foreach (object step in UntilInPlace(() => Settled(advanced = Windows.FindPopup<CardAttrLevelInfo>()), Patience)) yield return step;
        Card archer = storage.GetCard("2");
        Check(Settled(advanced) && archer != null && archer.surmount == 1 && storage.GetCard("3") == null,
            "the server raised the archer a step and took its duplicate; the result window opened: surmount " + (archer == null ? -1 : archer.surmount));
        if (advanced != null)
        {
            // This surmount step moves neither the archer's level cap nor its
            // attributes: every change reads as the prefix and 0, and no
            // rising-value effect is added.
            string rows = advanced.levelCapLabel.text + " " + advanced.levelCapDeltaLabel.text + " | " + advanced.powerLabel.text + " " + advanced.powerDeltaLabel.text
                + " | " + advanced.hpLabel.text + " " + advanced.hpDeltaLabel.text + " | " + advanced.attackLabel.text + " " + advanced.attackDeltaLabel.text;
            foreach (object step in UntilInPlace(() => advanced.effectStep == 2 && advanced.effectDone == 2, Patience)) yield return step;
            UITextLabel[] changes = { advanced.powerDeltaLabel, advanced.hpDeltaLabel, advanced.attackDeltaLabel, advanced.defenseDeltaLabel, advanced.magicDeltaLabel, advanced.agilityDeltaLabel };
            Check(advanced.levelCapLabel.text == "Lv." + archer.GetMaxLevel() && advanced.levelCapDeltaLabel.text == "+0" && changes.All(l => l.text == "+0")
                && advanced.hpLabel.text != "" && advanced.effectsAdded == 0 && advanced.effectStep == 2,
                "the result rows show the old values and a change of 0 each, without an effect: " + rows + " effects " + advanced.effectsAdded);
            Check(advanced.roleView.card != null && advanced.roleView.card.surmount == 1 && advanced.background.height == (advanced.ruleRoot.activeSelf ? 336 : 285),
                "the portrait shows the card after the step; the frame is 285 high, 336 with a rule text: " + advanced.background.height);
            // Above the figures, the archer as it is now: its name in the
            // title, its level against its most, its rule line, its power
            // counted up to its value, and the training lines: the bonuses
            // from the first frame, then the levels once their 3 seconds are
            // up.
            CardInfoPanel info = advanced.infoPanel;
            Check(info != null && info.card == advanced.roleView.card && !info.sideGroup.activeSelf && advanced.titleText.text.EndsWith(archer.GetName())
                  && info.levelLabel.text == "Lv." + archer.level + "/" + archer.GetMaxLevel() && info.extraLabels[0].text.StartsWith("+") && info.showTrainBonus
                  && info.ruleLabel.text == (CardRuleTable.get_Instance().GetRequiredLevel(info.card) == 0 ? "No rule stage" : "Rule 1/" + CardRuleTable.get_Instance().GetRequiredLevel(info.card)),
                "the card's panel shows the archer after the step, its rule line captioned: "
                + (info == null ? "none" : advanced.titleText.text + " " + info.levelLabel.text + " " + info.extraLabels[0].text + " " + info.ruleLabel.text));
            if (info != null)
            {
                foreach (object step in UntilInPlace(() => !info.powerAnimating, Patience)) yield return step;
                Check(info.powerLabel.text == CombatPowerManager.GetInstance().GetCardCombatPower(info.card).ToString() && info.shownPower == info.targetPower,
                    "the power counts up to the card's: " + info.powerLabel.text);
                foreach (object step in UntilInPlace(() => !info.showTrainBonus, Patience)) yield return step;
                Check(!info.showTrainBonus && info.extraLabels[0].text == "Lv+" + info.card.GetAttrLevel(0) && info.powerLabel.text == info.targetPower.ToString(),
                    "the training lines turn to the levels, the power unchanged: " + info.extraLabels[0].text);
            }
        }
        foreach (object step in UntilInPlace(() => p.currency1 == 9100, Patience)) yield return step;
        Check(p.currency1 == 9100, "the advance cost 1000 money: " + p.currency1);
        if (advanced != null) TapPath(advanced, "Content/" + TitledWindow.CloseButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<CardAttrLevelInfo>() == null && Free(), Patience)) yield return step;
        Check(Free() && window.IsOpen, "the result's close leaves the window free");

        // The archer's second step takes two stones by the rule and no spare
        // is left: the choice's props stand in the material's place, and the
        // server takes the two stones and 1000 money for the step.
        yield return StartCoroutine(OpenMaterialChoice());
        Check(Settled(choice) && choice.propsLabel.text == "Takes Breakthrough Stone x2 (you hold 3)",
            "the next step's choice names two stones: " + (choice == null ? "not open" : choice.propsLabel.text));
        if (choice == null) { Finish(); yield break; }
        TapPath(choice, "Content/" + EvolutionChooseWindow.SecondName);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<EvolutionChooseWindow>() == null && Free(), Patience)) yield return step;
        Check(window.actionOption == EvolutionChooseWindow.PropOption && window.surmountState == CardSurmountPanel.PropState && Manager.selectedCount == 2
              && advance.propCountLabel.gameObject.activeSelf && advance.propCountLabel.text == "x2" && !window.actionButton.IsDisabled(),
            "the props stand in the material's place: " + advance.propCountLabel.text + ", option " + window.actionOption);
        TapPath(window, "Content/" + IntensifyCardWindow.ActionName);
        foreach (object step in UntilInPlace(() => Settled(advanced = Windows.FindPopup<CardAttrLevelInfo>()), Patience)) yield return step;
        foreach (object step in UntilInPlace(() => p.currency1 == 8100 && storage.GetPropCount(71150) == 1, Patience)) yield return step;
        archer = storage.GetCard("2");
        Check(Settled(advanced) && archer != null && archer.surmount == 2 && storage.GetPropCount(71150) == 1 && p.currency1 == 8100,
            "the server raised the archer by two of its three stones and 1000 money: surmount " + (archer == null ? -1 : archer.surmount)
            + ", stones " + storage.GetPropCount(71150) + ", money " + p.currency1);
        if (advanced != null) TapPath(advanced, "Content/" + TitledWindow.CloseButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<CardAttrLevelInfo>() == null && Free(), Patience)) yield return step;

        // At its last step the archer's rule takes no props: the choice
        // says so with its props off, and its cross leaves all as it was.
        yield return StartCoroutine(OpenMaterialChoice());
        Check(Settled(choice) && choice.propsLabel.text == "This card's next step takes no props." && choice.propsButton.IsDisabled(),
            "at the last step the choice has no props: " + (choice == null ? "not open" : choice.propsLabel.text));
        if (choice != null) TapPath(choice, "Content/" + EvolutionChooseWindow.CloseName);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<EvolutionChooseWindow>() == null && Free(), Patience)) yield return step;
        Check(Free() && window.IsOpen && window.kind == IntensifyCardWindow.AdvanceKind, "the choice's cross shows the advance again, the lock free");

        // ---- the inheritance ----
        TapTab(IntensifyCardWindow.InheritTabName);
        foreach (object step in UntilInPlace(() => window.kind == IntensifyCardWindow.InheritKind && Free(), Patience)) yield return step;
        CardInheritPanel inherit = window.inheritPanel;
        Check(inherit.gameObject.activeSelf && !advance.gameObject.activeSelf, "the inherit tab shows the inheritance panel");
        yield return StartCoroutine(Choose(window, "Content/" + IntensifyCardWindow.ChooseCardName, "2"));
        Check(inherit.targetSlot.card != null && inherit.targetSlot.card.uid == "2", "the archer is the target");
        yield return StartCoroutine(Choose(inherit, "addMaterial", "12"));
        // A source of card level 10 without its surmounts: one inheritance
        // stone and 5000 coins.
        // The source's slot bears the name that keeps it without a collider,
        // so the place beneath it still takes the taps.
        Check(inherit.sourceSlot.card != null && inherit.sourceSlot.GetComponent<BoxCollider>() == null
              && inherit.targetSlot.GetComponent<BoxCollider>() != null, "the filled source's slot has no collider, the target's has");
        Check(inherit.sourceSlot.card != null && inherit.sourceSlot.card.uid == "12" && inherit.propCost == 1 && inherit.coinCost == 5000,
            "the level-10 card is the source, its cost one stone and 5000 coins: " + inherit.propCost + " " + inherit.coinCost + " " + inherit.coinCostLabel.text);
        // Nothing would be capped (the archer's cap is level 40): the
        // before-and-after window opens at once, no question first.
        TapPath(inherit, CardInheritPanel.InheritButton);
        foreach (object step in UntilInPlace(() => Settled(show = Windows.FindPopup<IntensifyCardShowWindow>()) || Windows.FindPopup<MessageWindow>() != null, Patience))
            yield return step;
        MessageWindow box = Windows.FindPopup<MessageWindow>();
        Check(Settled(show) && box == null && show.before != null && show.before.uid == "2" && show.after != null && show.after.uid == CardInheritPanel.PreviewUid,
            "without warnings the before-and-after window opens at once" + (box == null ? "" : "; a box says: " + box.text));
        if (show == null) { Finish(); yield break; }
        // What the inheritance changes: the archer's level, its cap and a
        // gain on each of its totals, none of them a loss.
        CardCompareView compare = show.compareView;
        Check(compare != null && compare.newCard == show.after && compare.oldCard == show.before
              && compare.levelLabel.text == RoleView.LevelPrefix + Math.Min(show.after.level, show.after.GetMaxLevel())
              && compare.oldLevelLabel.text == RoleView.LevelPrefix + show.before.level
              && compare.hpGainLabel.text.StartsWith(CardCompareView.PlusPrefix) && !compare.hpGainLabel.text.Contains("-"),
            "the before-and-after rows compare the archer as he is with the archer after: "
            + (compare == null ? "no rows" : compare.oldLevelLabel.text + " " + compare.levelLabel.text + " " + compare.hpGainLabel.text));
        KeptFrames.Capture("cardpanels-compare.png");
        yield return null;
        TapPath(show, "Content/" + IntensifyCardShowWindow.ConfirmButton);
        foreach (object step in UntilInPlace(() => Settled(result = Windows.FindPopup<SkillLevelUpWindow>()), Patience)) yield return step;
        Check(Settled(result), "the inheritance's result window opened");
        foreach (object step in UntilInPlace(() => storage.GetCard("12") == null && p.currency1 == 3100 && storage.GetPropCount(71130) == 0, Patience))
            yield return step;
        Check(storage.GetCard("12") == null && p.currency1 == 3100 && storage.GetPropCount(71130) == 0 && storage.GetCard("2").exp == 6120,
            "the server took the source, the stone and 5000 coins, and gave the archer the source's experience: " + p.currency1
            + " stones " + storage.GetPropCount(71130) + " exp " + storage.GetCard("2").exp);
        if (result != null)
            foreach (object step in UntilInPlace(() => result.IsSequenceDone && Free(), Patience)) yield return step;
        Check(result != null && result.IsSequenceDone && Free(), "the inheritance's result counted to its end and freed the screen");
        if (result != null) TapPath(result, "Content/" + TitledWindow.CloseButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<SkillLevelUpWindow>() == null && window.kind == IntensifyCardWindow.InheritKind && Free(), Patience))
            yield return step;
        Check(window.IsOpen && window.kind == IntensifyCardWindow.InheritKind && !Manager.HasSelectedCard() && inherit.targetHint.activeSelf
            && inherit.sourceHint.activeSelf, "the result's close shows the inherit tab again, its places empty: selected "
            + Manager.HasSelectedCard() + " hints " + inherit.targetHint.activeSelf + " " + inherit.sourceHint.activeSelf);

        TapPath(window, "Content/" + IntensifyCardWindow.CloseName);
        foreach (object step in UntilInPlace(() => (window.isDestroyed || !window.IsOpen) && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience))
            yield return step;
        Check(Free() && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen, "the window's close leads back to the menu, the lock free");
        Finish();
    }
}
