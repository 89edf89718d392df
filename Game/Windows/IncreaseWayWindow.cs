// Shows the ways to grow stronger; while open it is the increase manager's
// window and rebuilds its list after each reset.
public class IncreaseWayWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }

    // The milestone the window names is the first above the player's level.
    public override void OnBegin()
    {
        base.OnBegin();
        Player me = PlayerManager.GetInstance().player;
        if (me != null) IncreaseMilestoneTable.GetInstance().SelectForLevel(me.level);
    }
}
