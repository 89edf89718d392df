// Windows that function jumps open: what each was set up with.
using NuvraEngine;

// A beast's attributes, shown on its evolution page when a jump opens it.
// A team window opens it for the beast it shows, with a callback that
// hears when the beast window is done.
public class BeastAttrWindow : WindowBase
{
    public bool evolutionShown;
    [System.NonSerialized] public Card beast;
    [System.NonSerialized] public int viewType;
    [System.NonSerialized] public System.Action chosenCallback;

    public void ShowEvolution() { evolutionShown = true; }

    // The beast shown and the page it is shown on.
    public void Init(Card card, int view)
    {
        beast = card;
        viewType = view;
    }

    // The callback runs once, when the window closes.
    public void InitWithCallback(Card card, int view, System.Action callback)
    {
        Init(card, view);
        chosenCallback = callback;
        BeastAttrWindow self = this;
        onClosedCallbacks.Add(delegate
        {
            System.Action call = self.chosenCallback;
            self.chosenCallback = null;
            if (call != null) call();
        });
    }

    public override void OnBegin() { MaskWindow.Unlock(); }
}

public class HonorWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }
}
