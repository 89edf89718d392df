// The planted numbers the bare-number rule once let by: a number beside a
// bar (a picture of an amount, not of what is counted), a number beside a
// button whose caption names the button, and a badge's count half off its
// button's edge with nothing under it; a count against its target under a
// bar, with the window's title above both in its column. Each is planted
// as the windows drew them.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static readonly string[][] PlantedNumberFaults =
    {
        new[] { "PlantedNumberByABar", LegibilityCheck.BareNumber, "396" },
        new[] { "PlantedNumberByAButtonsCaption", LegibilityCheck.BareNumber, "396" },
        new[] { "PlantedBadgeCountOffItsButton", LegibilityCheck.BareNumber, "1" },
        new[] { "PlantedCountUnderATitledBar", LegibilityCheck.BareNumber, "90/100" },
    };

    private static string[][] PlantedRows()
    {
        List<string[]> rows = new List<string[]>(PlantedFaults);
        rows.AddRange(PlantedNumberFaults);
        rows.AddRange(PlantedPlateFaults);
        rows.AddRange(PlantedPictureFaults);
        rows.AddRange(PlantedCoverFaults);
        rows.AddRange(PlantedStarFaults);
        rows.AddRange(PlantedMarkFaults);
        rows.AddRange(PlantedFrameFaults);
        rows.AddRange(PlantedWordlessFaults);
        rows.AddRange(PlantedBoardFaults);
        return rows.ToArray();
    }

    // A sprite copied from the login window's, as a node of its own.
    private static GameObject PlantedSprite(GameObject parent, string name, float x, float y, UIAtlasSprite cover, int width, int height, int depth)
    {
        GameObject o = (GameObject)NuvraEngine.Object.Instantiate(cover.gameObject);
        o.name = name;
        o.layer = parent.layer;
        o.transform.parent = parent.transform;
        o.transform.localScale = Vector3.one;
        o.transform.localPosition = new Vector3(x, y, 0f);
        foreach (Transform child in o.transform) DestroyEngineObject(child.gameObject);
        // A picture, not the login's button it was copied from.
        foreach (ButtonBase button in o.GetComponents<ButtonBase>()) DestroyEngineObject(button);
        UIAtlasSprite sprite = o.GetComponent<UIAtlasSprite>();
        sprite.type = UIImageBase.Type.Sliced;
        sprite.width = width;
        sprite.height = height;
        sprite.depth = depth;
        o.SetActive(true);
        return o;
    }

    // A button with its plate and its caption, as the menu's are made.
    private static GameObject PlantedButton(GameObject window, string name, float x, float y, UIAtlasSprite cover, UITextLabel model, string caption)
    {
        GameObject button = PlantedSprite(window, name, x, y, cover, 64, 40, 20);
        if (button.GetComponent<BoxCollider>() == null) button.AddComponent<BoxCollider>();
        button.AddComponent<ButtonBase>();
        UITextLabel label = PlantedLabel(button, model, "Caption", caption, new Vector3(0f, -12f, 0f));
        label.depth = 33;
        label.pivot = UIWidget.Pivot.Center;
        label.width = 64;
        label.height = 16;
        return button;
    }

    // Puts beside the planted number what once captioned it.
    private static void PlantNumber(string[] row, GameObject window, UITextLabel label, UIAtlasSprite cover, UITextLabel model)
    {
        if (Array.IndexOf(PlantedNumberFaults, row) < 0) return;
        label.pivot = UIWidget.Pivot.Left;
        label.width = 120;
        label.height = 24;
        if (row[0] == "PlantedNumberByABar")
        {
            GameObject bar = PlantedSprite(window, "ExpBar", -90f, 0f, cover, 160, 14, 10);
            bar.AddComponent<UIProgressMeter>();
            PlantedSprite(bar, "Fill", 0f, 0f, cover, 160, 14, 11);
        }
        if (row[0] == "PlantedNumberByAButtonsCaption")
            PlantedButton(window, "Mode", 90f, -3f, cover, model, "All power");
        if (row[0] == "PlantedCountUnderATitledBar")
        {
            // The title four lines up, the bar between it and the count.
            GameObject bar = PlantedSprite(window, "HonourBar", 60f, 30f, cover, 160, 14, 10);
            bar.AddComponent<UIProgressMeter>();
            PlantedSprite(bar, "Fill", 0f, 0f, cover, 160, 14, 11);
            UITextLabel title = PlantedLabel(window, model, "Title", "Novice", new Vector3(0f, 90f, 0f));
            title.pivot = UIWidget.Pivot.Left;
            title.width = 120;
            title.height = 24;
            title.transform.localPosition = new Vector3(0f, 90f, 0f);
        }
        if (row[0] == "PlantedBadgeCountOffItsButton")
        {
            // The count at the button's top edge, half of it above the plate.
            GameObject button = PlantedButton(window, "Events", 0f, 0f, cover, model, "Events");
            label.gameObject.name = "Count";
            label.transform.parent = button.transform;
            // The pivot first: setting it moves the label to keep its box.
            label.pivot = UIWidget.Pivot.Center;
            label.width = 24;
            label.height = 20;
            label.depth = 41;
            label.transform.localPosition = new Vector3(-20f, 18f, 0f);
        }
    }
}
