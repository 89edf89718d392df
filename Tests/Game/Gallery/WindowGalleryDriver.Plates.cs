// The legibility check's proof that it reads a caption's colour against
// its button's plate: a busy server's red name on the blue face of a
// button, the words all but lost in it, and the same name outlined, which
// reads.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // Turns a planted window into a button on the blue plate whose caption
    // is the given label, in the colour named for a busy server.
    private static void PlantFaintCaption(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
        if (row[0] != "PlantedFaintCaption" || cover == null || label == null) return;
        PlantCaptionOnBlue(window, cover, label);
        label.color = GameColors.AlertRed;
    }

    private const string PlantedOutlinedCaption = "PlantedOutlinedCaption";

    // The busy server's red name outlined in black on the same plate.
    private static void PlantOutlinedCaption(string row, GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
        if (row != PlantedOutlinedCaption || cover == null || label == null) return;
        PlantCaptionOnBlue(window, cover, label);
        label.color = GameColors.AlertRed;
        label.effect = UITextLabel.Effect.Outline;
        label.effectColor = Color.black;
    }

    private static void PlantCaptionOnBlue(GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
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
    }
}
