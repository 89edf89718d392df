// Copies a value between two named members, once at start or every frame,
// one way or both ways; in both ways the source wins when both changed.
using NuvraEngine;

public class UIMemberBinding : MonoBehaviour
{
    public enum BindingUpdateMode
    {
        AtStart = 0,
        EveryUpdate = 1,
        EveryLateUpdate = 2,
        EveryFixedUpdate = 3,
    }

    public enum BindingDirection
    {
        SourceToTarget = 0,
        TargetToSource = 1,
        BothWays = 2,
    }

    public UIMemberReference source;
    public UIMemberReference target;
    [System.NonSerialized] protected object lastValue;
    public BindingDirection direction = BindingDirection.SourceToTarget;
    public BindingUpdateMode updateMode = BindingUpdateMode.EveryUpdate;
    public bool optionFlag = true;

    private void Start()
    {
        Synchronize();
        if (updateMode == BindingUpdateMode.AtStart) enabled = false;
    }

    private void Update() { if (updateMode == BindingUpdateMode.EveryUpdate) Synchronize(); }
    private void LateUpdate() { if (updateMode == BindingUpdateMode.EveryLateUpdate) Synchronize(); }
    private void FixedUpdate() { if (updateMode == BindingUpdateMode.EveryFixedUpdate) Synchronize(); }

    // Settings changed in the editor: the references look their members up again.
    private void OnValidate() { ClearLookups(); }

    public void ClearLookups()
    {
        if (source != null) source.ForgetLookup();
        if (target != null) target.ForgetLookup();
    }

    public void Synchronize()
    {
        if (source == null || target == null || !source.isResolvable || !target.isResolvable) return;
        if (direction == BindingDirection.SourceToTarget)
        {
            target.SetValue(source.GetValue());
            return;
        }
        if (direction == BindingDirection.TargetToSource)
        {
            source.SetValue(target.GetValue());
            return;
        }
        if (source.GetMemberType() != target.GetMemberType()) return;
        object v = source.GetValue();
        if (lastValue == null || !lastValue.Equals(v))
        {
            lastValue = v;
            target.SetValue(v);
            return;
        }
        v = target.GetValue();
        if (!lastValue.Equals(v))
        {
            lastValue = v;
            source.SetValue(v);
        }
    }
}
