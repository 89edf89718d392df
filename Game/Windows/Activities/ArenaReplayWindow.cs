// One fought match of the arena's finals: both players' figures side by
// side with their names (a drag turns a figure), the match's score, and one
// slot per fight with its title, a mark on the side that won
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
    public const string WonByKey = "arena_replay_won_by";

    public ReplayRoundSlot[] roundSlots;
    public UITextLabel scoreLabel;
    public UITextLabel leftNameLabel;
    public UITextLabel rightNameLabel;
    // The players' figures stand under these, each a model view a drag turns.
    public GameObject leftModelRoot;
    public GameObject rightModelRoot;
    public const float ModelScale = 300f;
    public const float ModelAngularDrag = 4f;
    // The figure's turning weight: light enough that a short drag's
    // torque turns it part of the way round before the drag brakes it.
    public const float ModelInertia = 0.01f;
    public const string MissingModelLine = "arena replay: no figure ";
    public const string ModelLine = "arena replay: figure ";
    [NonSerialized] public GameObject leftModel;
    [NonSerialized] public GameObject rightModel;
    [NonSerialized] public ArenaReplayInfo replay;
    [NonSerialized] public ArenaMatchNode match;
    [NonSerialized] public Action onReplayStarted;
    [NonSerialized] public ArenaReplaySide leftSide;
    [NonSerialized] public ArenaReplaySide rightSide;
    [NonSerialized] public bool shownBefore;

    // The side the reply flags to stand first (its first side's flag) is
    // drawn on the left, its fights won first in the score; without the
    // flag the second side stands there.
    public void Init(ArenaReplayInfo replay, ArenaMatchNode match, Action onReplayStarted)
    {
        this.replay = replay;
        this.match = match;
        this.onReplayStarted = onReplayStarted;
        bool firstLeft = replay != null && replay.sideA != null && replay.sideA.isWinner;
        leftSide = replay == null ? null : firstLeft ? replay.sideA : replay.sideB;
        rightSide = replay == null ? null : firstLeft ? replay.sideB : replay.sideA;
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
        leftModel = CreateRoleModel(leftModelRoot, leftSide);
        rightModel = CreateRoleModel(rightModelRoot, rightSide);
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
            SayWinner(slot.rightWonMark, rightSide);
            SayWinner(slot.leftWonMark, leftSide);
        }
    }

    // A fight's mark says whose it is, by the winner's name, so that it
    // reads the same whichever side of the window it stands on.
    private static void SayWinner(GameObject mark, ArenaReplaySide side)
    {
        UITextLabel words = mark == null ? null : mark.GetComponent<UITextLabel>();
        if (words == null || side == null || string.IsNullOrEmpty(side.name)) return;
        words.text = TextTableManager.GetInstance().GetTextWithOneArg(WonByKey, side.name);
    }

    // The side's figure under its root, turned to face the screen, on the
    // UI root's layer; the root's model view and its drag control take it,
    // the figure's own body taking the drag's turn.
    public GameObject CreateRoleModel(GameObject parent, ArenaReplaySide side)
    {
        if (parent == null || side == null || side.model < 0) return null;
        string path = PlayerManager.GetInstance().GetArenaRoleModelPrefab(side.model);
        GameObject prefab = LoadPrefab(path).prefab;
        if (prefab == null)
        {
            Log.Error(MissingModelLine + path, null);
            return null;
        }
        GameObject made = (GameObject)Instantiate(prefab);
        Transform t = made.transform;
        t.parent = parent.transform;
        t.localScale = Vector3.one * ModelScale;
        t.localPosition = Vector3.zero;
        Quaternion raw = new Quaternion(0f, 180f, 0f, 1f);
        float length = Mathf.Sqrt(raw.y * raw.y + raw.w * raw.w);
        t.localRotation = new Quaternion(0f, raw.y / length, 0f, raw.w / length);
        WindowManager windows = WindowManager.get_Instance();
        int layer = windows != null && windows.uiRoot != null ? windows.uiRoot.gameObject.layer : parent.layer;
        SceneLoader.SetLayerRecursively(made, layer);
        // The figure's parts draw just above the window's panel: in the
        // scene's queue the window's background would cover them.
        foreach (Renderer part in made.GetComponentsInChildren<Renderer>())
        {
            PanelRenderQueueFollower follower = part.gameObject.AddComponent<PanelRenderQueueFollower>();
            follower.targetRenderer = part;
        }
        Rigidbody body = made.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.angularDrag = ModelAngularDrag;
        body.constraints = RigidbodyConstraints.FreezePosition;
        body.inertiaTensor = Vector3.one * ModelInertia;
        DragModelView view = parent.GetComponent<DragModelView>();
        if (view != null) view.model = made;
        DragRotateControl turn = parent.GetComponent<DragRotateControl>();
        if (turn != null) turn.SetBody(made);
        Log.Debug(ModelLine + path + " for " + side.name);
        return made;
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
