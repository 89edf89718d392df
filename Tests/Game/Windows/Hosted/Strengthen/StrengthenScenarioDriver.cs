// Strengthens a card in the running game on the windows' own prefabs,
// against the local game server's serve mode: it logs in and loads the new
// player, opens the main menu and taps its strengthening entry. In the
// window it chooses the archer from the card list (a second list closed
// without confirming keeps the choice), fills the eight material places
// from the material list (whose filter sifts them out by quality and
// back in) and strengthens: the server takes the materials
// and 1000 money each, and the window shows the archer's new level and the
// money left. The window's close leads back to the menu. It logs one line
// per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using NuvraEngine;

public class StrengthenScenarioDriver : ServedMenuDriver
{
    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    private static IntensifyMaterialButton Portrait(IntensifyCardChooseWindow list, string uid) { return list.FindButton(uid); }

    private static int Filled(CardSlotGroup group)
    {
        int n = 0;
        foreach (CardSlot slot in group.slots) if (slot != null && slot.card != null) n++;
        return n;
    }

    private static List<string> Uids(List<Card> cards)
    {
        List<string> uids = new List<string>();
        foreach (Card c in cards) uids.Add(c.uid);
        return uids;
    }

    private IEnumerator OpenList(IntensifyCardWindow window, string button, Action<IntensifyCardChooseWindow> found)
    {
        IntensifyCardChooseWindow list = null;
        TapPath(window, "Content/" + button);
        foreach (object step in UntilInPlace(() => Settled(list = Windows.FindPopup<IntensifyCardChooseWindow>()) && list.built, Patience)) yield return step;
        found(list);
    }

    private IEnumerator Closed(IntensifyCardChooseWindow list)
    {
        foreach (object step in UntilInPlace(() => (list.isDestroyed || !list.IsOpen) && Windows.FindPopup<IntensifyCardChooseWindow>() == null && Free(), Patience))
            yield return step;
    }

    private IEnumerator OpenSift(IntensifyCardChooseWindow list, Action<SiftCardWindow> found)
    {
        SiftCardWindow sift = null;
        TapPath(list, "Content/filter");
        foreach (object step in UntilInPlace(() => Settled(sift = Windows.FindWindow<SiftCardWindow>()) && Free(), Patience)) yield return step;
        found(sift);
    }

    private static IEnumerable<int> Depths(WindowBase w)
    {
        return w.gameObject.GetComponentsInChildren<UIPanel>(true).Select(p => p.depth);
    }

    private IEnumerator SiftClosed(IntensifyCardChooseWindow list)
    {
        foreach (object step in UntilInPlace(() => Windows.FindWindow<SiftCardWindow>() == null && list.IsOpen && !list.cardList.IsReloadPending && Free(), Patience)) yield return step;
    }

    // The materials in the order they were chosen take the ring's slots 4,
    // 3, 2, 6, 1, 5, 7 and 0; the ring turns with its slots on their
    // anchors, nearer slots drawn over and brighter than farther ones. A
    // tap on a material's slot takes it out of the selection; chosen again
    // from the list it comes back into the first free slot, 4.
    // Each material's slot shows the card's figure alone and its name,
    // "Training Spirit", on the plate under it; and however far the ring
    // has turned (its eight places repeat every 45 degrees), no slot's back
    // or plate reaches over another's or over the card's slot.
    private void CheckRingReads(CardSlotGroup ring)
    {
        bool named = true;
        foreach (CardSlot s in ring.slots)
            named &= s.card != null && s.nameLabel.text == "Training Spirit" && s.nameLabel.gameObject.activeInHierarchy
                     && s.portrait.mainTexture != null && s.portrait.mainTexture.name.StartsWith("card_figure_");
        Check(named, "every material's slot shows the figure alone and the name Training Spirit under it");

        string clash = null;
        for (float turn = 0f; turn < 45f && clash == null; turn += 1.5f)
        {
            ring.transform.localRotation = Quaternion.AngleAxis(turn, Vector3.up);
            ring.PlaceSlots(true);
            List<KeyValuePair<string, Rect>> boxes = new List<KeyValuePair<string, Rect>>();
            boxes.Add(Box("the card", ring.targetSlot.overlayWidget));
            boxes.Add(Box("the card's name", ring.targetSlot.nameLabel));
            for (int i = 0; i < ring.slots.Length; i++)
            {
                boxes.Add(Box("slot " + i, ring.slots[i].overlayWidget));
                boxes.Add(Box("slot " + i + "'s name", ring.slots[i].transform.Find("Plate").GetComponent<UIWidget>()));
            }
            for (int a = 0; a < boxes.Count && clash == null; a++)
                for (int b = a + 1; b < boxes.Count && clash == null; b++)
                    if (boxes[a].Value.Overlaps(boxes[b].Value) && !SameSlot(boxes[a].Key, boxes[b].Key))
                        clash = boxes[a].Key + " over " + boxes[b].Key + " at " + turn + " degrees";
        }
        Check(clash == null, "the ring's slots and their names stand clear of each other and of the card at every turn" + (clash == null ? "" : ": " + clash));
    }

    private static KeyValuePair<string, Rect> Box(string what, UIWidget w)
    {
        Vector3[] c = w.worldCorners;
        return new KeyValuePair<string, Rect>(what, Rect.FromMinMax(c[0].x, c[0].y, c[2].x, c[2].y));
    }

    // A slot's back and its own plate, or the card and its own name, meet.
    private static bool SameSlot(string a, string b) { return b.StartsWith(a + "'s"); }

    private IEnumerator CheckRing(IntensifyCardWindow window, CardIntensifyPanel panel, List<string> chosen)
    {
        CardSlotGroup ring = panel.slots;
        int[] order = { 4, 3, 2, 6, 1, 5, 7, 0 };
        bool ordered = chosen.Count == 8;
        for (int k = 0; ordered && k < 8; k++) ordered = ring.slots[order[k]].card != null && ring.slots[order[k]].card.uid == chosen[k];
        Check(ordered, "the chosen materials fill the ring from slot 4 outwards");
        Check(ring.targetSlot.card != null && ring.targetSlot.card.uid == "2" && ring.targetSlot.GetComponent<BoxCollider>() != null
              && ring.targetSlot.GetComponent<BoxCollider>().isTrigger, "the target's slot shows the archer and takes taps by its trigger collider");

        float angle = ring.angle;
        yield return null;
        yield return null;
        bool onAnchors = true;
        for (int i = 0; i < 8; i++)
            onAnchors &= Vector3.Distance(ring.slots[i].transform.position, ring.anchors[i].transform.position) < 0.01f;
        Check(ring.angle > angle && onAnchors, "the ring turns and every material slot stands on its anchor");

        // The sort of a refill has just run; the next comes within half a
        // second. The nearest and the farthest slot then differ in depth
        // and shade the way round the ring stands.
        foreach (object step in UntilInPlace(() => ring.sortTimer > 0.4f, Patience)) yield return step;
        CardSlot near = ring.slots[0], far = ring.slots[0];
        foreach (CardSlot s in ring.slots)
        {
            if (s.transform.localPosition.z < near.transform.localPosition.z) near = s;
            if (s.transform.localPosition.z > far.transform.localPosition.z) far = s;
        }
        Check(near.portrait.depth > far.portrait.depth && near.portrait.color.r > far.portrait.color.r
              && far.portrait.color.r >= 0.69f && near.portrait.color.r <= 1.001f,
            "the nearest slot draws over and brighter than the farthest: depth " + near.portrait.depth + " / " + far.portrait.depth
            + ", grey " + near.portrait.color.r + " / " + far.portrait.color.r);

        // The frame takes the ring held at 30 degrees and sorted there, and
        // the panel's pulsing rows held full (both go by the frame clock's
        // time, which the frame count does not fix), once the slots'
        // pictures are in and the card's rating has rolled to its value;
        // then both go on.
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0 && !CombatPowerManager.GetInstance().rolling, Patience))
            yield return step;
        panel.enabled = false;
        panel.SetPulseAlpha(1f);
        ring.enabled = false;
        ring.transform.localRotation = Quaternion.AngleAxis(30f, Vector3.up);
        ring.PlaceSlots(true);
        yield return null;
        KeptFrames.Capture("strengthen-ring.png");
        yield return null;
        CheckRingReads(ring);
        ring.enabled = true;
        panel.enabled = true;

        CardSlot first = ring.slots[4];
        Card taken = first.card;
        Tap(first);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(taken != null && !Manager.IsMaterial(taken) && first.card == null && !first.gameObject.activeSelf && Filled(ring) == 7
              && !window.addMaterialButton.IsDisabled() && panel.costLabel.text == "7000",
            "a tap on a material's slot takes it out: 7 left, the add button on, the cost " + panel.costLabel.text);

        IntensifyCardChooseWindow list = null;
        yield return StartCoroutine(OpenList(window, "addMaterial", l => list = l));
        if (list == null || taken == null) yield break;
        Tap(Portrait(list, taken.uid));
        TapPath(list, "Content/confirm");
        yield return StartCoroutine(Closed(list));
        Check(Filled(ring) == 8 && first.card != null && first.card.uid == taken.uid && panel.costLabel.text == "8000",
            "chosen again, the material comes back into slot 4");
    }

    // The auto-fill takes every free card that is not a strengthening
    // material, whatever its quality: the archer's duplicate and a
    // sorceress (quality 4). The action then asks before she is used up,
    // warning of her quality; cancelled, nothing goes to the server, both
    // stay materials, the money and the cards stay, the lock is free. The
    // sorceress lives only in this game's bag, so the question is never
    // confirmed; the two are taken out again by taps on their slots.
    private IEnumerator CheckValuableMaterial(IntensifyCardWindow window, CardIntensifyPanel panel, Player p)
    {
        StorageManager storage = StorageManager.GetInstance();
        Card sorceress = new Card("v4", 104, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        storage.AddCard(sorceress);
        if (!Manager.HasSelectedCard())
        {
            IntensifyCardChooseWindow list = null;
            yield return StartCoroutine(OpenList(window, "chooseCard", l => list = l));
            if (list == null || Portrait(list, "2") == null) { Check(false, "the card list lists the archer again"); yield break; }
            Tap(Portrait(list, "2"));
            TapPath(list, "Content/confirm");
            yield return StartCoroutine(Closed(list));
        }
        TapPath(window, "Content/autoFill");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Manager.IsMaterial(sorceress) && Manager.IsMaterial(storage.GetCard("3")) && Filled(panel.slots) == 2 && !window.actionButton.IsDisabled(),
            "the auto-fill takes the archer's duplicate and the sorceress: " + Filled(panel.slots) + " materials");

        TapPath(window, "Content/action");
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending(), Patience))
            yield return step;
        string text = box == null || box.messageLabel == null ? "" : box.messageLabel.text;
        Check(text == "Strengthen the card with the chosen materials?\nA material of quality 4 or higher will be used up."
              && Windows.FindPopup<AttributeUpSuccessWindow>() == null,
            "the action asks first, warning of the quality: " + text);
        if (box == null) yield break;
        Tap(box.dismissButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        Check(storage.GetCard("v4") != null && storage.GetCard("3") != null && Manager.IsMaterial(sorceress) && Filled(panel.slots) == 2
              && p.currency1 == 2100 && panel.balanceLabel.text == "2100" && !window.actionButton.IsDisabled()
              && Windows.FindPopup<AttributeUpSuccessWindow>() == null,
            "cancelled, nothing is strengthened: both stay materials, the money " + p.currency1 + ", the action on, the lock free");

        foreach (Card c in new[] { sorceress, storage.GetCard("3") })
        {
            CardSlot slot = panel.slots.FindSlotByCard(c);
            if (slot != null) Tap(slot);
            foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        }
        storage.cards.RemoveByUid("v4");
        Check(Manager.IsMaterialListEmpty() && Filled(panel.slots) == 0, "taps on their slots take both out again");
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        StorageManager storage = StorageManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        Check(storage.GetCard("2") != null && storage.GetCard("11") != null && p.currency1 == 10100,
            "the new player holds the archers, the training spirits and 10100 money");

        // The menu's strengthening entry opens the window on its strengthen tab.
        TapPath(menu, "Content/Panels/Group1/Intensify");
        IntensifyCardWindow window = null;
        foreach (object step in UntilInPlace(() => Settled(window = Windows.FindWindow<IntensifyCardWindow>()), Patience)) yield return step;
        Check(Settled(window) && window.kind == IntensifyCardWindow.StrengthenKind && window.strengthenPanel.gameObject.activeSelf
              && !window.advancePanel.gameObject.activeSelf, "the strengthening entry opens the window on the strengthen panel");
        if (!Settled(window)) { Finish(); yield break; }
        // Its art: the corner piece in the first three holders, the banner in
        // the fourth.
        foreach (object step in UntilInPlace(() => Array.TrueForAll(window.bundleImages, i => i.mainTexture != null), Patience)) yield return step;
        string[] art = Array.ConvertAll(window.bundleImages, i => i.mainTexture == null ? "none" : i.mainTexture.name);
        Check(string.Join(" ", art) == "strengthen_corner strengthen_corner strengthen_corner strengthen_banner",
            "three corners and the banner come from their bundles: " + string.Join(" ", art));
        // A level-5 player may inherit but not yet advance.
        Check(window.advanceTab.IsDisabled() && !window.inheritTab.IsDisabled(), "at level 5 the advance tab is off and the inherit tab on");
        Check(!window.actionButton.IsDisabled(), "without a card and materials the action stays on, to say why it cannot go");
        Check(Mathf.Abs(window.actionButton.transform.localPosition.x - IntensifyCardWindow.StrengthenActionX) < 0.01f, "the action stands at its strengthen place");

        // The card list: tapping the archer chooses it.
        IntensifyCardChooseWindow list = null;
        yield return StartCoroutine(OpenList(window, "chooseCard", l => list = l));
        Check(list != null && list.mode == 1 && list.kind == 4 && Portrait(list, "2") != null, "the card list lists the archer");
        if (list == null) { Finish(); yield break; }
        Tap(Portrait(list, "2"));
        Check(Manager.IsSelectedCard(storage.GetCard("2")), "a tap chooses the card");
        TapPath(list, "Content/confirm");
        yield return StartCoroutine(Closed(list));
        Check(window.strengthenPanel.slots.targetSlot.card != null && window.strengthenPanel.slots.targetSlot.card.uid == "2",
            "the confirm shows the archer in the target place");

        // A second list, another card tapped, closed without confirming:
        // the archer stays chosen.
        yield return StartCoroutine(OpenList(window, "chooseCard", l => list = l));
        if (list != null)
        {
            Tap(Portrait(list, "3"));
            Check(Manager.GetSelectedCard() != null && Manager.GetSelectedCard().uid == "2" && !Portrait(list, "3").selected && Portrait(list, "2").selected,
                "with the archer chosen a tap on another card does not replace it");
            TapPath(list, "Content/close");
            yield return StartCoroutine(Closed(list));
        }
        Check(Manager.GetSelectedCard() != null && Manager.GetSelectedCard().uid == "2", "a list closed without confirming keeps the earlier choice");

        // The material list: the eight training spirits and the archer's
        // duplicate, never the archer itself nor the team's main card.
        yield return StartCoroutine(OpenList(window, "addMaterial", l => list = l));
        List<string> shown = list == null ? new List<string>() : Uids(list.shownCards);
        Check(list != null && list.mode == 2 && shown.Count == 9 && shown.Contains("3") && !shown.Contains("2") && !shown.Contains("1"),
            "the material list holds the eight spirits and the duplicate: " + string.Join(",", shown.ToArray()));
        if (list == null) { Finish(); yield break; }

        // The filter: a quality none of the listed cards has sifts them all
        // out; taken back, the filter brings the nine back.
        int other = 1;
        while (other < 6 && list.shownCards.Exists(c => c.GetQuality() == other)) other++;
        SiftCardWindow sift = null;
        yield return StartCoroutine(OpenSift(list, s => sift = s));
        Check(sift != null && sift.owner == list && sift.windowType == 11 && sift.qualityToggles.Length == 6
              && sift.qualityToggles[5].GetComponent<SiftToggleItem>().label.text == "Mythic",
            "the list's filter opens the card filter over it with six qualities");
        // The list is a popup that stays on the screen: the filter is drawn
        // in front of every panel of it, or the list would cover it.
        Check(sift != null && Depths(sift).Min() > Depths(list).Max(),
            "the filter stands in front of the list it sifts: " + (sift == null ? "none" : Depths(sift).Min() + " over " + Depths(list).Max()));
        if (sift == null) { Finish(); yield break; }
        TapPath(sift, "Content/Qualities/Quality_" + other);
        TapPath(sift, "Content/Confirm");
        yield return StartCoroutine(SiftClosed(list));
        SortCondition kept = SortConditionManager.GetInstance().GetCondition(IntensifyCardChooseWindow.ListKind);
        Check(list.shownCards.Count == 0 && list.Buttons().Count == 0 && kept.siftConditions.Length == 2
              && kept.siftConditions[1].values.Count == 1 && kept.siftConditions[1].values[0] == other,
            "a quality the listed cards lack leaves the list empty: " + list.shownCards.Count);
        yield return StartCoroutine(OpenSift(list, s => sift = s));
        Check(sift != null && sift.qualityToggles[other - 1].value, "the filter opens again with the stored quality checked");
        if (sift == null) { Finish(); yield break; }
        TapPath(sift, "Content/Qualities/Quality_" + other);
        TapPath(sift, "Content/Confirm");
        yield return StartCoroutine(SiftClosed(list));
        Check(Uids(list.shownCards).Count == 9 && list.Buttons().Count == 9, "the quality taken back brings the nine back: " + list.shownCards.Count);
        // The eight spirits are chosen; the duplicate is left for the
        // automatic fill below.
        shown = Uids(list.shownCards).FindAll(u => u != "3");

        foreach (string uid in shown) Tap(Portrait(list, uid));
        Check(Manager.IsMaterialListFull(), "eight taps choose eight materials");
        TapPath(list, "Content/confirm");
        yield return StartCoroutine(Closed(list));
        CardIntensifyPanel panel = window.strengthenPanel;
        Check(Filled(panel.slots) == 8 && window.addMaterialButton.IsDisabled() && !window.actionButton.IsDisabled(),
            "eight materials fill the places, the add button goes off and the action on");
        Check(panel.costLabel.text == "8000" && panel.balanceLabel.text == "10100", "the cost is 1000 a material against the money: "
            + panel.costLabel.text + " / " + panel.balanceLabel.text);
        yield return StartCoroutine(CheckRing(window, panel, shown));

        // The strengthening: the server takes the materials and the money,
        // the success window shows the card, and its close shows the window
        // again with what is left.
        TapPath(window, "Content/action");
        AttributeUpSuccessWindow success = null;
        foreach (object step in UntilInPlace(() => Settled(success = Windows.FindPopup<AttributeUpSuccessWindow>()), Patience)) yield return step;
        Check(Settled(success), "the strengthening's success window opens");
        if (success != null) yield return StartCoroutine(CheckTrainRows(success));
        if (success != null) success.ButtonClicked(TitledWindow.CloseButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<AttributeUpSuccessWindow>() == null && Free() && panel.balanceLabel.text == "2100", Patience))
            yield return step;
        Check(p.currency1 == 2100 && panel.balanceLabel.text == "2100", "the money label shows what is left: " + panel.balanceLabel.text);
        CheckRowNames(panel, storage.GetCard("2"));
        Check(storage.GetCard("4") == null && storage.GetCard("11") == null && Filled(panel.slots) == 0 && Manager.IsMaterialListEmpty(),
            "the materials are gone from the bag and the places");
        Check(!window.actionButton.IsDisabled() || Manager.IsMaterialListEmpty(), "the buttons came back");
        Check(Free(), "the lock is free after the strengthening");

        yield return StartCoroutine(CheckValuableMaterial(window, panel, p));

        // The close goes back to the menu.
        TapPath(window, "Content/close");
        foreach (object step in UntilInPlace(() => (window.isDestroyed || !window.IsOpen) && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience))
            yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the window's close leads back to the menu, the lock free");
        Finish();
    }

    // The panel's rows after the strengthening, from the top: HP (the
    // first training EXP, 300 a level), attack, defence, magic and agility
    // (100 a level), each named by the attribute its bonus grows.
    private void CheckRowNames(CardIntensifyPanel panel, Card card)
    {
        string[] names = { "HP", "Attack", "Defence", "Magic", "Agility" };
        int[] steps = { 300, 100, 100, 100, 100 };
        long[] exps = { card.training1, card.training2, card.training3, card.training4, card.training5 };
        LevelExpSampleManager curve = LevelExpSampleManager.GetInstance();
        string seen = "", expected = "";
        for (int a = 0; a < 5; a++)
        {
            seen += panel.attrLabels[a * 3].text + "; ";
            expected += CardIntensifyPanel.NamePrefix + names[a] + " +" + (curve.GetLevelForExp(66, exps[a]) - 1) * steps[a] + "; ";
        }
        Check(seen == expected && exps[0] > 0, "each row is named by the attribute its bonus grows: " + seen + " not " + expected);
    }

    // The two value columns are headed, each by the nearest shown label
    // above it whose width holds the column's middle: the bonus before,
    // and the bonus after.
    private void CheckColumnHeadings(AttributeUpSuccessWindow success, AttrTrainGainRow row)
    {
        string[] expected = { "Bonus\nbefore", "Bonus\nafter" };
        UITextLabel[] columns = { row.baseLabel, row.gainLabel };
        UITextLabel[] labels = success.GetComponentsInChildren<UITextLabel>();
        for (int c = 0; c < columns.Length; c++)
        {
            Vector3 middle = columns[c].transform.position;
            UITextLabel heading = null;
            foreach (UITextLabel l in labels)
            {
                if (!l.gameObject.activeInHierarchy || string.IsNullOrEmpty(l.text) || l.transform.IsChildOf(row.transform.parent)) continue;
                Vector3 at = l.transform.position;
                if (at.y <= middle.y || Mathf.Abs(at.x - middle.x) > l.width * 0.5f * l.transform.lossyScale.x) continue;
                if (heading == null || at.y < heading.transform.position.y) heading = l;
            }
            string read = heading == null ? "nothing" : heading.text;
            Check(read == expected[c], "the column of " + columns[c].text + " is headed by " + read + " (wanted: " + expected[c] + ")");
        }
    }

    // The success window's rows: one per attribute whose training EXP grew,
    // from the first row on, each with the attribute's name, its training level of the
    // card's EXP now (the curve's level less one) against the curve's most,
    // and its bonus before and after (300 a level for HP, 100 for the
    // others); the awards kept for display wait for the bars.
    private IEnumerator CheckTrainRows(AttributeUpSuccessWindow success)
    {
        AttrTrainPanel panel = success.trainPanel;
        Check(panel != null, "the success window has its rows");
        if (panel == null) yield break;
        IntensifyPreview p = success.preview;
        Card now = StorageManager.GetInstance().GetCard(success.card.uid);
        string[] names = { "HP", "Attack", "Defence", "Magic", "Agility" };
        int[] steps = { 300, 100, 100, 100, 100 };
        long[] exps = { now.training1, now.training2, now.training3, now.training4, now.training5 };
        LevelExpSampleManager curve = LevelExpSampleManager.GetInstance();
        int row = 0;
        string seen = "";
        for (int a = 0; a < 5; a++)
        {
            if (exps[a] <= p.currentExp[a]) continue;
            AttrTrainGainRow r = panel.gainRows[row++];
            int level = curve.GetLevelForExp(66, exps[a]) - 1;
            string expected = names[a] + " Lv." + level + "/" + curve.GetMaxLevel(66) + " " + (curve.GetLevelForExp(66, p.currentExp[a]) - 1) * steps[a]
                + " +" + level * steps[a];
            string shown = r.nameLabel.text + " " + r.levelLabel.text + " " + r.baseLabel.text + " " + r.gainLabel.text;
            seen += shown + "; ";
            Check(r.gameObject.activeSelf && shown == expected, "the row of " + names[a] + " reads " + shown + ", not " + expected);
        }
        if (row > 0) CheckColumnHeadings(success, panel.gainRows[0]);
        Check(row > 0 && (row == panel.gainRows.Length || !panel.gainRows[row].gameObject.activeSelf), "the rows past the trained attributes stay hidden: " + seen + " material " + string.Join(",", Array.ConvertAll(p.materialExp, x => x.ToString())) + " now " + string.Join(",", Array.ConvertAll(exps, x => x.ToString())));
        foreach (object step in UntilInPlace(() => !panel.gainRowsPending, Patience)) yield return step;
        Check(!panel.gainRowsPending && panel.awardRoutines == 1 && panel.AreGainRowsFinished(), "once the bars have played the awards are shown once");
    }
}
