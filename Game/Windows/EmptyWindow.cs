// A blank full-screen window that covers the stack while a scene changes;
// set up, it becomes the window manager's blank window.
public class EmptyWindow : WindowBase
{
    public override void OnInit()
    {
        WindowManager.get_Instance().emptyWindow = this;
    }
}
