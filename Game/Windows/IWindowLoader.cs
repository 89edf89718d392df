// The load-and-attach step of an open: finds the window's prefab, makes its
// object under the window root and hands the request back to the manager's
// attach step.
public interface IWindowLoader
{
    void Load(WindowOpenRequest request);
}
