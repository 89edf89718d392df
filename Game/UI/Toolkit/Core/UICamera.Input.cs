// The event camera's frame: the input camera reads the mouse, the touches,
// the submit and cancel keys and the navigation keys and axes, and runs every
// pointer through one press, drag and release state machine.
using System.Collections.Generic;
using NuvraEngine;

public partial class UICamera
{
    public enum ClickPolicy
    {
        Never = 0,
        Always = 1,
        UnlessMoved = 2,
    }

    // The state of one pointer: a mouse button, a finger or the submit keys.
    public class MouseOrTouch
    {
        public Camera pressedCamera;
        public GameObject lastTarget;
        public GameObject currentTarget;
        public GameObject pressedTarget;
        public GameObject draggedTarget;
        public Vector2 position;
        public Vector2 previousPosition;
        public Vector2 frameDelta;
        public Vector2 accumulatedDelta;
        // Far in the past: a pointer's first click, even in the first moments
        // after start-up, is never a double click.
        public float lastClickTime = -1000f;
        public ClickPolicy clickPolicy = ClickPolicy.Always;
        public bool pressPending = true;
        public bool isHeld;
        public bool isDragging;
    }

    private const float DoubleClickSeconds = 0.35f;
    private const float IdleRaycastSeconds = 0.02f;
    private static readonly List<int> releasedIds = new List<int>();
    private static readonly HashSet<int> letGoTouches = new HashSet<int>();
    // The engine's mouse follows the fingers and stays where the last one
    // lifted: until it moves from there or a button is pressed it is that
    // finger's, not a pointing device's, and brings no hover and no tooltip.
    private static bool mouseLeftByTouch;
    private static Vector2 touchLeftMouseAt;

    private static float SqrLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

    protected virtual void Awake()
    {
        screenWidth = Screen.width;
        screenHeight = Screen.height;
        switch ((int)Application.platform)
        {
            case 8:
                mouseInput = false;
                touchInput = true;
                keyboardInput = false;
                controllerInput = false;
                break;
            case 11:
            case 21:
            case 22:
                mouseInput = false;
                touchInput = true;
                break;
            case 9:
            case 10:
                mouseInput = false;
                touchInput = false;
                keyboardInput = false;
                controllerInput = true;
                break;
        }
        Vector3 m = Input.mousePosition;
        Vector2 mp = new Vector2(m.x, m.y);
        mousePointers[0].position = mp;
        for (int i = 1; i < 3; ++i)
        {
            mousePointers[i].position = mp;
            mousePointers[i].previousPosition = mp;
        }
        lastPointerPosition = mp;
    }

    public static MouseOrTouch MousePointer(int button)
    {
        return mousePointers[button];
    }

    public static MouseOrTouch TouchPointer(int id)
    {
        if (id < 0) return mousePointers[-id - 1];
        MouseOrTouch p;
        if (touchPointers.TryGetValue(id, out p)) return p;
        p = new MouseOrTouch();
        p.pressPending = true;
        touchPointers.Add(id, p);
        return p;
    }

    public static void ForgetTouch(int id)
    {
        touchPointers.Remove(id);
    }

    public static int KeyDirection(KeyCode up, KeyCode down)
    {
        if (Input.GetKeyDown(up)) return 1;
        if (Input.GetKeyDown(down)) return -1;
        return 0;
    }

    public static int KeyDirection(KeyCode up1, KeyCode up2, KeyCode down1, KeyCode down2)
    {
        if (Input.GetKeyDown(up1) || Input.GetKeyDown(up2)) return 1;
        if (Input.GetKeyDown(down1) || Input.GetKeyDown(down2)) return -1;
        return 0;
    }

    public static int AxisDirection(string axis)
    {
        float now = UIUnscaledClock.now;
        if (nextAxisRepeatTime >= now || string.IsNullOrEmpty(axis)) return 0;
        float v = Input.GetAxis(axis);
        if (v > 0.75f)
        {
            nextAxisRepeatTime = now + 0.25f;
            return 1;
        }
        if (v < -0.75f)
        {
            nextAxisRepeatTime = now + 0.25f;
            return -1;
        }
        return 0;
    }

    protected virtual void Update()
    {
        if (!isPrimary) return;
        activeEventCamera = this;
        if (touchInput) ProcessTouches();
        else if (mouseInput) ProcessMouse();
        if (afterPointerInput != null) afterPointerInput();

        if (mouseInput && mSelection != null)
        {
            if (cancelKeyPrimary != KeyCode.None && Input.GetKeyDown(cancelKeyPrimary))
            {
                activeScheme = PointerScheme.Controller;
                activeKey = cancelKeyPrimary;
                selection = null;
            }
            else if (cancelKeySecondary != KeyCode.None && Input.GetKeyDown(cancelKeySecondary))
            {
                activeScheme = PointerScheme.Controller;
                activeKey = cancelKeySecondary;
                selection = null;
            }
        }
        if (mSelection == null) textInputFocused = false;
        if (mSelection != null) ProcessOthers();

        if (mouseInput && hoverTarget != null)
        {
            float scroll = !string.IsNullOrEmpty(scrollAxisName) ? Input.GetAxis(scrollAxisName) : 0f;
            if (scroll != 0f) Notify(hoverTarget, ScrollEvent, scroll);
            if (tooltipsEnabled && tooltipDueTime != 0f &&
                (tooltipDueTime < UIUnscaledClock.now || Input.GetKey(KeyCode.LeftShift) || Input.GetKey(KeyCode.RightShift)))
            {
                tooltipTarget = hoverTarget;
                ToggleTooltip(true);
            }
        }
        activeEventCamera = null;
    }

    protected virtual void LateUpdate()
    {
        if (!isPrimary) return;
        int w = Screen.width;
        int h = Screen.height;
        if (w == screenWidth && h == screenHeight) return;
        screenWidth = w;
        screenHeight = h;
        UIScreenRoot.BroadcastToRoots(ScreenResizeEvent);
        if (screenResized != null) screenResized();
    }

    // A touch whose end never comes (the application paused mid-touch) would
    // stay held and block the next one: every pointer is let go on pause.
    protected virtual void OnApplicationPause(bool paused)
    {
        if (paused && isPrimary) ReleaseAllPointers();
    }

    public void ProcessMouse()
    {
        Vector3 m = Input.mousePosition;
        Vector2 mp = new Vector2(m.x, m.y);
        if (mouseLeftByTouch)
        {
            bool buttonUsed = false;
            for (int i = 0; i < 3; ++i) buttonUsed |= Input.GetMouseButtonDown(i) || Input.GetMouseButton(i);
            if (!buttonUsed && mp == touchLeftMouseAt)
            {
                for (int i = 0; i < 3; ++i)
                {
                    mousePointers[i].frameDelta = Vector2.zero;
                    mousePointers[i].position = mp;
                }
                return;
            }
            mouseLeftByTouch = false;
        }
        lastPointerPosition = mp;
        MouseOrTouch first = mousePointers[0];
        first.frameDelta = mp - first.position;
        first.position = mp;
        bool moved = SqrLength(first.frameDelta) > 0.001f;
        for (int i = 1; i < 3; ++i)
        {
            mousePointers[i].position = first.position;
            mousePointers[i].frameDelta = first.frameDelta;
        }

        bool pressed = false, justPressed = false;
        for (int i = 0; i < 3; ++i)
        {
            if (Input.GetMouseButtonDown(i))
            {
                activeScheme = PointerScheme.Mouse;
                justPressed = pressed = true;
            }
            else if (Input.GetMouseButton(i))
            {
                activeScheme = PointerScheme.Mouse;
                pressed = true;
            }
        }

        float now = UIUnscaledClock.now;
        if (pressed || moved || nextIdleRaycastTime < now)
        {
            nextIdleRaycastTime = now + IdleRaycastSeconds;
            if (!Raycast(m)) pointerTarget = missReceiver;
            if (pointerTarget == null) pointerTarget = catchAllReceiver;
            for (int i = 0; i < 3; ++i) mousePointers[i].currentTarget = pointerTarget;
        }

        bool highlightChanged = first.lastTarget != first.currentTarget;
        if (highlightChanged) activeScheme = PointerScheme.Mouse;

        if (pressed)
        {
            tooltipDueTime = 0f;
        }
        else if (moved && (!keepTooltipOnMove || highlightChanged))
        {
            if (tooltipDueTime != 0f) tooltipDueTime = now + tooltipDelaySeconds;
            else if (tooltipTarget != null) ToggleTooltip(false);
        }

        if ((justPressed || !pressed) && hoverTarget != null && highlightChanged)
        {
            activeScheme = PointerScheme.Mouse;
            if (tooltipTarget != null) ToggleTooltip(false);
            Notify(hoverTarget, HoverEvent, false);
            hoverTarget = null;
        }

        for (int b = 0; b < 3; ++b)
        {
            bool down = Input.GetMouseButtonDown(b);
            bool up = Input.GetMouseButtonUp(b);
            if (down || up) activeScheme = PointerScheme.Mouse;
            activePointer = mousePointers[b];
            activePointerId = -1 - b;
            activeKey = KeyCode.Mouse0 + b;
            if (down) activePointer.pressedCamera = activeCamera;
            else if (activePointer.pressedTarget != null) activeCamera = activePointer.pressedCamera;
            ProcessTouch(down, up);
            activeKey = KeyCode.None;
        }
        activePointer = null;

        if (!pressed && highlightChanged)
        {
            activeScheme = PointerScheme.Mouse;
            tooltipDueTime = now + tooltipDelaySeconds;
            hoverTarget = first.currentTarget;
            Notify(hoverTarget, HoverEvent, true);
        }
        first.lastTarget = first.currentTarget;
        mousePointers[1].lastTarget = first.lastTarget;
        mousePointers[2].lastTarget = first.lastTarget;
    }

    public void ProcessTouches()
    {
        activeScheme = PointerScheme.Touch;
        int count = Input.touchCount;
        for (int i = 0; i < count; ++i)
        {
            Touch touch = Input.GetTouch(i);
            activePointerId = multiTouch ? touch.touchId : 1;
            // A finger let go of on pause is not a new touch: its remaining
            // reports are skipped until it ends or a new touch begins.
            if (letGoTouches.Contains(activePointerId))
            {
                if (touch.phase != TouchStage.Began)
                {
                    if (touch.phase == TouchStage.Cancelled || touch.phase == TouchStage.Ended)
                        letGoTouches.Remove(activePointerId);
                    if (!multiTouch) break;
                    continue;
                }
                letGoTouches.Remove(activePointerId);
            }
            activePointer = TouchPointer(activePointerId);
            bool pressed = touch.phase == TouchStage.Began || activePointer.pressPending;
            bool released = touch.phase == TouchStage.Cancelled || touch.phase == TouchStage.Ended;
            activePointer.pressPending = false;
            TakePointerSample(touch.position, pressed);
            if (touch.tapCount > 1) activePointer.lastClickTime = UIUnscaledClock.now;
            ProcessTouch(pressed, released);
            if (released) ForgetTouch(activePointerId);
            activePointer.lastTarget = null;
            activePointer = null;
            if (!multiTouch) break;
        }
        if (count > 0)
        {
            Vector3 m = Input.mousePosition;
            mouseLeftByTouch = true;
            touchLeftMouseAt = new Vector2(m.x, m.y);
        }
        if (count == 0 && mouseInput) ProcessMouse();
    }

    // Moves the active pointer to a new screen position and finds what is
    // under it; a held pointer keeps the camera it was pressed on.
    private static void TakePointerSample(Vector2 at, bool pressed)
    {
        MouseOrTouch p = activePointer;
        p.frameDelta = pressed ? Vector2.zero : at - p.position;
        p.position = at;
        if (!Raycast(new Vector3(at.x, at.y, 0f))) pointerTarget = missReceiver;
        if (pointerTarget == null) pointerTarget = catchAllReceiver;
        p.lastTarget = p.currentTarget;
        p.currentTarget = pointerTarget;
        lastPointerPosition = p.position;
        if (pressed) p.pressedCamera = activeCamera;
        else if (p.pressedTarget != null) activeCamera = p.pressedCamera;
    }

    public void ProcessMouseAsTouch()
    {
        bool down = Input.GetMouseButtonDown(0);
        bool up = Input.GetMouseButtonUp(0);
        if (!down && !up && !Input.GetMouseButton(0)) return;
        activePointerId = 1;
        activePointer = mousePointers[0];
        activePointer.pressPending = down;
        Vector3 m = Input.mousePosition;
        TakePointerSample(new Vector2(m.x, m.y), down);
        ProcessTouch(down, up);
        if (up) ForgetTouch(1);
        activePointer.lastTarget = null;
        activePointer = null;
    }

    public void ProcessOthers()
    {
        activePointerId = -100;
        activePointer = controllerPointer;
        bool submitDown = false, submitUp = false;
        if (submitKeyPrimary != KeyCode.None && Input.GetKeyDown(submitKeyPrimary))
        {
            activeKey = submitKeyPrimary;
            submitDown = true;
        }
        if (submitKeySecondary != KeyCode.None && Input.GetKeyDown(submitKeySecondary))
        {
            activeKey = submitKeySecondary;
            submitDown = true;
        }
        if (submitKeyPrimary != KeyCode.None && Input.GetKeyUp(submitKeyPrimary))
        {
            activeKey = submitKeyPrimary;
            submitUp = true;
        }
        if (submitKeySecondary != KeyCode.None && Input.GetKeyUp(submitKeySecondary))
        {
            activeKey = submitKeySecondary;
            submitUp = true;
        }
        if (submitDown || submitUp)
        {
            activeScheme = PointerScheme.Controller;
            activePointer.lastTarget = activePointer.currentTarget;
            activePointer.currentTarget = mSelection;
            ProcessTouch(submitDown, submitUp);
            activePointer.lastTarget = null;
        }

        int vertical = 0, horizontal = 0;
        if (keyboardInput)
        {
            if (textInputFocused)
            {
                vertical += KeyDirection(KeyCode.UpArrow, KeyCode.DownArrow);
                horizontal += KeyDirection(KeyCode.RightArrow, KeyCode.LeftArrow);
            }
            else
            {
                vertical += KeyDirection(KeyCode.W, KeyCode.UpArrow, KeyCode.S, KeyCode.DownArrow);
                horizontal += KeyDirection(KeyCode.D, KeyCode.RightArrow, KeyCode.A, KeyCode.LeftArrow);
            }
        }
        if (controllerInput)
        {
            if (!string.IsNullOrEmpty(verticalAxisName)) vertical += AxisDirection(verticalAxisName);
            if (!string.IsNullOrEmpty(horizontalAxisName)) horizontal += AxisDirection(horizontalAxisName);
        }
        if (vertical != 0)
        {
            activeScheme = PointerScheme.Controller;
            Notify(mSelection, KeyEvent, vertical > 0 ? KeyCode.UpArrow : KeyCode.DownArrow);
        }
        if (horizontal != 0)
        {
            activeScheme = PointerScheme.Controller;
            Notify(mSelection, KeyEvent, horizontal > 0 ? KeyCode.RightArrow : KeyCode.LeftArrow);
        }
        if (keyboardInput && Input.GetKeyDown(KeyCode.Tab))
        {
            activeKey = KeyCode.Tab;
            activeScheme = PointerScheme.Controller;
            Notify(mSelection, KeyEvent, KeyCode.Tab);
        }
        // Either cancel key is reported as Escape.
        if (cancelKeyPrimary != KeyCode.None && Input.GetKeyDown(cancelKeyPrimary))
        {
            activeKey = cancelKeyPrimary;
            activeScheme = PointerScheme.Controller;
            Notify(mSelection, KeyEvent, KeyCode.Escape);
        }
        if (cancelKeySecondary != KeyCode.None && Input.GetKeyDown(cancelKeySecondary))
        {
            activeKey = cancelKeySecondary;
            activeScheme = PointerScheme.Controller;
            Notify(mSelection, KeyEvent, KeyCode.Escape);
        }
        activePointer = null;
        activeKey = KeyCode.None;
    }

    // The press, drag and release state machine of the active pointer.
    // Thresholds compare squared distances.
    public void ProcessTouch(bool pressed, bool released)
    {
        MouseOrTouch p = activePointer;
        PointerScheme scheme = activeScheme;
        bool mouse = scheme == PointerScheme.Mouse;
        float drag = mouse ? mouseDragStartPixels : touchDragStartPixels;
        float click = mouse ? mouseClickSlopPixels : touchClickSlopPixels;
        drag *= drag;
        click *= click;

        if (pressed)
        {
            if (tooltipTarget != null) ToggleTooltip(false);
            p.isHeld = true;
            Notify(p.pressedTarget, PressEvent, false);
            p.pressedTarget = p.currentTarget;
            p.draggedTarget = p.currentTarget;
            p.clickPolicy = ClickPolicy.UnlessMoved;
            p.accumulatedDelta = Vector2.zero;
            p.isDragging = false;
            Notify(p.pressedTarget, PressEvent, true);
            if (p.pressedTarget != mSelection)
            {
                if (tooltipTarget != null) ToggleTooltip(false);
                activeScheme = PointerScheme.Touch;
                selection = p.pressedTarget;
            }
        }
        // Only a move of exactly nothing over the same object is skipped: the
        // vector's own equality would drop the smallest moves.
        else if (p.pressedTarget != null &&
                 (p.frameDelta.x != 0f || p.frameDelta.y != 0f || p.lastTarget != p.currentTarget))
        {
            p.accumulatedDelta += p.frameDelta;
            float mag = SqrLength(p.accumulatedDelta);
            bool justStarted = false;
            if (!p.isDragging && p.lastTarget != p.currentTarget)
            {
                // Leaving the pressed object starts the drag at once.
                p.isDragging = true;
                p.frameDelta = p.accumulatedDelta;
                dragNotifying = true;
                Notify(p.draggedTarget, DragStartEvent, null);
                Notify(p.lastTarget, DragOverEvent, p.draggedTarget);
                dragNotifying = false;
            }
            else if (!p.isDragging && mag > drag)
            {
                justStarted = true;
                p.isDragging = true;
                p.frameDelta = p.accumulatedDelta;
            }

            if (p.isDragging)
            {
                if (tooltipTarget != null) ToggleTooltip(false);
                dragNotifying = true;
                bool wasNever = p.clickPolicy == ClickPolicy.Never;
                if (justStarted)
                {
                    Notify(p.draggedTarget, DragStartEvent, null);
                    Notify(p.currentTarget, DragOverEvent, p.draggedTarget);
                }
                else if (p.lastTarget != p.currentTarget)
                {
                    Notify(p.lastTarget, DragOutEvent, p.draggedTarget);
                    Notify(p.currentTarget, DragOverEvent, p.draggedTarget);
                }
                Notify(p.draggedTarget, DragEvent, p.frameDelta);
                p.lastTarget = p.currentTarget;
                dragNotifying = false;
                if (wasNever) p.clickPolicy = ClickPolicy.Never;
                else if (p.clickPolicy == ClickPolicy.UnlessMoved && mag > click) p.clickPolicy = ClickPolicy.Never;
            }
        }

        if (released)
        {
            p.isHeld = false;
            if (tooltipTarget != null) ToggleTooltip(false);
            if (p.pressedTarget != null)
            {
                if (p.isDragging)
                {
                    Notify(p.lastTarget, DragOutEvent, p.draggedTarget);
                    Notify(p.draggedTarget, DragEndEvent, null);
                }
                Notify(p.pressedTarget, PressEvent, false);
                // Only the mouse hovers: a lifted finger leaves nothing under it.
                if (mouse)
                {
                    Notify(p.currentTarget, HoverEvent, true);
                    hoverTarget = p.currentTarget;
                }

                if (p.draggedTarget == p.currentTarget ||
                    (scheme != PointerScheme.Controller && p.clickPolicy != ClickPolicy.Never &&
                     SqrLength(p.accumulatedDelta) < drag))
                {
                    SelectNow(p.pressedTarget, p.pressedTarget != mSelection);
                    if (p.clickPolicy != ClickPolicy.Never && p.pressedTarget == p.currentTarget)
                    {
                        float now = UIUnscaledClock.now;
                        Notify(p.pressedTarget, ClickEvent, null);
                        if (now < p.lastClickTime + DoubleClickSeconds) Notify(p.pressedTarget, DoubleClickEvent, null);
                        p.lastClickTime = now;
                    }
                }
                else if (p.isDragging)
                {
                    Notify(p.currentTarget, DropEvent, p.draggedTarget);
                }
            }
            p.isDragging = false;
            p.pressedTarget = null;
            p.draggedTarget = null;
        }
    }

    public void ToggleTooltip(bool show)
    {
        tooltipDueTime = 0f;
        Notify(tooltipTarget, TooltipEvent, show);
        if (!show) tooltipTarget = null;
    }

    // Lets go of every held pointer without a click.
    public void ReleaseAllPointers()
    {
        MouseOrTouch kept = activePointer;
        if (touchInput)
        {
            releasedIds.Clear();
            foreach (KeyValuePair<int, MouseOrTouch> t in touchPointers)
            {
                if (t.Value.pressedTarget == null) continue;
                activePointer = t.Value;
                activePointerId = t.Key;
                activeScheme = PointerScheme.Touch;
                activePointer.clickPolicy = ClickPolicy.Never;
                // Still over what it was over: the release is not a move.
                activePointer.lastTarget = activePointer.currentTarget;
                activePointer.frameDelta = Vector2.zero;
                ProcessTouch(false, true);
                activePointer.lastTarget = null;
                releasedIds.Add(t.Key);
            }
            for (int i = 0; i < releasedIds.Count; ++i)
            {
                ForgetTouch(releasedIds[i]);
                letGoTouches.Add(releasedIds[i]);
            }
        }
        if (mouseInput)
        {
            for (int b = 0; b < 3; ++b)
            {
                if (mousePointers[b].pressedTarget == null) continue;
                activePointer = mousePointers[b];
                activePointerId = -1 - b;
                activeKey = KeyCode.Mouse0 + b;
                activeScheme = PointerScheme.Mouse;
                activePointer.clickPolicy = ClickPolicy.Never;
                activePointer.lastTarget = activePointer.currentTarget;
                activePointer.frameDelta = Vector2.zero;
                ProcessTouch(false, true);
            }
        }
        if (controllerInput && controllerPointer.pressedTarget != null)
        {
            activePointer = controllerPointer;
            activePointerId = -100;
            activeScheme = PointerScheme.Controller;
            activePointer.lastTarget = activePointer.currentTarget;
            activePointer.currentTarget = mSelection;
            activePointer.clickPolicy = ClickPolicy.Never;
            ProcessTouch(false, true);
            activePointer.lastTarget = null;
        }
        activePointer = kept;
    }
}
