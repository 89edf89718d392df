// The current stage's opponent; this form keeps the opponent it was given.
public class ExpeditionPlayerWindow : WindowBase
{
    [System.NonSerialized] public ExpeditionOpponent opponent;

    public void Init(ExpeditionOpponent opponent) { this.opponent = opponent; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName) { CloseWindow(); }
}
