// A minimal button whose look is one sprite widget showing a sprite of its
// sheet per state: normal, hovered (or selected by keys), pressed and
// disabled. It is enabled while its collider is, so a disabled button also
// stops receiving pointer events.
using NuvraEngine;

public class UISpriteStateButton : MonoBehaviour
{
    public UIAtlasSprite targetSprite;
    public string normalSpriteName;
    public string hoverSpriteName;
    public string pressedSpriteName;
    public string disabledSpriteName;
    public bool snapSizeToPixels = true;

    public bool isEnabled
    {
        get
        {
            Collider col = GetComponent<Collider>();
            return col != null && col.enabled;
        }
        set
        {
            Collider col = GetComponent<Collider>();
            if (col == null || col.enabled == value) return;
            col.enabled = value;
            UpdateImage();
        }
    }

    // Hovered under the mouse, selected under keys or a controller.
    private bool isHighlighted
    {
        get
        {
            return UICamera.activeScheme == UICamera.PointerScheme.Controller ? UICamera.selection == gameObject
                                                                              : UICamera.hoverTarget == gameObject;
        }
    }

    private void OnEnable()
    {
        if (targetSprite == null) targetSprite = GetComponentInChildren<UIAtlasSprite>();
        UpdateImage();
    }

    public void UpdateImage()
    {
        if (targetSprite == null) return;
        if (isEnabled) SetSpriteName(isHighlighted ? hoverSpriteName : normalSpriteName);
        else SetSpriteName(disabledSpriteName);
    }

    private void OnHover(bool isOver)
    {
        if (isEnabled && targetSprite != null) SetSpriteName(isOver ? hoverSpriteName : normalSpriteName);
    }

    private void OnPress(bool isPressed)
    {
        if (isPressed) SetSpriteName(pressedSpriteName);
        else UpdateImage();
    }

    // A name the sheet lacks leaves the sprite as it is.
    public void SetSpriteName(string spriteName)
    {
        if (targetSprite == null || targetSprite.sheet == null || string.IsNullOrEmpty(spriteName)) return;
        if (targetSprite.sheet.GetSprite(spriteName) == null) return;
        targetSprite.spriteName = spriteName;
        if (snapSizeToPixels) targetSprite.MakePixelPerfect();
    }
}
