// Springs a transform to a target position and reports its arrival; a
// scroll view above it can keep its bars in step while it moves.
using NuvraEngine;

public class UISpringToTarget : MonoBehaviour
{
    public static UISpringToTarget current;

    public UIVoidCallback onFinished;
    public GameObject eventReceiver;
    public string callWhenFinished;
    [System.NonSerialized] public Transform cachedTransform;
    [System.NonSerialized] public UIDragScroller scroller;
    public Vector3 target = Vector3.zero;
    public float strength = 10f;
    public bool worldSpace;
    public bool ignoreTimeScale;
    public bool updateScroller;
    [System.NonSerialized] public float threshold;

    private void Start()
    {
        cachedTransform = transform;
        if (updateScroller) scroller = UIToolkitUtil.FindUpwards<UIDragScroller>(gameObject);
    }

    private void Update()
    {
        Step(ignoreTimeScale ? UIUnscaledClock.delta : Time.deltaTime);
    }

    // One frame of delta seconds.
    public void Step(float delta)
    {
        if (cachedTransform == null) cachedTransform = transform;
        if (worldSpace)
        {
            if (threshold == 0f) threshold = (target - cachedTransform.position).squaredLength * 0.001f;
            cachedTransform.position = UIMathUtil.SpringStep(cachedTransform.position, target, strength, delta);
            if (threshold >= (target - cachedTransform.position).squaredLength)
            {
                cachedTransform.position = target;
                Arrive();
            }
        }
        else
        {
            if (threshold == 0f) threshold = (target - cachedTransform.localPosition).squaredLength * 0.00001f;
            cachedTransform.localPosition = UIMathUtil.SpringStep(cachedTransform.localPosition, target, strength, delta);
            if (threshold >= (target - cachedTransform.localPosition).squaredLength)
            {
                cachedTransform.localPosition = target;
                Arrive();
            }
        }
        if (scroller != null) scroller.RefreshBars(true);
    }

    private void Arrive()
    {
        UISpringToTarget before = current;
        current = this;
        try
        {
            if (onFinished != null) onFinished();
            if (eventReceiver != null && !string.IsNullOrEmpty(callWhenFinished))
                eventReceiver.SendMessage(callWhenFinished, this, SendMessageOptions.DontRequireReceiver);
        }
        finally
        {
            current = before;
        }
        enabled = false;
    }

    public static UISpringToTarget Begin(GameObject go, Vector3 pos, float strength)
    {
        UISpringToTarget sp = go.GetComponent<UISpringToTarget>();
        if (sp == null) sp = go.AddComponent<UISpringToTarget>();
        sp.target = pos;
        sp.strength = strength;
        sp.onFinished = null;
        if (!sp.enabled)
        {
            sp.threshold = 0f;
            sp.enabled = true;
        }
        return sp;
    }
}
