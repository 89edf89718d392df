// Reads the ladder and runs a sweep in the running game against the
// loopback game server: the ladder information reply fills the groups, the
// counters, the rank reward and the player's ladder value, which the
// generated title, base and chest tables turn into a title, prices and
// rewards; a sweep start reply sets the run time and cost, its countdown
// follows the server clock as it is stepped, and a stop gives back the runs
// not made. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class LadderSweepScenarioDriver : ActivityPageDriver
{
    // The server second the scenario's sweep starts at.
    private const long SweepStart = 1800000000;

    // The server clock at the given second (and a little past it).
    private static void SetClock(long second)
    {
        GameUtil.SetServerTime((second + 1) * 1000, 0);
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // The ladder.
        LadderManager ladder = LadderManager.GetInstance();
        bool read = false;
        PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate { read = true; });
        yield return StartCoroutine(Until(() => read, 10f));
        Check(read, "the ladder information came back");
        Check(ladder.groups[0] != null && ladder.groups[0].percent == 100 && ladder.groups[0].rank == 1 && ladder.groups[2].rank == 7,
            "the three groups keep their first, third and fourth numbers");
        Check(ladder.groups[0].complete && ladder.groups[1].complete, "groups without opponents are complete");
        Player me = PlayerManager.GetInstance().player;
        LadderTitleRow title = LadderManager.GetCurrentTitle();
        Check(me.attrB == 150 && title != null && title.name == "Fighter" && title.bonusPercent == 500,
            "ladder value 150 holds the title of threshold 100: " + (title == null ? "none" : title.name));
        Check(ladder.GetRefreshMs() == 3000 && ladder.dailyLimitC == 5 && ladder.GetCountA() == 0 && ladder.dayA == GameUtil.GetServerDay(),
            "a counter of another day reads 0 and takes today: " + ladder.GetRefreshMs() + " " + ladder.GetCountA());
        Check(ladder.rankReward.CanClaim() && ladder.rankReward.value == 40, "the rank reward of 40 waits to be claimed");
        LadderAwardRow chest = ladder.GetCurrentAward();
        Check(chest != null && chest.name == "Silver chest", "the current chest is the key-2 row: " + (chest == null ? "none" : chest.name));
        Check(LadderBuyHelper.GetBuyCost(3) == 60, "three extra challenges cost 3 x 20");
        int coins = ladder.ComputeCoinReward(ladder.groups[0]), honour = ladder.ComputeHonourReward(ladder.groups[0]);
        Check(coins == 21000 && honour == 210, "group 1 at rank 1 with a 5% title bonus gives 21000 coins and 210 honour: " + coins + " " + honour);

        // A sweep of ten runs of mission 1001 (chapter kind 1): the start
        // reply gives 180 seconds and 6 stamina a run, the server started it
        // 400 seconds ago.
        me.stamina = 100;
        me.vipLevel = 0;
        me.level = 20;
        SetClock(SweepStart + 400);
        string answer = null;
        PortRegistry.get_Instance().GetPort<SweepStartPort>().Access(1001, 0, 0, 10, 0, delegate(string t) { answer = t; });
        yield return StartCoroutine(Until(() => answer != null, 10f));
        SweepManager sweep = SweepManager.GetInstance();
        SetClock(SweepStart + 400);
        Check(answer == ProtocolLiterals.SuccessStatus && sweep.active && sweep.mode == SweepManager.MainMode, "the sweep runs on the main track: " + answer);
        Check(sweep.secondsPerSweep == 180 && sweep.staminaPerSweep == 6 && me.stamina == 40, "180 seconds and 6 stamina a run, 60 paid: " + me.stamina);
        Check(sweep.mainDone == 2 && sweep.mainEnd == SweepStart + 1800, "400 seconds in, two runs are done: " + sweep.GetProgressText(0));
        SetClock(SweepStart + 1800 - 181);
        string left = sweep.UpdateProgress(0);
        Check(left == "00:03:01" && sweep.GetProgressText(0) == "8/10", "181 seconds before the end two runs are to come: " + left + " " + sweep.GetProgressText(0));
        SetClock(SweepStart + 400);
        sweep.UpdateProgress(0);

        // A card of the player's own, before the astrolabe and ladder pushes
        // that follow the stop.
        StorageManager storage = StorageManager.GetInstance();
        storage.SetCardCapacity(50);
        Card card = CardManager.GetInstance().CreateCard("aster", 1, 0, 0);
        storage.cards.Hold(card);
        CardAttr before = CardManager.GetInstance().GetTotalAttr(card);
        // Two values of the sweep windows: the server takes the first and
        // refuses the second, whose text reaches the player in the box.
        sweep.SendControl(7);
        sweep.SendControl(3);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 10f));
        MessageWindow refusal = windows.FindPopup<MessageWindow>();
        Check(refusal != null && refusal.text == "control refused", "a refused value shows the server's text once: " + (refusal == null ? "no box" : refusal.text));
        if (refusal != null) refusal.CloseWindow();
        bool stopped = false;
        PortRegistry.get_Instance().GetPort<SweepStopPort>().Access(delegate { stopped = true; });
        yield return StartCoroutine(Until(() => stopped, 10f));
        Check(stopped && me.stamina == 88, "the stop gives back the eight runs not made: " + me.stamina);
        sweep.Reset();
        SetClock(SweepStart + 100);
        Check(sweep.UpdateProgress(0) == "00:28:20" && sweep.mainDone == 0, "after a reset the run time is 0 and no run counts as done");

        // The astrolabe's full state (extra3 5, a flat 1000 hp and 10% hp for
        // every card), its update to extra3 8, and a ladder title of 1000 hp
        // that never ends.
        GoddessAstrolabeManager astrolabe = GoddessAstrolabeManager.GetInstance();
        yield return StartCoroutine(Until(() => astrolabe.GetExtraValue3() == 8 && ladder.bonusA.baseBonus.hp == 1000, 10f));
        Check(astrolabe.GetExtraValue3() == 8 && storage.GetCardCapacity() == 53,
            "the update moving extra3 from 5 to 8 adds 3 card places, the full read none: " + storage.GetCardCapacity());
        CardAttr after = CardManager.GetInstance().GetTotalAttr(card);
        Check(after.hp - before.hp == 2000, "the astrolabe's 1000 hp and the title's 1000 hp reach the card's total: " + before.hp + " -> " + after.hp);
        Check(Math.Abs(after.hpPercent - before.hpPercent - 10f) < 0.001f, "and the astrolabe's 10% hp: " + after.hpPercent);

        // Collecting: awards show the sweep's result; then nothing to collect
        // ends the sweep with the server's confirmation.
        sweep.result = -1;
        sweep.RequestResult();
        yield return StartCoroutine(Until(() => sweep.result != -1, 10f));
        yield return StartCoroutine(Until(() => windows.FindWindow<SweepResultWindow>() != null, 5f));
        Check(sweep.result == 1 && windows.FindWindow<SweepResultWindow>() != null, "awards to collect open the sweep's result: " + sweep.result);
        sweep.secondsPerSweep = 180;
        sweep.active = true;
        sweep.result = -1;
        BattleVisualsState.sweepMarker = 1;
        sweep.RequestResult();
        yield return StartCoroutine(Until(() => sweep.secondsPerSweep == 0, 10f));
        Check(sweep.result == 0 && !sweep.active && sweep.secondsPerSweep == 0, "nothing to collect ends the sweep once the server confirms: " + sweep.result + " " + sweep.active + " " + sweep.secondsPerSweep);
        Check(BattleVisualsState.sweepMarker == 0, "and the confirmation clears the sweep marker of a cup continued from it");
        Finish();
    }
}
