// A navigation stop saved in the older form, whose neighbours were other
// stops rather than objects: they become the current fields when enabled.
using NuvraEngine;

public class UILegacyFocus : UIDirectionalFocus
{
    public UIDirectionalFocus legacyClick;
    public UIDirectionalFocus legacyUp;
    public UIDirectionalFocus legacyDown;
    public UIDirectionalFocus legacyLeft;
    public UIDirectionalFocus legacyRight;

    protected override void OnEnable()
    {
        ConvertLegacyFields();
        base.OnEnable();
    }

    // A field already set is kept, and so is its older reference.
    private static void Convert(ref GameObject target, ref UIDirectionalFocus legacy)
    {
        if (target != null || legacy == null) return;
        target = legacy.gameObject;
        legacy = null;
    }

    public void ConvertLegacyFields()
    {
        Convert(ref clickTarget, ref legacyClick);
        Convert(ref leftTarget, ref legacyLeft);
        Convert(ref rightTarget, ref legacyRight);
        Convert(ref upTarget, ref legacyUp);
        Convert(ref downTarget, ref legacyDown);
    }
}
