// The input processor of a mouse and of buttons and axes (keyboard or game
// controller through the named input axes). Each frame it sends the
// per-frame event to the selection, directional moves with a repeat rate,
// submit and cancel, then the mouse: press, release, click with its count,
// hover, drags of all three buttons and the wheel.
using System.Text;

namespace NuvraEngine.EventSystems
{
    public class DesktopInputProcessor : PointerInputProcessor
    {
        // Presses on one object closer than this count as one more click.
        public const float kMultiClickSeconds = 0.3f;

        [SerializeField] private string horizontalAxisName = "Horizontal";
        [SerializeField] private string verticalAxisName = "Vertical";
        [SerializeField] private string submitButtonName = "Submit";
        [SerializeField] private string cancelButtonName = "Cancel";
        [SerializeField] private float moveRepeatRate = 10f;
        [SerializeField] private bool forceSupported;
        private float nextMoveTime;
        private Vector2 previousMousePosition;
        private Vector2 currentMousePosition;

        protected DesktopInputProcessor()
        {
        }

        public DesktopInputMode inputMode { get { return DesktopInputMode.MouseAndKeys; } }

        public float MoveRepeatRate { get { return moveRepeatRate; } set { moveRepeatRate = value; } }
        public bool ForceSupported { get { return forceSupported; } set { forceSupported = value; } }
        public string HorizontalAxisName { get { return horizontalAxisName; } set { horizontalAxisName = value; } }
        public string VerticalAxisName { get { return verticalAxisName; } set { verticalAxisName = value; } }
        public string SubmitButtonName { get { return submitButtonName; } set { submitButtonName = value; } }
        public string CancelButtonName { get { return cancelButtonName; } set { cancelButtonName = value; } }

        public override bool IsSupported()
        {
            return forceSupported;
        }

        public override void UpdateState()
        {
            previousMousePosition = currentMousePosition;
            Vector3 mouse = Input.mousePosition;
            currentMousePosition = new Vector2(mouse.x, mouse.y);
        }

        public override bool WantsActivation()
        {
            if (!base.WantsActivation())
                return false;
            return Input.GetButtonDown(submitButtonName) || Input.GetButtonDown(cancelButtonName) ||
                !Mathf.Approximately(Input.GetAxisRaw(horizontalAxisName), 0f) ||
                !Mathf.Approximately(Input.GetAxisRaw(verticalAxisName), 0f) ||
                (currentMousePosition - previousMousePosition).squaredLength > 0f ||
                Input.GetMouseButtonDown(0);
        }

        // The selection is sent again, even when it did not change.
        public override void Activate()
        {
            base.Activate();
            Vector3 mouse = Input.mousePosition;
            currentMousePosition = previousMousePosition = new Vector2(mouse.x, mouse.y);
            if (hub == null)
                return;
            GameObject select = hub.selected;
            if (select == null)
                select = hub.previousSelected;
            if (select == null)
                select = hub.firstSelectedObject;
            hub.SetSelectedObject(null, AcquireBaseEventData());
            hub.SetSelectedObject(select, AcquireBaseEventData());
        }

        public override void Deactivate()
        {
            ResetPointersAndSelection();
        }

        public override void Process()
        {
            bool used = SendUpdateSelected();
            if (hub.NavigationEventsEnabled)
            {
                if (!used)
                    used = SendMove();
                if (!used)
                    SendSubmitOrCancel();
            }
            ProcessMouse();
        }

        protected bool SendUpdateSelected()
        {
            if (hub.selected == null)
                return false;
            BaseEventData data = AcquireBaseEventData();
            HandlerDispatch.Execute(hub.selected, data, HandlerDispatch.updateSelectedFunctor);
            return data.used;
        }

        // After a submit handler changed the selection, cancel goes to the
        // new one.
        protected bool SendSubmitOrCancel()
        {
            if (hub.selected == null)
                return false;
            BaseEventData data = AcquireBaseEventData();
            if (Input.GetButtonDown(submitButtonName))
                HandlerDispatch.Execute(hub.selected, data, HandlerDispatch.submitFunctor);
            if (Input.GetButtonDown(cancelButtonName))
                HandlerDispatch.Execute(hub.selected, data, HandlerDispatch.cancelFunctor);
            return data.used;
        }

        // A button pressed this frame counts whole, whatever the axis's value.
        private Vector2 RawMoveVector()
        {
            Vector2 v = new Vector2(Input.GetAxisRaw(horizontalAxisName), Input.GetAxisRaw(verticalAxisName));
            if (Input.GetButtonDown(horizontalAxisName))
                v.x = v.x < 0f ? -1f : (v.x > 0f ? 1f : 0f);
            if (Input.GetButtonDown(verticalAxisName))
                v.y = v.y < 0f ? -1f : (v.y > 0f ? 1f : 0f);
            return v;
        }

        private bool MoveRepeatDue(float time)
        {
            return Input.GetButtonDown(horizontalAxisName) || Input.GetButtonDown(verticalAxisName) || nextMoveTime < time;
        }

        // A new press moves at once; a held axis again every 1 / rate seconds.
        protected bool SendMove()
        {
            float time = Time.unscaledTime;
            if (!MoveRepeatDue(time))
                return false;
            Vector2 v = RawMoveVector();
            MoveEventData data = AcquireMoveEventData(v.x, v.y, 0.6f);
            if (!Mathf.Approximately(data.axisInput.x, 0f) || !Mathf.Approximately(data.axisInput.y, 0f))
                HandlerDispatch.Execute(hub.selected, data, HandlerDispatch.moveFunctor);
            nextMoveTime = time + 1f / moveRepeatRate;
            return data.used;
        }

        private static bool MouseHasActivity(bool pressed, bool released, PointerEventData left)
        {
            return pressed || released || left.IsMoving() || left.IsScrolling();
        }

        // Nothing at all, hover included, in a frame without mouse activity.
        protected void ProcessMouse()
        {
            MouseFrameState state = CaptureMouseState();
            bool pressed = state.AnyPressedThisFrame();
            bool released = state.AnyReleasedThisFrame();
            ButtonFrameData left = state.SlotFor(PointerButton.Left).frameData;
            if (!MouseHasActivity(pressed, released, left.data))
                return;
            ProcessMousePress(left);
            ProcessHover(left.data);
            ProcessDragging(left.data);
            ButtonFrameData right = state.SlotFor(PointerButton.Right).frameData;
            ProcessMousePress(right);
            ProcessDragging(right.data);
            ButtonFrameData middle = state.SlotFor(PointerButton.Middle).frameData;
            ProcessMousePress(middle);
            ProcessDragging(middle.data);
            if (!Mathf.Approximately(left.data.wheelDelta.squaredLength, 0f))
            {
                GameObject handler = HandlerDispatch.HandlerObjectFor<IScrollHandler>(left.data.currentHit.hitObject);
                if (handler != null)
                    HandlerDispatch.Execute(handler, left.data, HandlerDispatch.scrollFunctor);
            }
        }

        // A press and a release in one frame run both, the press first.
        protected void ProcessMousePress(ButtonFrameData frameData)
        {
            PointerEventData data = frameData.data;
            GameObject over = data.currentHit.hitObject;
            if (frameData.PressedThisFrame())
            {
                data.clickPending = true;
                data.delta = Vector2.zero;
                data.isDragging = false;
                data.dragThresholdEnabled = true;
                data.pressPoint = data.position;
                data.pressHit = data.currentHit;
                DropSelectionIfElsewhere(over, data);
                GameObject pressed = HandlerDispatch.ExecuteUpHierarchy(over, data, HandlerDispatch.pointerDownFunctor);
                if (pressed == null)
                    pressed = HandlerDispatch.HandlerObjectFor<IPointerClickHandler>(over);
                float time = Time.unscaledTime;
                if (pressed == data.previousPressTarget)
                {
                    if (time - data.lastClickTime < kMultiClickSeconds)
                        data.repeatCount += 1;
                    else
                        data.repeatCount = 1;
                    data.lastClickTime = time;
                }
                else
                    data.repeatCount = 1;
                data.pressTarget = pressed;
                data.pressHitObject = over;
                data.lastClickTime = time;
                data.dragTarget = HandlerDispatch.HandlerObjectFor<IDragHandler>(over);
                if (data.dragTarget != null)
                    HandlerDispatch.Execute(data.dragTarget, data, HandlerDispatch.initializePotentialDragFunctor);
            }
            if (frameData.ReleasedThisFrame())
            {
                HandlerDispatch.Execute(data.pressTarget, data, HandlerDispatch.pointerUpFunctor);
                GameObject clickHandler = HandlerDispatch.HandlerObjectFor<IPointerClickHandler>(over);
                if (data.pressTarget == clickHandler && data.clickPending)
                    HandlerDispatch.Execute(data.pressTarget, data, HandlerDispatch.pointerClickFunctor);
                else if (data.dragTarget != null)
                    HandlerDispatch.ExecuteUpHierarchy(over, data, HandlerDispatch.dropFunctor);
                data.clickPending = false;
                data.pressTarget = null;
                data.pressHitObject = null;
                if (data.dragTarget != null && data.isDragging)
                    HandlerDispatch.Execute(data.dragTarget, data, HandlerDispatch.endDragFunctor);
                data.isDragging = false;
                data.dragTarget = null;
                if (over != data.hoverTarget)
                {
                    UpdateHoverTarget(data, null);
                    UpdateHoverTarget(data, over);
                }
            }
        }

        public override string ToString()
        {
            var text = new StringBuilder("<b>Desktop Input Processor</b>");
            text.AppendLine();
            text.Append(base.ToString());
            return text.ToString();
        }
    }
}
