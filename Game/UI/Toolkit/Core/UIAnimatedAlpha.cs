// Pushes an animatable alpha into the widget and panel on its object every
// frame, so a clip can fade them through a plain field.
using NuvraEngine;

public class UIAnimatedAlpha : MonoBehaviour
{
    public UIWidget widget;
    public UIPanel panel;
    public float alpha = 1f;

    private void Start()
    {
        widget = GetComponent<UIWidget>();
        panel = GetComponent<UIPanel>();
        Apply();
    }

    private void Update() { Apply(); }

    private void Apply()
    {
        if (widget != null) widget.alpha = alpha;
        if (panel != null) panel.alpha = alpha;
    }
}
