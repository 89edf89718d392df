// Planted controls and prizes that say nothing of themselves: a button
// whose caption is only a number, and its twin captioned in words; a
// button that shows only a mark on its plate, and a close drawn the same
// way, which a player reads without words; a prize's picture with no name
// near it and no detail on a tap, its twin with its name written beside it,
// another whose tap opens its detail, and two whose count plate holds the
// count alone or the name with it.
using System;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static readonly string[][] PlantedWordlessFaults =
    {
        new[] { "PlantedNumberOnlyControl", LegibilityCheck.WordlessControl, "" },
        new[] { "PlantedWordedControl", "", "" },
        new[] { "PlantedPictureOnlyControl", LegibilityCheck.WordlessControl, "" },
        new[] { "PlantedCloseWithoutAWord", "", "" },
        new[] { "PlantedUnnamedPrize", LegibilityCheck.UnnamedPrize, "" },
        new[] { "PlantedPrizeNamedBeside", "", "" },
        new[] { "PlantedPrizeNamedOnATap", "", "" },
        new[] { "PlantedPrizeCountedOnItsPlate", LegibilityCheck.UnnamedPrize, "" },
        new[] { "PlantedPrizeNamedOnItsPlate", "", "" },
    };

    private static void PlantWordless(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel model)
    {
        if (Array.IndexOf(PlantedWordlessFaults, row) < 0 || cover == null || model == null) return;
        switch (row[0])
        {
            case "PlantedNumberOnlyControl":
                PlantedButton(window, "Slot", 0f, 0f, cover, model, "2");
                return;
            case "PlantedWordedControl":
                PlantedButton(window, "Slot", 0f, 0f, cover, model, "Team 2");
                return;
            case "PlantedPictureOnlyControl":
            case "PlantedCloseWithoutAWord":
            {
                GameObject button = PlantedButton(window, row[0] == "PlantedCloseWithoutAWord" ? "Close" : "Share", 0f, 0f, cover, model, "");
                button.GetComponent<UIAtlasSprite>().spriteName = "btn_blue_normal";
                DestroyEngineObject(button.transform.Find("Caption").gameObject);
                PlantedSprite(button, "Mark", 0f, 0f, cover, 24, 24, 25).GetComponent<UIAtlasSprite>().spriteName = "white";
                return;
            }
        }
        // A prize of gold, which no detail shows, by its picture.
        GameObject iconObject = PlantedChild(window, "Icon", Vector3.zero);
        UITextureImage image = PlantedChild(iconObject, "Picture", Vector3.zero).AddComponent<UITextureImage>();
        Texture2D figure = new Texture2D(8, 8);
        figure.name = PlantedGoodsPicture;
        image.mainTexture = figure;
        image.width = 72;
        image.height = 72;
        image.depth = 20;
        GoodsIconButton icon = iconObject.AddComponent<GoodsIconButton>();
        icon.pictureWidget = image;
        icon.prize = PrizeSample.ConstructFromValues(2, 0, 500);
        if (row[0] == "PlantedPrizeNamedBeside")
        {
            UITextLabel name = PlantedLabel(window, model, "Name", "Gold", new Vector3(0f, -56f, 0f));
            name.pivot = UIWidget.Pivot.Center;
            Collider taps = name.GetComponent<Collider>();
            if (taps != null) DestroyEngineObject(taps);
        }
        // The icon's own count plate, with the count alone or the name
        // written with it.
        if (row[0] == "PlantedPrizeCountedOnItsPlate" || row[0] == "PlantedPrizeNamedOnItsPlate")
        {
            icon.countLabel = PlantedLabel(iconObject, model, "Count", row[0] == "PlantedPrizeNamedOnItsPlate" ? "Gold x500" : "x500", new Vector3(0f, -56f, 0f));
            icon.countLabel.pivot = UIWidget.Pivot.Center;
            Collider taps = icon.countLabel.GetComponent<Collider>();
            if (taps != null) DestroyEngineObject(taps);
        }
        if (row[0] == "PlantedPrizeNamedOnATap")
        {
            // A prop, whose tap opens its detail.
            icon.prize = PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 0, 1);
            BoxCollider taps = iconObject.AddComponent<BoxCollider>();
            taps.size = new Vector3(72f, 72f, 0f);
        }
    }
}
