// A group of the main menu's function buttons that slides in and out; its
// child panel (the more group of the default panel) goes with it. Its
// animator runs only when the group is shown or hidden: a group starts out
// where the menu put it. Its plate is the first link of a chain of fold-out
// pieces that opens with the group; closing it closes the links behind it,
// the child panel's plate among them.
using NuvraEngine;

public class MenuSlidePanel : MonoBehaviour
{
    public MenuSlidePanel childPanel;
    public UIChildLayout childLayout;
    public UIPropertyAnimator animator;
    public FoldOutPiece plate;
    [System.NonSerialized] public bool shown;

    void Awake()
    {
        if (animator != null && !shown) animator.enabled = false;
    }

    public void Show()
    {
        shown = true;
        if (animator != null) animator.Play(true);
        if (plate != null) plate.Open();
    }

    public void Hide()
    {
        shown = false;
        if (animator != null) animator.Play(false);
        if (plate != null) plate.Close();
        if (childPanel != null && childPanel != this && childPanel.shown) childPanel.Hide();
    }
}
