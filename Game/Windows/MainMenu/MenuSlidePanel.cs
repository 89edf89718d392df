// A group of the main menu's function buttons that slides in and out; its
// child panel (the more group of the default panel) goes with it.
using NuvraEngine;

public class MenuSlidePanel : MonoBehaviour
{
    public MenuSlidePanel childPanel;
    public UIChildLayout childLayout;
    public UIPropertyAnimator animator;
    [System.NonSerialized] public bool shown;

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
