// Moves, turns and scales an object between two other transforms, or from
// the pose it had when first animated to one transform.
using NuvraEngine;

public class UITransformAnimator : UIPropertyAnimator
{
    public Transform fromTransform;
    public Transform toTransform;
    public bool reparentOnFinish;

    private Transform mTrans;
    private Vector3 startPosition;
    private Quaternion startRotation;
    private Vector3 startScale;

    protected override void ApplyFactor(float v, bool isFinished)
    {
        if (toTransform == null) return;
        if (mTrans == null)
        {
            mTrans = transform;
            startPosition = mTrans.position;
            startRotation = mTrans.rotation;
            startScale = mTrans.localScale;
        }
        if (fromTransform != null)
        {
            mTrans.position = fromTransform.position * (1f - v) + toTransform.position * v;
            mTrans.localScale = fromTransform.localScale * (1f - v) + toTransform.localScale * v;
            mTrans.rotation = Quaternion.Slerp(fromTransform.rotation, toTransform.rotation, v);
        }
        else
        {
            mTrans.position = startPosition * (1f - v) + toTransform.position * v;
            mTrans.localScale = startScale * (1f - v) + toTransform.localScale * v;
            mTrans.rotation = Quaternion.Slerp(startRotation, toTransform.rotation, v);
        }
        if (reparentOnFinish && isFinished) mTrans.parent = toTransform;
    }

    public static UITransformAnimator Begin(GameObject go, float duration, Transform to)
    {
        return Begin(go, duration, null, to);
    }

    public static UITransformAnimator Begin(GameObject go, float duration, Transform from, Transform to)
    {
        UITransformAnimator comp = Begin<UITransformAnimator>(go, duration);
        comp.fromTransform = from;
        comp.toTransform = to;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
