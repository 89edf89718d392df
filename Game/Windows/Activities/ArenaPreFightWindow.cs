// The moment before an auditions' challenge: the player and the opponent
// he challenges face each other while the challenge goes out. The window
// that opened it sends the challenge once this window is open and closes it
// when the server has answered.
using NuvraEngine;

public class ArenaPreFightWindow : WindowBase
{
    public UITextLabel leftNameLabel;
    public UITextLabel rightNameLabel;

    public void Init(string own, string opponent)
    {
        if (leftNameLabel != null) leftNameLabel.text = own ?? "";
        if (rightNameLabel != null) rightNameLabel.text = opponent ?? "";
    }

    // Nothing here answers a tap: the challenge's answer closes the window.
    public override void ButtonClicked(GameObject button) { MaskWindow.Unlock(); }
}
