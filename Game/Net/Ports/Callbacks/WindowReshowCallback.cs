// Shows a window again after another window's close animation, unless it
// was destroyed in the meantime.
public class WindowReshowCallback
{
    public readonly WindowBase window;

    public WindowReshowCallback(WindowBase window) { this.window = window; }

    public void Apply()
    {
        if (window != null && !window.isDestroyed) window.ShowWindow();
    }
}
