// A number between a minimum and a maximum, shown by a fill rect (or a
// sprite's fill fraction) and a thumb along a track, changed by presses and
// drags on the track or thumb and by directional moves.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class ValueSlider : AxisStepControl, IInitializePotentialDragHandler, IDragHandler, ICanvasElement
    {
        [SerializeField] private RectTransform fillArea;
        [SerializeField] private RectTransform thumbRect;
        [SerializeField] private SliderValueEvent valueChanged = new SliderValueEvent();
        private SpriteGraphic fillSprite;
        private Transform fillTransform;
        private RectTransform fillTrack;
        private Transform thumbTransform;
        private RectTransform thumbTrack;
        [SerializeField] private SliderDirection direction = SliderDirection.TowardRight;
        [SerializeField] private float minimum;
        [SerializeField] private float maximum = 1f;
        [SerializeField] private bool integerOnly;
        [SerializeField] private float storedValue = 1f;
        private Vector2 grabOffset;

        protected ValueSlider()
        {
        }

        public RectTransform FillArea
        {
            get { return fillArea; }
            set
            {
                if (PropertySetters.AssignReference(ref fillArea, value))
                {
                    RefreshReferences();
                    RefreshVisuals();
                }
            }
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

        public SliderDirection Direction
        {
            get { return direction; }
            set { if (PropertySetters.AssignValue(ref direction, value)) RefreshVisuals(); }
        }

        public float Minimum
        {
            get { return minimum; }
            set
            {
                if (PropertySetters.AssignValue(ref minimum, value))
                {
                    SetValue(storedValue, true);
                    RefreshVisuals();
                }
            }
        }

        public float Maximum
        {
            get { return maximum; }
            set
            {
                if (PropertySetters.AssignValue(ref maximum, value))
                {
                    SetValue(storedValue, true);
                    RefreshVisuals();
                }
            }
        }

        public bool IntegerOnly
        {
            get { return integerOnly; }
            set
            {
                if (PropertySetters.AssignValue(ref integerOnly, value))
                {
                    SetValue(storedValue, true);
                    RefreshVisuals();
                }
            }
        }

        public float Value
        {
            get { return integerOnly ? Mathf.Round(storedValue) : storedValue; }
            set { SetValue(value, true); }
        }

        public float Fraction
        {
            get
            {
                if (Mathf.Approximately(minimum, maximum))
                    return 0f;
                return Mathf.InverseLerp(minimum, maximum, Value);
            }
            set { Value = Mathf.Lerp(minimum, maximum, value); }
        }

        public SliderValueEvent ValueChanged { get { return valueChanged; } set { valueChanged = value; } }

        public float KeyStep { get { return integerOnly ? 1f : (maximum - minimum) * 0.1f; } }

        public SliderAxis Axis
        {
            get
            {
                return direction == SliderDirection.TowardRight || direction == SliderDirection.TowardLeft
                    ? SliderAxis.Horizontal : SliderAxis.Vertical;
            }
        }

        public bool Reversed
        {
            get { return direction == SliderDirection.TowardLeft || direction == SliderDirection.TowardBottom; }
        }

        // Below the minimum gives the minimum, else above the maximum gives
        // the maximum; a range whose minimum exceeds its maximum stays as set.
        public void SetValue(float input, bool notify)
        {
            float v = input;
            if (v < minimum)
                v = minimum;
            else if (v > maximum)
                v = maximum;
            if (integerOnly)
                v = Mathf.Round(v);
            if (storedValue == v)
                return;
            storedValue = v;
            RefreshVisuals();
            if (notify)
                valueChanged.Raise(v);
        }

        public void RefreshReferences()
        {
            if (fillArea != null)
            {
                fillTransform = fillArea.transform;
                fillSprite = fillArea.GetComponent<SpriteGraphic>();
                if (fillTransform.parent != null)
                    fillTrack = fillTransform.parent.GetComponent<RectTransform>();
            }
            else
            {
                fillTrack = null;
                fillSprite = null;
            }
            if (thumbRect != null)
            {
                thumbTransform = thumbRect.transform;
                if (thumbTransform.parent != null)
                    thumbTrack = thumbTransform.parent.GetComponent<RectTransform>();
            }
            else
            {
                thumbTrack = null;
            }
        }

        public void RefreshVisuals()
        {
            float n = Fraction;
            int axis = (int)Axis;
            if (fillTrack != null && fillArea != null)
            {
                Vector2 anchorMin = Vector2.zero;
                Vector2 anchorMax = Vector2.one;
                if (fillSprite != null && fillSprite.DrawMode == SpriteDrawMode.Fill)
                    fillSprite.FillFraction = n;
                else if (Reversed)
                    anchorMin[axis] = 1f - n;
                else
                    anchorMax[axis] = n;
                fillArea.anchorMin = anchorMin;
                fillArea.anchorMax = anchorMax;
            }
            if (thumbTrack != null && thumbRect != null)
            {
                Vector2 anchorMin = Vector2.zero;
                Vector2 anchorMax = Vector2.one;
                float p = Reversed ? 1f - n : n;
                anchorMin[axis] = p;
                anchorMax[axis] = p;
                thumbRect.anchorMin = anchorMin;
                thumbRect.anchorMax = anchorMax;
            }
        }

        public bool CanDrag(PointerEventData data)
        {
            return IsActive() && CanInteract() && data.button == PointerButton.Left;
        }

        // A track of no length along the axis takes no drags: the fraction
        // would be a division by zero.
        public void DragTo(PointerEventData data, Camera camera)
        {
            RectTransform track = (object)thumbTrack != null ? thumbTrack : fillTrack;
            if (track == null)
                return;
            int axis = (int)Axis;
            Rect r = track.rect;
            if (!(r.size[axis] > 0f))
                return;
            Vector2 point;
            if (!RectTransformUtility.ScreenPointToLocalPointOnRect(track, data.position, camera, out point))
                return;
            Vector2 local = point - r.position;
            float t = Mathf.Clamp01((local - grabOffset)[axis] / r.size[axis]);
            Fraction = Reversed ? 1f - t : t;
        }

        public override void HandlePointerDown(PointerEventData eventData)
        {
            if (!CanDrag(eventData))
                return;
            base.HandlePointerDown(eventData);
            grabOffset = Vector2.zero;
            if (thumbTrack != null && thumbRect != null &&
                RectTransformUtility.RectangleContainsScreenPoint(thumbRect, eventData.position, eventData.hoverCamera))
            {
                Vector2 point;
                if (RectTransformUtility.ScreenPointToLocalPointOnRect(thumbRect, eventData.position,
                        eventData.pressCamera, out point))
                    grabOffset = point;
            }
            else
            {
                DragTo(eventData, eventData.pressCamera);
            }
        }

        public virtual void HandleDrag(PointerEventData eventData)
        {
            if (CanDrag(eventData))
                DragTo(eventData, eventData.pressCamera);
        }

        public virtual void HandleInitializePotentialDrag(PointerEventData eventData)
        {
            eventData.dragThresholdEnabled = false;
        }

        protected override bool StepsHorizontally { get { return Axis == SliderAxis.Horizontal; } }
        protected override bool StepsReversed { get { return Reversed; } }

        protected override void StepValue(int sign)
        {
            SetValue(Value + sign * KeyStep, true);
        }

        // With flipLayout the control's own rect (and everything under it)
        // is turned or mirrored so the new direction keeps its look.
        public void ChangeDirection(SliderDirection newDirection, bool flipLayout)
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
            SetValue(storedValue, false);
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
