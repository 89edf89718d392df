// Shows the ways to obtain what an upgrade lacks.
public class IncreaseWayWindow : WindowBase
{
}
