// Base of the game's windows as the window manager stacks them.
public class WindowBase
{
    public string Name { get { return GetType().Name; } }

    public bool closed;
    public bool destroyed;
    // Set when the window closed through its close animation.
    public bool closedByAnimation;
    public int showCount;
    // Set when a function jump opened the window on its first or second
    // entry point.
    public bool jumpEntryA;
    public bool jumpEntryB;
    // Called when the close animation ends; they stay after they ran.
    public readonly System.Collections.Generic.List<System.Action> closeCallbacks =
        new System.Collections.Generic.List<System.Action>();

    // Shows a hidden window again.
    public virtual void ShowWindow()
    {
        closed = false;
        showCount++;
    }

    public virtual void CloseWindow()
    {
        closed = true;
    }

    // Redraws the window from the managers' current state.
    public virtual void Refresh()
    {
    }

    // A control of the window was clicked, named by its object.
    public virtual void ButtonClicked(string objectName)
    {
    }

    // The window's object is being destroyed.
    public virtual void OnDestroyHook()
    {
    }

    // Closes the window the animated way; the close callbacks run at its end.
    public virtual void PlayCloseAnimation()
    {
        closedByAnimation = true;
        CloseWindow();
        foreach (System.Action c in closeCallbacks.ToArray()) c();
    }
}
