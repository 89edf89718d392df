// A group of the main menu's function buttons that stands in at once and
// slides out; its child panel (the more group of the default panel) goes
// with it. Its animator runs only when the group is hidden: a group starts
// out where the menu put it. Its plate is the first link of a chain of fold-out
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

    // A shown group stands at its place at once, its entries there to take
    // a tap from the first frame; its plate folds out behind them. (A group
    // sliding in would leave a tap at an entry's place to what lies beneath,
    // and the tap would be lost.)
    public void Show()
    {
        shown = true;
        if (animator != null)
        {
            animator.factor = 1f;
            animator.SampleAt(1f, true);
            animator.enabled = false;
        }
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
