// Where a window is in its life cycle.
public enum WindowState
{
    Closed = 0,
    Opening = 1,
    Open = 2,
    Closing = 5,
}
