// The coroutine of a press held on a scroll bar's track: each frame the
// pointer stays off the thumb, the position pages one thumb length toward
// the pointer's side of the thumb.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class RepeatWhileHeldRoutine : IEnumerator<object>
    {
        private readonly ScrollPositionBar bar;
        private readonly PointerEventData data;
        private Vector2 localPoint;
        private float axisCoordinate;
        private object current;
        private int state;

        public RepeatWhileHeldRoutine(ScrollPositionBar bar, PointerEventData data)
        {
            this.bar = bar;
            this.data = data;
        }

        public object Current { get { return current; } }
        object IEnumerator.Current { get { return current; } }

        public bool MoveNext()
        {
            int resumeAt = state;
            state = -1;
            if (resumeAt != 0 && resumeAt != 1)
                return false;
            if (!bar.PressedOffThumb)
            {
                bar.StopRepeat();
                return false;
            }
            RectTransform thumb = bar.ThumbRect;
            if (thumb != null &&
                !RectTransformUtility.RectangleContainsScreenPoint(thumb, data.position, data.hoverCamera) &&
                RectTransformUtility.ScreenPointToLocalPointOnRect(thumb, data.position, data.pressCamera, out localPoint))
            {
                axisCoordinate = bar.Axis == BarAxis.Horizontal ? localPoint.x : localPoint.y;
                if (axisCoordinate < 0f)
                    bar.ScrollPosition = bar.ScrollPosition - bar.VisibleFraction;
                else
                    bar.ScrollPosition = bar.ScrollPosition + bar.VisibleFraction;
            }
            current = null;
            state = 1;
            return true;
        }

        public void Dispose()
        {
            state = -1;
        }

        public void Reset()
        {
            throw new NotSupportedException();
        }
    }
}
