// The base of every control that can be pointed at, pressed and selected.
// It combines its own input switch with the canvas groups above it, derives
// a visual state from pointer and selection events, shows it on a target
// graphic, keeps the list of enabled controls and routes directional moves
// to a neighbour.
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class InteractiveControl : UIComponent, IMoveHandler, IPointerDownHandler, IPointerUpHandler,
        IPointerEnterHandler, IPointerExitHandler, ISelectHandler, IDeselectHandler
    {
        private static readonly List<InteractiveControl> enabledControls = new List<InteractiveControl>();

        [SerializeField] private SelectionRouting routing = SelectionRouting.Default;
        [SerializeField] private StateSprites stateSprites;
        [SerializeField] private StateTriggerNames triggerNames = new StateTriggerNames();
        [SerializeField] private Graphic targetGraphic;
        private readonly List<CanvasGroup> groupScratch = new List<CanvasGroup>();
        [SerializeField] private StateTransitionKind transitionKind = StateTransitionKind.ColourTint;
        [SerializeField] private ColorBlock tints = ColorBlock.DefaultBlock;
        [SerializeField] private bool acceptsInput = true;
        private bool groupsAcceptInput = true;
        private ControlVisualState visualState = ControlVisualState.Normal;
        private bool pointerOver;
        private bool pointerHeld;
        private bool holdsSelection;

        protected InteractiveControl()
        {
        }

        public static IList<InteractiveControl> EnabledControls { get { return enabledControls.AsReadOnly(); } }

        public SelectionRouting Routing
        {
            get { return routing; }
            set { if (PropertySetters.AssignValue(ref routing, value)) RefreshAfterChange(); }
        }

        public StateTransitionKind TransitionKind
        {
            get { return transitionKind; }
            set { if (PropertySetters.AssignValue(ref transitionKind, value)) RefreshAfterChange(); }
        }

        public ColorBlock Tints
        {
            get { return tints; }
            set { if (PropertySetters.AssignValue(ref tints, value)) RefreshAfterChange(); }
        }

        public StateSprites StateSprites
        {
            get { return stateSprites; }
            set { if (PropertySetters.AssignValue(ref stateSprites, value)) RefreshAfterChange(); }
        }

        public StateTriggerNames TriggerNames
        {
            get { return triggerNames; }
            set { if (PropertySetters.AssignReference(ref triggerNames, value)) RefreshAfterChange(); }
        }

        // The first Animator of the control's game object.
        public Animator Animator
        {
            get { return GetComponent<Animator>(); }
        }

        public Graphic TargetGraphic
        {
            get { return targetGraphic; }
            set { if (PropertySetters.AssignReference(ref targetGraphic, value)) RefreshAfterChange(); }
        }

        public bool AcceptsInput
        {
            get { return acceptsInput; }
            set { if (PropertySetters.AssignValue(ref acceptsInput, value)) RefreshAfterChange(); }
        }

        public bool PointerOver { get { return pointerOver; } set { pointerOver = value; } }
        public bool PointerHeld { get { return pointerHeld; } set { pointerHeld = value; } }
        public bool HoldsSelection { get { return holdsSelection; } set { holdsSelection = value; } }

        public SpriteGraphic TargetSpriteGraphic
        {
            get { return targetGraphic as SpriteGraphic; }
            set { targetGraphic = value; }
        }

        public ControlVisualState CurrentVisualState { get { return visualState; } }

        private void RefreshAfterChange()
        {
            RefreshVisualState(false);
        }

        public virtual bool CanInteract()
        {
            return groupsAcceptInput && acceptsInput;
        }

        public bool IsHeldDown()
        {
            if (!IsActive())
                return false;
            return pointerOver && pointerHeld;
        }

        public bool IsHeldDown(BaseEventData eventData)
        {
            return IsHeldDown();
        }

        protected bool ShowsHighlight(BaseEventData eventData)
        {
            if (!IsActive())
                return false;
            if (IsHeldDown())
                return false;
            bool result = holdsSelection;
            PointerEventData pointer = eventData as PointerEventData;
            if (pointer != null)
            {
                GameObject press = pointer.pressTarget;
                result |= (pointerHeld && !pointerOver && press == gameObject)
                    || (!pointerHeld && pointerOver && press == gameObject)
                    || (!pointerHeld && pointerOver && press == null);
            }
            else
                result |= pointerOver;
            return result;
        }

        protected void ComputeVisualState(BaseEventData eventData)
        {
            if (IsHeldDown())
                visualState = ControlVisualState.Pressed;
            else if (ShowsHighlight(eventData))
                visualState = ControlVisualState.Highlighted;
            else
                visualState = ControlVisualState.Normal;
        }

        protected void UpdateFromEvent(BaseEventData eventData)
        {
            if (!IsActive())
                return;
            ComputeVisualState(eventData);
            RefreshVisualState(false);
        }

        // The disabled look is laid over the tracked state, never stored.
        protected void RefreshVisualState(bool instant)
        {
            ControlVisualState state = visualState;
            if (IsActive() && !CanInteract())
                state = ControlVisualState.Disabled;
            ApplyVisualState(state, instant);
        }

        protected virtual void ApplyVisualState(ControlVisualState state, bool instant)
        {
            Color color;
            Sprite sprite;
            string trigger;
            switch (state)
            {
                case ControlVisualState.Normal:
                    color = tints.NormalTint; sprite = null; trigger = triggerNames.NormalTrigger;
                    break;
                case ControlVisualState.Highlighted:
                    color = tints.HighlightedTint; sprite = stateSprites.SpriteWhenHighlighted;
                    trigger = triggerNames.HighlightedTrigger;
                    break;
                case ControlVisualState.Pressed:
                    color = tints.PressedTint; sprite = stateSprites.SpriteWhenPressed;
                    trigger = triggerNames.PressedTrigger;
                    break;
                case ControlVisualState.Disabled:
                    color = tints.DisabledTint; sprite = stateSprites.SpriteWhenDisabled;
                    trigger = triggerNames.DisabledTrigger;
                    break;
                default:
                    color = Color.black; sprite = null; trigger = string.Empty;
                    break;
            }
            if (!gameObject.activeInHierarchy)
                return;
            switch (transitionKind)
            {
                case StateTransitionKind.ColourTint:
                    TintTarget(color * tints.TintMultiplier, instant);
                    break;
                case StateTransitionKind.SpriteSwap:
                    SwapSprite(sprite);
                    break;
                case StateTransitionKind.AnimatorTrigger:
                    FireAnimatorTrigger(trigger);
                    break;
            }
        }

        protected virtual void ClearVisualStateNow()
        {
            pointerOver = false;
            pointerHeld = false;
            holdsSelection = false;
            switch (transitionKind)
            {
                case StateTransitionKind.ColourTint:
                    TintTarget(Color.white, true);
                    break;
                case StateTransitionKind.SpriteSwap:
                    SwapSprite(null);
                    break;
                case StateTransitionKind.AnimatorTrigger:
                    FireAnimatorTrigger(triggerNames.NormalTrigger);
                    break;
            }
        }

        private void TintTarget(Color color, bool instant)
        {
            if (targetGraphic == null)
                return;
            targetGraphic.FadeColor(color, instant ? 0f : tints.FadeSeconds, true, true);
        }

        private void SwapSprite(Sprite sprite)
        {
            SpriteGraphic target = TargetSpriteGraphic;
            if (target == null)
                return;
            target.ActiveSprite = sprite;
        }

        // Clears the four state triggers, then sets the new state's one; an
        // animator without a controller, or no name, takes nothing.
        private void FireAnimatorTrigger(string triggerName)
        {
            Animator target = Animator;
            if (target == null || target.runtimeAnimatorController == null || string.IsNullOrEmpty(triggerName))
                return;
            target.ResetTrigger(triggerNames.NormalTrigger);
            target.ResetTrigger(triggerNames.PressedTrigger);
            target.ResetTrigger(triggerNames.HighlightedTrigger);
            target.ResetTrigger(triggerNames.DisabledTrigger);
            target.SetTrigger(triggerName);
        }

        public virtual void TakeSelection()
        {
            UIEventHub hub = UIEventHub.Current;
            if (hub == null || hub.selectionInProgress)
                return;
            hub.SetSelectedObject(gameObject);
        }

        // ---- event handlers ----

        public virtual void HandlePointerDown(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left)
                return;
            UIEventHub hub = UIEventHub.Current;
            if (CanInteract() && routing.RouteMode != SelectionRouteMode.NoRouting && hub != null)
                hub.SetSelectedObject(gameObject, eventData);
            pointerHeld = true;
            UpdateFromEvent(eventData);
        }

        public virtual void HandlePointerUp(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left)
                return;
            pointerHeld = false;
            UpdateFromEvent(eventData);
        }

        public virtual void HandlePointerEnter(PointerEventData eventData)
        {
            pointerOver = true;
            UpdateFromEvent(eventData);
        }

        public virtual void HandlePointerExit(PointerEventData eventData)
        {
            pointerOver = false;
            UpdateFromEvent(eventData);
        }

        public virtual void HandleSelect(BaseEventData eventData)
        {
            holdsSelection = true;
            UpdateFromEvent(eventData);
        }

        public virtual void HandleDeselect(BaseEventData eventData)
        {
            holdsSelection = false;
            UpdateFromEvent(eventData);
        }

        // ---- directional moves ----

        public virtual void HandleMove(MoveEventData eventData)
        {
            switch (eventData.moveDirection)
            {
                case AxisDirection.Left: MoveSelectionTo(eventData, NeighbourLeft()); break;
                case AxisDirection.Up: MoveSelectionTo(eventData, NeighbourUp()); break;
                case AxisDirection.Right: MoveSelectionTo(eventData, NeighbourRight()); break;
                case AxisDirection.Down: MoveSelectionTo(eventData, NeighbourDown()); break;
            }
        }

        public virtual InteractiveControl NeighbourDown()
        {
            return Neighbour(routing.DownTarget, new Vector3(0f, -1f, 0f), SelectionRouteMode.UpDown);
        }

        public virtual InteractiveControl NeighbourUp()
        {
            return Neighbour(routing.UpTarget, new Vector3(0f, 1f, 0f), SelectionRouteMode.UpDown);
        }

        public virtual InteractiveControl NeighbourRight()
        {
            return Neighbour(routing.RightTarget, new Vector3(1f, 0f, 0f), SelectionRouteMode.LeftRight);
        }

        public virtual InteractiveControl NeighbourLeft()
        {
            return Neighbour(routing.LeftTarget, new Vector3(-1f, 0f, 0f), SelectionRouteMode.LeftRight);
        }

        private InteractiveControl Neighbour(InteractiveControl fixedTarget, Vector3 localDirection,
            SelectionRouteMode bit)
        {
            if (routing.RouteMode == SelectionRouteMode.FixedTargets)
                return fixedTarget;
            if (((int)routing.RouteMode & (int)bit) != 0)
                return FindNeighbourInDirection(transform.rotation * localDirection);
            return null;
        }

        // The candidate most directly and most closely in the direction,
        // measured from the edge of this control's rect; equal scores keep
        // the control enabled first.
        public InteractiveControl FindNeighbourInDirection(Vector3 direction)
        {
            direction = direction.normalized;
            Vector3 localDirection = Quaternion.Inverse(transform.rotation) * direction;
            Vector3 origin = transform.TransformPoint(
                RectEdgePoint(transform as RectTransform, new Vector2(localDirection.x, localDirection.y)));
            float bestScore = float.NegativeInfinity;
            InteractiveControl best = null;
            for (int i = 0; i < enabledControls.Count; ++i)
            {
                InteractiveControl candidate = enabledControls[i];
                if (candidate == this || candidate == null)
                    continue;
                if (!candidate.CanInteract() || candidate.routing.RouteMode == SelectionRouteMode.NoRouting)
                    continue;
                RectTransform candidateRect = candidate.transform as RectTransform;
                Vector3 centre = candidateRect != null ? (Vector3)candidateRect.rect.center : Vector3.zero;
                Vector3 toCandidate = candidate.transform.TransformPoint(centre) - origin;
                float dot = Vector3.Dot(direction, toCandidate);
                if (dot <= 0f)
                    continue;
                float score = dot / Vector3.Dot(toCandidate, toCandidate);
                if (score > bestScore)
                {
                    bestScore = score;
                    best = candidate;
                }
            }
            return best;
        }

        public static Vector3 RectEdgePoint(RectTransform rect, Vector2 direction)
        {
            if (rect == null)
                return Vector3.zero;
            if (direction != Vector2.zero)
                direction /= Mathf.Max(Mathf.Abs(direction.x), Mathf.Abs(direction.y));
            Rect r = rect.rect;
            Vector2 point = r.center + Vector2.Scale(r.size, direction * 0.5f);
            return new Vector3(point.x, point.y, 0f);
        }

        // Whether the target can interact is not asked here.
        private void MoveSelectionTo(MoveEventData eventData, InteractiveControl target)
        {
            if (target == null || !target.enabled || !target.gameObject.activeInHierarchy)
                return;
            eventData.selectedObject = target.gameObject;
        }

        // ---- life cycle ----

        protected override void Awake()
        {
            if (targetGraphic == null)
                targetGraphic = GetComponent<Graphic>();
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            enabledControls.Add(this);
            visualState = holdsSelection ? ControlVisualState.Highlighted : ControlVisualState.Normal;
            RefreshVisualState(true);
        }

        protected override void OnDisable()
        {
            enabledControls.Remove(this);
            ClearVisualStateNow();
            base.OnDisable();
        }

        protected override void OnDidApplyAnimationProperties()
        {
            RefreshVisualState(false);
        }

        // Parents' groups up to the first that ignores its parents; enabled
        // or not, a group that blocks interaction ends the walk.
        protected override void OnCanvasGroupChanged()
        {
            bool result = true;
            for (Transform t = transform; t != null; t = t.parent)
            {
                t.GetComponents(groupScratch);
                bool stop = false;
                for (int i = 0; i < groupScratch.Count; ++i)
                {
                    if (!groupScratch[i].interactable)
                    {
                        result = false;
                        stop = true;
                        break;
                    }
                    if (groupScratch[i].ignoreParentGroups)
                    {
                        stop = true;
                        break;
                    }
                }
                if (stop)
                    break;
            }
            if (result != groupsAcceptInput)
            {
                groupsAcceptInput = result;
                RefreshAfterChange();
            }
        }
    }
}
