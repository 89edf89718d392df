// A button as the content sees it: a node with this behaviour is a control,
// which shows a caption or a symbol.
using NuvraEngine;

public class ButtonBase : MonoBehaviour
{
}

// A toggle as the content sees it: a control that shows its tick, the
// widget its mark binding names.
public class UICheckToggle : MonoBehaviour
{
    public FixtureSprite markWidget;
}
