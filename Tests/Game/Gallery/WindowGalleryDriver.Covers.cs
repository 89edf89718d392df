// The planted windows of a button a widget drawn above it hides: a list's
// row in a panel of the window's own drawn over the lower part of its
// Back, which the check names though the button's caption still shows;
// and the same button inside a hollow frame drawn after it, which takes no
// taps and shows the button through its centre: no fault.
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string PlantedCoveredButton = "PlantedCoveredButton";
    private const string PlantedButtonInAHollowFrame = "PlantedButtonInAHollowFrame";

    private static readonly string[][] PlantedCoverFaults =
    {
        new[] { PlantedCoveredButton, LegibilityCheck.CoveredControl, "Back" },
        new[] { PlantedButtonInAHollowFrame, "", "Back" },
    };

    private static void PlantCoveredButton(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
        if ((row[0] != PlantedCoveredButton && row[0] != PlantedButtonInAHollowFrame) || cover == null || label == null) return;
        GameObject buttonObject = PlantedChild("close", window.transform);
        buttonObject.AddComponent<ButtonBase>();
        UIAtlasSprite plate = buttonObject.AddComponent<UIAtlasSprite>();
        plate.sheet = cover.sheet;
        plate.spriteName = "btn_blue_normal";
        plate.type = UIImageBase.Type.Sliced;
        plate.width = 200;
        plate.height = 64;
        plate.depth = 12;
        BoxCollider taps = buttonObject.AddComponent<BoxCollider>();
        taps.size = new Vector3(200, 64, 1);
        label.transform.parent = buttonObject.transform;
        label.transform.localScale = Vector3.one;
        label.transform.localPosition = Vector3.zero;
        label.pivot = UIWidget.Pivot.Center;
        label.width = 180;
        label.color = Color.white;
        if (row[0] == PlantedCoveredButton)
        {
            // A goods row of the window's list, in its own deeper panel,
            // over the button's lower part and clear of its caption.
            GameObject list = PlantedChild("Goods", window.transform);
            UIPanel deeper = list.AddComponent<UIPanel>();
            deeper.depth = 901;
            GameObject item = PlantedSprite(list, "Row", 0, -58, cover, 400, 100, 12);
            item.GetComponent<UIAtlasSprite>().type = UIImageBase.Type.Simple;
            item.AddComponent<BoxCollider>();
        }
        else
        {
            GameObject frame = PlantedSprite(window, "Frame", 0, 0, cover, 260, 100, 40);
            UIAtlasSprite hollow = frame.GetComponent<UIAtlasSprite>();
            hollow.type = UIImageBase.Type.Sliced;
            hollow.spriteName = "guide_hole";
            Collider frameTaps = frame.GetComponent<Collider>();
            if (frameTaps != null) DestroyEngineObject(frameTaps);
        }
    }
}
