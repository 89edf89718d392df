// Pushes an animatable colour into the widget on its object every frame.
using NuvraEngine;

public class UIAnimatedColor : MonoBehaviour
{
    public UIWidget widget;
    public Color color = Color.white;

    private void Start()
    {
        widget = GetComponent<UIWidget>();
        Apply();
    }

    private void Update() { Apply(); }

    private void Apply()
    {
        if (widget != null) widget.color = color;
    }
}
