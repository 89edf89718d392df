// The ladder window as the pushes touch it: while its first state flag is
// clear its value label follows the ladder value.
public class LadderWindow : WindowBase
{
    public bool firstState;
    public string valueLabel = "";

    public override void OnBegin() { MaskWindow.Unlock(); }
}
