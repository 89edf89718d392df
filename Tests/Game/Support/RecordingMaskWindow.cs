// The screen mask with its three layers as flags, for plain mono.
public sealed class RecordingMaskWindow : MaskWindow
{
    public readonly bool[] shown = new bool[3];
    public readonly bool[] present = { true, true, true };
    public bool inGame;

    public static RecordingMaskWindow Install()
    {
        RecordingMaskWindow m = new RecordingMaskWindow();
        instance = m;
        return m;
    }

    protected override bool HasLayer(Layer layer) { return present[(int)layer]; }
    protected override bool IsShown(Layer layer) { return present[(int)layer] && shown[(int)layer]; }
    protected override void Show(Layer layer, bool on) { if (present[(int)layer]) shown[(int)layer] = on; }
    protected override bool InGame { get { return inGame; } }

    public bool locked { get { return IsLocked; } set { shown[(int)Layer.Lock] = value; } }
    public bool waitActive { get { return IsWaiting; } }
}
