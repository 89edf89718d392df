// Relays the presses, drags and wheel turns a widget receives to the camera
// panner above it (or the one it names).
using NuvraEngine;

public class UIPanForwarder : MonoBehaviour
{
    public UICameraPanner panner;

    private void Awake()
    {
        if (panner == null) panner = UIToolkitUtil.FindUpwards<UICameraPanner>(gameObject);
    }

    private bool canForward { get { return enabled && UIToolkitUtil.IsActiveObject(gameObject) && panner != null; } }

    private void OnPress(bool pressed) { if (canForward) panner.HandlePress(pressed); }
    private void OnDrag(Vector2 delta) { if (canForward) panner.HandleDrag(delta); }
    private void OnScroll(float delta) { if (canForward) panner.HandleWheel(delta); }
}
