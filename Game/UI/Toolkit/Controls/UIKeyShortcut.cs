// A key, with an optional modifier, bound to its object: the key either
// presses and clicks the object as a pointer would, or selects it.
using NuvraEngine;

public class UIKeyShortcut : MonoBehaviour
{
    public enum ShortcutModifier
    {
        None = 0,
        Shift = 1,
        Control = 2,
        Alt = 3,
    }

    public enum ShortcutAction
    {
        PressReleaseClick = 0,
        SelectObject = 1,
    }

    public KeyCode keyCode = KeyCode.None;
    public ShortcutModifier modifier = ShortcutModifier.None;
    public ShortcutAction action = ShortcutAction.PressReleaseClick;
    [System.NonSerialized] protected bool ignoreNextRelease;
    [System.NonSerialized] protected bool hasTextInput;
    [System.NonSerialized] protected bool isKeyPressed;

    protected virtual void Start()
    {
        UITextInput input = GetComponent<UITextInput>();
        hasTextInput = input != null;
        if (input != null) UIEventCallback.Add(input.onSubmit, OnInputSubmit);
    }

    // The key that submitted this object's own input must not reselect it
    // when it comes up.
    protected virtual void OnInputSubmit()
    {
        if (UICamera.activeKey == keyCode && IsModifierHeld()) ignoreNextRelease = true;
    }

    protected virtual bool IsModifierHeld()
    {
        switch (modifier)
        {
            case ShortcutModifier.None: return true;
            case ShortcutModifier.Shift: return Input.GetKey(KeyCode.LeftShift) || Input.GetKey(KeyCode.RightShift);
            case ShortcutModifier.Control: return Input.GetKey(KeyCode.LeftControl) || Input.GetKey(KeyCode.RightControl);
            case ShortcutModifier.Alt: return Input.GetKey(KeyCode.LeftAlt) || Input.GetKey(KeyCode.RightAlt);
        }
        return false;
    }

    protected virtual void Update()
    {
        if (keyCode == KeyCode.None || !IsModifierHeld()) return;
        if (action == ShortcutAction.PressReleaseClick)
        {
            if (UICamera.textInputFocused) return;
            UICamera.activePointer = UICamera.controllerPointer;
            UICamera.activeScheme = UICamera.PointerScheme.Mouse;
            UICamera.controllerPointer.currentTarget = gameObject;
            try
            {
                if (Input.GetKeyDown(keyCode))
                {
                    isKeyPressed = true;
                    UICamera.Notify(gameObject, UICamera.PressEvent, true);
                }
                if (Input.GetKeyUp(keyCode))
                {
                    UICamera.Notify(gameObject, UICamera.PressEvent, false);
                    if (isKeyPressed)
                    {
                        UICamera.Notify(gameObject, UICamera.ClickEvent, null);
                        isKeyPressed = false;
                    }
                }
            }
            finally
            {
                UICamera.controllerPointer.currentTarget = null;
            }
            return;
        }
        if (!Input.GetKeyUp(keyCode)) return;
        if (hasTextInput)
        {
            if (!ignoreNextRelease && !UICamera.textInputFocused) UICamera.selection = gameObject;
            ignoreNextRelease = false;
        }
        else UICamera.selection = gameObject;
    }
}
