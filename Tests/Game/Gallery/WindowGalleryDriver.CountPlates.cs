// The planted windows of a goods icon's count on its plate: a small icon
// whose count's plate is wider than the icon and stands out past it, and
// beside it a row whose plate fits its icon, which the check must leave
// unnamed; a name with its count run on as one word; and a card's icon
// whose count's plate stands over the name its picture writes, with the
// count alone and, unnamed, with the name and count.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    public const string PlantedPlateWiderThanItsIcon = "PlantedPlateWiderThanItsIcon";
    public const string PlantedPlateOnItsIcon = "PlantedPlateOnItsIcon";
    public const string PlantedCountOverACardsName = "PlantedCountOverACardsName";
    public const string PlantedCardsNameWithItsCount = "PlantedCardsNameWithItsCount";

    private static readonly string[][] PlantedPlateFaults =
    {
        new[] { PlantedPlateWiderThanItsIcon, LegibilityCheck.PlateBeyondIcon, "x5" },
        new[] { PlantedPlateOnItsIcon, "", "x5" },
        // A card's name and its count as one word.
        new[] { "PlantedCountJoinedToItsName", LegibilityCheck.JoinedCount, "Warlordx1" },
        // A card's icon, its count's plate over the name along its foot.
        new[] { PlantedCountOverACardsName, LegibilityCheck.NameUnderCount, "x1" },
        new[] { PlantedCardsNameWithItsCount, "", "Aster x1" },
    };

    // A prize's icon of the row's size, its count along the picture's foot
    // on a plate the count's width: 80 wide under a 40-wide picture, or as
    // wide as a 72-wide picture; a card's named icon 96 wide, its plate as
    // wide.
    private static void PlantCountPlate(string name, GameObject window, UITextLabel label, UIAtlasSprite cover)
    {
        bool card = name == PlantedCountOverACardsName || name == PlantedCardsNameWithItsCount;
        if (name != PlantedPlateWiderThanItsIcon && name != PlantedPlateOnItsIcon && !card) return;
        int side = name == PlantedPlateWiderThanItsIcon ? 40 : card ? 96 : 72;
        int plateWidth = name == PlantedPlateWiderThanItsIcon ? 80 : side;
        PlantedGoodsIcon(window, label, side, card ? 1 : 5, card ? "planted_icon" : PlantedGoodsPicture);
        label.transform.localPosition = new Vector3(0, 12 - side / 2, 0);
        label.pivot = UIWidget.Pivot.Center;
        label.overflowMode = UITextLabel.Overflow.Shrink;
        label.width = plateWidth;
        label.height = 24;
        // A plate takes no taps: what the copied sprite brought for them goes.
        GameObject plate = PlantedSprite(label.gameObject, "Plate", 0, 0, cover, plateWidth, 24, 29);
        foreach (Collider taps in plate.GetComponents<Collider>()) DestroyEngineObject(taps);
        foreach (ButtonBase button in plate.GetComponents<ButtonBase>()) DestroyEngineObject(button);
        plate.AddComponent<CountPlate>();
    }
}
