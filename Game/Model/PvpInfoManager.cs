// The PvP cup as the player sees it: the cup's state and countdown, the
// stage and its opponent, and the battle formations of the contestants.
using System;
using System.Collections.Generic;

public class PvpInfoManager
{
    public const int LastStage = 3;

    public PvpCupInfo cupInfo;
    public PvpCupCounter counter;
    public List<BattleFormationCard[]> formations = new List<BattleFormationCard[]>();
    public PvpOppInfo opponentRef;
    public Timer timer;
    public Action<int> timeListener;
    public PvpOppInfo currentOpponent;
    public int stage;
    public bool leaving;
    public int opponentIndex;
    public int value48;
    public int challengeKey;
    // Where the cup's windows were opened from: 1 from the mission road's
    // head-up window, 2 when the cup continues from the cup sweep awards.
    public int entryRoute;
    public const int RoadEntryRoute = 1;
    public const int SweepEntryRoute = 2;
    // Set when a battle ends.
    public bool battleEnded;
    // Told by a PvP fight's award popups once they are done: whether the
    // fight's PvP mode was 1.
    public bool awardModeOne;
    // Set once the fight's award banner has swept through.
    public bool awardBannerDone;
    // Whether the login snapshot found the cup open.
    public bool cupOpenAtLogin;

    // The arena's offered opponents, the page picked among them, and the
    // list's mode: in mode 1 the entries show their first state look.
    public List<PvpOppInfo> opponents = new List<PvpOppInfo>();
    public int selectedIndex;
    public int listMode;

    public void SetOpponents(List<PvpOppInfo> list) { opponents = list ?? new List<PvpOppInfo>(); }

    // Null for an index the list does not hold.
    public PvpOppInfo GetOpponent(int index)
    {
        return index < 0 || index >= opponents.Count ? null : opponents[index];
    }

    public int GetListMode() { return listMode; }

    // Whether the opponent stands above the player: its level, from its
    // experience, over the player's own.
    public bool IsStrongerOpponent(PvpOppInfo opponent)
    {
        if (opponent == null) return false;
        return PvpOpponentLevel(opponent.value4) > PlayerManager.GetInstance().player.level;
    }

    public static int PvpOpponentLevel(long exp)
    {
        return LevelExpSampleManager.GetInstance().GetLevelForExpFrom(Player.PlayerCurve, exp, 0);
    }

    public static PvpInfoManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("PvpInfoManager") as PvpInfoManager;
    }

    public void SetCupInfo(int endTime, string state, int stageBase, PvpOppInfo[] contestants)
    {
        cupInfo = new PvpCupInfo(endTime, state, stageBase, contestants);
        BuildAllFormations();
    }

    public void SetCupCounter(int first, int second) { counter = new PvpCupCounter(first, second); }
    public PvpCupInfo GetCupInfo() { return cupInfo; }
    public PvpCupCounter GetCupCounter() { return counter; }
    public void ClearCupInfo() { cupInfo = null; }

    // A PvP flow is under way (the mission road keeps its lock for it), and
    // a road that waits for the cup record to come in.
    public bool busy;
    public bool pending;

    // Takes a cup record (null keeps the one held) and answers how many
    // opponents it offers: 0 or less when there is nothing to fight yet.
    public int SetPvpInfo(PvpCupInfo info)
    {
        if (info != null) cupInfo = info;
        return cupInfo == null || cupInfo.contestants == null ? 0 : cupInfo.contestants.Length;
    }

    // Asks the server for the cup record again; the wait it was asked for
    // ends with the reply.
    public void RefreshFollowUp()
    {
        PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate(bool ok)
        {
            pending = false;
            // A cup that has started while the road is on top takes over.
            MissionMainWindow road = WindowManager.get_Instance().GetTopWindow() as MissionMainWindow;
            if (ok && cupInfo != null && road != null) road.OnPvpCupStart();
        });
    }
    // The cup's front door opens on a fresh cup state, and on a served
    // ranking list 1: the list is read again first once it has expired.
    public void RequestCupEntry(Action open)
    {
        PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate(bool ok) { OpenAfterRanking(open); });
    }

    // The cup's round numbers are read first (the front door shows the
    // round the server holds); a reply that cannot be read leaves them
    // unknown and the door still opens.
    public static void OpenAfterRanking(Action open)
    {
        PvpResultPort rounds = PortRegistry.get_Instance().GetPort<PvpResultPort>();
        rounds.onReplyFailed = delegate(Exception e)
        {
            OpenWithRanking(open);
            return true;
        };
        rounds.Access(delegate { OpenWithRanking(open); });
    }

    private static void OpenWithRanking(Action open)
    {
        RankManager ranks = RankManager.GetInstance();
        if (GameUtil.GetServerTimeSeconds() < ranks.GetRefreshTime(EntryRankKind)) open();
        else ranks.RequestRanking(EntryRankKind, open);
    }

    public const int EntryRankKind = 1;

    public void ApplySnapshotResult(bool open) { cupOpenAtLogin = open; }

    public const string CupNoticeLine = "pvp cup: notice over the road, seconds left ";
    public const string NoCupLine = "pvp cup: no cup running, the road goes on";

    // A PvP point on the road: the cup is asked for, and a cup that runs is
    // announced by its notice over the road, whose end lets the road go on
    // (a tap on it leads into the cup); without a running cup the road goes
    // on at once.
    public void AnnounceCupOnRoad()
    {
        PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate(bool ok)
        {
            MissionSceneController road = MissionSceneController.instance;
            int left = GetRemainingSeconds();
            if (ok && cupInfo != null && left > 0 && road != null)
            {
                Log.Debug(CupNoticeLine + left);
                WindowManager.get_Instance().OpenPopup<PvpCupNoticeWindow>();
                return;
            }
            Log.Debug(NoCupLine);
            if (road != null) road.Continue();
            else MaskWindow.Unlock();
        });
    }

    public int GetRemainingSeconds()
    {
        return cupInfo == null ? 0 : cupInfo.endTime - GameUtil.GetServerTimeSeconds();
    }

    // Whether the server has told the cup's round numbers.
    public bool KnowsRounds() { return counter != null; }

    public int GetRoundNumber()
    {
        int first = counter == null ? 0 : counter.first;
        return cupInfo != null && GetRemainingSeconds() > 0 ? first + cupInfo.stageBase - 1 : first;
    }

    public int GetPhaseSecondsLeft(Action<int> listener)
    {
        timeListener = listener;
        return GetRemainingSeconds();
    }

    public void StartTimer()
    {
        if (timer != null) return;
        timer = TimerManager.get_Instance().CreateTimer(1000);
        timer.SetOnTick(OnTimerTick);
        // The first tick comes with the next frame, so the window shows the
        // full remaining time at once.
        timer.Start(true);
    }

    public void OnTimerTick()
    {
        int remaining = GetRemainingSeconds();
        if (remaining > 0)
        {
            if (timeListener != null) timeListener(remaining);
            return;
        }
        timeListener = null;
        if (timer != null) timer.Stop();
        timer = null;
    }

    public void StartStage() { stage = cupInfo == null ? 0 : cupInfo.stageBase; }
    public int GetStage() { return stage; }

    private PvpOppInfo Contestant(int index)
    {
        PvpOppInfo[] c = cupInfo == null ? null : cupInfo.contestants;
        return c == null || index < 0 || index >= c.Length ? null : c[index];
    }

    private bool IsAdvanced(int index)
    {
        PvpOppInfo c = Contestant(index);
        return c != null && c.advanced == 1;
    }

    // The current opponent by the phase on screen: entry 1 in the first
    // round; entry 2 when it advanced, else entry 3 when it did, in the
    // semi-final; the last advancing entry from index 4 on in the final.
    public void FindCurrentOpponent()
    {
        if (stage == 1) opponentIndex = 1;
        else if (stage == 2)
        {
            if (IsAdvanced(2)) opponentIndex = 2;
            else if (IsAdvanced(3)) opponentIndex = 3;
        }
        else if (stage == LastStage && cupInfo != null)
        {
            for (int i = 4; i < cupInfo.contestants.Length; i++)
                if (IsAdvanced(i)) opponentIndex = i;
        }
    }

    // Null without a cup, and when the table is shorter than the stage needs.
    public PvpOppInfo GetCurrentOpponent() { return Contestant(opponentIndex); }
    public void SetCurrentOpponent() { currentOpponent = GetCurrentOpponent(); }

    public bool IsCurrentOpponent(PvpOppInfo contestant)
    {
        if (contestant == null || cupInfo == null) return false;
        if (stage == 1) return SameUid(Contestant(1), contestant);
        if (stage == 2) return contestant.advanced == 1 && (SameUid(Contestant(2), contestant) || SameUid(Contestant(3), contestant));
        if (stage == LastStage)
        {
            for (int i = 4; i < cupInfo.contestants.Length; i++)
                if (IsAdvanced(i) && SameUid(Contestant(i), contestant)) return true;
        }
        return false;
    }

    private static bool SameUid(PvpOppInfo a, PvpOppInfo b)
    {
        return a != null && a.uid == b.uid;
    }

    // Keeps the opponent of the coming fight and builds its formation.
    public void PrepareOpponent(PvpOppInfo contestant)
    {
        opponentRef = contestant;
        formations = new List<BattleFormationCard[]> { BuildFormation(contestant) };
    }

    public void BuildAllFormations()
    {
        if (cupInfo == null || cupInfo.state != ProtocolLiterals.PvpKnockoutState) return;
        formations = new List<BattleFormationCard[]>();
        foreach (PvpOppInfo c in cupInfo.contestants) formations.Add(BuildFormation(c));
    }

    public BattleFormationCard[] GetStageFormation()
    {
        if (formations.Count == 0) return null;
        int index = cupInfo != null && cupInfo.contestants.Length == 3 ? opponentIndex : 0;
        return index >= 0 && index < formations.Count ? formations[index] : null;
    }

    public BattleFormationCard[] BuildPlayerFormation()
    {
        return MissionFormationPort.BuildOwnSide(null);
    }

    // Display cards of the contestant's samples at its formation's positions,
    // at the level of their experience, with their own hit points.
    public static BattleFormationCard[] BuildFormation(PvpOppInfo contestant)
    {
        PvpOppInfoEntry[] cards = contestant == null || contestant.entries == null ? new PvpOppInfoEntry[0] : contestant.entries;
        BattleFormationCard[] slots = new BattleFormationCard[cards.Length];
        FormationManager formationsTable = FormationManager.GetInstance();
        for (int i = 0; i < cards.Length; i++)
        {
            PvpOppInfoEntry e = cards[i];
            Card card = CardManager.GetInstance().CreateCardBySidWithValues(e.sid, e.value3, e.value4);
            CardSample sample = CardSampleManager.GetInstance().GetSample(e.sid);
            BattleFormationCard slot = new BattleFormationCard(card, formationsTable.GetFormationPosition(contestant.formationId, e.index));
            slot.SetLevel(LevelExpSampleManager.GetInstance().GetLevelForExp(sample.expCurveSid, e.value));
            slots[i] = slot;
        }
        return slots;
    }

    // A type-1 challenge costs two stamina, a type-2 one two of the third
    // resource; other types send nothing.
    public void Challenge(int type)
    {
        SetCurrentOpponent();
        if (currentOpponent == null || (type != 1 && type != 2)) return;
        PortRegistry.get_Instance().GetPort<PvpFightPort>().Access(type, currentOpponent.uid, challengeKey, delegate
        {
            Player p = PlayerManager.GetInstance().player;
            if (type == 1) p.stamina = Math.Max(0, p.stamina - ChallengeCost);
            else p.resource3 = Math.Max(0, p.resource3 - ChallengeCost);
        });
    }

    public const int ChallengeCost = 2;

    // The PvP points a cup fight takes: one for a normal attack (kind 1),
    // three for a full one (kind 2).
    public const int PvpPointsResource = 2;
    public const int NormalAttack = 1, FullAttack = 2;

    public static int CupFightCost(int kind) { return kind == FullAttack ? 3 : kind == NormalAttack ? 1 : 0; }

    // The cup fight against the current opponent, with where the cup was
    // entered from; its reply takes the fight's points. Nothing is sent
    // without a current opponent or for another kind. The window is the
    // one the fight was started from.
    public void StartCupFight(int kind, WindowBase window)
    {
        PvpOppInfo opponent = GetCurrentOpponent();
        if (opponent == null || CupFightCost(kind) == 0)
        {
            Log.Warn("pvp cup: no fight of kind " + kind + (opponent == null ? " without an opponent" : ""));
            MaskWindow.Unlock();
            return;
        }
        currentOpponent = opponent;
        PortRegistry.get_Instance().GetPort<PvpFightPort>().Access(kind, opponent.uid, entryRoute, delegate
        {
            PlayerManager.GetInstance().player.ConsumeResource(CupFightCost(kind), PvpPointsResource);
            // The battle the reply brings returns to the cup.
            BattleVisualsState.pendingPvpReturn = 1;
        });
    }

    public void RequestCupInfo() { PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(OnCupInfoRefreshed); }

    // While the cup runs the callback comes at once; else after the cup's
    // record has been read again.
    public void RequestCupInfoThen(Action callback)
    {
        if (GetRemainingSeconds() > 0)
        {
            if (callback != null) callback();
            return;
        }
        PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate(bool ok)
        {
            OnCupInfoReply(ok);
            if (callback != null) callback();
        });
    }

    public void OnCupInfoReply(bool ok)
    {
        if (!ok) return;
        StartStage();
        StartTimer();
    }

    public void OnCupInfoRefreshed(bool ok)
    {
        if (!ok) return;
        PvpCupBracketWindow w = WindowManager.get_Instance().FindWindow<PvpCupBracketWindow>();
        if (w != null && !w.closeRequested) w.Refresh();
        StartTimer();
    }

    public void OpenCupWindow(object argument)
    {
        if (GameController.instance != null)
        {
            GameController.instance.SetAlternateView(false);
            GameController.instance.SetSceneObjectActive(false);
        }
        WindowManager.get_Instance().OpenWindowWithCallback<PvpCupBracketWindow>(delegate(PvpCupBracketWindow w) { w.argument = argument; });
    }

    // Back from the PvP view: the alternate view off, the scene object put
    // away, and the cup's window of its state; with no cup state to show,
    // the main window, so the player is never left on an empty screen.
    public void LeavePvpView()
    {
        if (GameController.instance != null)
        {
            GameController.instance.SetAlternateView(false);
            GameController.instance.SetSceneObjectActive(false);
        }
        if (HasCupWindowState()) OpenCupWindowByState();
        else WindowManager.get_Instance().OpenMainWindow();
    }

    // Whether the cup state is one that a cup window belongs to.
    public bool HasCupWindowState()
    {
        string state = cupInfo == null ? null : cupInfo.state;
        return state == ProtocolLiterals.PvpSignUpState || state == ProtocolLiterals.PvpKnockoutState;
    }

    public void OpenCupWindowByState()
    {
        string state = cupInfo == null ? null : cupInfo.state;
        if (state == ProtocolLiterals.PvpSignUpState) WindowManager.get_Instance().OpenWindow<PvpCupOpponentsWindow>();
        else if (state == ProtocolLiterals.PvpKnockoutState) WindowManager.get_Instance().OpenWindow<PvpCupBracketWindow>();
    }

    // Leaving ends the cup and returns to the main scene; a won battle
    // shows its result after the cup has been read again, a lost one at once.
    public void OnBattleEnd(bool won)
    {
        if (leaving)
        {
            Clear();
            SceneLoader.Instance.LoadScene(SceneLoader.MainScene, null, null);
            return;
        }
        if (won)
        {
            stage = cupInfo == null ? stage : cupInfo.stageBase;
            PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate { OpenResult(true); });
            return;
        }
        Clear();
        OpenResult(false);
    }

    private static void OpenResult(bool won)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<PvpResultWindow>(delegate(PvpResultWindow w) { w.Init(won, 0, 0); });
    }

    public void RequestLadderChallenge(string opponentId) { RequestLadderChallenge(opponentId, null); }

    public void RequestLadderChallenge(string opponentId, Action<string> callback)
    {
        LadderManager ladder = LadderManager.GetInstance();
        PortRegistry.get_Instance().GetPort<LadderFightPort>().Access(callback, opponentId, ladder.ownRank, ladder.ladderCount);
    }

    public void MarkLeaving() { leaving = true; }

    public void Clear()
    {
        cupInfo = null;
        opponentIndex = 0;
        stage = 0;
        leaving = false;
    }

    public void Reset()
    {
        cupInfo = null;
        counter = null;
        formations = new List<BattleFormationCard[]>();
        opponentRef = null;
        if (timer != null) timer.Stop();
        timer = null;
        timeListener = null;
        currentOpponent = null;
        stage = opponentIndex = value48 = challengeKey = entryRoute = 0;
        leaving = false;
    }

    public int GetOpponentIndex() { return opponentIndex; }
    public PvpOppInfo GetOpponentRef() { return opponentRef; }
    public int GetValue48() { return value48; }
    public int GetChallengeKey() { return challengeKey; }
}
