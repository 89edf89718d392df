// The banner that ends the PvP view: it sweeps in from the right, rests a
// second and leaves to the left; then the normal scene view comes back with
// the window that follows the PvP view, and the mission's record is told
// the view was left.
using NuvraEngine;

public class PvpLeaveBanner : MonoBehaviour
{
    public const float RestSpan = 1.0f;

    private bool started;

    public void Start()
    {
        started = true;
        Sweep();
    }

    // The banner runs once each time it is shown: a second showing of the
    // same banner sweeps again.
    public void OnEnable()
    {
        if (started) Sweep();
    }

    private void Sweep()
    {
        transform.localPosition = new Vector3(PvpAwardBanner.Edge, transform.localPosition.y, transform.localPosition.z);
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", PvpAwardBanner.Edge, "target", 0f, "span", PvpAwardBanner.SweepSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", PvpAwardBanner.OnSlideUpdateName, "ondone", ""));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", -PvpAwardBanner.Edge, "wait", RestSpan,
            "span", PvpAwardBanner.SweepSpan, "curve", MotionTween.EaseKind.CubicInOut, "onstep", PvpAwardBanner.OnSlideUpdateName,
            "ondone", PvpAwardBanner.OnSlideOutDoneName));
    }

    public void OnSlideUpdate(float x)
    {
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(x, p.y, p.z);
    }

    public void OnSlideOutDone()
    {
        PvpInfoManager.GetInstance().LeavePvpView();
        gameObject.SetActive(false);
        MissionManager.GetInstance().pvpViewLeft = true;
    }
}
