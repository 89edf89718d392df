// The input processor of pointing devices: one pointer data per pointer id,
// refreshed from this frame's mouse or touch state, with the hover, drag and
// reset steps that mouse and touch share.
using System.Collections.Generic;
using System.Text;

namespace NuvraEngine.EventSystems
{
    public abstract class PointerInputProcessor : InputProcessor
    {
        public const int kMouseLeftId = -1;
        public const int kMouseRightId = -2;
        public const int kMouseMiddleId = -3;

        protected Dictionary<int, PointerEventData> pointerData = new Dictionary<int, PointerEventData>();
        private readonly MouseFrameState mouseState = new MouseFrameState();

        protected PointerInputProcessor()
        {
        }

        public class ButtonFrameData
        {
            public PointerEventData data;
            public PressTransition transition;

            public bool PressedThisFrame()
            {
                return transition == PressTransition.Pressed || transition == PressTransition.PressedAndReleased;
            }

            public bool ReleasedThisFrame()
            {
                return transition == PressTransition.Released || transition == PressTransition.PressedAndReleased;
            }
        }

        public class ButtonSlot
        {
            public PointerButton button;
            public ButtonFrameData frameData;
        }

        public class MouseFrameState
        {
            private readonly List<ButtonSlot> slots = new List<ButtonSlot>();

            public ButtonSlot SlotFor(PointerButton button)
            {
                for (int i = 0; i < slots.Count; ++i)
                {
                    if (slots[i].button == button)
                        return slots[i];
                }
                var slot = new ButtonSlot { button = button, frameData = new ButtonFrameData() };
                slots.Add(slot);
                return slot;
            }

            public void SetButtonState(PointerButton button, PressTransition transition, PointerEventData data)
            {
                ButtonSlot slot = SlotFor(button);
                slot.frameData.transition = transition;
                slot.frameData.data = data;
            }

            public bool AnyPressedThisFrame()
            {
                for (int i = 0; i < slots.Count; ++i)
                {
                    if (slots[i].frameData.PressedThisFrame())
                        return true;
                }
                return false;
            }

            public bool AnyReleasedThisFrame()
            {
                for (int i = 0; i < slots.Count; ++i)
                {
                    if (slots[i].frameData.ReleasedThisFrame())
                        return true;
                }
                return false;
            }
        }

        // True when the data was made now.
        protected bool FindOrCreatePointerData(int id, out PointerEventData data, bool create)
        {
            if (pointerData.TryGetValue(id, out data))
                return false;
            if (!create)
            {
                data = null;
                return false;
            }
            data = new PointerEventData(hub) { pointerId = id };
            pointerData.Add(id, data);
            return true;
        }

        protected void ForgetPointerData(PointerEventData data)
        {
            pointerData.Remove(data.pointerId);
        }

        protected PointerEventData LastPointerData(int id)
        {
            PointerEventData data;
            pointerData.TryGetValue(id, out data);
            return data;
        }

        public override bool IsPointerOverObject(int pointerId)
        {
            PointerEventData data = LastPointerData(pointerId);
            return data != null && data.hoverTarget != null;
        }

        protected static void CopyPointerState(PointerEventData from, PointerEventData to)
        {
            to.position = from.position;
            to.delta = from.delta;
            to.wheelDelta = from.wheelDelta;
            to.currentHit = from.currentHit;
        }

        protected static PressTransition TransitionOfMouseButton(int button)
        {
            bool down = Input.GetMouseButtonDown(button);
            bool up = Input.GetMouseButtonUp(button);
            if (down && up)
                return PressTransition.PressedAndReleased;
            if (down)
                return PressTransition.Pressed;
            if (up)
                return PressTransition.Released;
            return PressTransition.NotChanged;
        }

        // Squared lengths compared with >=: a pointer exactly the threshold
        // away has passed it.
        public static bool DragThresholdPassed(Vector2 pressPosition, Vector2 currentPosition, float threshold, bool enabled)
        {
            if (!enabled)
                return true;
            return (pressPosition - currentPosition).squaredLength >= threshold * threshold;
        }

        protected void ResetPointersAndSelection()
        {
            BaseEventData baseData = AcquireBaseEventData();
            foreach (PointerEventData data in pointerData.Values)
                UpdateHoverTarget(data, null);
            pointerData.Clear();
            if (hub != null)
                hub.SetSelectedObject(null, baseData);
        }

        protected void DropSelectionIfElsewhere(GameObject over, PointerEventData data)
        {
            GameObject selectHandler = HandlerDispatch.HandlerObjectFor<ISelectHandler>(over);
            if (selectHandler != hub.selected)
                hub.SetSelectedObject(null, data);
        }

        private void RaycastInto(PointerEventData data)
        {
            hub.RaycastAll(data, hitListCache);
            data.currentHit = FirstHitWithObject(hitListCache);
            hitListCache.Clear();
        }

        protected virtual MouseFrameState CaptureMouseState()
        {
            PointerEventData left;
            bool created = FindOrCreatePointerData(kMouseLeftId, out left, true);
            left.Reset();
            Vector2 mouse = new Vector2(Input.mousePosition.x, Input.mousePosition.y);
            if (created)
                left.position = mouse;
            left.delta = mouse - left.position;
            left.position = mouse;
            Vector3 scroll = Input.mouseScrollDelta;
            left.wheelDelta = new Vector2(scroll.x, scroll.y);
            left.button = PointerButton.Left;
            RaycastInto(left);

            PointerEventData right;
            FindOrCreatePointerData(kMouseRightId, out right, true);
            CopyPointerState(left, right);
            right.button = PointerButton.Right;
            PointerEventData middle;
            FindOrCreatePointerData(kMouseMiddleId, out middle, true);
            CopyPointerState(left, middle);
            middle.button = PointerButton.Middle;

            mouseState.SetButtonState(PointerButton.Left, TransitionOfMouseButton(0), left);
            mouseState.SetButtonState(PointerButton.Right, TransitionOfMouseButton(1), right);
            mouseState.SetButtonState(PointerButton.Middle, TransitionOfMouseButton(2), middle);
            return mouseState;
        }

        // New data always presses first, whatever the touch's phase.
        protected PointerEventData PointerDataForTouch(Touch touch, out bool pressed, out bool released)
        {
            PointerEventData data;
            bool created = FindOrCreatePointerData(touch.touchId, out data, true);
            data.Reset();
            pressed = created || touch.phase == TouchStage.Began;
            released = touch.phase == TouchStage.Ended || touch.phase == TouchStage.Cancelled;
            if (created)
                data.position = touch.position;
            data.delta = pressed ? Vector2.zero : touch.position - data.position;
            data.position = touch.position;
            data.button = PointerButton.Left;
            RaycastInto(data);
            return data;
        }

        protected virtual void ProcessHover(PointerEventData data)
        {
            UpdateHoverTarget(data, data.currentHit.hitObject);
        }

        // A drag starts only in a frame in which the pointer moved, past the
        // threshold in raw screen pixels.
        protected virtual void ProcessDragging(PointerEventData data)
        {
            bool moving = data.IsMoving();
            if (moving && data.dragTarget != null && !data.isDragging &&
                DragThresholdPassed(data.pressPoint, data.position, hub.DragThreshold, data.dragThresholdEnabled))
            {
                HandlerDispatch.Execute(data.dragTarget, data, HandlerDispatch.beginDragFunctor);
                data.isDragging = true;
            }
            if (data.isDragging && moving && data.dragTarget != null)
            {
                if (data.pressTarget != data.dragTarget)
                {
                    HandlerDispatch.Execute(data.pressTarget, data, HandlerDispatch.pointerUpFunctor);
                    data.clickPending = false;
                    data.pressTarget = null;
                    data.pressHitObject = null;
                }
                HandlerDispatch.Execute(data.dragTarget, data, HandlerDispatch.dragFunctor);
            }
        }

        public override string ToString()
        {
            var text = new StringBuilder("<b>Pointer Input Processor of type: </b>" + GetType());
            text.AppendLine();
            foreach (KeyValuePair<int, PointerEventData> entry in pointerData)
            {
                if (entry.Value == null)
                    continue;
                text.AppendLine("<B>Pointer:</b> " + entry.Key);
                text.AppendLine(entry.Value.ToString());
            }
            return text.ToString();
        }
    }
}
