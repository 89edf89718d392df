// The toolkit's check box and radio button: a click flips the state, a mark
// widget fades in and out with it, and change callbacks report it. Toggles
// sharing a non-zero group form a radio group.
using System.Collections.Generic;
using NuvraEngine;

public class UICheckToggle : UIControlBase
{
    public static UIBufferList<UICheckToggle> allToggles = new UIBufferList<UICheckToggle>();
    public static UICheckToggle current;

    public UIWidget markWidget;
    public Animation markAnimation;
    public List<UIEventCallback> changeCallbacks = new List<UIEventCallback>();
    public UIWidget legacyMarkWidget;
    public Behaviour legacyMarkAnimation;
    public GameObject legacyReceiver;
    public string legacyFunctionName = "OnActivate";
    public int group;
    public bool initiallyChecked;
    public bool instantTransition;
    public bool allowNoneInGroup;
    public bool legacyInitiallyChecked;

    [System.NonSerialized] protected bool checkedState = true;
    [System.NonSerialized] protected bool hasStarted;

    public bool value
    {
        get { return checkedState; }
        set
        {
            if (group == 0 || value || allowNoneInGroup || !hasStarted) ApplyState(value);
        }
    }

    public bool checkedValue { get { return value; } set { this.value = value; } }

    public static UICheckToggle GetCheckedInGroup(int group)
    {
        for (int i = 0; i < allToggles.size; ++i)
        {
            UICheckToggle t = allToggles.buffer[i];
            if (t != null && t.group == group && t.checkedState) return t;
        }
        return null;
    }

    private void OnEnable() { allToggles.Add(this); }
    private void OnDisable() { allToggles.Remove(this); }

    private void Start()
    {
        if (legacyInitiallyChecked)
        {
            legacyInitiallyChecked = false;
            initiallyChecked = true;
        }
        checkedState = !initiallyChecked;
        hasStarted = true;
        bool instant = instantTransition;
        instantTransition = true;
        try
        {
            ApplyState(initiallyChecked);
        }
        finally
        {
            instantTransition = instant;
        }
    }

    private void OnClick()
    {
        if (enabled) value = !checkedState;
    }

    public void ApplyState(bool state)
    {
        if (!hasStarted)
        {
            checkedState = state;
            initiallyChecked = state;
            if (markWidget != null) markWidget.alpha = state ? 1f : 0f;
            return;
        }
        if (checkedState == state) return;

        if (group != 0 && state)
        {
            for (int i = 0, imax = allToggles.size; i < imax;)
            {
                UICheckToggle cb = allToggles.buffer[i];
                if (cb != this && cb != null && cb.group == group) cb.ApplyState(false);
                if (allToggles.size != imax)
                {
                    imax = allToggles.size;
                    i = 0;
                }
                else
                {
                    ++i;
                }
            }
        }

        checkedState = state;

        if (markWidget != null)
        {
            if (instantTransition) markWidget.alpha = state ? 1f : 0f;
            else UIAlphaAnimator.Begin(markWidget.gameObject, 0.15f, state ? 1f : 0f);
        }

        if (current == null)
        {
            current = this;
            try
            {
                if (UIEventCallback.IsValid(changeCallbacks))
                    UIEventCallback.Execute(changeCallbacks);
                else if (legacyReceiver != null && !string.IsNullOrEmpty(legacyFunctionName))
                    legacyReceiver.SendMessage(legacyFunctionName, state, SendMessageOptions.DontRequireReceiver);
            }
            finally
            {
                current = null;
            }
        }

        if (markAnimation != null)
        {
            UIClipPlayer player = UIClipPlayer.Play(markAnimation, null,
                state ? UIClipPlayer.ClipDirection.Onward : UIClipPlayer.ClipDirection.Backward);
            if (player != null && instantTransition) player.Finish();
        }
    }
}
