// On the buy box's count control: a scroll up steps the count up, any
// other scroll (down, none, not a number) steps it down. It steps only the
// buy box itself, never a window derived from it or another window.
using NuvraEngine;

public class BuyCountScrollHandler : BehaviourBase
{
    public WindowBase buyWindow;

    // The toolkit's scroll message on the control, with the wheel's delta.
    public void OnScroll(float delta)
    {
        if (buyWindow == null || buyWindow.GetType() != typeof(BuyWindow)) return;
        ((BuyWindow)buyWindow).StepCount(StepsUp(delta));
    }

    public static bool StepsUp(float delta) { return delta > 0f; }
}
