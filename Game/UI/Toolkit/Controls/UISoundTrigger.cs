// Plays a sound on one of its object's toolkit events: a click, the pointer
// entering or leaving, or a press starting or ending.
using NuvraEngine;

public class UISoundTrigger : MonoBehaviour
{
    public enum SoundTriggerEvent
    {
        Click = 0,
        PointerEnter = 1,
        PointerExit = 2,
        PressStart = 3,
        PressEnd = 4,
    }

    public AudioClip clip;
    public SoundTriggerEvent trigger = SoundTriggerEvent.Click;
    [System.NonSerialized] private bool lastState;
    public float volume = 1f;
    public float pitch = 1f;

    // Silent on a disabled button.
    public bool canPlay
    {
        get
        {
            if (!enabled) return false;
            UIPushButton button = GetComponent<UIPushButton>();
            return button == null || button.isEnabled;
        }
    }

    public AudioSource Play() { return UIToolkitUtil.PlayClip(clip, volume, pitch); }

    private void OnHover(bool isOver)
    {
        if (trigger == SoundTriggerEvent.PointerEnter)
        {
            if (lastState == isOver) return;
            lastState = isOver;
        }
        if (canPlay && ((isOver && trigger == SoundTriggerEvent.PointerEnter) || (!isOver && trigger == SoundTriggerEvent.PointerExit)))
            Play();
    }

    private void OnPress(bool isPressed)
    {
        if (trigger == SoundTriggerEvent.PressStart)
        {
            if (lastState == isPressed) return;
            lastState = isPressed;
        }
        if (canPlay && ((isPressed && trigger == SoundTriggerEvent.PressStart) || (!isPressed && trigger == SoundTriggerEvent.PressEnd)))
            Play();
    }

    private void OnClick()
    {
        if (canPlay && trigger == SoundTriggerEvent.Click) Play();
    }

    private void OnSelect(bool isSelected)
    {
        if (canPlay && (!isSelected || UICamera.activeScheme == UICamera.PointerScheme.Controller)) OnHover(isSelected);
    }
}
