// The base of the game's buttons and item controls. A tap takes one path in
// the whole game: the toolkit's click message, the guard that lets only one
// click run at a time and only while the button and its owner window are
// ready, the screen lock, the owner window's handler with the button's
// object, the button's own callback, then the click sound. Whoever finishes
// the work the click starts frees the lock (the window, the reply handler of
// its request, the window it opened, or the item control itself); the
// button frees it only when a handler throws.
using System;
using NuvraEngine;

// Receives the clicked button's game object.
public delegate void ButtonClickCallback(GameObject button);

public class ButtonBase : BehaviourBase
{
    public const int ClickSoundId = 103;
    public const float LongPressSeconds = 0.5f;

    // Readiness: 0 not yet ready, 1 held back, 2 ready (taps only then).
    public const int NotReady = 0;
    public const int HeldBack = 1;
    public const int Ready = 2;

    public WindowBase ownerWindow;
    public string normalSpriteName;
    public string disabledSpriteName;
    // The toolkit button on the same object, looked up when the button
    // wakes; never stored.
    [NonSerialized] public UIPushButton stateButton;
    // The label the disable operations recolour; the control that owns its
    // caption sets it (none by default, so a caption keeps its colours).
    [NonSerialized] public UITextLabel textLabel;
    [NonSerialized] public ButtonClickCallback clickCallback;
    public int readyState;
    public bool playClickSound = true;
    // Lock the screen before the owner's handler runs; the handler unlocks.
    public bool lockOnClick = true;
    // Every button the game's content stores is marked ready by its start;
    // a button kept back until its data arrives is stored with readyState 1
    // (or readyOnStart off) and released by MarkReady.
    public bool readyOnStart = true;
    public float pressTime;
    public bool isPressed;

    // True while one click is being handled, on any button: a tap that a
    // handler causes on another button in that time is dropped.
    public static bool clickBusy;

    // Switched off by SetDisabled: a button without a toolkit button has no
    // collider switch of its own, so the flag stands for it and its taps are
    // dropped like those on a switched-off collider.
    public bool disabled;

    // What a tap on the switched-off button says, in the player's words;
    // none: the tap goes unanswered. A shut button with words keeps its
    // collider so the tap reaches it (see ApplyShutSwitch).
    [NonSerialized] private string mOffText;
    public string offText
    {
        get { return mOffText; }
        set
        {
            mOffText = value;
            if (HasObject && stateButton != null) ApplyShutSwitch();
        }
    }

    public void SetOwnerWindow(WindowBase window) { ownerWindow = window; }

    // ---- engine and toolkit messages ----

    // A button stored ready is loaded ready: it takes taps from the frame it
    // wakes in, before its start has run (the start then marks it ready
    // again and runs the ready hook).
    public void Awake()
    {
        if (readyOnStart && readyState == NotReady) readyState = Ready;
        if (HasObject && stateButton == null) stateButton = GetComponent<UIPushButton>();
        OnButtonFound();
    }

    public void Start()
    {
        OnStarted();
        if (readyOnStart) TryMarkReady();
    }

    public virtual void Update()
    {
        StepPress(Time.deltaTime);
        OnFrame();
    }

    public void OnDestroy() { OnDestroyHook(); }

    public virtual void OnPress(bool pressed) { HandlePress(pressed); }
    public void OnDrag(Vector2 delta) { HandleDrag(delta); }
    public void OnDrop(GameObject dropped) { HandleDrop(dropped); }

    // The tap. Item controls put their own work in DoClickCallback; a
    // control that declares its own tap handler (a name plate over the map,
    // the login's server entry) replaces this protocol for its objects.
    public virtual void OnClick()
    {
        pressTime = 0f;
        string dropped = WhyATapIsDropped();
        if (dropped != null)
        {
            Log.Debug("button " + buttonName + ": tap dropped, " + dropped);
            // A shut button with words says them, and does nothing else: no
            // lock, no handler, no callback, no click sound.
            if (disabled && !string.IsNullOrEmpty(offText) && WhyATapIsDropped(false) == null)
            {
                WindowManager windows = WindowManager.get_Instance();
                if (windows != null) windows.ShowMessageLine(offText);
            }
            return;
        }
        clickBusy = true;
        try
        {
            // Only a button given to its window locks for it and reaches its
            // handler; the work of one that is not frees no lock.
            if (ownerWindow != null)
            {
                if (lockOnClick) MaskWindow.Lock();
                if (HasObject) ownerWindow.ButtonClicked(gameObject);
                else ownerWindow.ButtonClicked(nameWithoutObject);
            }
            DoClickCallback();
        }
        catch (Exception e)
        {
            // The error goes on to the caller, but never with the screen
            // held: nothing would be left to free it.
            clickBusy = false;
            EngineLog.LogError("button " + buttonName + ": " + e.Message);
            MaskWindow.Unlock();
            throw;
        }
        clickBusy = false;
        if (playClickSound) PlayClickSound();
    }

    // Whether a tap now would reach the button's work: the guard a click
    // passes (no other click running, switched on, ready, its window open).
    public bool TakesTap() { return WhyATapIsDropped() == null; }

    // Why a tap now would be dropped, or null when it would be taken.
    private string WhyATapIsDropped() { return WhyATapIsDropped(true); }

    private string WhyATapIsDropped(bool askSwitch)
    {
        if (askSwitch && disabled) return "switched off";
        if (clickBusy) return "another click is running";
        if (readyState != Ready) return "not ready";
        WindowBase window = ownerWindow != null ? ownerWindow : WindowAbove();
        if (window != null && window.GetState() != (int)WindowState.Open) return "its window is " + (WindowState)window.GetState();
        return null;
    }

    // The window a button sits in. A button given to no window (a row made
    // inside a window after the window gave its own buttons to itself, or a
    // control floating over every window, like the chat entry) runs only its
    // own callback, and only while the window it sits in, if any, is open.
    private WindowBase WindowAbove()
    {
        if (!HasObject) return null;
        for (Transform t = transform; t != null; t = t.parent)
        {
            WindowBase w = t.GetComponent<WindowBase>();
            if (w != null) return w;
        }
        return null;
    }

    // ---- hooks for subclasses ----

    public virtual void PlayClickSound()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(ClickSoundId);
    }

    // Only the team editor itself (not a window derived from it) takes drops.
    public virtual void HandleDrop(GameObject dropped)
    {
        if (ownerWindow != null && ownerWindow.GetType() == typeof(TeamEditWindow))
            ((TeamEditWindow)ownerWindow).OnDropObject(dropped);
    }

    // A drag cancels the long press.
    public virtual void HandleDrag(Vector2 delta) { isPressed = false; }
    public virtual void OnDestroyHook() { }
    public virtual void OnStarted() { }
    public virtual void OnReleased() { }
    public virtual void OnLongPress() { }

    public virtual void HandlePress(bool pressed)
    {
        if (pressed)
        {
            isPressed = true;
            return;
        }
        isPressed = false;
        OnReleased();
    }

    public virtual void OnFrame() { }
    public virtual void OnReady() { }
    public virtual void OnButtonFound() { }

    // The button's own work after the window's handler: the callback with
    // the button's object. Windows and subclasses also call it to run the
    // callback without a tap.
    public virtual void DoClickCallback()
    {
        if (clickCallback != null) clickCallback(HasObject ? gameObject : null);
    }

    // ---- readiness ----

    public void MarkReady()
    {
        readyState = Ready;
        OnReady();
    }

    public void TryMarkReady()
    {
        if (readyState == HeldBack) return;
        readyState = Ready;
        OnReady();
    }

    public void EnableReadyOnStart()
    {
        readyOnStart = true;
        TryMarkReady();
    }

    // The press timer: a press held for half a second fires the long press
    // once and disarms. Kept apart from Update so the rule runs without the
    // engine's clock.
    public void StepPress(float dt)
    {
        if (!isPressed) return;
        pressTime += dt;
        if (pressTime < LongPressSeconds) return;
        OnLongPress();
        pressTime = 0f;
        isPressed = false;
    }

    // ---- looks ----

    // A button that is switched off, or whose toolkit button is, takes no
    // click.
    public virtual bool IsUsable()
    {
        if (disabled) return false;
        UIPushButton b = stateButton;
        return b == null || b.isEnabled;
    }

    public bool IsDisabled() { return stateButton == null || !stateButton.isEnabled; }

    public void SetDisabled(bool value)
    {
        if (!ApplyDisabled(value)) return;
        if (textLabel == null) return;
        if (value) textLabel.effectColor = GameColors.ButtonTextDisabled;
        else PaintEnabledLabel();
    }

    public void SetDisabledStyled(bool value, bool whiteText)
    {
        if (!ApplyDisabled(value)) return;
        if (textLabel == null) return;
        if (value) textLabel.effectColor = GameColors.ButtonTextDisabled;
        else if (whiteText) PaintEnabledLabel();
        else textLabel.effectColor = GameColors.ButtonTextBrownLight;
    }

    public void SetDisabledGrey(bool value)
    {
        if (!HasObject || gameObject == null) return;
        UISpriteStateButton swap = GetComponent<UISpriteStateButton>();
        if (swap == null) return;
        disabled = value;
        swap.isEnabled = !value;
        if (textLabel == null) return;
        if (value)
        {
            textLabel.color = GameColors.ButtonTextGrey;
            textLabel.effectColor = GameColors.ButtonTextDisabled;
        }
        else PaintEnabledLabel();
    }

    public void SetDisabledSwapSprite(bool value)
    {
        if (!HasObject || gameObject == null) return;
        disabled = value;
        Collider col = GetComponent<Collider>();
        if (col != null) col.enabled = !value;
        if (textLabel != null) textLabel.color = value ? GameColors.ButtonTextGrey : GameColors.ButtonTextNormal;
        UIAtlasSprite back = GetBackgroundSprite();
        if (back != null) back.spriteName = value ? disabledSpriteName : normalSpriteName;
    }

    // The toolkit button's switch. A button without one keeps only the flag
    // (its taps are dropped) and its look is not touched.
    private bool ApplyDisabled(bool value)
    {
        disabled = value;
        if (!HasObject) return false;
        if (stateButton == null) stateButton = GetComponent<UIPushButton>();
        if (stateButton == null) return false;
        ApplyShutSwitch();
        return true;
    }

    // The toolkit button's side of the switch. Shut with no words: its
    // collider goes off and a tap finds nothing. Shut with words: the
    // collider stays on so the tap reaches this button, and the toolkit
    // button itself is switched off, so it shows its shut state and neither
    // tints a press, runs its click callbacks nor lets a sound trigger play.
    private void ApplyShutSwitch()
    {
        UIPushButton b = stateButton;
        if (b == null) return;
        if (disabled && !string.IsNullOrEmpty(mOffText))
        {
            if (!mToolkitHeldOff) b.enabled = false;
            mToolkitHeldOff = true;
            Collider col = GetComponent<Collider>();
            if (col != null) col.enabled = true;
            else
            {
                Collider2D flat = GetComponent<Collider2D>();
                if (flat != null) flat.enabled = true;
            }
            b.SetState(UIStateTint.TintState.Disabled, true);
            return;
        }
        if (mToolkitHeldOff) b.enabled = true;
        mToolkitHeldOff = false;
        b.isEnabled = !disabled;
    }

    // The toolkit button was switched off by the shut-with-words form.
    [NonSerialized] private bool mToolkitHeldOff;

    private void PaintEnabledLabel()
    {
        textLabel.color = GameColors.ButtonTextNormal;
        textLabel.effectColor = GameColors.ButtonTextBrown;
    }

    // The sprite the toolkit button tints.
    public UIAtlasSprite GetBackgroundSprite()
    {
        if (stateButton == null || stateButton.tintTarget == null) return null;
        return stateButton.tintTarget.GetComponent<UIAtlasSprite>();
    }

    // The resting sprite, kept by the toolkit button through its states and
    // shown at once on the sprite behind the button.
    public void SetSpriteName(string name)
    {
        UIPushButton b = toolkitButton;
        if (b != null) b.normalSpriteName = name;
        UIAtlasSprite bg = backgroundWidget;
        if (bg != null) bg.spriteName = name;
    }

    public void SetLocalScale(Vector3 scale)
    {
        if (HasObject) transform.localScale = scale;
    }

    // ---- helpers of the landed controls ----

    // The toolkit button, looked up when Awake has not run (a button made
    // outside the engine's messages).
    public UIPushButton toolkitButton
    {
        get
        {
            if (stateButton == null && HasObject) stateButton = GetComponent<UIPushButton>();
            return stateButton;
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

    // The name the owner branches on (the object's name; settable for a
    // button without an engine object).
    [NonSerialized] public string nameWithoutObject;
    public string buttonName { get { return HasObject ? gameObject.name : nameWithoutObject; } }
    protected bool HasObject { get { return GetInstanceID() != 0; } }
}
