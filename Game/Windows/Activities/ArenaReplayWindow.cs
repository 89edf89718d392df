// One fought match of the arena's finals: both players by name, the match's
// score, and one slot per fight with its title, a mark on the side that won
// it and a button that plays the fight again. A fight played again closes
// the window stacks; the battle takes over the screen.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaReplayWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RoundTitlePrefix = "arena_replay_round_";
    public const string ScoreSeparator = " : ";

    public ReplayRoundSlot[] roundSlots;
    public UITextLabel scoreLabel;
    public UITextLabel leftNameLabel;
    public UITextLabel rightNameLabel;
    [NonSerialized] public ArenaReplayInfo replay;
    [NonSerialized] public ArenaMatchNode match;
    [NonSerialized] public Action onReplayStarted;
    [NonSerialized] public ArenaReplaySide leftSide;
    [NonSerialized] public ArenaReplaySide rightSide;
    [NonSerialized] public bool shownBefore;

    // The match's first place is drawn on the left.
    public void Init(ArenaReplayInfo replay, ArenaMatchNode match, Action onReplayStarted)
    {
        this.replay = replay;
        this.match = match;
        this.onReplayStarted = onReplayStarted;
        leftSide = replay == null ? null : replay.sideA;
        rightSide = replay == null ? null : replay.sideB;
        if (scoreLabel != null)
            scoreLabel.text = (leftSide == null ? 0 : leftSide.wins) + ScoreSeparator + (rightSide == null ? 0 : rightSide.wins);
    }

    public override void OnBegin()
    {
        if (shownBefore)
        {
            MaskWindow.Unlock();
            return;
        }
        shownBefore = true;
        ShowRounds();
        if (leftNameLabel != null) leftNameLabel.text = leftSide == null ? "" : leftSide.name;
        if (rightNameLabel != null) rightNameLabel.text = rightSide == null ? "" : rightSide.name;
        MaskWindow.Unlock();
    }

    // As many fights as were fought, no more than there are slots; a fight
    // without a winner shows its title alone.
    public void ShowRounds()
    {
        int n = replay == null ? 0 : replay.replayIds.Count;
        List<string> winners = replay == null ? new List<string>() : replay.roundWinners;
        for (int i = 0; roundSlots != null && i < roundSlots.Length; i++)
        {
            ReplayRoundSlot slot = roundSlots[i];
            if (slot == null) continue;
            slot.gameObject.SetActive(i < n);
            if (i >= n) continue;
            if (slot.titleLabel != null) slot.titleLabel.text = TextTableManager.GetInstance().GetText(RoundTitlePrefix + (i + 1));
            bool known = i < winners.Count;
            bool right = known && rightSide != null && winners[i] == rightSide.uid;
            if (slot.rightWonMark != null) slot.rightWonMark.SetActive(known && right);
            if (slot.leftWonMark != null) slot.leftWonMark.SetActive(known && !right);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        CloseWindow();
        if (n == CloseName || n == null) return;
        int round = GameUtil.ParseInt(n);
        if (match == null || !match.IsMatch || round < 1)
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<ArenaReplayPlayPort>().Access(match.MatchRound, match.MatchId, round, OnReplayAccepted);
    }

    public void OnReplayAccepted()
    {
        if (onReplayStarted != null) onReplayStarted();
        WindowManager.get_Instance().DestroyWindowsExcept(new WindowBase[0]);
    }
}
