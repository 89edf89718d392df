// Windows that function jumps open: what each was set up with.

// A beast's attributes, shown on its evolution page when a jump opens it.
public class BeastAttrWindow : WindowBase
{
    public bool evolutionShown;

    public void ShowEvolution() { evolutionShown = true; }
}

// Prepares the team for a mission, in a mode, with a further value.
public class TeamPrepareWindow : WindowBase
{
    public Mission mission;
    public int mode;
    public int value;

    public void Init(Mission mission, int mode, int value)
    {
        this.mission = mission;
        this.mode = mode;
        this.value = value;
    }
}

public class HonorWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }
}

public class ShopWindow : WindowBase
{
}
