// A notice that shows a text on a background as tall as the text and
// closes itself ten seconds after it was last filled.
using NuvraEngine;

public class TimedNoticeWindow : WindowBase
{
    public const float ShownSeconds = 10f;

    public UITextLabel textLabel;
    public UIWidget background;
    public float timeLeft = ShownSeconds;

    public void Show(string text)
    {
        if (textLabel != null)
        {
            textLabel.text = text ?? "";
            if (background != null) background.height = textLabel.height;
        }
        timeLeft = ShownSeconds;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    private void Update()
    {
        if (CountDown(Time.deltaTime)) PlayCloseAnimation();
    }

    // True once the count is used up; the close it asks for again on later
    // frames is a no-op while the window is closing.
    public bool CountDown(float seconds)
    {
        timeLeft -= seconds;
        return timeLeft <= 0f;
    }
}
