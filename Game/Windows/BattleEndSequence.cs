// The timed end of a battle, run as a coroutine of the battle HUD: the
// result shows, then the battle leads on by its kind. A fight of a feature
// with a way back of its own returns after its result; a fight that only
// reports a value says it in a line before the way back; a lost fight leaves
// the HUD's hints to the player (its guild fights and special chapters
// return instead); a won dungeon fight hands its mission's awards on; any
// other won fight shows its mission's stars and its cards' EXP and hands on
// to the award popups, which lead back by their own windows.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class BattleEndSequence
{
    public const string StartLine = "battle end: start";
    public const string TimeScaleLine = "battle end: time scale ";
    public const string FeatureLine = "battle end: back to the feature";
    public const string DefeatLine = "battle end: lost";
    public const string AwardsLine = "battle end: the awards";
    public const string EmblemLine = "battle end: grade emblem ";
    public const string HeroRoadLine = "battle end: the hero road's awards";
    public const string ExpeditionLine = "battle end: back to the expedition";
    public const string MineLine = "battle end: back to the mines";
    public const string ValueLine = "battle end: the fight's value line ";
    // The line of a fight that reports a value: the server's text for a won
    // fight, or for a lost one.
    public const string ResultLineKey = "battle_result_line";
    public const float ValueLineWait = 1.5f;
    public const string DungeonLine = "battle end: the dungeon mission's awards";
    // A won dungeon fight's result stands this long before its awards.
    public const float DungeonWait = 3.0f;
    // A raid's fight: its result stands this long before the mines' hub.
    public const float MineWait = 4.0f;
    // A won hero road stage or expedition fight: its result stands this long
    // before the awards or the route.
    public const float LaterWayBackWait = 3.0f;
    public const float EmblemWait = 3.0f;
    // A fight that goes back after its result: a won one after 4 s, any
    // other (and a watched fight) after 4.5 s.
    public const string ReturnAfterResultLine = "battle end: back after the result, waiting ";
    public const float ReturnWonWait = 4.0f;
    public const float ReturnWait = 4.5f;
    // A ladder fight's result stands longer, a lost one's longest.
    public const float LadderWonWait = 4.0f;
    public const float LadderLostWait = 4.5f;
    public const int LostKind = 2;
    public const float FirstWait = 1.0f;
    public const float FeatureWait = 1.5f;
    public const float LostReturnWait = 3.0f;
    public const float AwardWait = 0.3f;
    public const float HideWait = 0.5f;
    public const float ExpWait = 1.5f;
    public const float LeadWait = 0.5f;

    public BattleHudWindow hudWindow;
    public BattleReport context;
    public int chapterKind;
    public bool finished;

    public IEnumerator Run()
    {
        Log.Debug(StartLine);
        context = BattleSceneController.report ?? new BattleReport();
        BattleSceneController.ResetHitCounter();
        MaskWindow.Lock();
        GameController controller = GameController.instance;
        Time.timeScale = controller == null ? 1f : controller.normalTimeScale;
        Log.Debug(TimeScaleLine + Time.timeScale);
        yield return new WaitForSeconds(FirstWait);

        // A cross-server fight shows its grade, then the hub again.
        if (context.typeFlagC)
        {
            yield return new WaitForSeconds(FirstWait);
            string emblem = hudWindow.ShowGradeEmblem(context.battleKind == BattleSceneController.WonKind, context.value1);
            if (emblem != null)
            {
                Log.Debug(EmblemLine + emblem);
                yield return new WaitForSeconds(EmblemWait);
            }
            GoBack();
            yield break;
        }

        // A fight that reports a value says it in its line instead of the
        // won or lost effect.
        if (!ShowsValueLine(context)) hudWindow.ShowResultEffect(context.battleKind);
        // A raid's fight goes back to the mines' hub once its result stood:
        // a won one beat its defender, and the hub weighs the raid; a lost
        // one brings the hub back as it was (the server keeps the found
        // mine for another try).
        if (BattleSceneController.IsMineRaid())
        {
            Log.Debug(MineLine);
            yield return new WaitForSeconds(MineWait);
            MineManager mines = MineManager.get_Instance();
            if (context.battleKind == BattleSceneController.WonKind) mines.MarkRaidDefenderBeaten();
            else
            {
                mines.current = null;
                WindowManager.get_Instance().battleContext.returnTarget = GameController.MineHubTarget;
            }
            GoBack();
            yield break;
        }
        // A fight that goes back once its result stood: a won one's stands
        // a little shorter; a watched fight's (a match of the arena played
        // again) stands long.
        if (context.typeFlagF || context.typeFlagH)
        {
            float wait = context.typeFlagF && context.battleKind == BattleSceneController.WonKind ? ReturnWonWait : ReturnWait;
            Log.Debug(ReturnAfterResultLine + wait);
            yield return new WaitForSeconds(wait);
            GoBack();
            yield break;
        }
        // A fight that only reports a value (a replayed cross-server fight,
        // a friendly ladder fight) says it in a line over the battle, which
        // stands a moment before the way back; the ladder's result does not
        // follow a friendly fight, and it counts no ladder fight.
        if (ShowsValueLine(context))
        {
            // A report without its value says nothing rather than a bare
            // caption.
            string line = ResultLine(context);
            Log.Debug(ValueLine + (line ?? "(none)"));
            if (line != null) WindowManager.get_Instance().ShowMessageLine(line, false);
            yield return new WaitForSeconds(ValueLineWait);
            GoBack();
            yield break;
        }
        Mission mission = BattleHudWindow.CurrentMission();
        chapterKind = mission == null ? 0 : mission.GetChapterKind();
        // A hero road stage and an expedition fight have their own way back
        // too, but only once the battle is won: a lost one leaves the HUD's
        // hints to the player like any other lost fight.
        BattleSceneController.ReturnBranch branch = BattleSceneController.ChooseReturn(BattleSceneController.ReturnMarkers.Read(context));
        bool wayBackWhenWon = branch == BattleSceneController.ReturnBranch.HeroRoad || branch == BattleSceneController.ReturnBranch.Expedition;
        if (BattleSceneController.ReturnsToItsFeature(context) && !BattleSceneController.ShowsGainsBeforeItsWayBack(context) && !wayBackWhenWon)
        {
            Log.Debug(FeatureLine);
            if (context.typeFlagI && !context.typeFlagJ)
            {
                LadderManager.GetInstance().CountLadderFight();
                yield return new WaitForSeconds(context.battleKind == BattleSceneController.WonKind ? LadderWonWait : LadderLostWait);
            }
            else yield return new WaitForSeconds(FeatureWait);
            Finish();
            yield break;
        }

        if (context.battleKind == LostKind)
        {
            if (controller != null)
            {
                controller.SetAlternateView(false);
                controller.SetSceneObjectActive(false);
            }
            GuildManager guild = GuildManager.GetInstance();
            bool guildFight = guild != null && guild.guildBattle;
            if (!guildFight && chapterKind != FuBenManager.SpecialKind)
            {
                Log.Debug(DefeatLine);
                hudWindow.ShowDefeatHints();
                finished = true;
                yield break;
            }
            yield return new WaitForSeconds(LostReturnWait);
            GoBack();
            yield break;
        }

        // A won dungeon fight: its mission's awards, shown whole, once the
        // result stood; the cards' EXP is not shown. The won report has
        // recorded the mission as cleared in the dungeon's state already;
        // the challenge it used was counted when the server started it
        // (`MissionProgressPort.CountDungeonStart`), so a lost one counts
        // too. The way back after the award window lets the mission go
        // (that window and the way back still read it).
        if (BattleSceneController.IsDungeonFight())
        {
            Log.Debug(DungeonLine);
            yield return new WaitForSeconds(DungeonWait);
            Finish();
            yield break;
        }

        // A won hero road stage: its awards, which lead on along the road.
        // A won expedition fight: back to its route once the result stood.
        if (wayBackWhenWon)
        {
            Log.Debug(branch == BattleSceneController.ReturnBranch.HeroRoad ? HeroRoadLine : ExpeditionLine);
            yield return new WaitForSeconds(LaterWayBackWait);
            Finish();
            yield break;
        }

        Log.Debug(AwardsLine);
        yield return new WaitForSeconds(AwardWait);
        if (!context.typeFlagA && mission != null && chapterKind == FuBenManager.MainKind)
            yield return new WaitForSeconds(hudWindow.ShowStarRating());

        // What the cards gained: the team's standing cards, then the lead
        // (unless it is at its top level).
        BattleSceneController board = BattleSceneController.get_Instance();
        List<CardExpAward> entries = BattleSceneController.AwardCardEntries();
        if (board != null) board.ShowTeamExpGains(entries);
        yield return new WaitForSeconds(ExpWait);
        BattleUnit lead = board == null || board.ownTeam == null ? null : board.ownTeam.leaderUnit;
        if (lead != null && lead.card != null && !lead.card.IsMaxLevel())
        {
            CardExpAward leadEntry = BattleSceneController.FindAwardEntry(lead, entries);
            if (leadEntry != null)
            {
                yield return new WaitForSeconds(LeadWait);
                board.ShowFigureExpGain(lead, leadEntry);
                yield return new WaitForSeconds(LeadWait);
            }
        }
        hudWindow.HideResultDisplays();
        yield return new WaitForSeconds(HideWait);
        Finish();
    }

    // A fight of the value-reporting kind, or a ladder fight of the kind
    // that reports a value in place of the ladder's result.
    public static bool ShowsValueLine(BattleReport r)
    {
        return r != null && (r.typeFlagG || (r.typeFlagI && r.typeFlagJ));
    }

    // The value line: the server's text for the fight's result, a lost
    // fight's its own; null when the report carries none.
    public static string ResultLine(BattleReport r)
    {
        string value = r.battleKind == LostKind ? r.textB : r.textA;
        if (string.IsNullOrEmpty(value) || value.Trim().Length == 0) return null;
        return TextTableManager.GetInstance().GetTextWithOneArg(ResultLineKey, value);
    }

    // Straight back to the scene the fight came from, past the awards. The
    // lock the sequence took goes with it.
    private void GoBack()
    {
        hudWindow.HideResultDisplays();
        MaskWindow.Unlock();
        finished = true;
        BattleSceneController.ReturnToMainScene();
    }

    // The way on after the result: the awards or the way back. The lock
    // the sequence took goes with it.
    private void Finish()
    {
        hudWindow.HideResultDisplays();
        MaskWindow.Unlock();
        finished = true;
        BattleSceneController.AfterResult();
    }
}
