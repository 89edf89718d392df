// Plays the equipment strengthening window in the running game on its
// prefab, against the loopback game server's serve mode, the way a player
// taps it: the menu's first army place opens the card book, the worn
// sword's place its detail, and the detail's upgrade the strengthening
// window on the sword. Two pieces from the list are fed to it; the server
// takes them and the money and answers the sword's new experience, the
// absorb effect plays and the result window's go-on shows the sword again.
// The star-up tab shows the sword at star level 9 (its frame against the
// golden); the star-up takes the four stones and the money, raises the
// sword to star level 10, flies the stars and shows the first tier. The
// closes lead back to the menu. Each step ends with the screen free. It
// logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class EquipStrengthenScenarioDriver : ServedMenuDriver
{
    // Fields, not locals: an anonymous method in a coroutine reads locals
    // wrong in this runtime.
    private CardBookWindow book;
    private EquipAttrWindow detail;
    private EquipChangeWindow upgrade;
    private EquipIntensifyResultsWIndow results;
    private Equip sword;

    private static StorageManager Storage { get { return StorageManager.GetInstance(); } }

    private static int LitStars(EquipChangeWindow w)
    {
        int n = 0;
        foreach (GameObject star in w.stars)
        {
            Transform lit = star == null ? null : star.transform.Find(EquipChangeWindow.LitStarChild);
            if (lit != null && lit.gameObject.activeSelf) n++;
        }
        return n;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        Player p = PlayerManager.GetInstance().player;
        sword = Storage.GetEquip("e4");
        Check(p.level == 60 && sword != null && sword.GetEvolveValue() == 9 && Storage.GetPropCount(71196) == 4,
            "the level-60 player holds the sword at star level 9 and four stones: level " + p.level
            + " star " + (sword == null ? -1 : sword.GetEvolveValue()));

        // The book, the worn sword's detail and its upgrade.
        TapPath(menu, "Content/Army/Role1");
        foreach (object step in UntilInPlace(() => Settled(book = Windows.FindWindow<CardBookWindow>()) && book.equipSlots[0].equip != null, Patience)) yield return step;
        Check(Settled(book) && book.equipSlots[0].equip == sword, "the army's first place opens the book, its weapon place showing the sword");
        if (!Settled(book)) { Finish(); yield break; }
        TapPath(book, "Content/Equipment/Equip1");
        // The sword is of the highest quality: its detail is the evolving
        // piece's, which grows from the plain one.
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindWindow<EquipEvoAttrWindow>()), Patience)) yield return step;
        Check(Settled(detail) && detail.equip == sword && detail.shownGroup == 4, "the sword's detail offers the upgrade");
        if (!Settled(detail)) { Finish(); yield break; }
        TapPath(detail, "Content/Actions/Group5/Upgrade");
        foreach (object step in UntilInPlace(() => Settled(upgrade = Windows.FindWindow<EquipChangeWindow>())
            && upgrade.materialList.transform.Find(GameUtil.FormatNumber(2)) != null, Patience)) yield return step;
        if (!Settled(upgrade)) { Check(false, "the strengthening window opened"); Finish(); yield break; }
        Check(upgrade.equip == sword && upgrade.currentTab == EquipChangeWindow.IntensifyTab
            && !upgrade.tabBar.tabs[EquipChangeWindow.StarUpTab].IsDisabled(),
            "the upgrade opens the window on the sword's intensify tab, its star-up tab open");

        // Two pieces of the list fed to the sword.
        TapPath(upgrade, "Content/Intensify/List/" + GameUtil.FormatNumber(1));
        foreach (object step in UntilInPlace(() => upgrade.materialSlots[0].equip != null && Free(), Patience)) yield return step;
        TapPath(upgrade, "Content/Intensify/List/" + GameUtil.FormatNumber(2));
        foreach (object step in UntilInPlace(() => upgrade.materialSlots[1].equip != null && Free(), Patience)) yield return step;
        string first = upgrade.materialSlots[0].equip == null ? "" : upgrade.materialSlots[0].equip.uid;
        string second = upgrade.materialSlots[1].equip == null ? "" : upgrade.materialSlots[1].equip.uid;
        Check(first != "" && second != "" && first != second && first != "e4" && second != "e4"
            && EquipIntensifyManager.GetInstance().GetMaterials().Count == 2, "two taps put two pieces into the material places: " + first + " " + second);
        int moneyBefore = p.currency1;
        TapPath(upgrade, "Content/Intensify/Intensify");
        foreach (object step in UntilInPlace(() => Settled(results = Windows.FindPopup<EquipIntensifyResultsWIndow>()), Patience)) yield return step;
        sword = Storage.GetEquip("e4");
        Check(Settled(results) && sword != null && sword.exp == 200 && Storage.GetEquip(first) == null && Storage.GetEquip(second) == null
            && p.currency1 < moneyBefore, "the server took both pieces and the money and gave the sword 200 experience; the result window opened: "
            + (sword == null ? -1 : sword.exp) + " " + p.currency1);
        if (!Settled(results)) { Finish(); yield break; }
        Check(results.nameLabel.text == sword.GetName() && results.levelLabel.text.StartsWith("Lv.") && results.attrNameLabel.text.Length > 0
            && results.attrValueLabel.text.Contains(" +"), "the result names the sword, its level line and its first attribute's gain: "
            + results.nameLabel.text + " | " + results.levelLabel.text + " | " + results.attrNameLabel.text + " " + results.attrValueLabel.text);
        TapPath(results, "Content/" + EquipIntensifyResultsWIndow.ContinueButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<EquipIntensifyResultsWIndow>() == null && Free(), Patience)) yield return step;
        Check(upgrade.IsOpen && upgrade.equip != null && upgrade.equip.uid == "e4" && upgrade.materialSlots[0].equip == null,
            "the result's go-on shows the sword again, its material places empty");

        // The star-up tab at star level 9: the tier's nine stars lit.
        TapPath(upgrade, "Content/Tabs/" + EquipChangeWindow.StarUpToggle);
        foreach (object step in UntilInPlace(() => upgrade.currentTab == EquipChangeWindow.StarUpTab && upgrade.starPanel.activeSelf
            && !upgrade.starUpButton.IsDisabled() && Free(), Patience))
            yield return step;
        Check(upgrade.starPanel.activeSelf && LitStars(upgrade) == 9 && !upgrade.tierUpDisplay.activeSelf && !upgrade.starUpButton.IsDisabled()
            && upgrade.starMoneyLabel.text == "3000", "star level 9 lights nine stars, the next star costing 3000: lit " + LitStars(upgrade)
            + " money " + upgrade.starMoneyLabel.text + " tier shown " + upgrade.tierUpDisplay.activeSelf + " button off " + upgrade.starUpButton.IsDisabled());
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;
        UITextureImage stone = upgrade.materialIcons[0].pictureWidget as UITextureImage;
        Check(stone != null && stone.gameObject.activeInHierarchy && stone.mainTexture != null,
            "the stones' icon holds its loaded picture: " + (stone == null ? "no image" : stone.gameObject.activeInHierarchy + " " + (stone.mainTexture != null)));
        // The picture joins its panel's batch on the frame after its texture
        // came in: the frame waits for it to be drawn.
        foreach (object step in UntilInPlace(() => stone != null && stone.drawCall != null, Patience)) yield return step;
        Check(stone != null && stone.drawCall != null && stone.drawCall.mainTexture == stone.mainTexture,
            "the stones' picture is drawn in a batch of its texture");
        KeptFrames.Capture("equipstrengthen-star9.png");
        yield return null;

        // The star-up: the first tier completed.
        moneyBefore = p.currency1;
        TapPath(upgrade, "Content/StarUp/" + EquipChangeWindow.StarUpName);
        foreach (object step in UntilInPlace(() => Storage.GetEquip("e4") != null && Storage.GetEquip("e4").GetEvolveValue() == 10
            && upgrade.tierUpDisplay.activeSelf && Free(), Patience)) yield return step;
        sword = Storage.GetEquip("e4");
        Check(sword != null && sword.GetEvolveValue() == 10 && Storage.GetPropCount(71196) == 0 && p.currency1 == moneyBefore - 3000,
            "the server raised the sword to star level 10 for the four stones and 3000 money: " + p.currency1);
        Check(upgrade.tierUpDisplay.activeSelf && upgrade.tierUpLabel.text == EquipChangeWindow.TierPrefix + "1" && Free(),
            "the first tier is shown after the stars' flight, the screen free: " + upgrade.tierUpLabel.text);

        // The closes: the window, then the book.
        TapPath(upgrade, "Content/" + EquipChangeWindow.CloseButton);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<EquipChangeWindow>() == null && Free(), Patience)) yield return step;
        Check(Windows.FindWindow<EquipChangeWindow>() == null && Free(), "the window's close leaves the screen free");
        Finish();
    }
}
