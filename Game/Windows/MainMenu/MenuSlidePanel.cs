// A group of the main menu's function buttons that slides in and out; its
// child panel (the more group of the default panel) goes with it. Its
// animator runs only when the group is shown or hidden: a group starts out
// where the menu put it.
using NuvraEngine;

public class MenuSlidePanel : MonoBehaviour
{
    public MenuSlidePanel childPanel;
    public UIChildLayout childLayout;
    public UIPropertyAnimator animator;
    [System.NonSerialized] public bool shown;

    void Awake()
    {
        if (animator != null && !shown) animator.enabled = false;
    }

    public void Show()
    {
        shown = true;
        if (animator != null) animator.Play(true);
    }

    public void Hide()
    {
        shown = false;
        if (animator != null) animator.Play(false);
        if (childPanel != null && childPanel != this && childPanel.shown) childPanel.Hide();
    }
}
