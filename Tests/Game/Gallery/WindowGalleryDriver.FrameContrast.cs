// Planted words read from the picture of the screen, as the frame draws
// them: a caption white in its widget but tagged in the purple of a skill's
// quality, on the blue button (purple on blue, lost in it), and the same
// caption outlined in black, which reads; white small words on a button's
// green, a little over 3.5 to 1, under the bar of small words, and the same
// words large, over the bar of large ones.
using System;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static readonly string[][] PlantedFrameFaults =
    {
        new[] { "PlantedTaggedCaptionOnBlue", LegibilityCheck.FaintInFrame, "[c04dff]Vine Focus" },
        new[] { "PlantedTaggedCaptionOutlined", "", "[c04dff]Vine Focus" },
        new[] { "PlantedSmallWordsOnGreen", LegibilityCheck.FaintInFrame, "Collect" },
        new[] { "PlantedLargeWordsOnGreen", "", "Collect" },
    };

    private static bool ReadFromTheFrame(string[] row)
    {
        return Array.IndexOf(PlantedFrameFaults, row) >= 0 || ReadsOutlines(row);
    }

    // The caption on its button's plate, at the size its row asks for.
    private static void PlantFrameWords(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel label)
    {
        if (!ReadFromTheFrame(row) || cover == null || label == null) return;
        PlantCaptionOnBlue(window, cover, label);
        bool green = row[0].EndsWith("OnGreen", StringComparison.Ordinal);
        if (green)
        {
            // A plate painted the green of a button at a little over 3.5 to 1
            // with white.
            UIAtlasSprite plate = (UIAtlasSprite)label.transform.parent.GetComponent(typeof(UIAtlasSprite));
            plate.spriteName = "white";
            plate.type = UIImageBase.Type.Simple;
            plate.color = new Color32(0x3a, 0x9a, 0x4a, 0xff);
        }
        label.color = Color.white;
        label.effect = row[0] == "PlantedTaggedCaptionOutlined" ? UITextLabel.Effect.Outline : UITextLabel.Effect.None;
        label.effectColor = Color.black;
        label.pivot = UIWidget.Pivot.Center;
        label.overflowMode = UITextLabel.Overflow.Shrink;
        label.width = 320;
        label.height = 40;
        label.fontSize = row[0] == "PlantedLargeWordsOnGreen" ? 26 : 14;
        label.transform.localPosition = Vector3.zero;
    }
}
