// The planted windows of a button's mark: two buttons side by side as the
// menu's bar lays them, the first's mark set past its right edge on the
// second's corner, which the check names; and the mark set in the first's
// own corner, overhanging its edge, which is its button's: no fault.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string PlantedMarkOnTheNextButton = "PlantedMarkOnTheNextButton";
    private const string PlantedMarkOnItsButtonsCorner = "PlantedMarkOnItsButtonsCorner";

    private static readonly string[][] PlantedMarkFaults =
    {
        new[] { PlantedMarkOnTheNextButton, LegibilityCheck.MarkOnAnotherControl, "" },
        new[] { PlantedMarkOnItsButtonsCorner, "", "" },
    };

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
