// Windows that function jumps open: what each was set up with.
using NuvraEngine;

// A beast's attributes, shown on its evolution page when a jump opens it.
public class BeastAttrWindow : WindowBase
{
    public bool evolutionShown;

    public void ShowEvolution() { evolutionShown = true; }

    public override void OnBegin() { MaskWindow.Unlock(); }
}

public class HonorWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }
}

public class ShopWindow : WindowBase
{
}
