// Planted pictures a player cannot see though a widget stands for them: a
// face under an opaque plate drawn after it (beside it a face in a hollow
// frame, which shows), a card's view and a star soul's button holding their
// thing with nothing in the icon's frame, a card's place drawn with no
// picture widget at all, and a thing's icon and a notice
// guide's picture drawn as a bare gradient (beside them grounds drawn so
// and an icon whose gradient carries its symbol, which are sound).
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // Planted alone: no goods icon beside it, whose empty frame would be
    // caught for it.
    private const string PlantedStarSoulWithoutPicture = "PlantedStarSoulWithoutPicture";

    private static readonly string[][] PlantedPictureFaults =
    {
        new[] { "PlantedPictureUnderAPlate", LegibilityCheck.PictureCovered, "" },
        new[] { "PlantedPictureInAHollowFrame", "", "" },
        new[] { "PlantedEmptyCardFrame", LegibilityCheck.EmptyPicture, "" },
        new[] { "PlantedCardPlaceWithoutPicture", LegibilityCheck.EmptyPicture, "" },
        new[] { PlantedStarSoulWithoutPicture, LegibilityCheck.EmptyPicture, "" },
        new[] { "PlantedGradientIcon", LegibilityCheck.BareGradient, "" },
        new[] { "PlantedGradientGuidePicture", LegibilityCheck.BareGradient, "" },
        new[] { "PlantedGroundAndSymbolGradients", "", "" },
    };

    private static void PlantPictureRecipes()
    {
        LegibilityCheck.AddRecipe("planted_plate 32x32 gradient from=#404040 to=#a0a0a0");
        LegibilityCheck.AddRecipe("planted_ring 32x32 frame color=#00000000 edge=#f0c040");
        LegibilityCheck.AddRecipe("planted_act_ic_1 32x32 gradient from=#204020 to=#60c060");
        LegibilityCheck.AddRecipe("planted_act_ic_2 32x32 gradient from=#204020 to=#60c060 shape=sym_flag color=#ffffff");
        LegibilityCheck.AddRecipe("planted_ground_back 32x32 gradient from=#204020 to=#60c060");
        LegibilityCheck.AddRecipe("planted_guide_7 64x24 gradient from=#90b0d0 to=#304868");
        LegibilityCheck.AddRecipe("planted_guide_bg 32x32 gradient from=#d8d0b8 to=#686048");
    }

    private static void PlantHiddenPicture(string name, GameObject window)
    {
        if (Array.IndexOf(Array.ConvertAll(PlantedPictureFaults, r => r[0]), name) < 0) return;
        if (name == "PlantedPictureUnderAPlate" || name == "PlantedPictureInAHollowFrame")
        {
            // The face, and the same-sized frame drawn over it.
            PlantedPicture("Face", window.transform, "planted_face", 80);
            PlantedPicture("Frame", window.transform, name == "PlantedPictureUnderAPlate" ? "planted_plate" : "planted_ring", 88).depth = 25;
        }
        if (name == "PlantedEmptyCardFrame")
        {
            GameObject viewObject = PlantedChild(window, "Card", Vector3.zero);
            UITextureImage image = PlantedPicture("Icon", viewObject.transform, null, 80);
            RoleView view = viewObject.AddComponent<RoleView>();
            view.iconTexture = image;
            view.cardSample = new CardSample();
        }
        if (name == "PlantedCardPlaceWithoutPicture")
        {
            // A card's frame with its name under it, and no picture widget.
            GameObject viewObject = PlantedChild(window, "Card", Vector3.zero);
            UIAtlasSprite place = viewObject.AddComponent<UIAtlasSprite>();
            place.width = 100;
            place.height = 140;
            RoleView view = viewObject.AddComponent<RoleView>();
            view.cardSample = new CardSample();
        }
        if (name == PlantedStarSoulWithoutPicture)
        {
            GameObject buttonObject = PlantedChild(window, "Soul", Vector3.zero);
            UITextureImage image = PlantedPicture("Icon", buttonObject.transform, null, 72);
            StarSoulIconButton button = buttonObject.AddComponent<StarSoulIconButton>();
            button.iconTexture = image;
            button.starSoul = StarSoulManager.CreateStarSoul(301);
        }
        if (name == "PlantedGradientIcon")
            PlantedPicture("Icon", window.transform, "planted_act_ic_1", 64);
        if (name == "PlantedGradientGuidePicture")
            PlantedPicture("Picture", window.transform, "planted_guide_7", 120);
        if (name == "PlantedGroundAndSymbolGradients")
        {
            PlantedPicture("Ground", window.transform, "planted_ground_back", 200).depth = 10;
            PlantedPicture("GuideGround", window.transform, "planted_guide_bg", 200).depth = 9;
            PlantedPicture("Icon", window.transform, "planted_act_ic_2", 64);
        }
    }
}
