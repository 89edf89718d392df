// Windows that function jumps open: what each was set up with.
using NuvraEngine;

// A beast's attributes, shown on its evolution page when a jump opens it.
public class BeastAttrWindow : WindowBase
{
    public bool evolutionShown;
    [System.NonSerialized] public Card shownCard;
    [System.NonSerialized] public int viewType;

    public void ShowEvolution() { evolutionShown = true; }

    // The beast shown and the page it is shown on.
    public void Init(Card card, int viewType)
    {
        shownCard = card;
        this.viewType = viewType;
    }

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
