// The on-screen guide: the hand pointer, the mask over the screen and the
// highlight of the control to tap. The guide manager drives it through these
// calls; the view's component places them on screen.
public class GuideView
{
    public bool active;
    public bool maskVisible;
    public bool pointerVisible;
    public bool highlightVisible;
    // The step the view shows; 0 for none.
    public int shownStep;

    public void SetActive(bool on) { active = on; }

    public void ShowStep(int step)
    {
        shownStep = step;
        highlightVisible = true;
    }

    public void ClearHighlights() { highlightVisible = false; }

    public void SetMaskVisible(bool on) { maskVisible = on; }

    public void SetPointerVisible(bool on) { pointerVisible = on; }

    public bool IsHighlightVisible() { return highlightVisible; }

    // Hides every part.
    public void Close()
    {
        active = false;
        maskVisible = false;
        pointerVisible = false;
        highlightVisible = false;
        shownStep = 0;
    }
}
