// Plays the property animators of a target object on one of its own
// object's toolkit events (or its check toggle's changes), forward or in
// reverse, and reports once when the last of them has finished.
using System.Collections.Generic;
using NuvraEngine;

public enum UITriggerEvent
{
    Click = 0,
    Hover = 1,
    Press = 2,
    HoverOn = 3,
    HoverOff = 4,
    PressOn = 5,
    PressOff = 6,
    Toggle = 7,
    ToggleOn = 8,
    ToggleOff = 9,
    DoubleClick = 10,
    Select = 11,
    SelectOn = 12,
    SelectOff = 13,
}

public class UIPropertyAnimatorTrigger : MonoBehaviour
{
    public static UIPropertyAnimatorTrigger current;

    public GameObject animatorTarget;
    public List<UIEventCallback> finishedCallbacks = new List<UIEventCallback>();
    [SerializeField] private GameObject legacyReceiver;
    [SerializeField] private string legacyFunctionName;
    [System.NonSerialized] private UIPropertyAnimator[] playingAnimators;
    public int animatorGroup;
    public UITriggerEvent trigger = UITriggerEvent.Click;
    public UIClipPlayer.ClipDirection playDirection = UIClipPlayer.ClipDirection.Onward;
    public bool rewindOnPlay;
    public bool resetIfDisabled;
    public UIClipPlayer.DisabledTargetAction whenTargetDisabled = UIClipPlayer.DisabledTargetAction.Skip;
    public UIClipPlayer.ClipDirection deactivateWhenFinished = UIClipPlayer.ClipDirection.Alternate;
    public bool includeChildren;
    [System.NonSerialized] private bool hasStarted;
    [System.NonSerialized] private int activeCount;
    [System.NonSerialized] private bool isActivated;
    [System.NonSerialized] private UIEventCallback toggleEntry;

    private void Awake()
    {
        if (UIEventCallback.IsValid(finishedCallbacks))
        {
            legacyReceiver = null;
            legacyFunctionName = null;
        }
    }

    private void Start()
    {
        hasStarted = true;
        if (animatorTarget == null) animatorTarget = gameObject;
    }

    private void OnEnable()
    {
        if (hasStarted) OnHover(UICamera.hoverTarget == gameObject);
        UICheckToggle toggle = GetComponent<UICheckToggle>();
        if (toggle != null) toggleEntry = UIEventCallback.Add(toggle.changeCallbacks, OnToggle);
    }

    private void OnDisable()
    {
        UICheckToggle toggle = GetComponent<UICheckToggle>();
        if (toggle != null && toggleEntry != null) UIEventCallback.Remove(toggle.changeCallbacks, toggleEntry);
    }

    private void OnHover(bool isOver)
    {
        if (!enabled) return;
        if (trigger == UITriggerEvent.Hover || (trigger == UITriggerEvent.HoverOn && isOver) ||
            (trigger == UITriggerEvent.HoverOff && !isOver))
        {
            isActivated = isOver && trigger == UITriggerEvent.Hover;
            Play(isOver);
        }
    }

    private void OnPress(bool isPressed)
    {
        if (!enabled) return;
        if (trigger == UITriggerEvent.Press || (trigger == UITriggerEvent.PressOn && isPressed) ||
            (trigger == UITriggerEvent.PressOff && !isPressed))
        {
            isActivated = isPressed && trigger == UITriggerEvent.Press;
            Play(isPressed);
        }
    }

    private void OnSelect(bool isSelected)
    {
        if (!enabled) return;
        if (trigger == UITriggerEvent.Select || (trigger == UITriggerEvent.SelectOn && isSelected) ||
            (trigger == UITriggerEvent.SelectOff && !isSelected))
        {
            isActivated = isSelected && trigger == UITriggerEvent.Select;
            Play(isSelected);
        }
    }

    private void OnClick()
    {
        if (enabled && trigger == UITriggerEvent.Click) Play(true);
    }

    private void OnDoubleClick()
    {
        if (enabled && trigger == UITriggerEvent.DoubleClick) Play(true);
    }

    private void OnDragOut(GameObject go)
    {
        if (!enabled || !isActivated) return;
        isActivated = false;
        Play(false);
    }

    private void OnToggle()
    {
        if (!enabled || UICheckToggle.current == null) return;
        bool v = UICheckToggle.current.value;
        if (trigger == UITriggerEvent.Toggle || (trigger == UITriggerEvent.ToggleOn && v) || (trigger == UITriggerEvent.ToggleOff && !v))
            Play(v);
    }

    public void Play(bool forward)
    {
        activeCount = 0;
        GameObject t = animatorTarget != null ? animatorTarget : gameObject;
        if (!t.activeInHierarchy)
        {
            if (whenTargetDisabled != UIClipPlayer.DisabledTargetAction.ActivateAndPlay) return;
            UIToolkitUtil.SetObjectActive(t, true);
        }
        playingAnimators = includeChildren ? t.GetComponentsInChildren<UIPropertyAnimator>() : t.GetComponents<UIPropertyAnimator>();
        if (playingAnimators.Length == 0)
        {
            if (deactivateWhenFinished != UIClipPlayer.ClipDirection.Alternate && animatorTarget != null)
                UIToolkitUtil.SetObjectActive(animatorTarget, false);
            return;
        }
        bool activated = false;
        for (int i = 0; i < playingAnimators.Length; ++i)
        {
            UIPropertyAnimator a = playingAnimators[i];
            if (a.groupId != animatorGroup) continue;
            if (!activated && !t.activeInHierarchy) UIToolkitUtil.SetObjectActive(t, true);
            activated = true;
            ++activeCount;
            if (playDirection == UIClipPlayer.ClipDirection.Alternate)
            {
                UIEventCallback.AddWithOneShot(a.finishCallbacks, OnFinished, true);
                a.ToggleDirection();
                continue;
            }
            if (rewindOnPlay || (resetIfDisabled && !a.enabled)) a.Rewind();
            UIEventCallback.AddWithOneShot(a.finishCallbacks, OnFinished, true);
            a.Play(playDirection == UIClipPlayer.ClipDirection.Backward ? !forward : forward);
        }
    }

    private void OnFinished()
    {
        if (--activeCount != 0 || current != null) return;
        current = this;
        try
        {
            UIEventCallback.Execute(finishedCallbacks);
            if (legacyReceiver != null && !string.IsNullOrEmpty(legacyFunctionName))
                legacyReceiver.SendMessage(legacyFunctionName, SendMessageOptions.DontRequireReceiver);
            legacyReceiver = null;
        }
        finally { current = null; }
    }

    private void Update()
    {
        if (deactivateWhenFinished == UIClipPlayer.ClipDirection.Alternate || playingAnimators == null) return;
        bool allAtEnd = true;
        for (int i = 0; i < playingAnimators.Length; ++i)
        {
            UIPropertyAnimator a = playingAnimators[i];
            if (a == null || a.groupId != animatorGroup) continue;
            if (a.enabled) return;
            if (a.playDirection != (int)deactivateWhenFinished) allAtEnd = false;
        }
        if (allAtEnd && animatorTarget != null) UIToolkitUtil.SetObjectActive(animatorTarget, false);
        playingAnimators = null;
    }
}
