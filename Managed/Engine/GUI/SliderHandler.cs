// One slider or scrollbar for one GUI event: grabbing and dragging the thumb,
// a click in the trough that jumps (sliders) or pages with auto-repeat
// (scrollbars), and drawing the trough and the thumb, on either axis, for
// rising and falling ranges.
using System;

namespace NuvraEngine
{
    // The clock of the GUI's repeat timing; tests may hold it at a moment
    // (ticks of a local date-time, 0 for the real clock).
    public class SystemClock
    {
        internal static long s_FixedTicks;

        public static DateTime now
        {
            get { return s_FixedTicks != 0 ? new DateTime(s_FixedTicks, DateTimeKind.Local) : DateTime.Now; }
        }
    }

    internal class SliderState
    {
        public float dragStartPos;
        public float dragStartValue;
        public bool isDragging;
    }

    internal struct SliderHandler
    {
        private readonly Rect position;
        private readonly float currentValue;
        private readonly float size;
        private readonly float start;
        private readonly float end;
        private readonly GUIStyle slider;
        private readonly GUIStyle thumb;
        private readonly bool horiz;
        private readonly int id;

        public SliderHandler(Rect position, float currentValue, float size, float start, float end, GUIStyle slider,
            GUIStyle thumb, bool horiz, int id)
        {
            this.position = position;
            this.currentValue = currentValue;
            this.size = size;
            this.start = start;
            this.end = end;
            this.slider = slider;
            this.thumb = thumb;
            this.horiz = horiz;
            this.id = id;
        }

        public float Handle()
        {
            if (slider == null || thumb == null)
                return currentValue;
            switch (CurrentEventType())
            {
                case EventType.MouseDown:
                    return OnMouseDown();
                case EventType.MouseUp:
                    return OnMouseUp();
                case EventType.MouseDrag:
                    return OnMouseDrag();
                case EventType.Repaint:
                    return OnRepaint();
                default:
                    return currentValue;
            }
        }

        private float OnMouseDown()
        {
            if (!position.Contains(CurrentEvent().mousePosition) || IsEmptySlider())
                return currentValue;
            GUI.scrollTroughSide = 0;
            GUIUtility.hotControl = id;
            CurrentEvent().Use();
            if (ThumbSelectionRect().Contains(CurrentEvent().mousePosition))
            {
                StartDraggingWithValue(ClampedCurrentValue());
                return currentValue;
            }
            GUI.changed = true;
            if (SupportsPageMovements())
            {
                SliderState().isDragging = false;
                GUI.nextScrollStepTime = SystemClock.now.AddMilliseconds(250.0);
                GUI.scrollTroughSide = CurrentScrollTroughSide();
                return PageMovementValue();
            }
            float value = ValueForCurrentMousePosition();
            StartDraggingWithValue(value);
            return Clamp(value);
        }

        private float OnMouseDrag()
        {
            if (GUIUtility.hotControl != id)
                return currentValue;
            SliderState state = SliderState();
            if (!state.isDragging)
                return currentValue;
            GUI.changed = true;
            CurrentEvent().Use();
            return Clamp(state.dragStartValue + (MousePosition() - state.dragStartPos) / PixelsPerValue());
        }

        private float OnMouseUp()
        {
            if (GUIUtility.hotControl == id)
            {
                CurrentEvent().Use();
                GUIUtility.hotControl = 0;
            }
            return currentValue;
        }

        private float OnRepaint()
        {
            slider.Draw(position, GUIContent.none, id);
            Rect thumbRect = ThumbRect();
            thumb.Draw(thumbRect, GUIContent.none, id);
            if (GUIUtility.hotControl != id || !position.Contains(CurrentEvent().mousePosition) || IsEmptySlider())
                return currentValue;
            if (thumbRect.Contains(CurrentEvent().mousePosition))
            {
                if (GUI.scrollTroughSide != 0)
                    GUIUtility.hotControl = 0;
                return currentValue;
            }
            GUI.InternalRepaintEditorWindow();
            DateTime now = SystemClock.now;
            if (now < GUI.nextScrollStepTime)
                return currentValue;
            if (CurrentScrollTroughSide() != GUI.scrollTroughSide)
                return currentValue;
            GUI.nextScrollStepTime = now.AddMilliseconds(30.0);
            if (SupportsPageMovements())
            {
                SliderState().isDragging = false;
                GUI.changed = true;
                return PageMovementValue();
            }
            return ClampedCurrentValue();
        }

        private static Event CurrentEvent()
        {
            return Event.current;
        }

        private EventType CurrentEventType()
        {
            return CurrentEvent().GetTypeForControl(id);
        }

        private int CurrentScrollTroughSide()
        {
            float mouse = horiz ? CurrentEvent().mousePosition.x : CurrentEvent().mousePosition.y;
            float thumbStart = horiz ? ThumbRect().x : ThumbRect().y;
            return thumbStart < mouse ? 1 : -1;
        }

        private bool IsEmptySlider()
        {
            return start == end;
        }

        private bool SupportsPageMovements()
        {
            return size != 0f && GUI.usePageScrollbars;
        }

        private float PageMovementValue()
        {
            float value = currentValue;
            int sign = end < start ? -1 : 1;
            if (ThumbEndPosition() < MousePosition())
                value += size * sign * 0.9f;
            else
                value -= size * sign * 0.9f;
            return Clamp(value);
        }

        private float ValueForCurrentMousePosition()
        {
            float extent = horiz ? ThumbRect().width : ThumbRect().height;
            return (MousePosition() - extent * 0.5f) / PixelsPerValue() + start - size * 0.5f;
        }

        private float Clamp(float value)
        {
            float min = MinValue();
            float max = MaxValue();
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        private Rect ThumbSelectionRect()
        {
            Rect rect = ThumbRect();
            const float kMinimum = 12f;
            if (rect.width < kMinimum)
            {
                rect.x -= (kMinimum - rect.width) / 2f;
                rect.width = kMinimum;
            }
            if (rect.height < kMinimum)
            {
                rect.y -= (kMinimum - rect.height) / 2f;
                rect.height = kMinimum;
            }
            return rect;
        }

        private void StartDraggingWithValue(float dragStartValue)
        {
            SliderState state = SliderState();
            state.dragStartPos = MousePosition();
            state.dragStartValue = dragStartValue;
            state.isDragging = true;
        }

        private SliderState SliderState()
        {
            return (SliderState)GUIUtility.GetStateObject(typeof(SliderState), id);
        }

        // An empty range (start equal to end) puts the thumb at the trough's
        // start instead of dividing by zero.
        internal Rect ThumbRect()
        {
            float p = IsEmptySlider() ? 0f : PixelsPerValue();
            float c = IsEmptySlider() ? start : ClampedCurrentValue();
            RectOffset padding = slider.padding;
            float thumbSize = ThumbSize();
            bool rising = start < end;
            float offset = rising ? (c - start) * p : (c + size - start) * p;
            float extent = (rising ? size * p : size * -p) + thumbSize;
            if (horiz)
                return new Rect(offset + position.x + padding.left, position.y + padding.top, extent,
                    position.height - padding.vertical);
            return new Rect(position.x + padding.left, offset + position.y + padding.top,
                position.width - padding.horizontal, extent);
        }

        private float ClampedCurrentValue()
        {
            return Clamp(currentValue);
        }

        private float MousePosition()
        {
            Vector2 mouse = CurrentEvent().mousePosition;
            return horiz ? mouse.x - position.x : mouse.y - position.y;
        }

        // Pixels per value unit; negative for a falling range.
        private float PixelsPerValue()
        {
            if (horiz)
                return (position.width - slider.padding.horizontal - ThumbSize()) / (end - start);
            return (position.height - slider.padding.vertical - ThumbSize()) / (end - start);
        }

        private float ThumbSize()
        {
            if (horiz)
                return thumb.fixedWidth != 0f ? thumb.fixedWidth : thumb.padding.horizontal;
            return thumb.fixedHeight != 0f ? thumb.fixedHeight : thumb.padding.vertical;
        }

        private float ThumbEndPosition()
        {
            Rect rect = ThumbRect();
            return horiz ? rect.xMax - position.x : rect.yMax - position.y;
        }

        private float MaxValue()
        {
            return Mathf.Max(start, end) - size;
        }

        private float MinValue()
        {
            return Mathf.Min(start, end);
        }
    }
}
