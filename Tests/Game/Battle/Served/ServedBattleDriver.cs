// Plays a battle the local game server fought: logs in, starts mission 1001
// through its port, and follows the pushed report in the battle scene: the
// scene loads with both sides of the served teams, plays every turn of the
// report (its frame kept after the first round) and shows the result the report
// names. It logs one line per check and a summary.
using System.Collections;
using System.Collections.Generic;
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

    // The buff table's daze is a status of kind 5.
    private const int DazeKind = 5;

    private static BattleCardActor Of(BattleUnit u) { return BattleCardActor.Of(u); }

    private static bool Near(float a, float b) { return System.Math.Abs(a - b) < 1e-4f; }

    private static int Opaque(Texture2D t, int row)
    {
        int n = 0;
        for (int x = 0; x < t.width; x++)
            if (t.GetPixel(x, row).a > 0.5f) n++;
        return n;
    }

    // Whether the picture is an arrow whose point is at its top (up) or its
    // bottom: its point's row narrow, the foot of its head wide, and the
    // picture's corners clear.
    private static bool Points(Texture2D t, bool up)
    {
        int h = t.height, point = up ? h - 1 : 0, foot = up ? h - 9 : 8;
        return Opaque(t, point) > 0 && Opaque(t, point) * 4 <= Opaque(t, foot) && t.GetPixel(0, point).a < 0.5f && t.GetPixel(t.width - 1, point).a < 0.5f;
    }

    // The card that struck the fight's first hit: the one whose attack rose.
    private static BattleCardActor FirstStriker(BattleSceneController c)
    {
        foreach (BattleUnit u in c.units)
        {
            BattleCardActor a = BattleCardActor.Of(u);
            if (a != null && a.buffs.Exists(b => b.Kind == BattleBuffData.AttributeKind)) return a;
        }
        return null;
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
        // The cards strike in turn, a ranged card's next cast starting while
        // the last hit's numbers still rise. Once both cards have begun their
        // first strike the battle's own interrupt holds the flow at the end
        // of that step group; the frame is kept when every card is at rest,
        // every bar shows what it holds and the hit counter has slid out,
        // whatever the frame a hit came in, and the flow then goes on. (The
        // counter holds 2 s of game time after its last hit; a loaded
        // machine adds frames before the board rests, so a frame kept while
        // it still showed would depend on the machine.)
        bool held = false;
        foreach (object step in UntilInPlace(() => Application.loadedLevel != SceneLoader.BattleScene
                                                   || (Of(own) != null && Of(enemy) != null && Of(own).strikes >= 1 && Of(enemy).strikes >= 1), 30f)) yield return step;
        c.SetInterrupt(delegate { held = true; });
        string unrest = "";
        foreach (object step in UntilInPlace(delegate
        {
            if (Application.loadedLevel != SceneLoader.BattleScene) return true;
            bool rests = held && BattleBoardRest.StrikesAtRest(c, 2) && BattleBoardRest.BarsSettled(c) && BattleBoardRest.CounterGone();
            if (!rests) unrest = BattleBoardRest.Why(c);
            return rests;
        }, 30f)) yield return step;
        Check(held && Strikes(own) == 1 && Strikes(enemy) == 1 && BattleBoardRest.StrikesAtRest(c, 2) && BattleBoardRest.BarsSettled(c),
            "both cards strike on the board in the first round and the board comes to rest ("
            + (held ? "held" : "not held") + "; " + unrest + ")");
        // Each side's card is a scout, whose first skill is its quick shot:
        // a ranged triple shot, three shots a strike of which only the last
        // reports the arrival.
        Check(Of(own) != null && Of(enemy) != null && Of(own).shotsLaunched == 3 && Of(own).shotsArrived == 1
              && Of(enemy).shotsLaunched == 3 && Of(enemy).shotsArrived == 1,
            "each scout's quick shot flies as three shots, the last reporting its arrival ("
            + (Of(own) == null ? "-" : Of(own).shotsLaunched + "/" + Of(own).shotsArrived) + ", "
            + (Of(enemy) == null ? "-" : Of(enemy).shotsLaunched + "/" + Of(enemy).shotsArrived) + ")");
        // The report's buffs of the first round: the fight's first hit
        // dazes its target (a status whose visual stands over the card) and
        // raises its striker's attack (the attack indicator in the colour of
        // a rise, and the change risen over the card as a text); every
        // strike fills its side's gauge by 2.5.
        BattleCardActor striker = FirstStriker(c), dazed = striker == null ? null : Of(striker == BattleCardActor.Of(own) ? enemy : own);
        BattleBuff daze = dazed == null ? null : dazed.shownBuff;
        Check(daze != null && daze.Kind == DazeKind && daze.visual != null && daze.visual.activeInHierarchy,
            "the first hit dazes its target: the status shows over the card");
        GameObject attack = striker == null ? null : striker.indicators[0];
        Check(striker != null && attack != null && attack.activeSelf && striker.buffs.Exists(b => b.Kind == BattleBuffData.AttributeKind)
              && attack.GetComponent<Renderer>().sharedMaterial == striker.indicatorMaterials[1] && !striker.indicators[1].activeSelf,
            "the first hit raises its striker's attack: the attack indicator shows a rise, the others stay hidden");
        // A rise shows as an arrow pointing up, a fall as one pointing down:
        // narrow at its point, wide at its head's foot, clear around it.
        Texture2D rise = attack == null ? null : attack.GetComponent<Renderer>().sharedMaterial.mainTexture as Texture2D;
        Texture2D fall = striker == null || striker.indicatorMaterials[5] == null ? null : striker.indicatorMaterials[5].mainTexture as Texture2D;
        Check(rise != null && Points(rise, true) && fall != null && Points(fall, false),
            "the attack indicator's rise is an arrow pointing up, its fall one pointing down");
        Check(striker != null && striker.floatingTextsShown == 1, "the attack's rise rises over the striker as a text once");
        BattleWindow window = WindowManager.get_Instance().FindWindow<BattleWindow>();
        Check(window != null && Near(window.ownGauge, 2.5f) && Near(window.otherGauge, 2.5f),
            "each side's gauge filled by 2.5 for its one strike, once for a triple hit ("
            + (window == null ? "no window" : window.ownGauge + ", " + window.otherGauge) + ")");
        KeptFrames.Capture("servedbattle-round1.png");
        yield return null;
        // The flow goes on from where the interrupt held it.
        c.interruptPending = false;
        c.interruptCallback = null;
        if (held) c.AdvanceAction();
        // The second round's first hit takes the daze off again: its visual
        // goes and the card keeps no status.
        foreach (object step in UntilInPlace(() => dazed == null || dazed.unit.dead
                                                  || (!dazed.buffs.Exists(b => b.Kind == DazeKind) && daze.visual == null), 30f)) yield return step;
        Check(dazed != null && (dazed.unit.dead || (!dazed.buffs.Exists(b => b.Kind == DazeKind) && dazed.shownBuff == null && daze.visual == null)),
            "the second round takes the daze off its card, and its visual goes");
        foreach (object step in UntilInPlace(() => window != null && window.resultShown, 60f)) yield return step;
        Check(window != null && window.resultShown, "the battle plays to its result");
        Check(c.turnIndex >= 2 && Strikes(own) >= 2, "the turns play one after another: turn " + c.turnIndex + ", " + Strikes(own) + " strikes");
        // The blow that ends it is a triple shot's last: the screen flashes
        // once, though no single hit's final-hit routine runs.
        Check(c.lastBlows == 1 && c.finalHits == 0, "the triple shot's last that ends the battle flashes the screen once ("
            + c.lastBlows + " flashes, " + c.finalHits + " final-hit routines)");
        Check(report.battleKind == 1 && enemy != null && enemy.dead && own != null && !own.dead, "the report's win: the opponent has fallen, the player's card stands");
        // The strikes landed the report's hits through the cards' actors: the
        // player's card has what the report leaves it, the opponent's empty
        // bar ran its defeat once, and every strike told its step group's
        // player it was done.
        BattleHpInfo ownFinal;
        bool ownKnown = report.finalHp != null && own != null && report.finalHp.TryGetValue(own.unitId, out ownFinal)
            && own.currentHp == System.Math.Max(0, own.baseHp + ownFinal.total);
        BattleCardActor ownActor = BattleCardActor.Of(own), enemyActor = BattleCardActor.Of(enemy);
        Check(ownKnown && enemy != null && enemy.currentHp == 0 && (object)enemyActor != null && enemyActor.defeats == 1,
            "the hits leave the player's card what the report says and the opponent's defeat runs once ("
            + (own == null ? "none" : own.currentHp.ToString()) + ", " + (enemyActor == null ? "no actor" : enemyActor.defeats + " defeats") + ")");
        Check(ownActor != null && ownActor.strikes > 0 && ownActor.strikesDone == ownActor.strikes && ownActor.reportedTo != null
            && (object)enemyActor != null && enemyActor.strikesDone == enemyActor.strikes,
            "every strike reports its end to its step group's player");
        // The battle's end: the fallen card leaves the board a moment later
        // (or with the scene, when the way back comes first); while the
        // board is still there, the standing card's object stays.
        foreach (object step in UntilInPlace(() => enemyActor == null, 10f)) yield return step;
        bool boardLeft = Application.loadedLevel != SceneLoader.BattleScene;
        Check(enemyActor == null && (boardLeft || ownActor != null), "the fallen card's object goes after the battle, the standing card's stays");
        yield return StartCoroutine(AwardPopups());
        Finish();
    }

    // The won battle is a mission's: its prizes show whole in the mission's
    // award window as the battle ends, no popup one by one. Its 100 gold and
    // 50 experience; the result panel's end leaves the way back to the
    // window, whose button takes the battle back with the input free.
    private IEnumerator AwardPopups()
    {
        WindowManager windows = WindowManager.get_Instance();
        BattleSceneController board = Scene();
        FubenAwardWindow award = null;
        bool popped = false;
        foreach (object step in UntilInPlace(delegate
        {
            popped |= windows.FindPopup<ItemGivenWindow>() != null;
            award = windows.FindPopup<FubenAwardWindow>();
            return Application.loadedLevel != SceneLoader.BattleScene
                || (award != null && award.IsAtRest() && award.gainLabelA.text == "50" && award.gainLabelB.text == "100"
                    && board != null && board.resultOver);
        }, 60f)) yield return step;
        Check(award != null && award.gainLabelA.text == "50" && award.gainLabelB.text == "100" && award.gainLabelC.text == "0"
            && award.titleLabel.text == "Mission cleared" && award.buttonPanel.activeInHierarchy,
            "the won mission's prizes show whole in its award window: " + (award == null ? "no window"
                : award.gainLabelA.text + " experience, " + award.gainLabelB.text + " money, " + award.gainLabelC.text + " gems"));
        KeptFrames.Capture("servedbattle-award.png");
        yield return null;
        AwardPopupChain chain = board == null ? null : board.GetComponent<AwardPopupChain>();
        Check(Application.loadedLevel == SceneLoader.BattleScene && chain != null && chain.wholeOpen && !board.returning,
            "the result panel has gone and the battle waits on the open award window");
        if (award != null)
        {
            Transform close = award.transform.Find("Content/ButtonPanel/close");
            if (close != null) Tap(close.gameObject);
        }
        int scene = BattleSceneController.lastReturnScene;
        foreach (object step in UntilInPlace(delegate
        {
            popped |= windows.FindPopup<ItemGivenWindow>() != null;
            return Application.loadedLevel != SceneLoader.BattleScene && Application.loadedLevel == BattleSceneController.lastReturnScene
                && Free() && windows.FindPopup<FubenAwardWindow>() == null;
        }, 30f)) yield return step;
        scene = BattleSceneController.lastReturnScene;
        Check(Application.loadedLevel == scene && Free() && windows.FindPopup<FubenAwardWindow>() == null,
            "its close takes the battle back to scene " + scene + (scene == SceneLoader.MainScene ? " (the mission was fought at once: no road to go back to)" : "") + " with the input free");
        Check(!popped, "no prize pops up on its own");
    }
}
