// The planted windows of a button a widget drawn above it hides: a list's
// row in a panel of the window's own drawn over the lower part of its
// Back, which the check names though the button's caption still shows;
// and the same button inside a hollow frame drawn after it, which takes no
// taps and shows the button through its centre: no fault. And a name
// whose line runs onto the edge of a face beside it, and the same name on
// a plate drawn over the face's edge, which stands between: no fault.
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string PlantedCoveredButton = "PlantedCoveredButton";
    private const string PlantedButtonInAHollowFrame = "PlantedButtonInAHollowFrame";
    private const string PlantedNameIntoItsIcon = "PlantedNameIntoItsIcon";
    private const string PlantedNameOnAPlateOverItsIcon = "PlantedNameOnAPlateOverItsIcon";

    private static readonly string[][] PlantedCoverFaults =
    {
        new[] { PlantedCoveredButton, LegibilityCheck.CoveredControl, "Back" },
        new[] { PlantedButtonInAHollowFrame, "", "Back" },
        new[] { PlantedNameIntoItsIcon, LegibilityCheck.IntoPicture, "Breakthrough Stone" },
        new[] { PlantedNameOnAPlateOverItsIcon, "", "Breakthrough Stone" },
    };

    // A 64-wide face, and the name's line starting 8 inside its right edge;
    // the plate, where there is one, from 16 inside that edge under the
    // whole line.
    private static void PlantNameIntoIcon(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
        if ((row[0] != PlantedNameIntoItsIcon && row[0] != PlantedNameOnAPlateOverItsIcon) || cover == null || label == null) return;
        PlantedPicture("Icon", window.transform, "planted_face", 64);
        label.pivot = UIWidget.Pivot.Left;
        label.width = 300;
        label.transform.localPosition = new Vector3(24, 0, 0);
        if (row[0] != PlantedNameOnAPlateOverItsIcon) return;
        GameObject plate = PlantedSprite(window, "Plate", 176, 0, cover, 320, 44, 25);
        plate.GetComponent<UIAtlasSprite>().spriteName = "frame_gold";
        foreach (Collider taps in plate.GetComponents<Collider>()) DestroyEngineObject(taps);
        foreach (ButtonBase button in plate.GetComponents<ButtonBase>()) DestroyEngineObject(button);
    }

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
