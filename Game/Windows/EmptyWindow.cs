// A blank full-screen window that covers the stack while a scene changes.
public class EmptyWindow : WindowBase
{
}
