// The toolkit's button: a state tint with click callbacks, an enabled flag
// that follows the object's collider (3D, else 2D), and a sprite per state:
// atlas sprite names on an atlas sprite widget, engine sprites on a sprite
// image.
using System.Collections.Generic;
using NuvraEngine;

public class UIPushButton : UIStateTint
{
    public static UIPushButton current;

    public string hoverSpriteName;
    public string pressedSpriteName;
    public string disabledSpriteName;
    public Sprite hoverSprite;
    public Sprite pressedSprite;
    public Sprite disabledSprite;
    public List<UIEventCallback> clickCallbacks = new List<UIEventCallback>();
    [System.NonSerialized] public UIAtlasSprite atlasSprite;
    [System.NonSerialized] public UISpriteAssetImage spriteImage;
    [System.NonSerialized] protected string mNormalSpriteName;
    [System.NonSerialized] protected Sprite mNormalSprite;
    public bool highlightForeignDrags;
    public bool snapSizeToPixels;

    public override bool isEnabled
    {
        get
        {
            if (!enabled) return false;
            Collider col = GetComponent<Collider>();
            if (col != null && col.enabled) return true;
            Collider2D flat = GetComponent<Collider2D>();
            return flat != null && flat.enabled;
        }
        set
        {
            if (isEnabled == value) return;
            Collider col = GetComponent<Collider>();
            Collider2D flat = col == null ? GetComponent<Collider2D>() : null;
            if (col != null || flat != null)
            {
                if (col != null) col.enabled = value;
                else flat.enabled = value;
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

    // The normal state's engine sprite: shown at once while the image shows
    // the stored one, else when the button next shows its normal state.
    public Sprite normalSprite
    {
        get
        {
            if (!isInitialised) OnInit();
            return mNormalSprite;
        }
        set
        {
            if (!isInitialised) OnInit();
            bool shown = spriteImage != null && mNormalSprite != null && spriteImage.sprite == mNormalSprite;
            mNormalSprite = value;
            if (shown || currentState == TintState.Normal) SetSprite(value);
        }
    }

    protected override void OnInit()
    {
        base.OnInit();
        atlasSprite = targetWidget as UIAtlasSprite;
        spriteImage = targetWidget as UISpriteAssetImage;
        if (atlasSprite != null) mNormalSpriteName = atlasSprite.spriteName;
        if (spriteImage != null) mNormalSprite = spriteImage.sprite;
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
        if (atlasSprite != null)
        {
            switch (newState)
            {
                case TintState.Normal: SetSpriteName(mNormalSpriteName); break;
                case TintState.Hover: SetSpriteName(hoverSpriteName); break;
                case TintState.Pressed: SetSpriteName(pressedSpriteName); break;
                case TintState.Disabled: SetSpriteName(disabledSpriteName); break;
            }
        }
        else if (spriteImage != null)
        {
            switch (newState)
            {
                case TintState.Normal: SetSprite(mNormalSprite); break;
                case TintState.Hover: SetSprite(hoverSprite); break;
                case TintState.Pressed: SetSprite(pressedSprite); break;
                case TintState.Disabled: SetSprite(disabledSprite); break;
            }
        }
    }

    protected void SetSprite(Sprite sp)
    {
        if (sp == null || spriteImage == null || spriteImage.sprite == sp) return;
        spriteImage.sprite = sp;
        if (snapSizeToPixels) spriteImage.MakePixelPerfect();
    }

    protected void SetSpriteName(string sp)
    {
        if (atlasSprite == null || string.IsNullOrEmpty(sp) || atlasSprite.spriteName == sp) return;
        atlasSprite.spriteName = sp;
        if (snapSizeToPixels) atlasSprite.MakePixelPerfect();
    }
}
