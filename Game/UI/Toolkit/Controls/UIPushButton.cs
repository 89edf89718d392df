// The toolkit's button: a state tint with click callbacks, an enabled flag
// that follows the object's collider, and a sprite per state.
using System.Collections.Generic;
using NuvraEngine;

public class UIPushButton : UIStateTint
{
    public static UIPushButton current;

    public string hoverSpriteName;
    public string pressedSpriteName;
    public string disabledSpriteName;
    public List<UIEventCallback> clickCallbacks = new List<UIEventCallback>();
    [System.NonSerialized] public UIAtlasSprite atlasSprite;
    [System.NonSerialized] protected string mNormalSpriteName;
    public bool highlightForeignDrags;
    public bool snapSizeToPixels;

    public override bool isEnabled
    {
        get
        {
            if (!enabled) return false;
            Collider col = GetComponent<Collider>();
            if (col != null && col.enabled) return true;
            return false;
        }
        set
        {
            if (isEnabled == value) return;
            Collider col = GetComponent<Collider>();
            if (col != null)
            {
                col.enabled = value;
                SetState(value ? TintState.Normal : TintState.Disabled, false);
            }
            else
            {
                enabled = value;
            }
        }
    }

    public string normalSpriteName
    {
        get
        {
            if (!isInitialised) OnInit();
            return mNormalSpriteName;
        }
        set
        {
            if (!isInitialised) OnInit();
            if (atlasSprite != null && !string.IsNullOrEmpty(mNormalSpriteName) && mNormalSpriteName == atlasSprite.spriteName)
            {
                mNormalSpriteName = value;
                SetSpriteName(value);
            }
            else
            {
                mNormalSpriteName = value;
                if (currentState == TintState.Normal) SetSpriteName(value);
            }
        }
    }

    protected override void OnInit()
    {
        base.OnInit();
        atlasSprite = targetWidget as UIAtlasSprite;
        if (atlasSprite != null) mNormalSpriteName = atlasSprite.spriteName;
    }

    protected override void OnEnable()
    {
        if (!isEnabled)
        {
            SetState(TintState.Disabled, true);
            return;
        }
        if (!isInitialised) return;
        if (UICamera.activeScheme == UICamera.PointerScheme.Controller) OnHover(UICamera.selection == gameObject);
        else if (UICamera.activeScheme == UICamera.PointerScheme.Mouse) OnHover(UICamera.pointerTarget == gameObject);
        else SetState(TintState.Normal, false);
    }

    private bool OwnsDrag()
    {
        return highlightForeignDrags ||
               (UICamera.activePointer != null && UICamera.activePointer.pressedTarget == gameObject);
    }

    protected override void OnDragOver(GameObject dragged)
    {
        if (isEnabled && OwnsDrag()) base.OnDragOver(dragged);
    }

    protected override void OnDragOut(GameObject dragged)
    {
        if (isEnabled && OwnsDrag()) base.OnDragOut(dragged);
    }

    // Runs the click callbacks with this button as current. A click that
    // arrives while another button's callbacks run is ignored; current is
    // cleared even when a callback throws.
    protected virtual void OnClick()
    {
        if (current != null || !isEnabled) return;
        current = this;
        try
        {
            UIEventCallback.Execute(clickCallbacks);
        }
        finally
        {
            current = null;
        }
    }

    public override void SetState(TintState newState, bool instant)
    {
        base.SetState(newState, instant);
        if (atlasSprite == null) return;
        switch (newState)
        {
            case TintState.Normal: SetSpriteName(mNormalSpriteName); break;
            case TintState.Hover: SetSpriteName(hoverSpriteName); break;
            case TintState.Pressed: SetSpriteName(pressedSpriteName); break;
            case TintState.Disabled: SetSpriteName(disabledSpriteName); break;
        }
    }

    protected void SetSpriteName(string sp)
    {
        if (atlasSprite == null || string.IsNullOrEmpty(sp) || atlasSprite.spriteName == sp) return;
        atlasSprite.spriteName = sp;
        if (snapSizeToPixels) atlasSprite.MakePixelPerfect();
    }
}
