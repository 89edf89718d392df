// Moves an object towards a target position on a spring and turns itself
// off on arrival. So far what constraining a panel's content needs: the
// finished callback and keeping a scroll view's bars up to date join this
// class with the scroll views.
using NuvraEngine;

public partial class UIPositionSpring : MonoBehaviour
{
    public Vector3 target = Vector3.zero;
    public float strength = 10f;
    public bool inWorldSpace;
    public bool useUnscaledTime;
    private Transform mTransform;

    public static UIPositionSpring Begin(GameObject go, Vector3 pos, float strength)
    {
        UIPositionSpring sp = go.GetComponent<UIPositionSpring>();
        if (sp == null) sp = go.AddComponent<UIPositionSpring>();
        sp.target = pos;
        sp.strength = strength;
        if (!sp.enabled) sp.enabled = true;
        return sp;
    }

    private void Start()
    {
        mTransform = transform;
    }

    private void Update()
    {
        if (mTransform == null) mTransform = transform;
        float dt = useUnscaledTime ? UIUnscaledClock.delta : Time.deltaTime;
        Vector3 at = inWorldSpace ? mTransform.position : mTransform.localPosition;
        Vector3 next = UIMathUtil.SpringStep(at, target, strength, dt);
        Vector3 d = next - target;
        if (d.x * d.x + d.y * d.y + d.z * d.z < 0.01f)
        {
            next = target;
            enabled = false;
        }
        if (inWorldSpace) mTransform.position = next;
        else mTransform.localPosition = next;
    }
}
