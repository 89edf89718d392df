// The treasure's cut-in at the end of a mission: it plays the opening
// effects that the mission's two counters call for, keeps the screen locked
// for two seconds, closes and hands on to its opener's callback, which goes
// on with the mission's end and frees the screen.
using System;
using System.Collections;
using NuvraEngine;

public class OpenTreasureWindow : WindowBase
{
    public const string FirstEffect = "Effect/treasureOpen";
    public const string SecondEffect = "Effect/treasureShine";
    public const float ShowSeconds = 2.0f;

    public Transform mainAnchor;
    public Transform secondAnchor;
    public Transform thirdAnchor;
    // Whose road's end this is, and what the road found, named and
    // counted: its chests and its treasures, as the road's counters show
    // them.
    public UITextLabel titleLabel;
    public UITextLabel foundLabel;
    // The closed chest in the middle stands only where the road found
    // something: over "nothing was found" it would say the opposite.
    public GameObject chestObject;
    public const string TitleKey = "mission_treasure_title";
    public const string UnnamedTitleKey = "mission_treasure_title_unnamed";
    public const string FoundKey = "mission_treasure_found";
    public const string NoneFoundKey = "mission_treasure_none";
    [NonSerialized] public Action completionCallback;
    // The effects played and where, for the record: "1@main" and the like.
    [NonSerialized] public readonly System.Collections.Generic.List<string> played = new System.Collections.Generic.List<string>();

    public void SetCallback(Action callback) { completionCallback = callback; }

    // Which effects play for the mission's counters A (kind 1) and B
    // (kind 2), as effect number and anchor: the first alone when A is 0,
    // the second alone when B is 0 (both when both are), and with neither
    // 0 the second under the second anchor and the first under the third.
    public static string[] EffectsFor(int a, int b)
    {
        System.Collections.Generic.List<string> e = new System.Collections.Generic.List<string>();
        if (a == 0) e.Add("1@main");
        if (b == 0) e.Add("2@main");
        if (a != 0 && b != 0)
        {
            e.Add("2@second");
            e.Add("1@third");
        }
        return e.ToArray();
    }

    public override void OnBegin()
    {
        MissionMainWindow main = WindowManager.get_Instance().missionMainWindow;
        int a = main == null ? 0 : main.lastCounter1;
        int b = main == null ? 0 : main.lastCounter2;
        Mission mission = MissionManager.GetInstance().currentMission;
        string road = mission == null ? "" : mission.GetName();
        if (titleLabel != null) titleLabel.text = string.IsNullOrEmpty(road) ? GetText(UnnamedTitleKey) : GetText(TitleKey, road);
        if (foundLabel != null) foundLabel.text = a == 0 && b == 0 ? GetText(NoneFoundKey) : GetText(FoundKey, a, b);
        if (chestObject != null) chestObject.SetActive(a != 0 || b != 0);
        foreach (string effect in EffectsFor(a, b)) Play(effect);
        StartCoroutine(OpenTreasureCloseRoutine());
        // The screen stays locked: the opener's callback frees it.
        MaskWindow.Lock();
    }

    private void Play(string effect)
    {
        played.Add(effect);
        string[] parts = effect.Split('@');
        Transform at = parts[1] == "main" ? mainAnchor : parts[1] == "second" ? secondAnchor : thirdAnchor;
        if (at == null) at = transform;
        EffectManager.GetInstance().PlayUiEffect(at, parts[0] == "1" ? FirstEffect : SecondEffect, null);
    }

    // Two seconds of the effects, then the window goes and the opener goes
    // on.
    public IEnumerator OpenTreasureCloseRoutine()
    {
        yield return new WaitForSeconds(ShowSeconds);
        CloseWindow();
        Action call = completionCallback;
        completionCallback = null;
        if (call != null) call();
    }
}
