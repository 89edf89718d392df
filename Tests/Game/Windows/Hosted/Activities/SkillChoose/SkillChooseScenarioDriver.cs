// Plays the skill choice window in the running game on its prefab against
// the loopback game server's serve mode, the way a player taps it: opened
// on the archer and its spare, a confirm with no skill kept says so and
// sends nothing; the spare's skill goes into the archer's one slot, the
// archer's own finds no free slot and stays, the slot's tap gives the skill
// back and a second tap moves it again; the confirm sends the choice, which
// the server answers with the archer keeping the spare's skill and the
// spare gone, and the card book shows the archer. Each step ends with the
// screen free. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class SkillChooseScenarioDriver : ServedMenuDriver
{
    private SkillChooseWindow window;

    protected override int LoginCards { get { return 3; } }

    private ButtonSkill Candidate(int sid) { return window.candidateButtons.Find(b => b.skill != null && b.skill.sid == sid); }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        StorageManager storage = StorageManager.GetInstance();
        Card archer = storage.GetCard("2");
        Card spare = storage.GetCard("6");
        Check(archer != null && spare != null && archer.skills3 != null && archer.skills3.Length == 1 && archer.skills3[0].sid == 1003
            && archer.GetSkillSlotCounts()[2] == 1 && spare.skills3 != null && spare.skills3[0].sid == 1004,
            "the login brings the archer's kept skill and its one slot, and the spare's skill");
        if (archer == null || spare == null) { Finish(); yield break; }

        Windows.OpenPopupWithCallback<SkillChooseWindow>(w => w.Init(w, archer, spare, 0, 2));
        foreach (object step in UntilInPlace(() => Settled(window = Windows.FindPopup<SkillChooseWindow>()), Patience)) yield return step;
        if (!Settled(window)) { Check(false, "the skill choice opened"); Finish(); yield break; }
        // The archer's kind gives it a first-list slot as well (its first
        // skill in it); the choice is about the one third-kind slot.
        List<ButtonSkill> thirds = window.slotButtons.FindAll(b => b.skillKind == 3);
        Check(window.candidateButtons.Count == 2 && Candidate(1003) != null && Candidate(1004) != null && thirds.Count == 1 && thirds[0].skill == null,
            "both cards' skills are offered and the archer's one third-kind slot is empty: " + window.candidateButtons.Count + " " + thirds.Count);
        if (Candidate(1003) == null || Candidate(1004) == null || thirds.Count != 1) { Finish(); yield break; }
        ButtonSkill third = thirds[0];

        TapPath(window, "Content/" + SkillChooseWindow.ConfirmButton);
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => Settled(box = Windows.FindPopup<MessageWindow>()), Patience)) yield return step;
        Check(Settled(box) && box.text == WindowManager.Text(SkillChooseWindow.NoneChosenKey) && storage.GetCard("6") != null,
            "a confirm with no skill kept says so and sends nothing" + (box == null ? "" : ": " + box.text));
        if (box != null) Tap(box.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;

        ButtonSkill given = Candidate(1004);
        ButtonSkill own = Candidate(1003);
        Tap(given);
        foreach (object step in UntilInPlace(() => third.skill != null && Free(), Patience)) yield return step;
        Tap(own);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(third.skill != null && third.skill.sid == 1004 && !given.gameObject.activeSelf && own.gameObject.activeSelf,
            "the spare's skill fills the slot; the archer's finds no free slot and stays");
        Tap(third);
        foreach (object step in UntilInPlace(() => third.skill == null && Free(), Patience)) yield return step;
        Check(third.skill == null && given.gameObject.activeSelf && own.gameObject.activeSelf,
            "the slot's tap gives back exactly the skill that filled it");
        Tap(given);
        foreach (object step in UntilInPlace(() => third.skill != null && Free(), Patience)) yield return step;
        Check(window.ChoiceText() == "6:1004", "the choice names the spare and its skill: " + window.ChoiceText());

        TapPath(window, "Content/" + SkillChooseWindow.ConfirmButton);
        CardBookWindow book = null;
        foreach (object step in UntilInPlace(() => storage.GetCard("6") == null && Settled(book = Windows.FindWindow<CardBookWindow>()) && window.isDestroyed, Patience))
            yield return step;
        Card kept = storage.GetCard("2");
        Check(storage.GetCard("6") == null && kept != null && kept.skills3 != null && kept.skills3.Length == 1 && kept.skills3[0].sid == 1004,
            "the server kept the spare's skill on the archer and took the spare");
        Check(Settled(book) && book.CurrentCard() != null && book.CurrentCard().uid == "2" && window.isDestroyed, "the card book shows the archer and the choice is gone");
        Finish();
    }
}
