// Turns the toolkit's event messages on an object into delegate calls, for
// code that wants callbacks instead of a script with handler methods. Each
// field holds the callbacks of one message in the order they were added;
// userData is the caller's and never touched here.
using NuvraEngine;

public class UIEventRelay : MonoBehaviour
{
    public delegate void VoidDelegate(GameObject go);
    public delegate void BoolDelegate(GameObject go, bool state);
    public delegate void FloatDelegate(GameObject go, float delta);
    public delegate void VectorDelegate(GameObject go, Vector2 delta);
    public delegate void ObjectDelegate(GameObject go, GameObject obj);
    public delegate void KeyCodeDelegate(GameObject go, KeyCode key);

    public object userData;
    public VoidDelegate onNotified;
    public VoidDelegate onClicked;
    public VoidDelegate onDoubleClicked;
    public BoolDelegate onHoverChanged;
    public BoolDelegate onPressChanged;
    public BoolDelegate onSelectionChanged;
    public FloatDelegate onScrolled;
    public VectorDelegate onDragged;
    public ObjectDelegate onDropped;
    public KeyCodeDelegate onKeyPressed;

    private void OnSignal() { if (onNotified != null) onNotified(gameObject); }
    private void OnClick() { if (onClicked != null) onClicked(gameObject); }
    private void OnDoubleClick() { if (onDoubleClicked != null) onDoubleClicked(gameObject); }
    private void OnHover(bool isOver) { if (onHoverChanged != null) onHoverChanged(gameObject, isOver); }
    private void OnPress(bool isPressed) { if (onPressChanged != null) onPressChanged(gameObject, isPressed); }
    private void OnSelect(bool selected) { if (onSelectionChanged != null) onSelectionChanged(gameObject, selected); }
    private void OnScroll(float delta) { if (onScrolled != null) onScrolled(gameObject, delta); }
    private void OnDrag(Vector2 delta) { if (onDragged != null) onDragged(gameObject, delta); }
    private void OnDrop(GameObject go) { if (onDropped != null) onDropped(gameObject, go); }
    private void OnKey(KeyCode key) { if (onKeyPressed != null) onKeyPressed(gameObject, key); }

    public static UIEventRelay Get(GameObject go)
    {
        UIEventRelay relay = go.GetComponent<UIEventRelay>();
        if (relay == null) relay = go.AddComponent<UIEventRelay>();
        return relay;
    }
}
