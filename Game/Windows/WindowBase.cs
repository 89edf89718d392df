// Base of the game's windows as the window manager stacks them.
public class WindowBase
{
    public string Name { get { return GetType().Name; } }

    public bool closed;

    public virtual void CloseWindow()
    {
        closed = true;
    }
}
