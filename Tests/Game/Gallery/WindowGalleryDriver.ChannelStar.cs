// What the channel's floating button stands over on a window: words it
// touches (any of a label's printed words under the part of the button on
// the screen) and controls it touches (a widget that takes taps, whose box
// the button's shown part meets). The player sees the button there before
// he drags it anywhere, so a word or a control under it where it starts is
// a fault; the other places it might be given are summed, not failed.
// Planted both ways on the login screen: a button where the channel's
// button starts is caught, the same button beside it is not.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string PlantedButtonUnderTheChannel = "PlantedButtonUnderTheChannel";
    private const string PlantedButtonBesideTheChannel = "PlantedButtonBesideTheChannel";

    private static readonly string[][] PlantedStarFaults =
    {
        new[] { PlantedButtonUnderTheChannel, LegibilityCheck.UnderChannel, "" },
        new[] { PlantedButtonBesideTheChannel, "", "" },
    };

    // Other starting points the channel's button might be given, its top
    // left corner in the 320 by 480 point screen: half off the left and the
    // right edges from the top to the bottom, half off the top and the
    // bottom edges, and a quarter shown in each corner, told with the
    // places of its table.
    private static readonly Vector2[] ChannelPoints =
    {
        new Vector2(-30, 20), new Vector2(-30, 60), new Vector2(-30, 100), new Vector2(-30, 140), new Vector2(-30, 180), new Vector2(-30, 220),
        new Vector2(-30, 260), new Vector2(-30, 300), new Vector2(-30, 340), new Vector2(-30, 380), new Vector2(-30, 420),
        new Vector2(290, 20), new Vector2(290, 60), new Vector2(290, 100), new Vector2(290, 140), new Vector2(290, 180), new Vector2(290, 220),
        new Vector2(290, 260), new Vector2(290, 300), new Vector2(290, 340), new Vector2(290, 380), new Vector2(290, 420),
        new Vector2(20, -30), new Vector2(80, -30), new Vector2(130, -30), new Vector2(180, -30), new Vector2(240, -30),
        new Vector2(20, 450), new Vector2(80, 450), new Vector2(130, 450), new Vector2(180, 450), new Vector2(240, 450),
        new Vector2(-30, -30), new Vector2(290, -30), new Vector2(-30, 450), new Vector2(290, 450),
    };

    // The words and controls the channel's button stands over: where it
    // starts first, then at each place of its table, then at each point.
    private static List<string>[] UnderAt(GameObject root)
    {
        List<string>[] under = new List<string>[9 + ChannelPoints.Length];
        under[0] = UnderTheStar(root, LegibilityCheck.ChannelButton());
        for (int place = 1; place < 9; place++) under[place] = UnderTheStar(root, LegibilityCheck.ChannelButton(place));
        for (int p = 0; p < ChannelPoints.Length; p++)
            under[9 + p] = UnderTheStar(root, LegibilityCheck.ChannelButtonAt(ChannelPoints[p].x, ChannelPoints[p].y));
        return under;
    }

    // The paths of the labels whose words and of the controls whose boxes
    // the button's part on the screen meets, a pixel's overlap or more.
    private static List<string> UnderTheStar(GameObject root, Rect button)
    {
        List<string> under = new List<string>();
        UICamera ui = UICamera.FindCameraForLayer(5);
        Camera camera = ui == null ? null : ui.ownCamera;
        if (root == null || camera == null) return under;
        Rect shown = Meet(button, new Rect(0, 0, Screen.width, Screen.height));
        if (shown.width <= 0 || shown.height <= 0) return under;
        foreach (Component c in root.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (!label.enabled || !label.gameObject.activeInHierarchy || !label.isVisible || label.finalAlpha < 0.05f) continue;
            if (string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0 || label.width <= 0 || label.height <= 0) continue;
            Rect hidden = Meet(ChannelButtonClearance.WordsOnScreen(camera, label), shown);
            if (hidden.width >= 1f && hidden.height >= 1f) under.Add(WindowFrame.PathUnder(label.transform, root.transform));
        }
        float screen = (float)Screen.width * Screen.height;
        foreach (Component c in root.GetComponentsInChildren(typeof(Collider), false))
        {
            Collider taps = (Collider)c;
            UIWidget widget = (UIWidget)taps.GetComponent(typeof(UIWidget));
            if (!taps.enabled || widget == null || !widget.enabled || !widget.isVisible || widget.finalAlpha < 0.05f) continue;
            Rect box = ChannelButtonClearance.BoxOnScreen(camera, widget.worldCorners);
            // A backdrop that takes a tap anywhere to close its window is
            // no control the button hides.
            if (box.width * box.height >= screen / 4f) continue;
            Rect hidden = Meet(box, shown);
            string path = WindowFrame.PathUnder(taps.transform, root.transform);
            if (hidden.width >= 1f && hidden.height >= 1f && !under.Contains(path)) under.Add(path);
        }
        return under;
    }

    // The menu's groups come in one at a time over its bar, where the
    // channel's button starts: each is brought in as its bar's button
    // brings it, read once it stands, and the menu's own group is brought
    // back at the end. What the menu's own group shows was read with the
    // menu.
    private IEnumerator UnderTheMenusGroups(MainMenuWindow menu, Tally tally)
    {
        if (menu == null || menu.isDestroyed || menu.slidePanels == null) yield break;
        List<string> faults = new List<string>();
        List<string> seen = UnderTheStar(menu.gameObject, LegibilityCheck.ChannelButton());
        for (int group = 1; group <= menu.slidePanels.Length && !menu.isDestroyed; group++)
        {
            bool more = group == menu.slidePanels.Length;
            if (more)
            {
                if (menu.currentPanelIndex != 0) menu.SwitchSubPanel(0);
                if (!menu.moreGroupShown) menu.ToggleMoreGroup();
            }
            else if (menu.currentPanelIndex != group) menu.SwitchSubPanel(group);
            IEnumerator standing = UntilTheMenuStands(menu);
            while (standing.MoveNext()) yield return standing.Current;
            if (menu.isDestroyed) yield break;
            foreach (string path in UnderTheStar(menu.gameObject, LegibilityCheck.ChannelButton()))
            {
                if (seen.Contains(path)) continue;
                seen.Add(path);
                Debug.Log(tag + "under the channel's button: MainMenuWindow with its " + (more ? "more group" : "group " + group) + ": " + path);
                faults.Add("MainMenuWindow: " + path + ": " + LegibilityCheck.UnderChannel);
            }
        }
        if (faults.Count > 0) ReadFaults(tally, faults);
        if (menu.isDestroyed) yield break;
        if (menu.moreGroupShown) menu.ToggleMoreGroup();
        if (menu.currentPanelIndex != 0) menu.SwitchSubPanel(0);
        IEnumerator back = UntilTheMenuStands(menu);
        while (back.MoveNext()) yield return back.Current;
    }

    // Until no part of the menu slides or folds out any more.
    private static IEnumerator UntilTheMenuStands(MainMenuWindow menu)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        yield return null;
        for (int f = 0; StillWaiting(f, wall) && !menu.isDestroyed && LegibilityCheck.Animating(menu.gameObject) != null; f++) yield return null;
    }

    private static Rect Meet(Rect a, Rect b)
    {
        float left = Mathf.Max(a.xMin, b.xMin), bottom = Mathf.Max(a.yMin, b.yMin);
        return new Rect(left, bottom, Mathf.Max(0f, Mathf.Min(a.xMax, b.xMax) - left), Mathf.Max(0f, Mathf.Min(a.yMax, b.yMax) - bottom));
    }

    // A 64 by 40 button captioned "Shop" whose middle stands on the middle
    // of the channel's button's shown part, or the same button a button's
    // width clear of it to the right.
    private static void PlantButtonByTheStar(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel model)
    {
        if ((row[0] != PlantedButtonUnderTheChannel && row[0] != PlantedButtonBesideTheChannel) || cover == null || model == null) return;
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (ui == null || ui.ownCamera == null) return;
        Rect button = LegibilityCheck.ChannelButton();
        Rect shown = Meet(button, new Rect(0, 0, Screen.width, Screen.height));
        float perPoint = Screen.width / ChannelButtonClearance.ScreenPoints;
        float away = (shown.center.x < Screen.width / 2f ? 1f : -1f) * perPoint * (ChannelButtonClearance.ButtonPoints + 40f);
        float x = row[0] == PlantedButtonUnderTheChannel ? shown.center.x : shown.center.x + away;
        GameObject buttonObject = PlantedChild("Shortcut", window.transform);
        buttonObject.AddComponent<ButtonBase>();
        UIAtlasSprite plate = buttonObject.AddComponent<UIAtlasSprite>();
        plate.sheet = cover.sheet;
        plate.spriteName = "btn_blue_normal";
        plate.type = UIImageBase.Type.Sliced;
        plate.width = 64;
        plate.height = 40;
        plate.depth = 12;
        BoxCollider taps = buttonObject.AddComponent<BoxCollider>();
        taps.size = new Vector3(64, 40, 1);
        UITextLabel caption = PlantedLabel(buttonObject, model, "Caption", "Shop", new Vector3(0f, -12f, 0f));
        caption.depth = 33;
        caption.pivot = UIWidget.Pivot.Center;
        caption.width = 64;
        caption.height = 16;
        Vector3 at = ui.ownCamera.ScreenToWorldPoint(new Vector3(x, shown.center.y, 0));
        buttonObject.transform.position = new Vector3(at.x, at.y, buttonObject.transform.position.z);
    }
}
