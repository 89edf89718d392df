// Draws the goods icon of the game's prefab in the running game: over an
// empty window, seven icons in three rows, each set by one setter after a
// Reset as the windows set theirs: a card of quality 5 with its stars and
// its picture inside the quality's frame, a prop of quality 5 counted
// 1,000,000 with its glow, a piece of equipment with its bonus, a prop
// prize of 15, an equipment prize, an icon only reset, and a star soul in
// use, drawn by an icon that showed a card before. It checks what each shows,
// that each count's plate follows its count as it is set, and captures the
// frame against its golden. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class GoodsIconsScenarioDriver : ServedMenuDriver
{
    public const string Prefab = "Controls/goodsIcon";

    private EmptyWindow page;

    private GoodsIconButton Icon(int i)
    {
        GoodsIconButton icon = Make<GoodsIconButton>(Prefab, page);
        icon.transform.localPosition = new Vector3(-200 + (i % 3) * 200, 150 - (i / 3) * 250, 0);
        icon.Reset();
        return icon;
    }

    private static bool Plated(GoodsIconButton icon)
    {
        Transform plate = icon.countLabel.transform.Find("Plate");
        return plate != null && plate.GetComponent<UIWidget>().enabled;
    }

    private static int Glows(GoodsIconButton icon)
    {
        Transform root = icon.transform.Find(GoodsIconButton.EffectRootName);
        return root == null ? -1 : root.childCount;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        Windows.OpenWindow<EmptyWindow>();
        foreach (object step in UntilInPlace(() => Settled(page = Windows.FindWindow<EmptyWindow>()), Patience)) yield return step;
        if (!Settled(page)) { Check(false, "the empty window opened"); Finish(); yield break; }

        GoodsIconButton card = Icon(0), prop = Icon(1), equip = Icon(2), prize = Icon(3), equipPrize = Icon(4), empty = Icon(5), soul = Icon(6);
        Card warlord = CardManager.GetInstance().CreateCardBySid(105);
        card.SetCard(warlord, 1);
        prop.SetPropWithCount(PropManager.GetInstance().CreatePropBySid(71151), 1000000);
        equip.SetEquip(new Equip("g1", 5001, 0, 0, 3), 1);
        prize.SetPrize(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71150, 15));
        equipPrize.SetPrize(PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, 2001, 1));
        soul.SetCard(warlord, 1);
        soul.Reset();
        soul.SetStarSoulWithMode(new StarSoul("s1", 303, 0, 2), GoodsIconButton.LabelName);

        int lit = 0;
        foreach (GameObject s in card.stars) if (s != null && s.activeSelf) lit++;
        Check(warlord.GetQuality() == 5 && lit == warlord.GetStarCount() && lit > 0 && card.qualityBack.spriteName == GoodsIconButton.BackPrefix + 5
            && Glows(card) == 1, "the quality-5 card shows its " + lit + " stars, its quality's back and one glow: " + card.qualityBack.spriteName);
        Check(card.countLabel.text == "Warlord x1", "the card's name and count read apart: " + card.countLabel.text);
        Check(prop.countLabel.text == "x1M" && Glows(prop) == 1,
            "a million of a prop reads as a million, with its glow: " + prop.countLabel.text);
        Check(equip.bonusLabel.gameObject.activeSelf && equip.bonusLabel.text == "3", "the piece shows its bonus 3: " + equip.bonusLabel.text);
        Check(prize.countLabel.text.EndsWith("15") && Glows(prize) == 1, "the prize shows its count of 15: " + prize.countLabel.text);
        Check(Glows(empty) == 0 && empty.countLabel.text == "" && empty.frameSprite.spriteName == "",
            "the icon only reset shows no glow, count or frame");
        Check(Glows(equipPrize) == 1, "the quality-3 equipment prize glows too");

        // A count's plate comes and goes with the count's words as they are
        // set, before any frame has passed: by the icon's setters, and by a
        // window writing the label itself.
        Check(Plated(prop) && Plated(prize) && Plated(card) && !Plated(empty),
            "the counted icons have their plates, the one without a count none");
        string count = prize.countLabel.text;
        prize.countLabel.text = " ";
        bool gone = !Plated(prize);
        prize.countLabel.text = count;
        Check(gone && Plated(prize), "a count written blank takes its plate away at once, and written again brings it back");

        // The card's back lies over its picture with a clear centre.
        Check(card.frameSprite.spriteName == GoodsIconButton.OverPictureFramePrefix + 5 && card.frameSprite.depth > card.pictureWidget.depth
            && card.frameSprite.isValid, "the card's quality frame lies over its picture, clear in the middle: " + card.frameSprite.spriteName);

        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;
        // The star soul: its frame, its orb under the holder, its name and
        // the badge of a soul in use; the card it showed before is gone.
        Check(soul.holder.activeSelf && soul.holder.transform.childCount == 1 && !soul.pictureWidget.gameObject.activeSelf
            && soul.frameSprite.spriteName == GoodsIconButton.StarSoulFrame && soul.frameSprite.isValid
            && soul.qualityBack.gameObject.activeSelf && soul.qualityBack.spriteName == GoodsIconButton.StarSoulStateSprite && soul.qualityBack.isValid
            && soul.countLabel.text.EndsWith("Soul of Dawn") && !soul.stars[0].activeSelf,
            "the star soul shows its orb, frame, in-use badge and name: " + soul.holder.transform.childCount + " " + soul.frameSprite.spriteName
            + " " + soul.qualityBack.spriteName + " " + soul.countLabel.text);
        soul.Reset();
        soul.SetCard(warlord, 1);
        Check(soul.qualityBack.spriteName == GoodsIconButton.BackPrefix + 5 && soul.qualityBack.width == card.qualityBack.width
            && soul.qualityBack.transform.localPosition == card.qualityBack.transform.localPosition && !soul.holder.activeSelf,
            "a card shown after the star soul has its back where the prefab lays it: " + soul.qualityBack.width + " at " + soul.qualityBack.transform.localPosition);
        soul.Reset();
        soul.SetStarSoulWithMode(new StarSoul("s1", 303, 0, 2), GoodsIconButton.LabelName);
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0 && soul.holder.transform.childCount == 1, Patience)) yield return step;
        foreach (GoodsIconButton shown in new[] { card, prop, equip, prize, equipPrize })
        {
            UITextureImage picture = shown.pictureWidget as UITextureImage;
            Check(picture != null && picture.mainTexture != null && picture.gameObject.activeInHierarchy && picture.depth > shown.qualityBack.depth,
                "the icon's picture is loaded and above its back: " + (picture == null ? "none" : (picture.mainTexture != null) + " "
                + picture.gameObject.activeInHierarchy + " " + picture.depth + " over " + shown.qualityBack.depth + " frame " + shown.frameSprite.depth));
        }
        // A picture that came in this frame joins its panel's batch on the
        // next: the frame waits for every picture to be in one.
        GoodsIconButton[] pictured = { card, prop, equip, prize, equipPrize };
        foreach (object step in UntilInPlace(() => Array.TrueForAll(pictured, delegate(GoodsIconButton b) { return b.pictureWidget != null && b.pictureWidget.drawCall != null; }), Patience)) yield return step;
        KeptFrames.Capture("goodsicons-six.png");
        yield return null;
        page.CloseWindow();
        foreach (object step in UntilInPlace(() => Windows.FindWindow<EmptyWindow>() == null && Free(), Patience)) yield return step;
        Finish();
    }
}
