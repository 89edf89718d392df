// The legibility check's proof that it reads a caption's colour against
// its button's plate: a busy server's red name on the blue face of a
// button, the words all but lost in it.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // Turns a planted window into a button on the blue plate whose caption
    // is the given label, in the colour named for a busy server.
    private static void PlantFaintCaption(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
        if (row[1] != LegibilityCheck.Faint || cover == null || label == null) return;
        GameObject buttonObject = PlantedChild("Button", window.transform);
        buttonObject.AddComponent<ButtonBase>();
        UIAtlasSprite plate = buttonObject.AddComponent<UIAtlasSprite>();
        plate.sheet = cover.sheet;
        plate.spriteName = "btn_blue_normal";
        plate.type = UIImageBase.Type.Sliced;
        plate.width = 360;
        plate.height = 64;
        plate.depth = 12;
        label.transform.parent = buttonObject.transform;
        label.transform.localScale = Vector3.one;
        label.transform.localPosition = Vector3.zero;
        label.color = GameColors.AlertRed;
    }
}
