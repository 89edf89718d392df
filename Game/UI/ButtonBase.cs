// The base of the game's buttons: the owner window that receives the click,
// the lock taken before the window's handler runs, and the switch that
// makes the button unusable.
using System;
using NuvraEngine;

public class ButtonBase : MonoBehaviour
{
    public WindowBase ownerWindow;
    // Lock the screen before the owner's handler runs; the handler unlocks.
    public bool lockOnClick = true;
    public bool disabled;
    public Action<ButtonBase> onClick;

    public void SetOwnerWindow(WindowBase window) { ownerWindow = window; }

    // The toolkit button on the same object, fetched on first use; its
    // arrival runs OnButtonReady once.
    [NonSerialized] private UIPushButton mToolkitButton;
    [NonSerialized] private bool mButtonLooked;
    public UIPushButton toolkitButton
    {
        get
        {
            if (!mButtonLooked && HasObject)
            {
                mButtonLooked = true;
                mToolkitButton = GetComponent<UIPushButton>();
                if (mToolkitButton != null) OnButtonReady();
            }
            return mToolkitButton;
        }
    }

    // The sprite drawn behind the button: the one on its own object.
    public UIAtlasSprite backgroundWidget { get { return HasObject ? GetComponent<UIAtlasSprite>() : null; } }

    // The widget the toolkit button tints, usually the caption.
    public UIWidget labelWidget
    {
        get
        {
            UIPushButton b = toolkitButton;
            if (b == null || b.tintTarget == null) return null;
            return b.tintTarget.GetComponent<UIWidget>();
        }
    }

    protected virtual void Start() { UIPushButton b = toolkitButton; }

    public virtual void OnButtonReady() { }

    // The resting sprite, kept by the toolkit button through its states.
    public void SetSpriteName(string name)
    {
        UIPushButton b = toolkitButton;
        if (b != null) b.normalSpriteName = name;
        UIAtlasSprite bg = backgroundWidget;
        if (bg != null) bg.spriteName = name;
    }

    // A button that is switched off, or whose toolkit button is, takes no
    // click and keeps its look.
    public virtual bool IsUsable()
    {
        if (disabled) return false;
        UIPushButton b = toolkitButton;
        return b == null || b.isEnabled;
    }

    protected virtual bool TakesLock { get { return lockOnClick; } }

    public virtual void OnBeforeClick() { }
    public virtual void OnAfterClick() { }

    // The click: the hooks, then the lock and the owner's handler with this
    // button's object; a handler that throws is logged and the lock freed.
    public virtual void DoClickCallback()
    {
        if (!IsUsable()) return;
        OnBeforeClick();
        try
        {
            if (onClick != null) onClick(this);
            if (ownerWindow != null)
            {
                if (TakesLock && ownerWindow.IsOpen) MaskWindow.Lock();
                // Only an open window takes clicks.
                if (HasObject) ownerWindow.RouteClick(gameObject);
                else if (ownerWindow.IsOpen) ownerWindow.ButtonClicked(buttonName);
            }
        }
        catch (Exception e)
        {
            EngineLog.LogError("button " + buttonName + ": " + e.Message);
            MaskWindow.Unlock();
        }
        OnAfterClick();
    }

    // The event camera's tap on the button's collider.
    public virtual void OnClick() { DoClickCallback(); }

    // The name the owner branches on (the object's name; settable for a
    // button without an engine object).
    [NonSerialized] public string nameWithoutObject;
    public string buttonName { get { return HasObject ? gameObject.name : nameWithoutObject; } }
    protected bool HasObject { get { return GetInstanceID() != 0; } }

    public void SetDisabled(bool value) { disabled = value; }
}
