// Tints a target between four states as the pointer hovers, presses, drags
// over and leaves the object. Entering and leaving Disabled is instant.
using NuvraEngine;

public class UIStateTint : UIControlBase
{
    public enum TintState
    {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
        Disabled = 3,
    }

    public GameObject tintTarget;
    [System.NonSerialized] public UIWidget targetWidget;
    public Color hoverColor = new Color(1f, 1f, 1f, 1f);
    public Color pressedColor = new Color(1f, 1f, 1f, 1f);
    public Color disabledColor = new Color(0f, 0f, 1f, 1f);
    public float duration = 0.2f;

    [System.NonSerialized] protected Color initialColor;
    [System.NonSerialized] protected Color mNormalColor;
    [System.NonSerialized] protected bool isInitialised;
    [System.NonSerialized] protected TintState currentState = TintState.Normal;

    public TintState state
    {
        get { return currentState; }
        set { SetState(value, false); }
    }

    public Color normalColor
    {
        get
        {
            if (!isInitialised) OnInit();
            return mNormalColor;
        }
        set
        {
            if (!isInitialised) OnInit();
            mNormalColor = value;
            TintState was = currentState;
            currentState = TintState.Disabled;
            SetState(was, false);
        }
    }

    public void RestoreInitialColor() { normalColor = initialColor; }

    public virtual bool isEnabled
    {
        get { return enabled; }
        set { enabled = value; }
    }

    protected virtual void Awake()
    {
        if (!isInitialised) OnInit();
    }

    protected virtual void Start()
    {
        if (!isEnabled) SetState(TintState.Disabled, true);
    }

    protected virtual void OnInit()
    {
        isInitialised = true;
        if (tintTarget == null) tintTarget = gameObject;
        targetWidget = tintTarget.GetComponent<UIWidget>();
        if (targetWidget != null)
        {
            mNormalColor = targetWidget.color;
        }
        else
        {
            Renderer ren = tintTarget.GetComponent<Renderer>();
            Light lt = ren == null ? tintTarget.GetComponent<Light>() : null;
            if (ren != null)
            {
                mNormalColor = Application.isPlaying ? ren.material.color : ren.sharedMaterial.color;
            }
            else if (lt != null)
            {
                mNormalColor = lt.color;
            }
            else
            {
                tintTarget = null;
                isInitialised = false;
                return;
            }
        }
        initialColor = mNormalColor;
    }

    protected virtual void OnEnable()
    {
        if (isInitialised) OnHover(UICamera.IsPointedAt(gameObject));
        UICamera.MouseOrTouch pointer = UICamera.activePointer;
        if (pointer != null)
        {
            if (pointer.pressedTarget == gameObject) OnPress(true);
            else if (pointer.currentTarget == gameObject) OnHover(true);
        }
    }

    protected virtual void OnDisable()
    {
        if (isInitialised && tintTarget != null)
        {
            SetState(TintState.Normal, true);
            UIColorAnimator tc = tintTarget.GetComponent<UIColorAnimator>();
            if (tc != null)
            {
                tc.value = mNormalColor;
                tc.enabled = false;
            }
        }
    }

    protected virtual void OnHover(bool isOver)
    {
        if (!isEnabled) return;
        if (!isInitialised) OnInit();
        if (tintTarget != null) SetState(isOver ? TintState.Hover : TintState.Normal, false);
    }

    protected virtual void OnPress(bool isPressed)
    {
        if (!isEnabled || UICamera.activePointer == null) return;
        if (!isInitialised) OnInit();
        if (tintTarget == null) return;
        if (isPressed)
        {
            SetState(TintState.Pressed, false);
        }
        else if (UICamera.activePointer.currentTarget == gameObject)
        {
            if (UICamera.activeScheme == UICamera.PointerScheme.Controller)
                SetState(TintState.Hover, false);
            else if (UICamera.activeScheme == UICamera.PointerScheme.Mouse && UICamera.pointerTarget == gameObject)
                SetState(TintState.Hover, false);
            else
                SetState(TintState.Normal, false);
        }
        else
        {
            SetState(TintState.Normal, false);
        }
    }

    protected virtual void OnDragOver(GameObject dragged)
    {
        if (!isEnabled) return;
        if (!isInitialised) OnInit();
        if (tintTarget != null) SetState(TintState.Pressed, false);
    }

    protected virtual void OnDragOut(GameObject dragged)
    {
        if (!isEnabled) return;
        if (!isInitialised) OnInit();
        if (tintTarget != null) SetState(TintState.Normal, false);
    }

    protected virtual void OnSelect(bool isSelected)
    {
        if (!isEnabled) return;
        if (!isInitialised) OnInit();
        if (tintTarget == null) return;
        if (!isSelected || UICamera.activeScheme == UICamera.PointerScheme.Controller) OnHover(isSelected);
    }

    // Applies a state: a colour animation towards its colour, instant when
    // asked or when Disabled is entered or left.
    public virtual void SetState(TintState newState, bool instant)
    {
        if (!isInitialised)
        {
            isInitialised = true;
            OnInit();
        }
        if (currentState == newState) return;
        if (tintTarget == null)
        {
            currentState = newState;
            return;
        }

        float d = currentState == TintState.Disabled || newState == TintState.Disabled ? 0f : duration;
        Color c;
        switch (newState)
        {
            case TintState.Hover: c = hoverColor; break;
            case TintState.Pressed: c = pressedColor; break;
            case TintState.Disabled: c = disabledColor; break;
            default: c = mNormalColor; break;
        }
        UIColorAnimator tc = UIColorAnimator.Begin(tintTarget, d, c);
        currentState = newState;
        if (instant && tc != null)
        {
            tc.value = tc.to;
            tc.enabled = false;
        }
    }
}
