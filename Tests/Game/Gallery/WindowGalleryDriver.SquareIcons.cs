// The planted windows of squashed pictures: a card's picture, which
// carries the card's name, or a scene drawn with its title, in a box of
// another shape than its own.
// Each planted window also holds a card's square icon in a square box,
// which the check must leave unnamed: only the wrong shape is a fault.
// And the planted window of a small icon whose drawn name a label beside
// it writes again, with the card's figure alone over the same words, which
// the check must leave unnamed.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The picture in a box of its own shape, which no fault may name.
    private const string FittingPicture = "Fits";

    private static void PlantCardPictureRecipes()
    {
        LegibilityCheck.AddRecipe("planted_portrait 128x192 portrait id=1 element=1 quality=3 name=Aster");
        LegibilityCheck.AddRecipe("planted_icon 128x128 bust id=1 element=1 quality=3 name=Aster");
        LegibilityCheck.AddRecipe("planted_scene 200x120 scene id=2050 title=The_Old_Road");
        LegibilityCheck.AddRecipe("planted_figure 128x128 bust id=1 element=1 quality=3");
    }

    // The named icon above the label's words and the figure alone beside
    // it, both drawn 56 wide.
    private static void PlantNameBesideLabel(GameObject window)
    {
        PlantedPicture("Head", window.transform, "planted_icon", 56).transform.localPosition = new Vector3(0f, 50f, 0f);
        PlantedPicture(FittingPicture, window.transform, "planted_figure", 56).transform.localPosition = new Vector3(-70f, 50f, 0f);
    }

    // The squashed picture of the row (a tall portrait in a square, or a
    // square icon stretched tall) and the fitting icon beside it.
    private static void PlantSquashedPicture(GameObject window, string row)
    {
        bool icon = row == "PlantedStretchedIcon";
        if (row == "PlantedStretchedScene")
        {
            // Two wide to three high, as the loading window's picture fills
            // the screen.
            UITextureImage scene = PlantedPicture("Picture", window.transform, "planted_scene", 80);
            scene.height = 120;
        }
        else
            PlantedPicture("Head", window.transform, icon ? "planted_icon" : "planted_portrait", 80).height = icon ? 130 : 80;
        PlantedPicture(FittingPicture, window.transform, "planted_icon", 80);
    }

    // Whether a fault names the fitting picture of a planted window.
    private static bool NamesFittingPicture(System.Collections.Generic.List<string> faults)
    {
        return faults.Exists(x => x.Contains(": " + FittingPicture + ": "));
    }
}
