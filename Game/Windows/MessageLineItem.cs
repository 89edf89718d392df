// One floating line: from its first frame it slides up from below to its
// row in a tenth of a second, lets the next queued line follow, and 1.5 s
// after its first frame removes itself and closes its window. A line
// without a window only slides in and goes.
using NuvraEngine;

public class MessageLineItem : MonoBehaviour
{
    public const float SlideSpan = 0.1f;
    public const float Life = 1.5f;
    public const float StartY = -600f;
    public const string SetLocalPositionName = "SetLocalPosition";
    public const string OnArrivedName = "OnArrived";
    // The picture every line shows beside its text.
    public const string IconBundle = "ui/message_line_icon";

    public UITextLabel label;
    // The line's icon; a line whose prefab has none shows its text alone.
    public UIWidget icon;
    public MessageLineWindow window;
    public int targetY;
    public float lifetime = Life;

    public void Init(MessageLineWindow owner, int y, string text)
    {
        if (icon != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(IconBundle, icon);
        }
        window = owner;
        targetY = y;
        if (label != null) label.text = text;
        transform.localPosition = new Vector3(0f, StartY, 0f);
    }

    public void Start()
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", new Vector3(0f, StartY, 0f), "target", new Vector3(0f, targetY, 0f),
            "span", SlideSpan, "curve", MotionTween.EaseKind.ExpoInOut, "onstep", SetLocalPositionName, "ondone", OnArrivedName));
    }

    public void SetLocalPosition(Vector3 p) { transform.localPosition = p; }

    // The whole line fades: its text, its icon and its plate.
    public void SetAlpha(float a)
    {
        if (label != null) label.alpha = a;
        if (icon != null) icon.alpha = a;
        foreach (Component c in gameObject.GetComponentsInChildren(typeof(UIWidget), true)) ((UIWidget)c).alpha = a;
    }

    // In its row: the window shows its next queued line.
    public void OnArrived()
    {
        if (window != null) window.ShowNext();
    }

    protected virtual void Update()
    {
        lifetime = (float)((double)lifetime - Time.deltaTime);
        if (lifetime <= 0f) Finish();
    }

    public void Finish()
    {
        MessageLineWindow owner = window;
        window = null;
        Destroy(gameObject);
        if (owner != null) owner.CloseWindow();
    }
}
