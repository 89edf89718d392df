// Fires its click event on a left click, or on a submit while selected; a
// submit also flashes the pressed look for the length of the colour fade.
using System.Collections;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class PushButton : InteractiveControl, IPointerClickHandler, ISubmitHandler
    {
        [SerializeField] private PushButtonClickEvent clickEvent = new PushButtonClickEvent();

        protected PushButton()
        {
        }

        public PushButtonClickEvent ClickEvent
        {
            get { return clickEvent; }
            set { clickEvent = value; }
        }

        private void Press()
        {
            if (!IsActive() || !CanInteract())
                return;
            clickEvent.Raise();
        }

        public virtual void HandleSubmit(BaseEventData eventData)
        {
            Press();
            // A click listener may have switched the button off.
            if (!IsActive() || !CanInteract())
                return;
            ApplyVisualState(ControlVisualState.Pressed, false);
            StartCoroutine(FinishSubmitRoutine());
        }

        public virtual void HandlePointerClick(PointerEventData eventData)
        {
            if (eventData.button != PointerButton.Left)
                return;
            Press();
        }

        public IEnumerator FinishSubmitRoutine()
        {
            return new FinishSubmitWait(this);
        }

        // The pressed flash ends in whatever state pointer and selection now
        // imply.
        internal void EndSubmitFlash()
        {
            ApplyVisualState(CurrentVisualState, false);
        }
    }
}
