// Plays the card book in the running game on its prefab, on a card the
// player does not hold: a boss's scout, made from its sample at the level
// where a scout of his own breaks through with a spare, is not marked as
// one a duplicate could break through; his own scout of that level is. It
// logs one line per check and a summary.
using System.Collections;
using NuvraEngine;

public class CardBookNotHeldScenarioDriver : ActivityPageDriver
{
    private const int Scout = 101, BreakthroughStone = 71150, Level = 10;

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // Level 30, three scouts of level 10 in no team and the stone of
        // their first breakthrough: each could break through with another.
        PlayerManager.GetInstance().player.level = 30;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in new[] { "s1", "s2", "s3" })
        {
            Card c = CardManager.GetInstance().CreateCard(uid, Scout, 0, 0);
            c.level = Level;
            storage.AddCard(c);
        }
        storage.props.Hold(new Prop(BreakthroughStone, 1));

        Card boss = CardManager.GetInstance().CreateCardBySid(Scout);
        boss.level = Level;
        CardBookWindow.Show(boss, BattleCardInfoWindow.DetailsBookMode);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<CardBookWindow>()) && Free(), 5f));
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        Check(book != null && book.CurrentCard() == boss && book.duplicateMark != null && !book.duplicateMark.activeSelf,
            "the boss's scout, held by no storage, is not marked for a duplicate's breakthrough");
        if (book == null) { Finish(); yield break; }
        book.CloseWindow();
        yield return StartCoroutine(Until(() => !Shown(windows.FindWindow<CardBookWindow>()), 5f));

        Card own = storage.GetCard("s2");
        CardBookWindow.Show(own, BattleCardInfoWindow.DetailsBookMode);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<CardBookWindow>()) && Free(), 5f));
        book = windows.FindWindow<CardBookWindow>();
        Check(book != null && book.CurrentCard() == own && book.duplicateMark != null && book.duplicateMark.activeSelf,
            "the player's own scout of that level is marked: a spare scout breaks it through");
        Finish();
    }
}
