// One speaker's side of the talk window: the name, the typed text, the
// portrait, the marker that the page is complete and the one that shows
// the speaker in front. The speaker in front is drawn bright above the
// other; the one behind is darkened, and gets its colours back when it
// speaks again.
using System.Collections.Generic;
using NuvraEngine;

public class TalkSpeakerPanel : MonoBehaviour
{
    public static readonly int[] FrontDepths = { 210, 210, 209, 200, 215, 214, 214, 203, 211, 205 };
    public static readonly int[] BackDepths = { 10, 10, 9, 0, 15, 14, 14, 3, 11, 5 };
    public static readonly Color DarkTint = new Color(0.2f, 0.2f, 0.2f, 1f);

    public UITextLabel nameLabel;
    public UITextLabel textLabel;
    public UITextureImage portrait;
    public GameObject continueMarker;
    public GameObject frontMarker;
    // The widgets whose depths change with the front; as many as the
    // layout gives, up to ten.
    public UIWidget[] widgets = new UIWidget[0];
    public TalkPanelTween mover;

    [System.NonSerialized] public bool inFront;
    [System.NonSerialized] public readonly Dictionary<UIWidget, Color> savedColours = new Dictionary<UIWidget, Color>();

    public void SetFront(bool front)
    {
        inFront = front;
        int[] depths = front ? FrontDepths : BackDepths;
        for (int i = 0; i < widgets.Length && i < depths.Length; i++)
            if (widgets[i] != null) widgets[i].depth = depths[i];
        if (frontMarker != null) frontMarker.SetActive(front);
    }

    [System.NonSerialized] public bool darkened;

    // The first darkening keeps each widget's own colour; later ones keep
    // what was kept.
    public void Darken()
    {
        darkened = true;
        if (GetInstanceID() == 0) return;
        foreach (Component c in gameObject.GetComponentsInChildren(typeof(UIWidget), true))
        {
            UIWidget w = (UIWidget)c;
            if (!savedColours.ContainsKey(w)) savedColours[w] = w.color;
            w.color = DarkTint;
        }
    }

    public void RestoreColours()
    {
        darkened = false;
        foreach (KeyValuePair<UIWidget, Color> kept in savedColours)
            if (kept.Key != null) kept.Key.color = kept.Value;
    }

    // What the panel shows, kept beside its labels.
    [System.NonSerialized] public string shownText = "";
    [System.NonSerialized] public string shownName = "";
    [System.NonSerialized] public bool continueShown;

    public void SetText(string text)
    {
        shownText = text ?? "";
        if (textLabel != null) textLabel.text = shownText;
    }

    public string Text { get { return shownText; } }

    public void SetName(string text)
    {
        shownName = text ?? "";
        if (nameLabel != null) nameLabel.text = shownName;
    }

    public void ShowContinue(bool on)
    {
        continueShown = on;
        if (continueMarker != null) continueMarker.SetActive(on);
    }

    // A side no one has spoken from yet stays off the screen.
    public void Show(bool on)
    {
        if (GetInstanceID() != 0) gameObject.SetActive(on);
    }

    public void ClearPortrait()
    {
        if (portrait == null || GetInstanceID() == 0) return;
        portrait.mainTexture = null;
        portrait.gameObject.SetActive(false);
    }

    public void PlayEnter(int kind)
    {
        if (mover != null) mover.Play(kind, true);
    }

    public void PlayLeave(int kind)
    {
        if (mover != null) mover.Play(kind, false);
    }
}
