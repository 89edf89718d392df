// One floating line: it slides up from below to its offset in 0.1 s, lets
// the next queued line follow, and after 1.5 s removes itself and closes
// its window.
using NuvraEngine;

public class MessageLineItem : MonoBehaviour
{
    public const float SlideSpan = 0.1f;
    public const float Life = 1.5f;
    public const float StartY = -600f;

    public UITextLabel label;
    public MessageLineWindow window;
    public int offset;
    public float life = Life;

    public void Init(MessageLineWindow owner, int y, string text)
    {
        window = owner;
        offset = y;
        if (label != null) label.text = text;
        transform.localPosition = new Vector3(0f, StartY, 0f);
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", new Vector3(0f, y, 0f),
            "uselocal", true, "span", SlideSpan, "curve", MotionTween.EaseKind.Linear.ToString(), "ondone", "OnSlideDone"));
    }

    public void OnSlideDone()
    {
        if (window != null) window.ShowNext();
    }

    protected virtual void Update()
    {
        life = (float)((double)life - Time.deltaTime);
        if (life > 0f) return;
        MessageLineWindow owner = window;
        window = null;
        Destroy(gameObject);
        if (owner != null) owner.CloseWindow();
    }
}
