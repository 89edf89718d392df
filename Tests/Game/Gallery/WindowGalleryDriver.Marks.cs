// The planted windows of a button's mark: two buttons side by side as the
// menu's bar lays them, the first's mark set past its right edge on the
// second's corner, which the check names; and the mark set in the first's
// own corner, overhanging its edge, which is its button's: no fault.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string PlantedMarkOnTheNextButton = "PlantedMarkOnTheNextButton";
    private const string PlantedMarkOnItsButtonsCorner = "PlantedMarkOnItsButtonsCorner";

    private const string PlantedCloseOnAPicture = "PlantedCloseOnAPicture";
    private const string PlantedCloseClearOfAPicture = "PlantedCloseClearOfAPicture";

    private static readonly string[][] PlantedMarkFaults =
    {
        new[] { PlantedMarkOnTheNextButton, LegibilityCheck.MarkOnAnotherControl, "" },
        new[] { PlantedMarkOnItsButtonsCorner, "", "" },
        new[] { PlantedCloseOnAPicture, LegibilityCheck.CloseOverThing, "" },
        new[] { PlantedCloseClearOfAPicture, "", "" },
    };

    private static void PlantMark(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel model)
    {
        PlantClose(row[0], window, cover);
        if ((row[0] != PlantedMarkOnTheNextButton && row[0] != PlantedMarkOnItsButtonsCorner) || cover == null || model == null) return;
        // Two buttons 64 wide, 70 apart: the gap between them is 6.
        GameObject first = PlantedButton(window, "Shop", -35f, 0f, cover, model, "Shop");
        PlantedButton(window, "Battle", 35f, 0f, cover, model, "Battle");
        float x = row[0] == PlantedMarkOnTheNextButton ? 44f : 26f;
        GameObject mark = PlantedSprite(first, "ShopDot", x, 16f, cover, 16, 16, 42);
        Collider taps = mark.GetComponent<Collider>();
        if (taps != null) DestroyEngineObject(taps);
    }

    // A portrait 100 by 130 at the window's middle and a close cross 48
    // wide on its upper right corner, 10 down into it (the opponent's
    // portrait under its window's close); and the cross 4 above it, clear.
    private static void PlantClose(string row, GameObject window, UIAtlasSprite cover)
    {
        if ((row != PlantedCloseOnAPicture && row != PlantedCloseClearOfAPicture) || cover == null) return;
        PlantedPicture("Portrait", window.transform, "planted_portrait", 100).height = 130;
        float y = row == PlantedCloseOnAPicture ? 65f + 24f - 10f : 65f + 24f + 4f;
        GameObject close = PlantedSprite(window, "Close", 40f, y, cover, 48, 48, 40);
        UIAtlasSprite cross = close.GetComponent<UIAtlasSprite>();
        cross.type = UIImageBase.Type.Simple;
        cross.spriteName = LegibilityCheck.CloseSpriteName;
        if (close.GetComponent<BoxCollider>() == null) close.AddComponent<BoxCollider>();
        if (close.GetComponent<ButtonBase>() == null) close.AddComponent<ButtonBase>();
    }
}
