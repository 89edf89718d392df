// The level choice in the running game, against the server: it opens on a
// page from 1 to 11 of its row; a tapped level fades in from nothing with
// its texts, picture and icon, a second tap on it changes nothing, and
// another level starts the fade again. Confirm before a pick says to pick
// one, on a realm above the player's level the level it opens at; on a
// realm open to him it announces the level picked
// in the choice's place. Close tells the server (whose serve step ends on that
// request) and the controller takes the session down to the login screen.
using System.Collections;
using NuvraEngine;

public class LevelChoiceScenarioDriver : ServedMenuDriver
{
    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        Windows.OpenPopup<LevelInfoSelectWindow>();
        LevelInfoSelectWindow choice = null;
        // Its begin puts the row on its page.
        foreach (object step in UntilInPlace(() => Settled(choice = Windows.FindPopup<LevelInfoSelectWindow>())
                                                   && choice.pager.panel.clipOffset.x != 0f, Patience))
            yield return step;
        if (!Shown(choice)) { Check(false, "the level choice opens"); Finish(); yield break; }
        float offset = choice.pager.panel.clipOffset.x;
        Check(offset >= 100f && offset <= 1100f && offset % 100f == 0f && choice.GetSelectedId() == 0,
              "the row opens on a page from 1 to 11, nothing picked: " + offset);
        // Before a pick the row reads by its realms' names and the place of
        // the entry's name asks for one, with no empty frame below the row.
        string[] rowNames = new string[3];
        for (int i = 0; i < 3; i++)
            rowNames[i] = choice.transform.Find("Content/Row/" + (i + 1) + "/Label").GetComponent<UITextLabel>().text;
        Check(string.Join(",", rowNames) == "Forest,Desert,Tower", "each entry of the row stands over its realm's name: " + string.Join(",", rowNames));
        Check(choice.nameLabel.text == "Tap a realm in the row first." && choice.fadeWidget.alpha == 0f && choice.icon.alpha == 0f,
              "nothing picked: the name's place asks for a pick and the frame and icon wait: " + choice.nameLabel.text);

        // Nothing picked yet: confirm opens nothing and says why.
        TapPath(choice, "Content/confirm");
        MessageLineWindow line = null;
        foreach (object step in UntilInPlace(() => Free() && (line = Windows.FindPopup<MessageLineWindow>()) != null && line.shownLines.Count > 0, Patience))
            yield return step;
        Check(line != null && line.shownLines.Count > 0 && line.shownLines[0].Key == "Tap a realm in the row first.",
              "confirm before a level is picked says to pick one");
        Check(Windows.FindWindow<LevelAnnounceWindow>() == null && Settled(choice), "confirm before a level is picked opens nothing");

        // Back to the first page, as a drag would, where all three levels stand.
        choice.pager.ScrollToPage(1);
        TapPath(choice, "Content/Row/2");
        foreach (object step in UntilInPlace(() => Free() && choice.GetSelectedId() == 2, Patience)) yield return step;
        UIAlphaAnimator nameFade = choice.nameLabel.GetComponent<UIAlphaAnimator>();
        Check(choice.nameLabel.text == "Desert" && choice.longTextLabel.text == "Desert" && choice.icon.spriteName == "level_2"
              && nameFade != null && nameFade.from == 0f && nameFade.to == 1f && nameFade.durationSeconds == 1f,
              "the desert is shown and fades in from nothing over a second: " + choice.nameLabel.text + " " + choice.icon.spriteName);
        foreach (object step in UntilInPlace(() => choice.nameLabel.alpha == 1f && choice.picture.alpha == 1f && choice.fadeWidget.alpha == 1f
                                                   && choice.picture.mainTexture != null, Patience))
            yield return step;
        Check(choice.picture.mainTexture != null && choice.picture.mainTexture.width == 240 && choice.fadeWidget.alpha == 1f,
              "its picture is loaded and everything has faded in");
        Check(choice.descriptionTexts[0].GetComponent<TypewriterLabel>().GetText() == "Dunes and dry wells, and the heat of noon.",
              "its first short text: " + choice.descriptionTexts[0].GetComponent<TypewriterLabel>().GetText());

        // The level shown, tapped again, is left as it is.
        TapPath(choice, "Content/Row/2");
        foreach (object step in UntilInPlace(Free, Patience)) yield return step;
        Check(choice.GetSelectedId() == 2 && choice.nameLabel.alpha == 1f && choice.icon.alpha == 1f,
              "tapping the level shown changes nothing");

        // The tower opens above the player's level 5 (its row in the level
        // table): he sees it, but its confirm says so and announces nothing.
        TapPath(choice, "Content/Row/3");
        foreach (object step in UntilInPlace(() => Free() && choice.GetSelectedId() == 3, Patience)) yield return step;
        TapPath(choice, "Content/confirm");
        string towerLine = "Opens at level " + LevelInfoManager.GetInstance().CreateLevelInfo(3).GetValue() + ".";
        System.Predicate<System.Collections.Generic.KeyValuePair<string, int>> opensAt = l => l.Key == towerLine;
        foreach (object step in UntilInPlace(() => Free() && (line = Windows.FindPopup<MessageLineWindow>()) != null
                                                   && line.shownLines.Exists(opensAt), Patience))
            yield return step;
        Check(line != null && line.shownLines.Exists(opensAt), "confirm on a realm above the player's level says the level it opens at");
        Check(Windows.FindWindow<LevelAnnounceWindow>() == null && Settled(choice), "a realm not yet open is not announced");

        TapPath(choice, "Content/Row/1");
        foreach (object step in UntilInPlace(() => Free() && choice.GetSelectedId() == 1, Patience)) yield return step;
        Check(choice.nameLabel.text == "Forest" && choice.icon.alpha < 1f, "another level starts the fade again: " + choice.icon.alpha);

        TapPath(choice, "Content/confirm");
        LevelAnnounceWindow announce = null;
        foreach (object step in UntilInPlace(() => Settled(announce = Windows.FindWindow<LevelAnnounceWindow>()) && !Shown(choice), Patience))
            yield return step;
        Check(Shown(announce) && announce.levelId == 1 && !Shown(Windows.FindPopup<LevelInfoSelectWindow>()),
              "confirm announces the level picked in place of the choice: " + (announce == null ? "none" : announce.levelId.ToString()));
        announce.DestroyWindow();

        // Opened again, its close leaves the choice.
        Windows.OpenPopup<LevelInfoSelectWindow>();
        foreach (object step in UntilInPlace(() => Settled(choice = Windows.FindPopup<LevelInfoSelectWindow>()), Patience)) yield return step;
        TapPath(choice, "Content/close");
        GameLoginWindow login = null;
        foreach (object step in UntilInPlace(() => Settled(login = Windows.FindWindow<GameLoginWindow>()), Patience)) yield return step;
        Check(Shown(login) && !GameController.instance.inGame && !Shown(Windows.FindPopup<LevelInfoSelectWindow>()),
              "leaving the choice takes the game back to its login screen");
        Finish();
    }
}
