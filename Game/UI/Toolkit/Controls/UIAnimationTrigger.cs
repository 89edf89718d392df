// Plays an animation clip of a target (a legacy Animation or an Animator) on
// one of its own object's toolkit events or its check toggle's changes,
// forward or in reverse, and reports when the play ends.
using System.Collections.Generic;
using NuvraEngine;

public class UIAnimationTrigger : MonoBehaviour
{
    public static UIAnimationTrigger current;

    public Animation targetAnimation;
    public Animator targetAnimator;
    public string clipName;
    public List<UIEventCallback> finishedCallbacks = new List<UIEventCallback>();
    [SerializeField] private GameObject legacyReceiver;
    [SerializeField] private string legacyFunctionName;
    public UITriggerEvent trigger = UITriggerEvent.Click;
    public UIClipPlayer.ClipDirection playDirection = UIClipPlayer.ClipDirection.Onward;
    public bool rewindOnPlay;
    public bool deselectOnPlay;
    public UIClipPlayer.DisabledTargetAction whenTargetDisabled = UIClipPlayer.DisabledTargetAction.Skip;
    public UIClipPlayer.ClipDirection deactivateWhenFinished = UIClipPlayer.ClipDirection.Alternate;
    [System.NonSerialized] private bool hasStarted;
    [System.NonSerialized] private bool isActivated;
    [System.NonSerialized] private bool highlightForeignDrags;
    [System.NonSerialized] private UIEventCallback toggleEntry;

    public bool dualState { get { return trigger == UITriggerEvent.Hover || trigger == UITriggerEvent.Press; } }

    private void Awake()
    {
        UIPushButton button = GetComponent<UIPushButton>();
        if (button != null) highlightForeignDrags = button.highlightForeignDrags;
        if (UIEventCallback.IsValid(finishedCallbacks))
        {
            legacyReceiver = null;
            legacyFunctionName = null;
        }
    }

    private void Start()
    {
        hasStarted = true;
        if (targetAnimator != null)
        {
            if (targetAnimator.enabled) targetAnimator.enabled = false;
            return;
        }
        // The clip never plays by itself.
        if (targetAnimation == null) targetAnimation = GetComponentInChildren<Animation>();
        if (targetAnimation != null && targetAnimation.enabled) targetAnimation.enabled = false;
    }

    private void OnEnable()
    {
        if (hasStarted) OnHover(UICamera.IsPointedAt(gameObject));
        UICamera.MouseOrTouch p = UICamera.activePointer;
        if (p != null)
        {
            if (trigger == UITriggerEvent.Press || trigger == UITriggerEvent.PressOn) isActivated = p.pressedTarget == gameObject;
            if (trigger == UITriggerEvent.Hover || trigger == UITriggerEvent.HoverOn) isActivated = p.currentTarget == gameObject;
        }
        UICheckToggle toggle = GetComponent<UICheckToggle>();
        if (toggle != null) toggleEntry = UIEventCallback.Add(toggle.changeCallbacks, OnToggle);
    }

    private void OnDisable()
    {
        UICheckToggle toggle = GetComponent<UICheckToggle>();
        if (toggle != null && toggleEntry != null) UIEventCallback.Remove(toggle.changeCallbacks, toggleEntry);
    }

    private bool Matches(bool state, UITriggerEvent both, UITriggerEvent on, UITriggerEvent off)
    {
        return trigger == both || (trigger == on && state) || (trigger == off && !state);
    }

    private void OnHover(bool isOver)
    {
        if (enabled && Matches(isOver, UITriggerEvent.Hover, UITriggerEvent.HoverOn, UITriggerEvent.HoverOff)) Play(isOver, dualState);
    }

    private void OnPress(bool isPressed)
    {
        if (enabled && Matches(isPressed, UITriggerEvent.Press, UITriggerEvent.PressOn, UITriggerEvent.PressOff)) Play(isPressed, dualState);
    }

    private void OnSelect(bool isSelected)
    {
        if (enabled && Matches(isSelected, UITriggerEvent.Select, UITriggerEvent.SelectOn, UITriggerEvent.SelectOff)) Play(isSelected, dualState);
    }

    private void OnClick()
    {
        if (enabled && trigger == UITriggerEvent.Click) Play(true, false);
    }

    private void OnDoubleClick()
    {
        if (enabled && trigger == UITriggerEvent.DoubleClick) Play(true, false);
    }

    private void OnDragOver(GameObject dragged)
    {
        if (!enabled || !dualState) return;
        if (dragged == gameObject || (highlightForeignDrags && trigger == UITriggerEvent.Press)) Play(true, true);
    }

    private void OnDragOut(GameObject dragged)
    {
        if (enabled && dualState && UICamera.pointerTarget != gameObject) Play(false, true);
    }

    private void OnDrop(GameObject dragged)
    {
        if (enabled && trigger == UITriggerEvent.Press && dragged != gameObject) Play(false, true);
    }

    public void OnToggle()
    {
        if (!enabled || UICheckToggle.current == null) return;
        bool v = UICheckToggle.current.value;
        if (trigger == UITriggerEvent.Toggle) Play(v, dualState);
        else if (trigger == UITriggerEvent.ToggleOn && v) Play(true, dualState);
        else if (trigger == UITriggerEvent.ToggleOff && !v) Play(false, dualState);
    }

    public void Play(bool forward) { Play(forward, true); }

    public void Play(bool forward, bool onlyIfChanged)
    {
        if (targetAnimation == null && targetAnimator == null) return;
        if (onlyIfChanged)
        {
            if (isActivated == forward) return;
            isActivated = forward;
        }
        if (deselectOnPlay && UICamera.selection == gameObject) UICamera.selection = null;
        int d = (int)playDirection;
        if (!forward) d = -d;
        UIClipPlayer player = targetAnimation != null
            ? UIClipPlayer.Play(targetAnimation, clipName, (UIClipPlayer.ClipDirection)d, whenTargetDisabled, deactivateWhenFinished)
            : UIClipPlayer.Play(targetAnimator, clipName, (UIClipPlayer.ClipDirection)d, whenTargetDisabled, deactivateWhenFinished);
        if (player == null) return;
        if (rewindOnPlay) player.Rewind();
        if (finishedCallbacks.Count > 0) UIEventCallback.AddWithOneShot(player.finishedCallbacks, OnFinished, true);
    }

    private void OnFinished()
    {
        if (current != null) return;
        current = this;
        try
        {
            UIEventCallback.Execute(finishedCallbacks);
            if (legacyReceiver != null && !string.IsNullOrEmpty(legacyFunctionName))
                legacyReceiver.SendMessage(legacyFunctionName, SendMessageOptions.DontRequireReceiver);
            legacyReceiver = null;
        }
        finally
        {
            current = null;
        }
    }
}
