// The team editor: cards are dragged onto its slots.
using NuvraEngine;

public class TeamEditWindow : WindowBase
{
    // The object dropped last, handed over by the drop forwarding.
    [System.NonSerialized] public GameObject lastDropped;

    public virtual void OnDropObject(GameObject dropped) { lastDropped = dropped; }
    // The editing mode its opener asks for.
    [System.NonSerialized] public int mode;
    public void SetMode(int value) { mode = value; }
}
