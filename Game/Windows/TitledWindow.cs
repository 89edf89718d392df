// A window of a title and a close button: the close returns to the window
// it covered.
using NuvraEngine;

public abstract class TitledWindow : WindowBase
{
    public const string CloseButton = "Close";

    public UITextLabel titleText;
    [System.NonSerialized] public int initCount;

    public virtual void Init() { initCount++; }

    // The localised title's key.
    public abstract string TitleTextKey { get; }

    public override void OnInit()
    {
        if (titleText != null) titleText.text = WindowManager.Text(TitleTextKey);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
    }
}
