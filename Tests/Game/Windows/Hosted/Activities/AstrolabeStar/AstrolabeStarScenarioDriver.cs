// Plays the goddess astrolabe in the running game on its prefabs, against
// the serve mode's own rules: the goddess choice counts the first goddess's
// stars and locks the second; her map builds its three stars behind the
// loading window and holds its camera on the near plane; the star popup
// over the map shows its conditions, frame, icon, award and light button
// for stars made to the case; a light the server refuses leaves the star
// unlit and the screen free; the first star's light, from its own button on
// the map, is kept by the server and played on the map, which then draws
// the line to the star it opens; the closes lead back to the menu.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class AstrolabeStarScenarioDriver : ServedMenuDriver
{
    // The conditions' panel's own height, kept while a star has none.
    public const int PrefabFrameHeight = 64;

    private static GoddessAstrolabeManager Astrolabe { get { return GoddessAstrolabeManager.GetInstance(); } }

    private static bool MarkerShown(GoddessAstrolabeWindow map, int sid)
    {
        AstrolabeStar s = map.FindStar(sid);
        return s != null && s.button != null && s.button.marker != null && s.button.marker.gameObject.activeSelf;
    }

    // The words of a star's plate while it shows, else null.
    private static string PlateText(GoddessAstrolabeWindow map, int sid)
    {
        AstrolabeStar s = map.FindStar(sid);
        return s == null || s.plate == null || !s.plate.gameObject.activeInHierarchy ? null : s.plate.text;
    }

    private static string MarkerWords(GoddessAstrolabeWindow map, int sid)
    {
        AstrolabeStar s = map.FindStar(sid);
        UITextLabel words = s == null || s.button == null || s.button.marker == null || !s.button.marker.gameObject.activeInHierarchy
            ? null : s.button.marker.GetComponent<UITextLabel>();
        return words == null ? null : words.text;
    }

    private static GoddessAstrolabeStarInfoWindow Popup() { return Windows.FindPopup<GoddessAstrolabeStarInfoWindow>(); }

    // A star of the case: "id|n1|kind|conditions|prerequisite|opens|place|n7|reward kind|name|award".
    private static GoddessAstrolabeSample Star(string row) { return new GoddessAstrolabeSample(row); }

    // The popup opened over the map for one star; `before` runs on the
    // popup before it is filled.
    private IEnumerator OpenPopup(GoddessAstrolabeWindow map, GoddessAstrolabeSample star, Action<GoddessAstrolabeStarInfoWindow> before,
        Action<GoddessAstrolabeStarInfoWindow> found)
    {
        Windows.OpenPopupWithCallback(delegate(GoddessAstrolabeStarInfoWindow w)
        {
            if (before != null) before(w);
            w.Show(map, star);
        });
        GoddessAstrolabeStarInfoWindow popup = null;
        foreach (object step in UntilInPlace(() => Settled(popup = Popup()), Patience)) yield return step;
        found(Settled(popup) ? popup : null);
    }

    private IEnumerator ClosePopup(GoddessAstrolabeStarInfoWindow popup)
    {
        TapPath(popup, "Content/close");
        foreach (object step in UntilInPlace(() => Popup() == null && Free(), Patience)) yield return step;
    }

    private static int ShownLines(GoddessAstrolabeStarInfoWindow w)
    {
        int n = 0;
        foreach (UITextLabel l in w.conditionLabels) if (l.gameObject.activeSelf) n++;
        return n;
    }

    private static string LabelOf(ButtonBase b)
    {
        UITextLabel l = b.GetComponentInChildren<UITextLabel>();
        return l == null ? "" : l.text;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        // The goddess choice: the first goddess's stars reachable, none lit;
        // the second waits for the first's final star.
        Windows.OpenWindow<GoddessAstrolabeSelectWindow>();
        GoddessAstrolabeSelectWindow choice = null;
        foreach (object step in UntilInPlace(() => Settled(choice = Windows.FindWindow<GoddessAstrolabeSelectWindow>()), Patience)) yield return step;
        if (!Settled(choice)) { Check(false, "the goddess choice opened"); Finish(); yield break; }
        // Its goddesses are counted as it begins.
        UITextLabel first = choice.goddessButtons[0].GetComponentInChildren<UITextLabel>();
        foreach (object step in UntilInPlace(() => first.text.Length > 0, Patience)) yield return step;
        Check(first.text == "0/3" && !choice.lockMarks[0].activeSelf && !choice.goddessButtons[0].disabled && choice.lightableMarks[0].activeSelf,
            "the first goddess is open with 0 of her 3 stars lit and one to light: " + first.text);
        Check(choice.lockMarks[1].activeSelf && choice.goddessButtons[1].disabled && !choice.goddessButtons[1].transform.Find("Label").gameObject.activeSelf,
            "the second goddess is locked, her button disabled and her count hidden");
        // What opens her is said under her name, and on a tap of her button.
        UITextLabel opens = choice.openingLabels[1];
        Check(opens.gameObject.activeSelf && opens.text == "Opens when the last star of the Goddess of Dawn is lit"
              && choice.goddessButtons[1].offText == opens.text && !choice.openingLabels[0].gameObject.activeSelf,
            "the locked goddess says what opens her: " + opens.text);
        UIAtlasSprite lockPicture = choice.lockMarks[1].GetComponent(typeof(UIAtlasSprite)) as UIAtlasSprite;
        Check(lockPicture != null && lockPicture.spriteName == "sym_lock",
            "the locked goddess shows a lock: " + (lockPicture == null ? "no picture" : lockPicture.spriteName));
        // Every goddess is named, the locked ones too, each by her own name
        // and never by its text key.
        var names = new System.Collections.Generic.HashSet<string>();
        foreach (ButtonBase b in choice.goddessButtons)
        {
            Transform nameObject = b.transform.Find("Name");
            UITextLabel name = nameObject == null ? null : nameObject.GetComponent<UITextLabel>();
            string text = name == null || !name.gameObject.activeInHierarchy ? "" : name.text;
            Check(text.StartsWith("Goddess of ") && !text.Contains("astrolabe_goddess"), b.name + " shows her name: \"" + text + "\"");
            names.Add(text);
        }
        Check(names.Count == choice.goddessButtons.Length, "the five goddesses have five names: " + string.Join(", ", new System.Collections.Generic.List<string>(names).ToArray()));
        Transform caption = choice.goddessButtons[0].transform.Find("Label/Caption");
        Check(caption != null && caption.gameObject.activeInHierarchy && caption.GetComponent<UITextLabel>().text == "Stars lit",
            "the open goddess's count reads under its caption \"Stars lit\"");

        // Her map, behind the loading window that the star build closes.
        TapPath(choice, "Content/goddess1");
        GoddessAstrolabeWindow map = null;
        foreach (object step in UntilInPlace(() => Settled(map = Windows.FindWindow<GoddessAstrolabeWindow>()) && map.stars != null
            && Windows.loadingWindow == null, Patience)) yield return step;
        if (!Settled(map) || map.stars == null) { Check(false, "the first goddess's map opened and built its stars"); Finish(); yield break; }
        Check(map.stars.Count == 3 && map.buttonLayer.GetComponentsInChildren<AstrolabeNodeButton>(true).Length == 3 && map.pointsLabel.text == "0",
            "the map stands with three stars, a button over each, and 0 points: " + map.stars.Count + " " + map.buttonLayer.childCount);
        Check(map.stars.TrueForAll(s => s.link == null), "no star has a line while none is lit: star 1 has no prerequisite, the others' are unlit");
        Check(MarkerShown(map, 1) && !MarkerShown(map, 2) && !MarkerShown(map, 3),
            "only star 1, the open one, shows its marker: " + MarkerShown(map, 1) + " " + MarkerShown(map, 2) + " " + MarkerShown(map, 3));
        Check(map.FindStar(1).button.Shown && !map.FindStar(2).button.Shown && !map.FindStar(3).button.Shown,
            "the stars whose prerequisite is unlit have their buttons hidden");
        // Each star is named on the map: the open one by its button, which
        // says in words that it is unlocked, the others, buttonless, by a
        // plate that says they are locked.
        Check(PlateText(map, 1) == null && MarkerWords(map, 1) == "Can be lit"
              && PlateText(map, 2) == "[b0b8c8]Morning (locked)" && PlateText(map, 3) == "[b0b8c8]" + map.FindStar(3).record.name + " (locked; the last star)",
            "star 1 says it can be lit, stars 2 and 3 are named as locked, 3 as the last: " + MarkerWords(map, 1) + " | " + PlateText(map, 2) + " | " + PlateText(map, 3));

        // The camera flies to the star that can be lit now and stays on the
        // near plane: 1.7 times the stars' depth, drawn back by 7.
        Transform cam = map.sceneCamera.transform;
        AstrolabeStar star1 = map.FindStar(1);
        float near = (float)((double)star1.GetWorldPosition().z * 1.7 - 7.0);
        foreach (object step in UntilInPlace(() => Mathf.Abs(cam.position.x - star1.GetWorldPosition().x) < 0.01f
            && Mathf.Abs(cam.position.y - star1.GetWorldPosition().y) < 0.01f, Patience)) yield return step;
        Check(Mathf.Abs(cam.position.z - near) < 0.001f, "the camera arrives over star 1 on its near plane " + near + ": " + cam.position);
        // The locate press cycles the one star that can be lit; the camera
        // stays on its plane through it.
        TapPath(map, "Content/locate");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(map.focusIndex == 0 && Mathf.Abs(cam.position.z - near) < 0.001f, "locate keeps star 1 in focus on the near plane: " + map.focusIndex + " " + cam.position);
        // The zoom goes to the overview's fixed depth -30; a second zoom comes
        // back to the near plane, not to one worked from -30.
        TapPath(map, "Content/zoom");
        foreach (object step in UntilInPlace(() => Free() && Mathf.Abs(cam.position.z + 30f) < 0.01f, Patience)) yield return step;
        Check(map.zoomState == 2 && Mathf.Abs(cam.position.z + 30f) < 0.01f, "the zoom shows the overview at -30: " + cam.position);
        TapPath(map, "Content/zoom");
        foreach (object step in UntilInPlace(() => Free() && Mathf.Abs(cam.position.z - near) < 0.01f, Patience)) yield return step;
        Check(map.zoomState == 1 && Mathf.Abs(cam.position.z - near) < 0.01f, "a second zoom comes back to the near plane: " + cam.position);

        yield return StartCoroutine(PopupCases(map));
        yield return StartCoroutine(RefusedLight(map));

        // The first star by its own button: level 5 met, the light kept by
        // the server, then played on the map.
        Transform button1 = map.buttonLayer.Find("1");
        Tap(button1);
        GoddessAstrolabeStarInfoWindow popup = null;
        foreach (object step in UntilInPlace(() => Settled(popup = Popup()), Patience)) yield return step;
        if (!Settled(popup)) { Check(false, "star 1's button opens its popup"); Finish(); yield break; }
        Check(popup.star.starId == 1 && popup.astrolabeWindow == map && popup.conditionLabels[0].text == "[3fd33f]Player level 5 (met)"
              && !popup.lightButton.disabled && popup.lightButton.gameObject.activeSelf,
            "star 1's popup names the map and shows its met level condition in green, the light enabled: " + popup.conditionLabels[0].text);
        TapPath(popup, "Content/light");
        foreach (object step in UntilInPlace(() => map.litShown == 1 && Free(), Patience * 3)) yield return step;
        GoddessAstrolabeSample lit = Astrolabe.FindStar(1);
        AstrolabeStar star2 = map.FindStar(2);
        Check(map.litShown == 1 && lit.lit && Astrolabe.get_Progress() == 1 && Array.IndexOf(Astrolabe.get_ActivatedIds(), 1) >= 0 && map.pointsLabel.text == "1",
            "the server's light marks star 1 lit with one point, shown on the map: " + map.litShown + " " + Astrolabe.get_Progress());
        Check(Popup() == null && star2 != null && star2.link != null && map.FindStar(1).link == null && map.FindStar(3).link == null,
            "the popup is gone, star 2 now has its line to star 1, star 3's prerequisite is still unlit");
        Check(!MarkerShown(map, 1) && MarkerShown(map, 2) && map.FindStar(2).button.Shown && !map.FindStar(3).button.Shown,
            "the lit star 1 drops its marker, and star 2, opened by it, shows its button and marker");
        Check(PlateText(map, 1) == "[ffd966]" + lit.name + " (lit)" && PlateText(map, 2) == null && PlateText(map, 3) != null && PlateText(map, 3).EndsWith(" (locked; the last star)"),
            "the lit star 1, its button blank, is named as lit, star 2 by its button, star 3 still as locked: "
                + PlateText(map, 1) + " | " + PlateText(map, 2) + " | " + PlateText(map, 3));
        // The map with its lit star and new line, the buttons over the 3D
        // stage, once the light's message line has gone.
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageLineWindow>() == null && Free(), Patience * 3)) yield return step;
        KeptFrames.Capture("astrolabestar-map.png");
        yield return null;

        // The map's close brings the goddess choice back with the lit star.
        TapPath(map, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GoddessAstrolabeWindow>() == null
            && Settled(choice = Windows.FindWindow<GoddessAstrolabeSelectWindow>()), Patience)) yield return step;
        if (!Settled(choice)) { Check(false, "the map's close shows the goddess choice"); Finish(); yield break; }
        first = choice.goddessButtons[0].GetComponentInChildren<UITextLabel>();
        foreach (object step in UntilInPlace(() => first.text == "1/3", Patience)) yield return step;
        Check(map.sceneRoot == null && first.text == "1/3",
            "the map's close shows the goddesses again, the first with 1 of 3 lit: " + first.text);
        TapPath(choice, "Content/summary");
        GoddessAstrolabeInfoWindow info = null;
        foreach (object step in UntilInPlace(() => Settled(info = Windows.FindWindow<GoddessAstrolabeInfoWindow>()), Patience)) yield return step;
        Check(Settled(info) && info.summaryLabels[0].text == "1/" && info.summaryLabels[1].text == Astrolabe.get_Stars().Count.ToString(),
            "the summary counts the lit star out of all: " + (info == null ? "none" : info.summaryLabels[0].text + info.summaryLabels[1].text));
        if (info != null) TapPath(info, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GoddessAstrolabeInfoWindow>() == null && Settled(choice), Patience)) yield return step;
        TapPath(choice, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<GoddessAstrolabeSelectWindow>() == null && Settled(Windows.mainMenuWindow), Patience)) yield return step;
        Check(Windows.FindWindow<GoddessAstrolabeSelectWindow>() == null && Free(), "the goddess choice's close goes back to the menu");
        Finish();
    }

    // The popup's cases, each on a star made for it.
    private IEnumerator PopupCases(GoddessAstrolabeWindow map)
    {
        GoddessAstrolabeStarInfoWindow w = null;

        // No conditions: no line, the panel's own height, and the light
        // button keeps the state it had.
        yield return StartCoroutine(OpenPopup(map, Star("91|1|0|-|0|0|0,0|0|1|Plain|-"), p => p.lightButton.SetDisabled(true), p => w = p));
        if (w == null) { Check(false, "the popup opened over the map"); yield break; }
        Check(ShownLines(w) == 0 && w.background.height == PrefabFrameHeight && w.lightButton.disabled && w.lightButton.gameObject.activeSelf
              && !w.lockMark.activeSelf && w.rewardText.gameObject.activeSelf && w.rewardText.text == "The blessing of Plain: lit stars raise your cards' attributes",
            "a star without conditions shows no line, keeps its panel's height and the button's state, and names what it gives: "
            + ShownLines(w) + " " + w.background.height + " " + w.lightButton.disabled);
        yield return StartCoroutine(ClosePopup(w));

        // Three conditions, one met: 25 x 3 + 64 high, the unmet in red, the
        // points line as points/need with its icon 22 before it.
        GoddessAstrolabeSample three = Star("92|1|0|level*1*Player level 1#vip*9*VIP level 9#astrolabe*3*Three stars lit|0|0|0,0|0|2|Three|-");
        yield return StartCoroutine(OpenPopup(map, three, null, p => w = p));
        if (w == null) yield break;
        Check(w.background.height == 139 && ShownLines(w) == 3, "three conditions make the conditions' panel 139 high: " + w.background.height);
        Check(w.conditionLabels[0].text == "[3fd33f]Player level 1 (met)" && w.conditionLabels[1].text == "[ff4040]VIP level 9 (not met)" && w.conditionLabels[2].text == "[ff4040]Star points 0/3 (not met)",
            "the met line is green, the unmet red, the points line counts 0 of 3: " + w.conditionLabels[0].text + " " + w.conditionLabels[1].text + " " + w.conditionLabels[2].text);
        Vector3 at = w.conditionLabels[2].transform.localPosition, icon = w.conditionIcon.transform.localPosition;
        float start = GoddessAstrolabeStarInfoWindow.TextStart(w.conditionLabels[2]);
        Check(w.conditionIcon.gameObject.activeSelf && w.conditionIcon.spriteName == GoddessAstrolabeStarInfoWindow.PointsSprite && icon.x == start - 22f && start < at.x && icon.y == at.y,
            "the points icon stands 22 before the points line's words: " + icon + " " + start);
        Check(w.lightButton.disabled && w.lightButton.gameObject.activeSelf && LabelOf(w.lightButton) == "Light",
            "an unmet condition disables the light button: " + LabelOf(w.lightButton));
        yield return StartCoroutine(ClosePopup(w));

        // Points, then honour, both met: the one icon ends at the later line
        // with the honour kind's own sprite, and the button is enabled.
        yield return StartCoroutine(OpenPopup(map, Star("93|1|0|astrolabe*0*None lit#honor*0*Honour 0|0|0|0,0|0|1|Two|-"), p => p.lightButton.SetDisabled(true), p => w = p));
        if (w == null) yield break;
        at = w.conditionLabels[1].transform.localPosition;
        icon = w.conditionIcon.transform.localPosition;
        Check(w.conditionIcon.spriteName == "honor" && icon.x == GoddessAstrolabeStarInfoWindow.TextStart(w.conditionLabels[1]) - 22f && icon.y == at.y && w.background.height == 114,
            "with two icon lines the icon ends before the later, in its kind's sprite: " + w.conditionIcon.spriteName + " " + icon);
        Check(w.conditionLabels[0].text == "[3fd33f]Star points 0/0 (met)" && w.conditionLabels[1].text == "[3fd33f]Honour 0 (met)" && !w.lightButton.disabled,
            "all conditions met: both lines green and the button enabled: " + w.conditionLabels[0].text + " " + w.conditionLabels[1].text);
        yield return StartCoroutine(ClosePopup(w));

        // An award star without its award stops before the button: a lit
        // star keeps the prefab's enabled "Light".
        yield return StartCoroutine(OpenPopup(map, Star("94|1|0|-|0|0|0,0|0|3|Empty|-"), p => { }, p => w = p));
        if (w == null) yield break;
        Check(!w.rewardIcon.gameObject.activeSelf && !w.rewardText.gameObject.activeSelf, "an award star without an award shows no award");
        yield return StartCoroutine(ClosePopup(w));
        GoddessAstrolabeSample emptyLit = Star("95|1|0|-|0|0|0,0|0|3|Empty|-");
        emptyLit.lit = true;
        yield return StartCoroutine(OpenPopup(map, emptyLit, null, p => w = p));
        if (w == null) yield break;
        Check(!w.lightButton.disabled && LabelOf(w.lightButton) == "Light" && !w.rewardIcon.gameObject.activeSelf,
            "a lit award star without an award leaves the button as the prefab has it: " + w.lightButton.disabled + " " + LabelOf(w.lightButton));
        yield return StartCoroutine(ClosePopup(w));

        // A lit star with its award: the icon shows the gold, the button is
        // disabled and reads "Lit".
        GoddessAstrolabeSample gold = Star("96|1|0|-|0|0|0,0|0|3|Gold|1,0,5000");
        gold.lit = true;
        yield return StartCoroutine(OpenPopup(map, gold, null, p => w = p));
        if (w == null) yield break;
        Check(w.rewardIcon.gameObject.activeSelf && w.lightButton.disabled && w.lightButton.gameObject.activeSelf && LabelOf(w.lightButton) == "Lit",
            "a lit star shows its award and a disabled \"Lit\": " + LabelOf(w.lightButton));
        yield return StartCoroutine(ClosePopup(w));

        // The table's second star, whose prerequisite is unlit: the lock, no
        // button.
        yield return StartCoroutine(OpenPopup(map, Astrolabe.FindStar(2), null, p => w = p));
        if (w == null) yield break;
        Check(w.lockMark.activeSelf && !w.lightButton.gameObject.activeSelf, "a star whose prerequisite is unlit shows the lock and no light button");
        yield return StartCoroutine(ClosePopup(w));
    }

    // The client takes stars 1 and 2 for lit and the VIP level for met, so
    // star 3's light is offered; the server, which has none lit, refuses it.
    private IEnumerator RefusedLight(GoddessAstrolabeWindow map)
    {
        GoddessAstrolabeManager m = Astrolabe;
        GoddessAstrolabeSample s1 = m.FindStar(1), s2 = m.FindStar(2), s3 = m.FindStar(3);
        int[] ids = m.get_ActivatedIds();
        int progress = m.get_Progress();
        Player player = PlayerManager.GetInstance().player;
        int vip = player.vipLevel;
        s1.lit = s2.lit = true;
        player.vipLevel = 1;
        GoddessAstrolabeStarInfoWindow w = null;
        yield return StartCoroutine(OpenPopup(map, s3, null, p => w = p));
        if (w == null) yield break;
        Check(!w.lightButton.disabled && w.lightButton.gameObject.activeSelf, "star 3 is offered for lighting on the client's side");
        TapPath(w, "Content/light");
        foreach (object step in UntilInPlace(() => Popup() == null && Free(), Patience * 3)) yield return step;
        Check(Popup() == null && Free() && !s3.lit && map.litShown == 0 && m.get_Progress() == progress
              && (m.get_ActivatedIds() == null || Array.IndexOf(m.get_ActivatedIds(), 3) < 0),
            "the server refuses: the popup is gone, the screen free, star 3 unlit and nothing played on the map");
        s1.lit = s2.lit = false;
        player.vipLevel = vip;
        if (m.info != null) m.info.activatedIds = ids;
    }
}
