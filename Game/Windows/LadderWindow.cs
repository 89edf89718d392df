// The ladder window as the pushes touch it: while its first state flag is
// clear its value label follows the ladder value. Its page shows that
// value, the player's own place on the ladder.
using NuvraEngine;

public class LadderWindow : WindowBase
{
    public const string PlaceKey = "ladder_page_place";

    public bool firstState;
    public string valueLabel = "";
    public UITextLabel valueText;
    private string shown;

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The pushes write the value's text; the page shows the latest one.
    private void Update()
    {
        if (valueText == null || valueLabel == shown) return;
        shown = valueLabel;
        valueText.text = string.IsNullOrEmpty(shown) ? "" : TextTableManager.GetInstance().GetTextWithOneArg(PlaceKey, shown);
    }
}
