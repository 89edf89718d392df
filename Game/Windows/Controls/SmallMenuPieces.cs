// Small pieces of the menus: a button that tells a level in a line, a link
// of a chain of menu pieces that slide out and in by their width, and a
// component that only keeps references for its prefab.
using System;
using System.Collections.Generic;
using NuvraEngine;

// Tells, in a one-line message, the number it holds (10 unless set): on
// the lock of an entry that opens at a level, that level, in the words a
// shut entry's gate says it with.
public class LevelHintButton : ButtonBase
{
    public const string HintTextKey = FeatureUnlockGate.LevelTextKey;

    public int hintValue = 10;

    public static string HintText(int value)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(HintTextKey, value.ToString());
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        ShowHint();
    }

    // Entered by the button's click message.
    public void ShowHint()
    {
        string text = HintText(hintValue);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessage(text); });
    }
}

// One link of a chain of menu pieces: opening plays its width animation
// forward; closing plays it back and closes every link behind it (each
// once, so a chain that leads back to itself ends).
public class FoldOutPiece : MonoBehaviour
{
    public FoldOutPiece next;
    public UIWidthAnimator widthAnimator;
    [NonSerialized] public bool shown;

    // A link starts folded, at its animator's start width, until it opens.
    void Awake()
    {
        if (shown || widthAnimator == null) return;
        widthAnimator.factor = 0f;
        widthAnimator.SampleAt(0f, false);
        widthAnimator.enabled = false;
    }

    // Plays forward from the start, whichever way the link last went.
    public void Open()
    {
        shown = true;
        if (widthAnimator == null) return;
        widthAnimator.factor = 0f;
        widthAnimator.started = false;
        widthAnimator.SampleAt(0f, false);
        widthAnimator.PlayForwards();
    }

    public bool AtRest { get { return widthAnimator == null || !widthAnimator.enabled; } }

    public void Close()
    {
        HashSet<FoldOutPiece> closed = new HashSet<FoldOutPiece>();
        for (FoldOutPiece link = this; link != null && closed.Add(link); link = link.next)
        {
            link.shown = false;
            if (link.widthAnimator != null) link.widthAnimator.PlayBackwards();
        }
    }
}

// Keeps five references for the prefab that carries it; it does nothing.
public class InertBehaviour : BehaviourBase
{
    public GameObject first;
    public GameObject second;
    public GameObject third;
    public Component fourth;
    public Component fifth;

    void Start() { }
    void OnDestroy() { }
}
