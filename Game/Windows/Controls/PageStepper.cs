// Steps a centred paged view one child forwards or backwards, wrapping at
// either end. A step waits until the previous centring has finished.
using NuvraEngine;

public class PageStepper : MonoBehaviour
{
    public UICenterOnItem centre;
    public bool backwards;
    public bool ready = true;

    // The child to centre next from child n of count.
    public static int StepIndex(int n, int count, bool back)
    {
        if (count <= 0) return 0;
        if (back) return n - 1 < 0 ? count - 1 : n - 1;
        return n + 1 >= count ? 0 : n + 1;
    }

    protected virtual void Start()
    {
        if (centre != null) centre.onCentered += OnCentred;
    }

    private void OnCentred() { ready = true; }

    // Reached by message from the page buttons.
    public void Step()
    {
        if (!ready || centre == null) return;
        Transform t = transform;
        int count = t.childCount;
        if (count == 0) return;
        GameObject current = centre.centredChild;
        int n = 0;
        for (int i = 0; i < count; i++)
            if (current != null && t.GetChild(i).gameObject == current) { n = i; break; }
        ready = false;
        int next = StepIndex(n, count, backwards);
        Log.Debug("page stepper of " + name + ": page " + (next + 1) + " of " + count);
        centre.CenterOn(t.GetChild(next));
    }
}
