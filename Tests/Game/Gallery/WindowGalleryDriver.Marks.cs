// The planted windows of a button's mark: two buttons side by side as the
// menu's bar lays them, the first's mark set past its right edge on the
// second's corner, which the check names; and the mark set in the first's
// own corner, overhanging its edge, which is its button's: no fault. A
// badge's count on the plain star, which its points cross, named; the same
// count on the badge star, inside its broad middle: no fault.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string PlantedMarkOnTheNextButton = "PlantedMarkOnTheNextButton";
    private const string PlantedMarkOnItsButtonsCorner = "PlantedMarkOnItsButtonsCorner";

    private static readonly string[][] PlantedMarkFaults =
    {
        new[] { PlantedMarkOnTheNextButton, LegibilityCheck.MarkOnAnotherControl, "" },
        new[] { PlantedMarkOnItsButtonsCorner, "", "" },
        new[] { PlantedCountOnAStar, LegibilityCheck.OnStarsPoints, "3" },
        new[] { PlantedCountInABadgeStar, "", "3" },
    };

    private const string PlantedCountOnAStar = "PlantedCountOnAStar";
    private const string PlantedCountInABadgeStar = "PlantedCountInABadgeStar";

    // The count as the menu's badges write it: 12 high in a 16-wide box, on
    // a 28-wide star drawn under it (the sheet's star, or its badge star).
    private static void PlantCountOnStar(string[] row, GameObject window, UITextLabel label, UIAtlasSprite cover)
    {
        if (row[0] != PlantedCountOnAStar && row[0] != PlantedCountInABadgeStar) return;
        GameObject star = PlantedSprite(window, "Badge", 0f, 0f, cover, 28, 28, 20);
        UIAtlasSprite sprite = star.GetComponent<UIAtlasSprite>();
        sprite.type = UIImageBase.Type.Simple;
        sprite.spriteName = row[0] == PlantedCountOnAStar ? "star" : "badge_star";
        foreach (Collider taps in star.GetComponents<Collider>()) DestroyEngineObject(taps);
        foreach (ButtonBase button in star.GetComponents<ButtonBase>()) DestroyEngineObject(button);
        label.name = "Count";
        label.pivot = UIWidget.Pivot.Center;
        label.overflowMode = UITextLabel.Overflow.Shrink;
        label.fontSize = 12;
        label.width = 16;
        label.height = 16;
        label.color = new Color(0.22f, 0.13f, 0f, 1f);
    }

    private static void PlantMark(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel model)
    {
        if ((row[0] != PlantedMarkOnTheNextButton && row[0] != PlantedMarkOnItsButtonsCorner) || cover == null || model == null) return;
        // Two buttons 64 wide, 70 apart: the gap between them is 6.
        GameObject first = PlantedButton(window, "Shop", -35f, 0f, cover, model, "Shop");
        PlantedButton(window, "Battle", 35f, 0f, cover, model, "Battle");
        float x = row[0] == PlantedMarkOnTheNextButton ? 44f : 26f;
        GameObject mark = PlantedSprite(first, "ShopDot", x, 16f, cover, 16, 16, 42);
        Collider taps = mark.GetComponent<Collider>();
        if (taps != null) DestroyEngineObject(taps);
    }
}
