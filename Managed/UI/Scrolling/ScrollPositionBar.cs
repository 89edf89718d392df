// A position between 0 and 1 shown by a thumb whose length is a fraction of
// its track; dragged by the thumb, paged by a press held on the track, moved
// by directional moves, optionally in evenly spaced steps.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class ScrollPositionBar : AxisStepControl, IBeginDragHandler, IInitializePotentialDragHandler,
        IDragHandler, ICanvasElement
    {
        [SerializeField] private RectTransform thumbRect;
        [SerializeField] private ScrollPositionEvent positionChanged = new ScrollPositionEvent();
        private RectTransform track;
        private Coroutine repeatRoutine;
        [SerializeField] private BarDirection direction = BarDirection.TowardRight;
        [SerializeField] private float storedPosition = 1f;
        [SerializeField] private float visibleFraction = 0.2f;
        [SerializeField] private int stepCount;
        private Vector2 grabOffset;
        private bool pressedOffThumb;

        protected ScrollPositionBar()
        {
        }

        public RectTransform ThumbRect
        {
            get { return thumbRect; }
            set
            {
                if (PropertySetters.AssignReference(ref thumbRect, value))
                {
                    RefreshReferences();
                    RefreshVisuals();
                }
            }
        }

        public BarDirection Direction
        {
            get { return direction; }
            set { if (PropertySetters.AssignValue(ref direction, value)) RefreshVisuals(); }
        }

        public float ScrollPosition
        {
            get
            {
                if (stepCount > 1)
                    return Mathf.Round(storedPosition * (stepCount - 1)) / (stepCount - 1);
                return storedPosition;
            }
            set { SetPosition(value, true); }
        }

        public float StoredPosition { get { return storedPosition; } }

        public float VisibleFraction
        {
            get { return visibleFraction; }
            set { if (PropertySetters.AssignValue(ref visibleFraction, Mathf.Clamp01(value))) RefreshVisuals(); }
        }

        public int StepCount
        {
            get { return stepCount; }
            set
            {
                if (PropertySetters.AssignValue(ref stepCount, value))
                {
                    SetPosition(storedPosition, true);
                    RefreshVisuals();
                }
            }
        }

        public ScrollPositionEvent PositionChanged { get { return positionChanged; } set { positionChanged = value; } }

        public float KeyStep { get { return stepCount > 1 ? 1f / (stepCount - 1) : 0.1f; } }

        public BarAxis Axis
        {
            get
            {
                return direction == BarDirection.TowardRight || direction == BarDirection.TowardLeft
                    ? BarAxis.Horizontal : BarAxis.Vertical;
            }
        }

        public bool Reversed
        {
            get { return direction == BarDirection.TowardLeft || direction == BarDirection.TowardBottom; }
        }

        public bool PressedOffThumb { get { return pressedOffThumb; } }

        // The unstepped old value is compared with the stepped new one.
        public void SetPosition(float input, bool notify)
        {
            float old = storedPosition;
            storedPosition = Mathf.Clamp01(input);
            if (old == ScrollPosition)
                return;
            RefreshVisuals();
            if (notify)
                positionChanged.Raise(ScrollPosition);
        }

        public void RefreshReferences()
        {
            if (thumbRect != null && thumbRect.parent != null)
                track = thumbRect.parent.GetComponent<RectTransform>();
            else
                track = null;
        }

        public void RefreshVisuals()
        {
            if (track == null || thumbRect == null)
                return;
            int axis = (int)Axis;
            Vector2 anchorMin = Vector2.zero;
            Vector2 anchorMax = Vector2.one;
            float moved = ScrollPosition * (1f - visibleFraction);
            if (Reversed)
            {
                anchorMin[axis] = 1f - moved - visibleFraction;
                anchorMax[axis] = 1f - moved;
            }
            else
            {
                anchorMin[axis] = moved;
                anchorMax[axis] = moved + visibleFraction;
            }
            thumbRect.anchorMin = anchorMin;
            thumbRect.anchorMax = anchorMax;
        }

        public bool CanDrag(PointerEventData data)
        {
            return IsActive() && CanInteract() && data.button == PointerButton.Left;
        }

        // A track used up by the thumb (or of no length) takes no drags.
        public void DragTo(PointerEventData data)
        {
            if (data.button != PointerButton.Left || track == null || thumbRect == null)
                return;
            Vector2 point;
            if (!RectTransformUtility.ScreenPointToLocalPointOnRect(track, data.position, data.pressCamera, out point))
                return;
            Rect trackRect = track.rect;
            Vector2 a = point - grabOffset - trackRect.position;
            Vector2 corner = a - (thumbRect.rect.size - thumbRect.sizeDelta) * 0.5f;
            float length = Axis == BarAxis.Horizontal ? trackRect.width : trackRect.height;
            float remaining = length * (1f - visibleFraction);
            if (!(remaining > 0f))
                return;
            switch (direction)
            {
                case BarDirection.TowardRight: SetPosition(corner.x / remaining, true); break;
                case BarDirection.TowardLeft: SetPosition(1f - corner.x / remaining, true); break;
                case BarDirection.TowardTop: SetPosition(corner.y / remaining, true); break;
                case BarDirection.TowardBottom: SetPosition(1f - corner.y / remaining, true); break;
            }
        }

        public override void HandlePointerDown(PointerEventData eventData)
        {
            if (!CanDrag(eventData))
                return;
            base.HandlePointerDown(eventData);
            pressedOffThumb = true;
            repeatRoutine = StartCoroutine(new RepeatWhileHeldRoutine(this, eventData));
        }

        public override void HandlePointerUp(PointerEventData eventData)
        {
            base.HandlePointerUp(eventData);
            pressedOffThumb = false;
        }

        public virtual void HandleInitializePotentialDrag(PointerEventData eventData)
        {
            eventData.dragThresholdEnabled = false;
        }

        public virtual void HandleBeginDrag(PointerEventData eventData)
        {
            pressedOffThumb = false;
            if (!CanDrag(eventData) || track == null)
                return;
            grabOffset = Vector2.zero;
            Vector2 point;
            if (thumbRect != null &&
                RectTransformUtility.RectangleContainsScreenPoint(thumbRect, eventData.position, eventData.hoverCamera) &&
                RectTransformUtility.ScreenPointToLocalPointOnRect(thumbRect, eventData.position, eventData.pressCamera,
                    out point))
                grabOffset = point - thumbRect.rect.center;
        }

        public virtual void HandleDrag(PointerEventData eventData)
        {
            if (CanDrag(eventData) && track != null)
                DragTo(eventData);
        }

        // Called by the press repeat as it ends: returning from its step is
        // what stops it, so only the handle is let go here.
        internal void StopRepeat()
        {
            repeatRoutine = null;
        }

        public bool RepeatRunning { get { return repeatRoutine != null; } }

        protected override bool StepsHorizontally { get { return Axis == BarAxis.Horizontal; } }
        protected override bool StepsReversed { get { return Reversed; } }

        protected override void StepValue(int sign)
        {
            SetPosition(ScrollPosition + sign * KeyStep, true);
        }

        // With flipLayout the control's own rect (and everything under it)
        // is turned or mirrored so the new direction keeps its look.
        public void ChangeDirection(BarDirection newDirection, bool flipLayout)
        {
            bool wasHorizontal = StepsHorizontally;
            bool wasReversed = Reversed;
            Direction = newDirection;
            if (flipLayout)
                FlipLayoutAfterDirectionChange(wasHorizontal, wasReversed);
        }

        public virtual void RunRebuildPhase(RebuildPhase phase)
        {
        }

        public virtual Transform ElementTransform()
        {
            return transform;
        }

        public virtual bool IsElementDestroyed()
        {
            return IsDestroyed();
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            RefreshReferences();
            SetPosition(storedPosition, false);
            RefreshVisuals();
        }

        protected override void OnDisable()
        {
            base.OnDisable();
        }

        protected override void OnRectTransformDimensionsChange()
        {
            RefreshVisuals();
        }
    }
}
