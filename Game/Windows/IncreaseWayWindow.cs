// Shows the ways to grow stronger; while open it is the increase manager's
// window and rebuilds its list after each reset.
public class IncreaseWayWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }
}
