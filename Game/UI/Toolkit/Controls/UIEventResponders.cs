// Behaviour attached to the event camera's messages without code: callback
// lists per event (UIEventHooks), messages relayed to another object
// (UIEventForwarder), a named method called on one event (UIMessageSender)
// and an object switched on or off by a click (UIClickActivator).
using System.Collections.Generic;
using NuvraEngine;

// Relays nest when a relayed message reaches another relay; a forwarder or
// sender aimed back at a relay on the way would recurse without end, so the
// chain stops this deep.
public static class UIRelayDepth
{
    public const int MaxDepth = 8;
    private static int depth;

    public static bool Enter()
    {
        if (depth >= MaxDepth) return false;
        ++depth;
        return true;
    }

    public static void Leave() { --depth; }
}

public class UIEventHooks : MonoBehaviour
{
    public static UIEventHooks current;

    public List<UIEventCallback> hoverEnterHooks = new List<UIEventCallback>();
    public List<UIEventCallback> hoverExitHooks = new List<UIEventCallback>();
    public List<UIEventCallback> pressHooks = new List<UIEventCallback>();
    public List<UIEventCallback> releaseHooks = new List<UIEventCallback>();
    public List<UIEventCallback> selectHooks = new List<UIEventCallback>();
    public List<UIEventCallback> deselectHooks = new List<UIEventCallback>();
    public List<UIEventCallback> clickHooks = new List<UIEventCallback>();
    public List<UIEventCallback> doubleClickHooks = new List<UIEventCallback>();
    public List<UIEventCallback> dragEnterHooks = new List<UIEventCallback>();
    public List<UIEventCallback> dragExitHooks = new List<UIEventCallback>();

    private void Run(List<UIEventCallback> list)
    {
        if (current != null) return;
        current = this;
        try { UIEventCallback.Execute(list); }
        finally { current = null; }
    }

    private void OnHover(bool isOver) { Run(isOver ? hoverEnterHooks : hoverExitHooks); }
    private void OnPress(bool isPressed) { Run(isPressed ? pressHooks : releaseHooks); }
    private void OnSelect(bool selected) { Run(selected ? selectHooks : deselectHooks); }
    private void OnClick() { Run(clickHooks); }
    private void OnDoubleClick() { Run(doubleClickHooks); }
    private void OnDragOver(GameObject go) { Run(dragEnterHooks); }
    private void OnDragOut(GameObject go) { Run(dragExitHooks); }
}

public class UIEventForwarder : MonoBehaviour
{
    // Another object than this one: a message relayed to the own object
    // would come back here.
    public GameObject target;
    public bool forwardHover;
    public bool forwardPress;
    public bool forwardClick;
    public bool forwardDoubleClick;
    public bool forwardSelect;
    public bool forwardDrag;
    public bool forwardDrop;
    public bool forwardSignal;
    public bool forwardScroll;

    private void Relay(bool flag, string message, object argument, bool hasArgument)
    {
        if (!flag || target == null || target == gameObject) return;
        if (!UIRelayDepth.Enter()) return;
        try
        {
            if (hasArgument) target.SendMessage(message, argument, SendMessageOptions.DontRequireReceiver);
            else target.SendMessage(message, SendMessageOptions.DontRequireReceiver);
        }
        finally { UIRelayDepth.Leave(); }
    }

    private void OnHover(bool isOver) { Relay(forwardHover, UICamera.HoverEvent, isOver, true); }
    private void OnPress(bool isPressed) { Relay(forwardPress, UICamera.PressEvent, isPressed, true); }
    private void OnClick() { Relay(forwardClick, UICamera.ClickEvent, null, false); }
    private void OnDoubleClick() { Relay(forwardDoubleClick, UICamera.DoubleClickEvent, null, false); }
    private void OnSelect(bool selected) { Relay(forwardSelect, UICamera.SelectEvent, selected, true); }
    private void OnDrag(Vector2 delta) { Relay(forwardDrag, UICamera.DragEvent, delta, true); }
    private void OnDrop(GameObject go) { Relay(forwardDrop, UICamera.DropEvent, go, true); }
    private void OnSignal() { Relay(forwardSignal, "OnSignal", null, false); }
    private void OnScroll(float delta) { Relay(forwardScroll, UICamera.ScrollEvent, delta, true); }
}

public class UIMessageSender : MonoBehaviour
{
    public enum SendMoment
    {
        Click = 0,
        HoverIn = 1,
        HoverOut = 2,
        PressDown = 3,
        PressUp = 4,
        DoubleClick = 5,
    }

    public GameObject target;
    public string methodName;
    public SendMoment sendOn = SendMoment.Click;
    public bool wholeHierarchy;
    [System.NonSerialized] private bool isStarted;

    private void Start() { isStarted = true; }

    private void OnEnable()
    {
        if (isStarted) OnHover(UICamera.hoverTarget == gameObject);
    }

    private void OnHover(bool isOver)
    {
        if (enabled && ((isOver && sendOn == SendMoment.HoverIn) || (!isOver && sendOn == SendMoment.HoverOut))) Send();
    }

    private void OnPress(bool isPressed)
    {
        if (enabled && ((isPressed && sendOn == SendMoment.PressDown) || (!isPressed && sendOn == SendMoment.PressUp))) Send();
    }

    private void OnSelect(bool isSelected)
    {
        if (enabled && (!isSelected || UICamera.activeScheme == UICamera.PointerScheme.Controller)) OnHover(isSelected);
    }

    private void OnClick()
    {
        if (enabled && sendOn == SendMoment.Click) Send();
    }

    private void OnDoubleClick()
    {
        if (enabled && sendOn == SendMoment.DoubleClick) Send();
    }

    private void Send()
    {
        if (string.IsNullOrEmpty(methodName)) return;
        if (target == null) target = gameObject;
        if (!UIRelayDepth.Enter()) return;
        try
        {
            if (!wholeHierarchy)
            {
                target.SendMessage(methodName, gameObject, SendMessageOptions.DontRequireReceiver);
                return;
            }
            Transform[] all = target.GetComponentsInChildren<Transform>();
            for (int i = 0; i < all.Length; ++i)
                all[i].gameObject.SendMessage(methodName, gameObject, SendMessageOptions.DontRequireReceiver);
        }
        finally { UIRelayDepth.Leave(); }
    }
}

public class UIClickActivator : MonoBehaviour
{
    public GameObject target;
    public bool activeState = true;

    private void OnClick()
    {
        if (target != null) UIToolkitUtil.SetObjectActive(target, activeState);
    }
}
