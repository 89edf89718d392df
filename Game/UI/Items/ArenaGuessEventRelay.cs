// Hands a two-argument toolkit event (an object and its new state, as a
// press, a hover or a toggle gives) on to the arena window it belongs to,
// as the window's own toggle handler would take it.
using NuvraEngine;

public class ArenaGuessEventRelay : MonoBehaviour
{
    public WindowBase window;

    // Fits the toolkit's two-argument events (UIEventRelay.BoolDelegate). A
    // relay whose window is not set, or was destroyed, passes nothing on.
    public void OnEvent(GameObject target, bool state)
    {
        if ((object)window == null || window.isDestroyed) return;
        window.ToggleChanged(target, state);
    }
}
