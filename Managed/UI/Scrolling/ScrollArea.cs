// Pans a content rect inside this object's own rect (the viewport) by drag
// and wheel, keeps it inside freely, elastically or clamped, lets it coast
// with decaying momentum after a drag, drives and follows two scroll bars,
// and reports its normalized position. Everything is measured in the
// viewport's local space.
using NuvraEngine.EventSystems;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    public class ScrollArea : UIComponent, IInitializePotentialDragHandler, IBeginDragHandler, IEndDragHandler,
        IDragHandler, IScrollHandler, ICanvasElement
    {
        [SerializeField] private RectTransform contentRect;
        [SerializeField] private ScrollPositionBar horizontalBar;
        [SerializeField] private ScrollPositionBar verticalBar;
        [SerializeField] private ScrollAreaEvent scrolled = new ScrollAreaEvent();
        private RectTransform viewportCache;
        private readonly Vector3[] cornerScratch = new Vector3[4];
        [SerializeField] private bool allowHorizontal = true;
        [SerializeField] private bool allowVertical = true;
        [SerializeField] private OverscrollMode overscroll = OverscrollMode.Elastic;
        [SerializeField] private float springTime = 0.1f;
        [SerializeField] private bool keepMomentum = true;
        [SerializeField] private float momentumDecay = 0.135f;
        [SerializeField] private float wheelScale = 1f;
        private Vector2 dragStartPointer;
        private Vector2 dragStartContent;
        private Bounds contentBounds;
        private Bounds viewBounds;
        private Vector2 momentum;
        private bool dragInProgress;
        private Vector2 previousContentPosition;
        private Bounds previousContentBounds;
        private Bounds previousViewBounds;
        private bool layoutSeen;
        private EventAction<float> horizontalListener;
        private EventAction<float> verticalListener;

        protected ScrollArea()
        {
        }

        public RectTransform ContentRect { get { return contentRect; } set { contentRect = value; } }
        public bool AllowHorizontal { get { return allowHorizontal; } set { allowHorizontal = value; } }
        public bool AllowVertical { get { return allowVertical; } set { allowVertical = value; } }
        public OverscrollMode Overscroll { get { return overscroll; } set { overscroll = value; } }
        public float SpringTime { get { return springTime; } set { springTime = value; } }
        public bool KeepMomentum { get { return keepMomentum; } set { keepMomentum = value; } }
        public float MomentumDecay { get { return momentumDecay; } set { momentumDecay = value; } }
        public float WheelScale { get { return wheelScale; } set { wheelScale = value; } }
        public ScrollAreaEvent Scrolled { get { return scrolled; } set { scrolled = value; } }
        public Vector2 Momentum { get { return momentum; } set { momentum = value; } }
        public bool DragInProgress { get { return dragInProgress; } }

        private EventAction<float> HorizontalListener
        {
            get { return horizontalListener ?? (horizontalListener = SetHorizontalFraction); }
        }

        private EventAction<float> VerticalListener
        {
            get { return verticalListener ?? (verticalListener = SetVerticalFraction); }
        }

        public ScrollPositionBar HorizontalBar
        {
            get { return horizontalBar; }
            set
            {
                if (horizontalBar != null)
                    horizontalBar.PositionChanged.RemoveHandler(HorizontalListener);
                horizontalBar = value;
                if (horizontalBar != null)
                    horizontalBar.PositionChanged.AddHandler(HorizontalListener);
            }
        }

        public ScrollPositionBar VerticalBar
        {
            get { return verticalBar; }
            set
            {
                if (verticalBar != null)
                    verticalBar.PositionChanged.RemoveHandler(VerticalListener);
                verticalBar = value;
                if (verticalBar != null)
                    verticalBar.PositionChanged.AddHandler(VerticalListener);
            }
        }

        // The viewport must be a rect transform: any other transform is an
        // invalid cast the first time it is needed.
        public RectTransform ViewportRect
        {
            get
            {
                if (viewportCache == null)
                    viewportCache = (RectTransform)transform;
                return viewportCache;
            }
        }

        public Vector2 ScrollFraction
        {
            get { return new Vector2(HorizontalFraction, VerticalFraction); }
            set
            {
                SetFraction(value.x, 0);
                SetFraction(value.y, 1);
            }
        }

        public float HorizontalFraction
        {
            get { return FractionOn(0); }
            set { SetFraction(value, 0); }
        }

        public float VerticalFraction
        {
            get { return FractionOn(1); }
            set { SetFraction(value, 1); }
        }

        public void SetHorizontalFraction(float value)
        {
            SetFraction(value, 0);
        }

        public void SetVerticalFraction(float value)
        {
            SetFraction(value, 1);
        }

        public virtual void StopMomentum()
        {
            momentum = Vector2.zero;
        }

        public override bool IsActive()
        {
            return base.IsActive() && contentRect != null;
        }

        // ---- measuring ----

        private Bounds MeasureContent()
        {
            if (contentRect == null)
                return new Bounds(Vector3.zero, Vector3.zero);
            var min = new Vector3(float.MaxValue, float.MaxValue, float.MaxValue);
            var max = new Vector3(float.MinValue, float.MinValue, float.MinValue);
            contentRect.FillWorldCorners(cornerScratch);
            Matrix4x4 toLocal = ViewportRect.worldToLocalMatrix;
            for (int i = 0; i < 4; ++i)
            {
                Vector3 c = cornerScratch[i];
                var p = new Vector3(
                    toLocal.m00 * c.x + toLocal.m01 * c.y + toLocal.m02 * c.z + toLocal.m03,
                    toLocal.m10 * c.x + toLocal.m11 * c.y + toLocal.m12 * c.z + toLocal.m13,
                    toLocal.m20 * c.x + toLocal.m21 * c.y + toLocal.m22 * c.z + toLocal.m23);
                min = Vector3.Min(p, min);
                max = Vector3.Max(p, max);
            }
            var bounds = new Bounds(min, Vector3.zero);
            bounds.Encapsulate(max);
            return bounds;
        }

        // A content smaller than the viewport counts as filling it, placed by
        // its pivot.
        private void RecomputeBounds()
        {
            Rect view = ViewportRect.rect;
            viewBounds = new Bounds(new Vector3(view.center.x, view.center.y, 0f), new Vector3(view.size.x, view.size.y, 0f));
            contentBounds = MeasureContent();
            if (contentRect == null)
                return;
            Vector3 size = contentBounds.size;
            Vector3 centre = contentBounds.center;
            Vector3 excess = viewBounds.size - size;
            Vector2 pivot = contentRect.pivot;
            if (excess.x > 0f)
            {
                centre.x -= excess.x * (pivot.x - 0.5f);
                size.x = viewBounds.size.x;
            }
            if (excess.y > 0f)
            {
                centre.y -= excess.y * (pivot.y - 0.5f);
                size.y = viewBounds.size.y;
            }
            contentBounds.size = size;
            contentBounds.center = centre;
        }

        private Vector2 OutOfBoundsOffset(Vector2 delta)
        {
            Vector2 offset = Vector2.zero;
            if (overscroll == OverscrollMode.Free)
                return offset;
            Vector2 min = contentBounds.min;
            Vector2 max = contentBounds.max;
            Vector3 viewMin = viewBounds.min;
            Vector3 viewMax = viewBounds.max;
            if (allowHorizontal)
            {
                min.x += delta.x;
                max.x += delta.x;
                if (min.x > viewMin.x)
                    offset.x = viewMin.x - min.x;
                else if (max.x < viewMax.x)
                    offset.x = viewMax.x - max.x;
            }
            if (allowVertical)
            {
                min.y += delta.y;
                max.y += delta.y;
                if (max.y < viewMax.y)
                    offset.y = viewMax.y - max.y;
                else if (min.y > viewMin.y)
                    offset.y = viewMin.y - min.y;
            }
            return offset;
        }

        public static float RubberBand(float overStretch, float viewSize)
        {
            return (1f - 1f / (Mathf.Abs(overStretch) * 0.55f / viewSize + 1f)) * viewSize * Mathf.Sign(overStretch);
        }

        protected virtual void MoveContentTo(Vector2 position)
        {
            Vector2 current = contentRect.anchoredPosition;
            if (!allowHorizontal)
                position.x = current.x;
            if (!allowVertical)
                position.y = current.y;
            if (position != current)
            {
                contentRect.anchoredPosition = position;
                RecomputeBounds();
            }
        }

        // ---- dragging and the wheel ----

        public virtual void HandleInitializePotentialDrag(PointerEventData eventData)
        {
            momentum = Vector2.zero;
        }

        public virtual void HandleBeginDrag(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left || !IsActive())
                return;
            RecomputeBounds();
            dragStartPointer = Vector2.zero;
            RectTransformUtility.ScreenPointToLocalPointOnRect(ViewportRect, eventData.position, eventData.pressCamera,
                out dragStartPointer);
            dragStartContent = contentRect.anchoredPosition;
            dragInProgress = true;
        }

        public virtual void HandleEndDrag(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left)
                return;
            dragInProgress = false;
        }

        public virtual void HandleDrag(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left || !IsActive())
                return;
            Vector2 local;
            if (!RectTransformUtility.ScreenPointToLocalPointOnRect(ViewportRect, eventData.position,
                    eventData.pressCamera, out local))
                return;
            RecomputeBounds();
            Vector2 position = dragStartContent + (local - dragStartPointer);
            Vector2 offset = OutOfBoundsOffset(position - contentRect.anchoredPosition);
            position += offset;
            if (overscroll == OverscrollMode.Elastic)
            {
                if (offset.x != 0f)
                    position.x -= RubberBand(offset.x, viewBounds.size.x);
                if (offset.y != 0f)
                    position.y -= RubberBand(offset.y, viewBounds.size.y);
            }
            MoveContentTo(position);
        }

        public virtual void HandleScroll(PointerEventData eventData)
        {
            if (!IsActive())
                return;
            EnsureLayoutDone();
            RecomputeBounds();
            Vector2 delta = eventData.wheelDelta;
            delta.y *= -1f;
            if (allowVertical && !allowHorizontal)
            {
                if (Mathf.Abs(delta.x) > Mathf.Abs(delta.y))
                    delta.y = delta.x;
                delta.x = 0f;
            }
            if (allowHorizontal && !allowVertical)
            {
                if (Mathf.Abs(delta.y) > Mathf.Abs(delta.x))
                    delta.x = delta.y;
                delta.y = 0f;
            }
            Vector2 current = contentRect.anchoredPosition;
            Vector2 position = current + delta * wheelScale;
            if (overscroll == OverscrollMode.Clamped)
                position += OutOfBoundsOffset(position - current);
            MoveContentTo(position);
            RecomputeBounds();
        }

        // ---- the frame ----

        protected virtual void LateUpdate()
        {
            FrameUpdate();
        }

        // A frame of no time while dragging keeps the momentum as it was
        // instead of dividing by zero.
        protected virtual void FrameUpdate()
        {
            if (contentRect == null)
                return;
            EnsureLayoutDone();
            RecomputeBounds();
            float dt = Time.unscaledDeltaTime;
            Vector2 offset = OutOfBoundsOffset(Vector2.zero);
            if (!dragInProgress && (offset != Vector2.zero || momentum != Vector2.zero))
            {
                Vector2 current = contentRect.anchoredPosition;
                Vector2 position = current;
                for (int axis = 0; axis < 2; ++axis)
                {
                    if (overscroll == OverscrollMode.Elastic && offset[axis] != 0f)
                    {
                        float speed = momentum[axis];
                        position[axis] = Mathf.SmoothDamp(current[axis], current[axis] + offset[axis], ref speed,
                            springTime, dt);
                        momentum[axis] = speed;
                    }
                    else if (keepMomentum)
                    {
                        momentum[axis] *= Mathf.Pow(momentumDecay, dt);
                        if (Mathf.Abs(momentum[axis]) < 1f)
                            momentum[axis] = 0f;
                        position[axis] += momentum[axis] * dt;
                    }
                    else
                    {
                        momentum[axis] = 0f;
                    }
                }
                if (momentum != Vector2.zero)
                {
                    if (overscroll == OverscrollMode.Clamped)
                    {
                        offset = OutOfBoundsOffset(position - current);
                        position += offset;
                    }
                    MoveContentTo(position);
                }
            }
            if (dragInProgress && keepMomentum && dt > 0f)
            {
                Vector3 measured = (contentRect.anchoredPosition - previousContentPosition) / dt;
                momentum = Vector3.Lerp(momentum, measured, dt * 10f);
            }
            if (viewBounds != previousViewBounds || contentBounds != previousContentBounds ||
                contentRect.anchoredPosition != previousContentPosition)
            {
                SyncPositionBars(offset);
                scrolled.Raise(ScrollFraction);
                RememberFrameState();
            }
        }

        private float FractionOn(int axis)
        {
            RecomputeBounds();
            float contentSize = contentBounds.size[axis];
            float viewSize = viewBounds.size[axis];
            if (!(contentSize > viewSize))
                return viewBounds.min[axis] > contentBounds.min[axis] ? 1f : 0f;
            return (viewBounds.min[axis] - contentBounds.min[axis]) / (contentSize - viewSize);
        }

        // Not clamped: values outside 0..1 move the content past the edges.
        private void SetFraction(float value, int axis)
        {
            if (contentRect == null)
                return;
            EnsureLayoutDone();
            RecomputeBounds();
            float hidden = contentBounds.size[axis] - viewBounds.size[axis];
            float targetMin = viewBounds.min[axis] - value * hidden;
            Vector3 local = contentRect.localPosition;
            float newLocal = local[axis] + targetMin - contentBounds.min[axis];
            if (Mathf.Abs(local[axis] - newLocal) > 0.01f)
            {
                local[axis] = newLocal;
                contentRect.localPosition = local;
                momentum[axis] = 0f;
                RecomputeBounds();
            }
        }

        private void SyncPositionBars(Vector2 offset)
        {
            if (horizontalBar != null)
            {
                float size = contentBounds.size.x;
                horizontalBar.VisibleFraction = size > 0f
                    ? Mathf.Clamp01((viewBounds.size.x - Mathf.Abs(offset.x)) / size) : 1f;
                horizontalBar.ScrollPosition = HorizontalFraction;
            }
            if (verticalBar != null)
            {
                float size = contentBounds.size.y;
                verticalBar.VisibleFraction = size > 0f
                    ? Mathf.Clamp01((viewBounds.size.y - Mathf.Abs(offset.y)) / size) : 1f;
                verticalBar.ScrollPosition = VerticalFraction;
            }
        }

        private void RememberFrameState()
        {
            previousContentPosition = contentRect != null ? contentRect.anchoredPosition : Vector2.zero;
            previousViewBounds = viewBounds;
            previousContentBounds = contentBounds;
        }

        private void EnsureLayoutDone()
        {
            if (!layoutSeen && !CanvasRebuildQueue.LayoutPassRunning())
                Canvas.RefreshAllCanvases();
        }

        // ---- rebuilds and the life cycle ----

        public virtual void RunRebuildPhase(RebuildPhase phase)
        {
            if (phase != RebuildPhase.LayoutFinish)
                return;
            RecomputeBounds();
            SyncPositionBars(Vector2.zero);
            RememberFrameState();
            layoutSeen = true;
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
            if (horizontalBar != null)
                horizontalBar.PositionChanged.AddHandler(HorizontalListener);
            if (verticalBar != null)
                verticalBar.PositionChanged.AddHandler(VerticalListener);
            CanvasRebuildQueue.QueueForLayout(this);
        }

        protected override void OnDisable()
        {
            CanvasRebuildQueue.DequeueElement(this);
            if (horizontalBar != null)
                horizontalBar.PositionChanged.RemoveHandler(HorizontalListener);
            if (verticalBar != null)
                verticalBar.PositionChanged.RemoveHandler(VerticalListener);
            layoutSeen = false;
            base.OnDisable();
        }
    }
}
