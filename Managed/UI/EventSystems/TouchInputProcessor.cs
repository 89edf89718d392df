// The input processor of touch screens: each finger is a pointer of its own.
// A touch hovers only while it is down: it enters objects at its press and
// exits at its release.
using System.Collections.Generic;
using System.Text;

namespace NuvraEngine.EventSystems
{
    public class TouchInputProcessor : PointerInputProcessor
    {
        private Vector2 previousMousePosition;
        private Vector2 currentMousePosition;
        private bool m_StoredFlag;

        protected TouchInputProcessor()
        {
        }

        public bool storedFlag
        {
            get { return m_StoredFlag; }
            set { m_StoredFlag = value; }
        }

        public override bool IsSupported()
        {
            return true;
        }

        public override void UpdateState()
        {
            previousMousePosition = currentMousePosition;
            Vector3 mouse = Input.mousePosition;
            currentMousePosition = new Vector2(mouse.x, mouse.y);
        }

        public override void Deactivate()
        {
            ResetPointersAndSelection();
        }

        public override bool WantsActivation()
        {
            if (!base.WantsActivation())
                return false;
            int count = Input.touchCount;
            for (int i = 0; i < count; ++i)
            {
                TouchStage phase = Input.GetTouch(i).phase;
                if (phase == TouchStage.Began || phase == TouchStage.Moved || phase == TouchStage.Stationary)
                    return true;
            }
            return false;
        }

        public override void Process()
        {
            ProcessTouches();
        }

        public bool UsesSimulatedTouches()
        {
            return false;
        }

        // The left mouse button handled as a touch.
        public void ProcessMouseAsTouch()
        {
            MouseFrameState state = CaptureMouseState();
            ButtonFrameData left = state.SlotFor(PointerButton.Left).frameData;
            if (left.PressedThisFrame())
                left.data.delta = Vector2.zero;
            ProcessTouchPress(left.data, left.PressedThisFrame(), left.ReleasedThisFrame());
            if (Input.GetMouseButton(0))
            {
                ProcessHover(left.data);
                ProcessDragging(left.data);
            }
        }

        private void ProcessTouches()
        {
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch touch = Input.GetTouch(i);
                bool pressed, released;
                PointerEventData data = PointerDataForTouch(touch, out pressed, out released);
                ProcessTouchPress(data, pressed, released);
                if (!released)
                {
                    ProcessHover(data);
                    ProcessDragging(data);
                }
                else
                    ForgetPointerData(data);
            }
        }

        protected void ProcessTouchPress(PointerEventData data, bool pressed, bool released)
        {
            GameObject over = data.currentHit.hitObject;
            if (pressed)
            {
                data.clickPending = true;
                data.delta = Vector2.zero;
                data.isDragging = false;
                data.dragThresholdEnabled = true;
                data.pressPoint = data.position;
                data.pressHit = data.currentHit;
                DropSelectionIfElsewhere(over, data);
                if (data.hoverTarget != over)
                {
                    UpdateHoverTarget(data, over);
                    data.hoverTarget = over;
                }
                GameObject pressed0 = HandlerDispatch.ExecuteUpHierarchy(over, data, HandlerDispatch.pointerDownFunctor);
                if (pressed0 == null)
                    pressed0 = HandlerDispatch.HandlerObjectFor<IPointerClickHandler>(over);
                float time = Time.unscaledTime;
                if (pressed0 == data.previousPressTarget)
                {
                    if (time - data.lastClickTime < 0.3f)
                        data.repeatCount += 1;
                    else
                        data.repeatCount = 1;
                }
                else
                    data.repeatCount = 1;
                data.lastClickTime = time;
                data.pressTarget = pressed0;
                data.pressHitObject = over;
                data.dragTarget = HandlerDispatch.HandlerObjectFor<IDragHandler>(over);
                if (data.dragTarget != null)
                    HandlerDispatch.Execute(data.dragTarget, data, HandlerDispatch.initializePotentialDragFunctor);
            }
            if (released)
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
                HandlerDispatch.ExecuteUpHierarchy(data.hoverTarget, data, HandlerDispatch.pointerExitFunctor);
                data.hoverTarget = null;
            }
        }

        public override string ToString()
        {
            var text = new StringBuilder("<b>Touch Input Processor</b>");
            foreach (KeyValuePair<int, PointerEventData> entry in pointerData)
                text.AppendLine(entry.ToString());
            return text.ToString();
        }
    }
}
