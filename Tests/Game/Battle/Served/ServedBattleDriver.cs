// Plays a battle the local game server fought: logs in, starts mission 1001
// through its port, and follows the pushed report in the battle scene: the
// scene loads with both sides of the served teams, plays every turn of the
// report (its frame kept after the first round) and shows the result the report
// names. It logs one line per check and a summary.
using System.Collections;
using NuvraEngine;

public class ServedBattleDriver : ActivityPageDriver
{
    protected override string Tag { get { return "servedbattle"; } }

    private static BattleSceneController Scene() { return BattleSceneController.get_Instance(); }

    private static int Strikes(BattleUnit u)
    {
        BattleCardActor a = u == null ? null : BattleCardActor.Of(u);
        return a == null ? 0 : a.strikesDone;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().Access(1001, 1, 0, null);
        foreach (object step in UntilInPlace(() => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null, 30f)) yield return step;
        Check(Application.loadedLevel == SceneLoader.BattleScene && Scene() != null, "the served report loads the battle scene");
        if (Scene() == null) { Finish(); yield break; }
        BattleSceneController c = Scene();
        BattleReport report = BattleSceneController.report;
        foreach (object step in UntilInPlace(() => c.started, 30f)) yield return step;
        Check(c.started, "the battle starts");
        // The player's one card is fielded at its army place (unit 11), the
        // mission's one opponent at its own (unit 21); neither side has a
        // leader, since the player has no beast.
        BattleUnit own = c.FindUnit(11), enemy = c.FindUnit(21);
        Check(c.ownTeam != null && c.ownTeam.members != null && c.ownTeam.members.Count == 1 && c.ownTeam.leaderUnit == null
              && c.enemyTeam != null && c.enemyTeam.members != null && c.enemyTeam.members.Count == 1
              && own != null && enemy != null && own.view != null && enemy.view != null,
              "the sides are the player's card and the mission's one opponent, both on the board");
        // The bars ease toward their values and the cards strike in turn: the
        // frame is kept once each card has struck once (the first round),
        // every card is at rest and every bar shows what it holds, whatever
        // the frame a hit came in.
        foreach (object step in UntilInPlace(() => Strikes(own) == 1 && Strikes(enemy) == 1 && BattleBoardRest.StrikesAtRest(c, 2)
                                                   && BattleBoardRest.BarsSettled(c), 30f)) yield return step;
        Check(Strikes(own) == 1 && Strikes(enemy) == 1, "both cards strike on the board in the first round");
        Application.CaptureScreenshot("servedbattle-round1.png");
        yield return null;
        BattleWindow window = WindowManager.get_Instance().FindWindow<BattleWindow>();
        foreach (object step in UntilInPlace(() => window != null && window.resultShown, 60f)) yield return step;
        Check(window != null && window.resultShown, "the battle plays to its result");
        Check(c.turnIndex >= 2 && Strikes(own) >= 2, "the turns play one after another: turn " + c.turnIndex + ", " + Strikes(own) + " strikes");
        Check(report.battleKind == 1 && enemy != null && enemy.dead && own != null && !own.dead, "the report's win: the opponent has fallen, the player's card stands");
        // The strikes landed the report's hits through the cards' actors: the
        // player's card has what the report leaves it, the opponent's empty
        // bar ran its defeat once, and every strike told its step group's
        // player it was done.
        BattleHpInfo ownFinal;
        bool ownKnown = report.finalHp != null && own != null && report.finalHp.TryGetValue(own.unitId, out ownFinal)
            && own.currentHp == System.Math.Max(0, own.baseHp + ownFinal.total);
        BattleCardActor ownActor = BattleCardActor.Of(own), enemyActor = BattleCardActor.Of(enemy);
        Check(ownKnown && enemy != null && enemy.currentHp == 0 && enemyActor != null && enemyActor.defeats == 1,
            "the hits leave the player's card what the report says and the opponent's defeat runs once ("
            + (own == null ? "none" : own.currentHp.ToString()) + ", " + (enemyActor == null ? "no actor" : enemyActor.defeats + " defeats") + ")");
        Check(ownActor != null && ownActor.strikes > 0 && ownActor.strikesDone == ownActor.strikes && ownActor.reportedTo != null
            && enemyActor != null && enemyActor.strikesDone == enemyActor.strikes,
            "every strike reports its end to its step group's player");
        Finish();
    }
}
