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

// The toolkit's button as the content sees it: the colour it is tinted when
// switched off, blue unless the prefab writes its own.
public class UIPushButton : MonoBehaviour
{
    public Color disabledColor = new Color(0f, 0f, 1f, 1f);
}
