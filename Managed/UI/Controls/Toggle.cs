// An on/off control: a left click or a submit flips it, its checkmark fades
// in or out, and its event reports the new state. Toggles of one set act as
// a radio group.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class Toggle : InteractiveControl, IPointerClickHandler, ISubmitHandler, ICanvasElement
    {
        private const float kCheckmarkFadeSeconds = 0.1f;

        [SerializeField] private Graphic checkmark;
        [SerializeField] private ToggleSet set;
        [SerializeField] private ToggleValueEvent checkedChanged = new ToggleValueEvent();
        [SerializeField] private ToggleTransitionKind checkmarkTransition = ToggleTransitionKind.Fade;
        [SerializeField] private bool isChecked;

        protected Toggle()
        {
        }

        public Graphic Checkmark { get { return checkmark; } set { checkmark = value; } }
        public ToggleValueEvent CheckedChanged { get { return checkedChanged; } set { checkedChanged = value; } }
        public ToggleTransitionKind CheckmarkTransition
        {
            get { return checkmarkTransition; }
            set { checkmarkTransition = value; }
        }

        public ToggleSet Set
        {
            get { return set; }
            set
            {
                JoinSet(value, true);
                ShowCheckmark(true);
            }
        }

        public bool IsChecked
        {
            get { return isChecked; }
            set { Check(value, true); }
        }

        private void JoinSet(ToggleSet newSet, bool assign)
        {
            ToggleSet old = set;
            if (set != null)
                set.RemoveMember(this);
            if (assign)
                set = newSet;
            if (set != null && IsActive())
                set.AddMember(this);
            if (newSet != null && newSet != old && isChecked && IsActive())
                set.OnMemberChecked(this);
        }

        // Turning off the only checked member of a set that does not allow
        // none turns it straight back on.
        public void Check(bool value, bool notify)
        {
            if (isChecked == value)
                return;
            isChecked = value;
            if (set != null && IsActive())
            {
                if (isChecked || (!set.AnyChecked() && !set.AllowNone))
                {
                    isChecked = true;
                    set.OnMemberChecked(this);
                }
            }
            ShowCheckmark(checkmarkTransition == ToggleTransitionKind.None);
            if (notify)
                checkedChanged.Raise(isChecked);
        }

        public void ShowCheckmark(bool instant)
        {
            if (checkmark == null)
                return;
            checkmark.FadeAlpha(isChecked ? 1f : 0f, instant ? 0f : kCheckmarkFadeSeconds, true);
        }

        private void FlipChecked()
        {
            if (!IsActive() || !CanInteract())
                return;
            IsChecked = !isChecked;
        }

        public virtual void HandlePointerClick(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left)
                return;
            FlipChecked();
        }

        public virtual void HandleSubmit(BaseEventData eventData)
        {
            FlipChecked();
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
            JoinSet(set, false);
            ShowCheckmark(true);
        }

        // Leaves the set's list but keeps the set.
        protected override void OnDisable()
        {
            JoinSet(null, false);
            base.OnDisable();
        }

        protected override void Start()
        {
            ShowCheckmark(true);
        }
    }
}
