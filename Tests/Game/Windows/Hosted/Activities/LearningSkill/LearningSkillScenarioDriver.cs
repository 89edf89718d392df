// Plays the skill-learning window in the running game on its prefabs: the
// card book's learn button opens it on the book's card over the cards that
// may give (quality 4 or 5 at their top level), its choose button
// opens the select window on the player's other cards that own a skill of
// the window's kind (a card without one and the learning card itself left
// out), one row per card, highest quality first, with one button per skill,
// a skill's tap hands that skill of that card back and closes the select
// window, a kind no other card owns lists nothing, the closes bring the
// card book back with the lock free and showing its card as stored, and
// learn hands both cards to the skill choice over the learning window, whose
// content hides until the choice goes; a learning leaves the learning card
// alone in its slot with the lists drawn anew once the book over it closes;
// the refresh button lists a card stored meanwhile and hides itself. It logs
// one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LearningSkillScenarioDriver : ActivityPageDriver
{
    private static LearnSkillCardItem Row(LearnSkillCardListView list, Card c)
    {
        if (list.items == null) return null;
        foreach (GameObject item in list.items)
        {
            LearnSkillCardItem row = item == null ? null : item.GetComponent<LearnSkillCardItem>();
            if (row != null && row.card == c) return row;
        }
        return null;
    }

    private static Card Stored(string uid, int sid)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        c.InitSkillsFromSample();
        StorageManager.GetInstance().AddCard(c);
        return c;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // The Knight learns. The Scout owns Quick Shot; the Archer, given a
        // second first-row skill, owns Volley and Shield Wall; the Ember Cub's
        // first row is emptied, so it has nothing to give.
        Card knight = Stored("k1", 103);
        Card scout = Stored("k2", 101);
        Card archer = Stored("k3", 102);
        archer.skills1 = new[] { archer.skills1[0], SkillManager.CreateSkill(1005, 0, 1) };
        Card cub = Stored("k4", 201);
        cub.skills1 = new Skill[0];
        // The Sorceress and the Warlord stand at their top levels, so they
        // may give in the list; their skills are second-row ones only.
        Card sorceress = Stored("k5", 104);
        Card warlord = Stored("k6", 105);
        foreach (Card top in new[] { sorceress, warlord })
        {
            top.SetLevel(top.GetMaxLevel());
            top.skills1 = new Skill[0];
            top.skills3 = new Skill[0];
        }

        // The Knight stands in the team: its row shows that beside its choice.
        ArmyManager.GetInstance().armies = new[] { new Army(1, 0, "", new[] { "k1" }, new string[0], 1) };

        CardBookWindow.Show(knight, CardBookWindow.TeamMode);
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen && Free(), 5f));
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        Transform learn = book == null ? null : book.transform.Find("Content/learnSkill");
        Check(learn != null, "the card book has its learn button");
        if (learn == null) { Finish(); yield break; }
        Tap(learn);
        yield return StartCoroutine(Until(() => windows.FindWindow<LearningSkillWindow>() != null && windows.FindWindow<LearningSkillWindow>().IsOpen && Free(), 5f));
        LearningSkillWindow learning = windows.FindWindow<LearningSkillWindow>();
        Check(learning != null && learning.mainCard == knight && learning.mainLabel.text == "The card that learns: Knight" && learning.chosenLabel.text == "",
            "the learn button opens the learning window on the book's card: " + (learning == null ? "none" : learning.mainLabel.text));
        if (learning == null) { Finish(); yield break; }
        Check(!learning.emptyHint.activeSelf, "three cards listed (the Knight and two givers) hide the hint");

        // The card list under the two slots: the Knight stands marked in the
        // learning slot, the two givers at their top levels, highest first as
        // the card list sorts, in none; the Scout and the Archer, of lower
        // quality, are not listed.
        LearnSkillCardListView rows = learning.cardList;
        yield return StartCoroutine(Until(() => rows.items != null && rows.items.Count == 3 && rows.items[2] != null && Free(), 5f));
        LearnSkillCardItem knightRow = Row(rows, knight), sorceressRow = Row(rows, sorceress), warlordRow = Row(rows, warlord);
        Check(Row(rows, scout) == null && Row(rows, archer) == null && rows.items[1].GetComponent<LearnSkillCardItem>().card == warlord,
            "the list holds the givers at their top levels by the list's own sort, the Warlord (level 70) before the Sorceress (60), not the Scout nor the Archer");
        Check(knightRow != null && sorceressRow != null && warlordRow != null && learning.mainSlot.card == knight && learning.materialSlot.card == null
              && knightRow.isChosen && knightRow.slotMark.alpha == 1f && !sorceressRow.isChosen && sorceressRow.slotMark.alpha == 0f,
            "the list holds the Knight, marked in the learning slot, and the two givers in none");
        if (knightRow == null || sorceressRow == null || warlordRow == null) { Finish(); yield break; }
        // One check mark, the choice's: the team's mark is a picture of its own.
        Check(knightRow.teamMark.gameObject.activeSelf && knightRow.teamMark.spriteName != knightRow.slotMark.spriteName
              && !sorceressRow.teamMark.gameObject.activeSelf,
            "the Knight's row, chosen and in the team, shows one check mark and the team's own mark: "
            + knightRow.slotMark.spriteName + " and " + knightRow.teamMark.spriteName);
        Check(warlordRow.levelLabel.text == "Lv.70" && sorceressRow.levelLabel.text == "Lv.60",
            "each row's level reads with its caption: " + warlordRow.levelLabel.text + ", " + sorceressRow.levelLabel.text);
        // A giver's tap fills the giving slot; a third card finds both taken.
        Tap(sorceressRow);
        yield return StartCoroutine(Until(() => learning.materialSlot.card == sorceress && Free(), 5f));
        Check(learning.materialCard == sorceress && sorceressRow.isChosen && sorceressRow.slotMark.alpha == 1f && Free(),
            "the Sorceress's tap puts it into the giving slot: " + learning.chosenLabel.text);
        Tap(warlordRow);
        yield return StartCoroutine(Until(() => Free(), 5f));
        Check(!warlordRow.isChosen && learning.materialSlot.card == sorceress && learning.mainSlot.card == knight, "with both slots taken the Warlord is placed nowhere");
        // Taking the Knight out leaves the Sorceress where it is; the Knight's
        // tap then puts it back, which empties the giving slot.
        Tap(knightRow);
        yield return StartCoroutine(Until(() => learning.mainSlot.card == null && Free(), 5f));
        Check(learning.mainCard == null && learning.materialSlot.card == sorceress && !knightRow.isChosen && knightRow.slotMark.alpha == 0f,
            "the Knight's second tap empties the learning slot, the Sorceress stays");
        Tap(knightRow);
        yield return StartCoroutine(Until(() => learning.mainSlot.card == knight && Free(), 5f));
        Check(learning.mainCard == knight && learning.materialSlot.card == null && learning.materialCard == null && !sorceressRow.isChosen && Free(),
            "the Knight back in the learning slot empties the giving slot");
        Tap(sorceressRow);
        yield return StartCoroutine(Until(() => learning.materialSlot.card == sorceress && Free(), 5f));
        Check(learning.materialCard == sorceress && sorceressRow.isChosen && !warlordRow.isChosen && Free(), "the Sorceress's tap fills the giving slot again");
        Tap(sorceressRow);
        yield return StartCoroutine(Until(() => learning.materialSlot.card == null && Free(), 5f));
        Check(learning.materialCard == null && learning.mainCard == knight && !sorceressRow.isChosen && Free(), "the Sorceress's second tap takes it out again");

        Tap(learning.transform.Find("Content/choose"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LearnSkillSelectWindow>() != null && windows.FindPopup<LearnSkillSelectWindow>().IsOpen && Free(), 5f));
        LearnSkillSelectWindow select = windows.FindPopup<LearnSkillSelectWindow>();
        Check(select != null && Free(), "choose opens the select window and frees the lock");
        if (select == null) { Finish(); yield break; }
        LearnSkillCardList list = select.cardList;
        yield return StartCoroutine(Until(() => list.items != null && list.items.Count == 2 && list.items[1] != null, 3f));
        Check(list.cards != null && list.cards.Count == 2 && list.cards[0] == archer && list.cards[1] == scout && list.items != null && list.items.Count == 2,
            "one row per card with a skill to give, highest quality first, without the learning card or the card with none: " + (list.cards == null ? 0 : list.cards.Count));
        if (list.items == null || list.items.Count < 2) { Finish(); yield break; }
        CardSkillRow scoutSkills = list.items[1].GetComponent<CardSkillRow>();
        CardSkillRow archerSkills = list.items[0].GetComponent<CardSkillRow>();
        Check(list.items[0].name == GameUtil.FormatNumber(1) && list.items[1].name == GameUtil.FormatNumber(2) && list.items[0].activeSelf,
            "the rows are shown and named by their place: " + list.items[0].name + " " + list.items[1].name);
        Check(scoutSkills.roleView.card == scout && scoutSkills.roleView.nameLabel.text == "Scout" && scoutSkills.owner == select,
            "a row shows its card's portrait and answers to the select window: " + scoutSkills.roleView.nameLabel.text);
        Check(scoutSkills.skillButtons[0].gameObject.activeSelf && !scoutSkills.skillButtons[1].gameObject.activeSelf && !scoutSkills.skillButtons[2].gameObject.activeSelf
            && scoutSkills.skillButtons[0].skill.sid == 1003 && scoutSkills.skillButtons[0].nameLabel.text.EndsWith("]Quick Shot[-]")
            && scoutSkills.skillButtons[0].levelLabel.text.StartsWith("Lv."),
            "the Scout's row shows its one skill, named over its level, and hides the other buttons: " + scoutSkills.skillButtons[0].nameLabel.text
            + " " + scoutSkills.skillButtons[0].levelLabel.text);
        Check(archerSkills.skillButtons[0].gameObject.activeSelf && archerSkills.skillButtons[1].gameObject.activeSelf && !archerSkills.skillButtons[2].gameObject.activeSelf
            && archerSkills.skillButtons[0].nameLabel.text.EndsWith("]Volley[-]") && archerSkills.skillButtons[1].nameLabel.text.EndsWith("]Shield Wall[-]"),
            "the Archer's row shows its two skills: " + archerSkills.skillButtons[0].nameLabel.text + ", " + archerSkills.skillButtons[1].nameLabel.text);
        Check(!select.transform.Find("Content/List/RowTemplate").gameObject.activeSelf, "the row template stays hidden");
        // The list keeps the keys it was given; a later change of the map
        // does not reorder or grow it.
        select.cardMap.Add(cub, new[] { SkillManager.CreateSkill(1011, 0, 1) });
        Check(list.cards.Count == 2 && list.cards[0] == archer, "a change of the map after Init leaves the list's cards as they were");

        // A skill's tap shows that skill of that card and chooses nothing.
        Tap(archerSkills.skillButtons[1]);
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillInfoWindow>() != null && windows.FindPopup<SkillInfoWindow>().IsOpen && Free(), 5f));
        SkillInfoWindow info = windows.FindPopup<SkillInfoWindow>();
        Check(info != null && info.skill != null && info.skill.sid == 1005 && info.card == archer && info.nameLabel.text.EndsWith("Shield Wall")
            && windows.FindPopup<LearnSkillSelectWindow>() == select && select.chosenCard == null,
            "a skill's tap shows the skill's info on its card over the list and chooses nothing: " + (info == null ? "no info" : info.nameLabel.text));
        if (info == null) { Finish(); yield break; }
        // The pick is not taken while the info is up.
        archerSkills.gameObject.SendMessage(CardSkillRow.PickMessage, archerSkills.skillButtons[1].gameObject);
        Check(select.chosenCard == null && windows.FindPopup<LearnSkillSelectWindow>() == select, "a pick while the skill's info is up chooses nothing");
        Tap(info.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillInfoWindow>() == null && Free(), 5f));
        Check(windows.FindPopup<LearnSkillSelectWindow>() == select && select.IsOpen && select.chosenCard == null, "the info's close shows the list again");

        // Holding the skill picks it: the button is pressed until the select
        // window has closed, then let go; the lift is no tap on the closed list.
        archerSkills.skillButtons[1].gameObject.SendMessage(UICamera.PressEvent, true);
        yield return StartCoroutine(Until(() => windows.FindPopup<LearnSkillSelectWindow>() == null && Free(), 5f));
        ButtonSkill held = archerSkills.skillButtons[1];
        bool liftTaps = held != null && held.TakesTap();
        if (held != null) held.gameObject.SendMessage(UICamera.PressEvent, false);
        Check(!liftTaps && windows.FindPopup<LearnSkillSelectWindow>() == null && windows.FindPopup<SkillInfoWindow>() == null
            && select.chosenCard == archer && select.chosenSkill != null && select.chosenSkill.sid == 1005,
            "holding a skill chooses that skill of that card and closes the select window; the lift opens no info");
        Check(learning.materialCard == archer && learning.chosenSkill != null && learning.chosenSkill.sid == 1005 && learning.chosenLabel.text == "The skill to learn: Shield Wall, from Archer" && Free(),
            "the learning window shows the card and skill chosen: " + learning.chosenLabel.text);

        // No other card owns a third-row skill: the list is empty.
        learning.skillKind = 3;
        Tap(learning.transform.Find("Content/choose"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LearnSkillSelectWindow>() != null && windows.FindPopup<LearnSkillSelectWindow>().IsOpen && Free(), 5f));
        select = windows.FindPopup<LearnSkillSelectWindow>();
        yield return null;
        yield return null;
        Check(select != null && select.cardList.cards.Count == 0 && select.cardList.totalCount == 0,
            "a kind no other card owns opens an empty list");
        if (select == null) { Finish(); yield break; }
        Tap(select.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LearnSkillSelectWindow>() == null && Free(), 5f));
        Check(learning.chosenLabel.text == "The skill to learn: Shield Wall, from Archer", "closing the select window keeps the earlier choice");

        // The Knight levelled meanwhile: the book shows him as stored again.
        knight.SetLevel(knight.GetLevel() + 1);
        string level = CardBookWindow.LevelText(knight.GetLevel(), knight.GetMaxLevelWithBonus());
        Tap(learning.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindWindow<LearningSkillWindow>() == null && windows.FindWindow<CardBookWindow>() != null
            && windows.FindWindow<CardBookWindow>().IsOpen && Free(), 5f));
        Check(windows.FindWindow<LearningSkillWindow>() == null && windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen && Free(),
            "its close brings the card book back and frees the lock: " + (windows.FindWindow<LearningSkillWindow>() != null) + " "
            + (windows.FindWindow<CardBookWindow>() == null ? "no book" : windows.FindWindow<CardBookWindow>().IsOpen.ToString()) + " " + Free());
        Check(book.levelLabel.text == level, "the close's callback shows the book's card as stored: " + book.levelLabel.text + " for " + level);

        // Opened again: learn without a giving card does nothing; with the
        // Archer's skill chosen it hands both cards to the skill choice in
        // the learning window's place.
        Tap(book.transform.Find("Content/learnSkill"));
        yield return StartCoroutine(Until(() => windows.FindWindow<LearningSkillWindow>() != null && windows.FindWindow<LearningSkillWindow>().IsOpen && Free(), 5f));
        learning = windows.FindWindow<LearningSkillWindow>();
        if (learning == null) { Check(false, "the learning window opens again"); Finish(); yield break; }
        Tap(learning.transform.Find("Content/learn"));
        yield return null;
        Check(learning.IsOpen && windows.FindPopup<SkillChooseWindow>() == null && Free(), "learn without a giving card changes nothing");
        Check(learning.costLabel.text == "0" && Blocked(learning), "without a giving card the cost is 0 and learn is grey: " + Look(learning));

        // The Archer (quality 2) costs 2000: a coin short keeps learn grey.
        Player player = PlayerManager.GetInstance().player;
        player.currency1 = 1999;
        learning.OnSkillChosen(archer, archer.skills1[1]);
        Check(learning.costLabel.text == "2000" && learning.moneyLabel.text == "1999" && Blocked(learning),
            "a coin short of the Archer's 2000 keeps learn disabled and grey: " + Look(learning));
        Tap(learning.transform.Find("Content/learn"));
        yield return null;
        Check(learning.IsOpen && windows.FindPopup<SkillChooseWindow>() == null && learning.confirmButton.offText == "You do not have enough money.",
            "learn a coin short opens nothing and says why: " + learning.confirmButton.offText);
        player.currency1 = 2000;
        learning.RefreshCost();
        Check(learning.moneyLabel.text == "2000" && !learning.confirmButton.disabled
            && Near(learning.confirmWidget.color, new Color(1f, 0.98f, 0.7f, 1f))
            && Near(learning.confirmLabel.effectColor, new Color(0.3f, 0.25f, 0.14f, 1f)),
            "money equal to the cost enables learn in its warm colours: " + Look(learning));
        Tap(learning.transform.Find("Content/learn"));
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillChooseWindow>() != null && windows.FindPopup<SkillChooseWindow>().IsOpen && Free(), 5f));
        SkillChooseWindow choose = windows.FindPopup<SkillChooseWindow>();
        Check(choose != null && choose.card == knight && choose.material == archer && choose.mode == LearningSkillWindow.ChooseMode
            && windows.FindWindow<LearningSkillWindow>() == learning && !learning.transform.Find("Content").gameObject.activeSelf,
            "learn opens the skill choice on the learning and the giving card over the learning window, its content hidden: "
            + (choose == null ? "none" : choose.mode + " " + (choose.card == knight) + " " + (choose.material == archer))
            + " " + (windows.FindWindow<LearningSkillWindow>() == learning) + " " + learning.transform.Find("Content").gameObject.activeSelf);
        Check(choose != null && choose.titleText.text == "Choose a skill: learning costs 2000 gold" && choose.levelLabel.text == "Lv." + knight.level,
            "the skill choice says the learning's cost in its title and the learning card's level captioned: " +
            (choose == null ? "" : choose.titleText.text + " | " + choose.levelLabel.text));
        if (choose == null) { Finish(); yield break; }

        // The choice closed without a learning: the learning as it was.
        Tap(choose.transform.Find("Content/Close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillChooseWindow>() == null && Free(), 5f));
        Check(learning.transform.Find("Content").gameObject.activeSelf && learning.chosenLabel.text == "The skill to learn: Shield Wall, from Archer",
            "closing the skill choice shows the learning again with its choice: " + learning.chosenLabel.text);

        // A learning: the choice's reply (the Knight as the server left him)
        // reloads the learning card and empties the giving slot; the book
        // shows the Knight over the learning, and its close shows the
        // learning with its lists drawn anew.
        Tap(learning.transform.Find("Content/learn"));
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillChooseWindow>() != null && windows.FindPopup<SkillChooseWindow>().IsOpen && Free(), 5f));
        choose = windows.FindPopup<SkillChooseWindow>();
        if (choose == null) { Check(false, "learn opens the skill choice again"); Finish(); yield break; }
        choose.ShowCardByUid(knight.uid);
        yield return StartCoroutine(Until(() => windows.FindPopup<SkillChooseWindow>() == null && TopBook(windows) != null && !learning.IsOpen && Free(), 5f));
        Check(learning.mainSlot.card == knight && learning.materialSlot.card == null && learning.materialCard == null && learning.chosenLabel.text == ""
            && learning.refreshOnBegin && learning.costLabel.text == "0",
            "the learning keeps the Knight alone, its lists to be drawn anew: " + learning.chosenLabel.text + " " + learning.refreshOnBegin);
        CardBookWindow over = TopBook(windows);
        Check(over != null && over != book && !learning.IsOpen && Free(), "the reply shows the Knight in a book over the learning: "
            + (over == null ? "none" : (over == book) + " " + over.cardUid) + " " + learning.IsOpen + " " + Free());
        Tap(over == null ? null : over.transform.Find("Content/Close"));
        yield return StartCoroutine(Until(() => learning.IsOpen && !learning.refreshOnBegin && Free(), 5f));
        Check(learning.IsOpen && learning.transform.Find("Content").gameObject.activeSelf && !learning.refreshOnBegin
            && Row(learning.cardList, knight) != null && Row(learning.cardList, warlord) != null && Free(),
            "the book's close shows the learning with its content and its lists drawn anew, the lock free: " + learning.IsOpen + " "
            + learning.transform.Find("Content").gameObject.activeSelf + " " + learning.refreshOnBegin + " " + (Row(learning.cardList, knight) != null)
            + " " + (Row(learning.cardList, warlord) != null) + " " + Free() + " " + (over == null ? "no book" : over.IsOpen + " " + over.isDestroyed));

        // The refresh: a giver stored meanwhile is listed, and the button goes.
        Card marshal = Stored("k7", 105);
        marshal.SetLevel(marshal.GetMaxLevel());
        Check(Row(learning.cardList, marshal) == null, "a card stored after the lists were drawn is not listed yet");
        Tap(learning.transform.Find("Content/refresh"));
        yield return StartCoroutine(Until(() => Row(learning.cardList, marshal) != null && Free(), 5f));
        Check(Row(learning.cardList, marshal) != null && !learning.refreshButton.activeSelf && learning.mainSlot.card == knight && Free(),
            "the refresh lists the new giver, keeps the learning card and hides itself");
        Finish();
    }

    // The card book standing on top (the one a learning's reply opens).
    private static CardBookWindow TopBook(WindowManager windows)
    {
        CardBookWindow top = windows.FindWindow<CardBookWindow>();
        return top != null && top.IsOpen ? top : null;
    }

    private static bool Near(Color a, Color b)
    {
        return Math.Abs(a.r - b.r) < 0.001f && Math.Abs(a.g - b.g) < 0.001f && Math.Abs(a.b - b.b) < 0.001f && Math.Abs(a.a - b.a) < 0.001f;
    }

    private static bool Blocked(LearningSkillWindow w)
    {
        return w.confirmButton.disabled && Near(w.confirmWidget.color, new Color(0.5f, 0.5f, 0.5f, 1f))
            && Near(w.confirmLabel.effectColor, new Color(0f, 0f, 0f, 1f));
    }

    private static string Look(LearningSkillWindow w)
    {
        return w.costLabel.text + " " + w.moneyLabel.text + " " + w.confirmButton.disabled + " " + w.confirmWidget.color + " " + w.confirmLabel.effectColor;
    }
}
