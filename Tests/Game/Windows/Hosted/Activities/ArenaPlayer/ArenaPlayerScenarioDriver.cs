// The look at an arena opponent in the running game: the auditions' first
// opponent opens his look over them with his name and score as the row
// shows them, the auditions' group, the challenge caption, the ten places
// of an empty team and the default leader; its close shows the auditions
// again with nothing sent. Looked at again, the look's challenge closes it
// and challenges him: the server counts the win and the auditions show him
// beaten. After each the screen is free.
using System.Collections;
using NuvraEngine;

public class ArenaPlayerScenarioDriver : ServedMenuDriver
{
    private IEnumerator Look(ArenaAuditionsWindow auditions, System.Action<MassPlayerWindow> found)
    {
        TapPath(auditions, "Content/Opponents/0");
        MassPlayerWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<MassPlayerWindow>()), Patience)) yield return step;
        found(Settled(w) ? w : null);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        ArenaManager arena = ArenaManager.GetInstance();
        // The arena's state first, as the hall's arena tile asks for it.
        bool stated = false;
        PortRegistry.get_Instance().GetPort<ArenaStatePort>().Access(delegate(int s, int end) { stated = true; });
        foreach (object step in UntilInPlace(() => stated, Patience)) yield return step;
        Check(arena.state == 1, "the auditions run: " + arena.state);
        Windows.OpenWindowHidePrevious<ArenaAuditionsWindow>();
        ArenaAuditionsWindow auditions = null;
        foreach (object step in UntilInPlace(() => Settled(auditions = Windows.FindWindow<ArenaAuditionsWindow>())
                                                && arena.opponents != null && arena.opponents.Count == 5, Patience))
            yield return step;
        if (!Settled(auditions)) { Check(false, "the auditions opened"); Finish(); yield break; }
        ArenaFighterInfo first = arena.opponents[0];

        MassPlayerWindow look = null;
        yield return StartCoroutine(Look(auditions, w => look = w));
        if (look == null) { Check(false, "the first opponent opens his look"); Finish(); yield break; }
        Check(look.nameLabel.text == "#1", "the filler's look has his row's name: " + look.nameLabel.text);
        Check(look.scoreLabel.text == "Score: " + first.value6, "and his row's score: " + look.scoreLabel.text);
        Check(look.groupLabel.text == "Silver group, place 0", "the group text of the player's group: " + look.groupLabel.text);
        Check(look.actionLabel.text == "Challenge", "the auditions' action reads Challenge: " + look.actionLabel.text);
        Check(look.memberGrid.transform.childCount == 10, "ten empty places for a team of none: " + look.memberGrid.transform.childCount);
        Check(look.defaultPicture.gameObject.activeSelf && !look.leaderPicture.gameObject.activeSelf, "no leader: the default picture");
        Check(look.actionButton.transform.localPosition.y == -230f, "the action button moved down for the action: " + look.actionButton.transform.localPosition.y);

        TapPath(look, "Content/Lower/close2");
        foreach (object step in UntilInPlace(() => Settled(auditions) && !Shown(look), Patience)) yield return step;
        Check(Settled(auditions) && !Shown(look) && !first.flag, "the look's close shows the auditions again, nothing fought");

        yield return StartCoroutine(Look(auditions, w => look = w));
        if (look == null) { Check(false, "the first opponent opens his look again"); Finish(); yield break; }
        Check(look.actionButton.transform.localPosition.y == -230f, "the look moved its button down once: " + look.actionButton.transform.localPosition.y);
        TapPath(look, "Content/action");
        foreach (object step in UntilInPlace(() => Settled(auditions) && !Shown(look) && arena.opponents[0].flag, Patience)) yield return step;
        Check(Settled(auditions) && arena.opponents[0].flag && arena.auditionValue4 == 1,
              "the look's challenge closes it and the first opponent is beaten with one challenge used");
        Check(Free(), "the screen is free");
        Finish();
    }
}
