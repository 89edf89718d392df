// Base of every game window: a behaviour on the root of the window's
// prefab. It runs the window's life cycle (set-up, open animation, open,
// close animation, closed or destroyed), the shared title bar, the open
// sound, the hand-back to the window manager when a full-screen window
// closes, and the release of the prefab's resources.
//
// A window made with new (the game's plain tests) has no engine object:
// its life cycle runs the same, every animation ends at once and nothing of
// the engine is touched.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class WindowBase : BehaviourBase
{
    public const int OpenSoundId = 600000;
    public const float AnimationSpan = 0.25f;
    public const float DefaultSlideDelay = 0.1f;
    public const float SlideDistance = 640f;
    public const float DropDistance = 500f;
    public const float PopStartScale = 0.5f;
    public const float SmallScale = 0.1f;
    // The curves of the drop and pop animations.
    public const MotionTween.EaseKind CurveA = MotionTween.EaseKind.BackOut;
    public const MotionTween.EaseKind CurveB = MotionTween.EaseKind.ExpoOut;
    public const MotionTween.EaseKind CurveC = MotionTween.EaseKind.QuadIn;
    // The tween's step and completion receivers, called by name.
    public const string StepPositionMessage = "OnStepContentPosition";
    public const string StepScaleMessage = "OnStepContentScale";
    public const string StepAlphaMessage = "OnStepPanelAlpha";
    public const string OpenDoneMessage = "OnOpenAnimationDone";
    public const string CloseDoneMessage = "OnCloseAnimationDone";

    [NonSerialized] public UIPanel panel;
    public GameObject openAnimatorObject;
    [NonSerialized] public WindowBase previousWindow;
    // The title bar's animation trigger, when the bar carries one.
    [NonSerialized] public TitleBarTrigger titleBarTrigger;
    [NonSerialized] private GameObject titleBarClose;
    // The title bar's close, once the bar is built; null without one.
    public GameObject TitleBarClose { get { return titleBarClose; } }
    // The name of the window's own close control, for a window whose title
    // bar has no close; null where it has none of its own.
    public virtual string OwnCloseName { get { return null; } }

    // True while the window's figures or parts are still moving to where
    // they come to rest (a number rolling up, a column dropping in): what
    // it shows then is not yet what it says.
    public virtual bool Settling { get { return false; } }
    public GameObject contentObject;
    public string titleKey;
    [NonSerialized] public UITextLabel titleLabel;
    [NonSerialized] public UIAtlasSprite titleSprite;
    [NonSerialized] public ResourcesData loadHandle;
    [NonSerialized] public readonly List<Action> onDestroyCallbacks = new List<Action>();
    [NonSerialized] public readonly List<Action> onClosedCallbacks = new List<Action>();
    [NonSerialized] public readonly List<Action> onOpenedCallbacks = new List<Action>();
    [NonSerialized] public bool hiddenByNext;
    // Hidden by the next window only in name: opened over without hiding,
    // it stands shown under it.
    [NonSerialized] public bool keptUnderNext;
    // Set when a window that was closed and kept is shown again, and held
    // until its begin step has run: the hidden flag is cleared as it shows,
    // so this is what a begin step reads to tell a showing again from its
    // first.
    [NonSerialized] public bool shownAgain;
    [NonSerialized] public Vector2 startOffset;
    public Vector2 homePosition;
    public int animationKind;
    [NonSerialized] public int state;
    [NonSerialized] public bool extraFlag;
    [NonSerialized] public bool destroyOnClose;
    public bool isPopup;
    public bool playOpenSound = true;
    public float slideDelay = DefaultSlideDelay;
    public int titleBarMode;
    [NonSerialized] public bool openPending = true;
    [NonSerialized] public bool closedByAnimation;
    [NonSerialized] public Vector2 scaleFactors = new Vector2(1f, 1f);
    [NonSerialized] public bool isDestroyed;
    [NonSerialized] public bool closeRequested;
    [NonSerialized] public bool unlockOnDeactivate = true;
    [NonSerialized] public bool releaseHandleOnDestroy = true;
    [NonSerialized] private bool covered;
    [NonSerialized] private float alphaBeforeCover = 1f;

    // Set when a function jump opened the window on its first or second
    // entry point.
    [NonSerialized] public bool jumpEntryA;
    [NonSerialized] public bool jumpEntryB;

    public string Name { get { return GetType().Name; } }

    public override string ToString() { return HasObject ? base.ToString() : Name; }

    // Whether the window has an engine object (false for one made with new).
    public bool HasObject { get { return GetInstanceID() != 0; } }

    // ---- engine entry points ----

    protected virtual void Awake() { Setup(); }
    protected virtual void OnEnable() { BeginOpen(); }
    protected virtual void OnDisable() { HandleDisable(); }
    protected virtual void OnDestroy() { OnDestroyed(); }

    public void RaiseExtraB() { OnExtraB(); }
    public void RaiseExtraC() { OnExtraC(); }
    public void RaiseExtraD() { OnExtraD(); }
    public void RaiseBegin() { OnBegin(); }

    // ---- hooks ----

    public virtual IEnumerator DefaultRoutine() { yield break; }
    public virtual void SetLoadHandle(ResourcesData entry) { loadHandle = entry; }

    public virtual void ReleaseLoadHandle()
    {
        if (loadHandle == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.UnloadRecord(loadHandle, false, ResourcesManager.WindowCategory);
        loadHandle = null;
    }

    public virtual void OnDestroyHook() { }
    public virtual void OnExtraPair(object a, object b) { }
    public virtual void OnExtraA() { }
    public virtual void OnExtraB() { }
    public virtual void OnExtraC() { }

    // Only popups that ask for it release the screen lock when they go.
    public virtual void OnDeactivated()
    {
        if (isPopup && unlockOnDeactivate) MaskWindow.Unlock();
    }

    public virtual void Refresh() { }
    public virtual void OnCloseBegin() { }

    public virtual void DestroyWindow()
    {
        state = (int)WindowState.Closed;
        WindowManager.get_Instance().RemovePopup(this);
        if (!HasObject)
        {
            if (!isDestroyed) OnDestroyed();
        }
        else if (this != null && gameObject != null) Destroy(gameObject);
        isDestroyed = true;
    }

    public virtual void OnClosed() { RunCallbacks(onClosedCallbacks); }
    public virtual void OnOpened() { RunCallbacks(onOpenedCallbacks); }
    public virtual void OnBegin() { }

    // The button Return presses while the box is up.
    protected virtual GameObject DefaultButton() { return null; }
    public virtual void ToggleChanged(GameObject toggle, bool on) { }
    // The clicked button's object; windows branch on its name.
    // The shared title bar's close closes the window; every other button
    // goes to the window's own handler by name.
    public virtual void ButtonClicked(GameObject button)
    {
        if (button != null && button == titleBarClose) { CloseWindow(); return; }
        ButtonClicked(button == null ? null : button.name);
    }
    public virtual void ButtonClicked(string buttonName) { }

    // Runs a button's handler: a fault in it is logged under the window's
    // word and the screen freed, so a bad reply never leaves it locked.
    protected static void ClickGuarded(string what, string buttonName, Action<string> handler)
    {
        try { handler(buttonName); }
        catch (Exception e)
        {
            EngineLog.LogError(what + ": " + e);
            MaskWindow.Unlock();
        }
    }
    public virtual void OnExtraD() { }

    public virtual void PlayOpenSound()
    {
        if (!playOpenSound) return;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSoundId);
    }

    public virtual void OnInit() { }

    public virtual void ForwardDropToTeamEdit(GameObject dropped)
    {
        TeamEditWindow team = this as TeamEditWindow;
        if (team != null && GetType() == typeof(TeamEditWindow)) team.OnDropObject(dropped);
    }

    public virtual void OnExtraE() { }

    private static void RunCallbacks(List<Action> list)
    {
        foreach (Action a in list.ToArray()) a();
    }

    // ---- life cycle ----

    protected virtual void Setup()
    {
        openPending = true;
        if (!isPopup)
        {
            animationKind = (int)WindowAnimationKind.RightInRightOut;
            if (titleBarMode == 1) BuildTitleBar();
        }
        // The window's own buttons report to it unless their prefab says
        // otherwise.
        if (HasObject)
            foreach (ButtonBase b in GetComponentsInChildren<ButtonBase>(true))
                if (b.ownerWindow == null) b.SetOwnerWindow(this);
        OnInit();
        PrepareOpenAnimation();
    }

    private void BuildTitleBar()
    {
        if (!HasObject) return;
        passObj p = LoadPrefab(UiNames.TitleBarPrefab);
        if (p.prefab == null)
        {
            EngineLog.LogError(Name + ": no title bar at \"" + UiNames.TitleBarPrefab + "\"");
            return;
        }
        GameObject bar = (GameObject)Instantiate(p.prefab);
        titleBarTrigger = bar.GetComponent<TitleBarTrigger>();
        bar.transform.parent = transform;
        bar.transform.localScale = Vector3.one;
        Transform title = bar.transform.Find(UiNames.TitleChild);
        Transform icon = bar.transform.Find(UiNames.IconChild);
        Transform close = bar.transform.Find(UiNames.CloseChild);
        if (title != null) titleLabel = title.GetComponent<UITextLabel>();
        if (icon != null) titleSprite = icon.GetComponent<UIAtlasSprite>();
        if (titleLabel != null && !string.IsNullOrEmpty(titleKey))
            titleLabel.text = TextTableManager.GetInstance().ResolveMarkedText(titleKey);
        ButtonBase closeButton = close == null ? null : close.GetComponent<ButtonBase>();
        if (closeButton != null) { closeButton.SetOwnerWindow(this); titleBarClose = closeButton.gameObject; }
    }

    // Where the content starts for the kind, and the window's place under
    // the window root, in front by its panel's depth.
    public void PrepareOpenAnimation()
    {
        startOffset = StartOffsetOf(animationKind, homePosition);
        if (!HasObject) return;
        GameObject root = WindowManager.get_Instance().windowRoot;
        if (root != null) transform.parent = root.transform;
        if (contentObject != null)
        {
            Vector3 p = contentObject.transform.localPosition;
            contentObject.transform.localPosition = new Vector3(startOffset.x, startOffset.y, p.z);
            float s = animationKind == (int)WindowAnimationKind.DropInSmall ? SmallScale : 1f;
            contentObject.transform.localScale = new Vector3(s, s, s);
        }
        UIPanel own = GetComponent<UIPanel>();
        Vector3 at = transform.localPosition;
        transform.localPosition = new Vector3(at.x, at.y, own == null ? at.z : -own.depth);
        transform.localScale = Vector3.one;
    }

    public static Vector2 StartOffsetOf(int kind, Vector2 home)
    {
        switch ((WindowAnimationKind)kind)
        {
            case WindowAnimationKind.DropIn:
            case WindowAnimationKind.DropInSmall:
                return new Vector2(home.x, home.y + DropDistance);
            case WindowAnimationKind.LeftInRightOut:
            case WindowAnimationKind.LeftInCut:
            case WindowAnimationKind.LeftInLeftOut:
                return new Vector2(home.x - SlideDistance, home.y);
            case WindowAnimationKind.RightInLeftOut:
            case WindowAnimationKind.RightInCut:
            case WindowAnimationKind.RightInRightOut:
                return new Vector2(home.x + SlideDistance, home.y);
        }
        return Vector2.zero;
    }

    // Where the content ends the close animation, relative to where it
    // started the open.
    public static Vector2 CloseEndOf(int kind, Vector2 start)
    {
        switch ((WindowAnimationKind)kind)
        {
            case WindowAnimationKind.LeftInRightOut:
            case WindowAnimationKind.RightInRightOut:
                return new Vector2(start.x + 2 * SlideDistance, start.y);
            case WindowAnimationKind.RightInLeftOut:
            case WindowAnimationKind.LeftInLeftOut:
                return new Vector2(start.x - 2 * SlideDistance, start.y);
        }
        return start;
    }

    protected virtual void BeginOpen()
    {
        PlayOpenSound();
        PlayOpenAnimation();
        openPending = false;
    }

    public void PlayOpenAnimation()
    {
        if (state == (int)WindowState.Opening) return;
        state = (int)WindowState.Opening;
        if (!HasObject)
        {
            OnOpenAnimationDone();
            return;
        }
        SetContentScale(1f);
        // A running open or close is cut off, on the window and on its
        // content, so that its late end cannot hide this open.
        MotionTween.StopTweens(gameObject);
        if (contentObject != null) MotionTween.StopTweens(contentObject);
        if (titleBarTrigger != null)
        {
            titleBarTrigger.SetDirection(true);
            titleBarTrigger.Trigger();
        }
        PlayOpenAnimator(true);
        if (animationKind == (int)WindowAnimationKind.None)
        {
            Vector3 p = transform.localPosition;
            transform.localPosition = new Vector3(homePosition.x, homePosition.y, p.z);
            OnOpenAnimationDone();
            return;
        }
        if (animationKind == (int)WindowAnimationKind.PopIn) SetContentScale(PopStartScale);
        StartTween(true);
    }

    private void StartTween(bool opening)
    {
        WindowAnimationKind kind = (WindowAnimationKind)animationKind;
        object origin, target;
        string step;
        MotionTween.EaseKind curve;
        bool slide = kind >= WindowAnimationKind.LeftInRightOut;
        switch (kind)
        {
            case WindowAnimationKind.Fade:
                origin = opening ? 0f : 1f;
                target = opening ? 1f : 0f;
                step = StepAlphaMessage;
                curve = opening ? MotionTween.EaseKind.Linear : MotionTween.EaseKind.QuadInOut;
                break;
            case WindowAnimationKind.PopIn:
                origin = opening ? PopStartScale : 1f;
                target = opening ? 1f : SmallScale;
                step = StepScaleMessage;
                curve = opening ? CurveA : CurveC;
                break;
            default:
                origin = opening ? startOffset : homePosition;
                target = opening ? homePosition : CloseEndOf(animationKind, startOffset);
                step = StepPositionMessage;
                curve = slide ? MotionTween.EaseKind.CubicInOut
                    : !opening ? CurveC : kind == WindowAnimationKind.DropInSmall ? CurveB : CurveA;
                break;
        }
        GameObject subject = contentObject != null ? contentObject : gameObject;
        Hashtable args = MotionTween.MakeArgs("origin", origin, "target", target,
            "onstepsubject", gameObject, "onstep", step, "curve", curve.ToString(),
            "ondonesubject", gameObject, "ondone", opening ? OpenDoneMessage : CloseDoneMessage,
            "span", AnimationSpan);
        if (opening && slide) args["wait"] = slideDelay;
        MotionTween.TweenValue(subject, args);
    }

    public void OnOpenAnimationDone()
    {
        if (state != (int)WindowState.Opening) return;
        SetPanelAlpha(1f);
        state = (int)WindowState.Open;
        OnOpened();
        // Without an engine object there is no next frame: begin at once.
        if (!HasObject)
        {
            OnBeginNextFrame();
            return;
        }
        GameController controller = GameController.instance;
        if (controller != null) controller.StartCoroutine(SceneLoader.NextFrameCall(OnBeginNextFrame));
        else OnBeginNextFrame();
    }

    private void OnBeginNextFrame()
    {
        if (isDestroyed || state != (int)WindowState.Open) return;
        // A box takes the keyboard's selection from the screen under it:
        // Return then presses the box's own default button (none, where it
        // has none), never the control that was tapped before it opened.
        if (isPopup && HasObject) UICamera.selection = DefaultButton();
        try { OnBegin(); }
        catch (Exception e)
        {
            EngineLog.LogError(Name + ": its begin step failed: " + e.Message);
            MaskWindow.Unlock();
        }
        finally
        {
            shownAgain = false;
            beginsRun++;
        }
    }

    // The close of a window whose opener asked to hear of it: the opener's
    // callback, taken once, runs instead of the close and frees the screen;
    // without one the window closes.
    protected void CloseOrHandOver(ref System.Action callback)
    {
        System.Action c = callback;
        callback = null;
        if (c == null)
        {
            CloseWindow();
            return;
        }
        c();
        MaskWindow.Unlock();
    }

    public virtual void CloseWindow()
    {
        if (closeRequested) return;
        closeRequested = true;
        destroyOnClose = true;
        bool shownUnderNext = !isPopup && hiddenByNext && keptUnderNext && state == (int)WindowState.Open;
        PlayCloseAnimation();
        if (!isPopup && !hiddenByNext) WindowManager.get_Instance().BackToPrevious();
        // Closed by its own control while it stood shown under the next
        // window, nothing opens that would free the screen its tap locked.
        else if (shownUnderNext) MaskWindow.Unlock();
    }

    public virtual void PlayCloseAnimation()
    {
        Log.Debug("windows: " + Name + " closes from state " + (WindowState)state);
        if (state == (int)WindowState.Closing || state == (int)WindowState.Closed)
        {
            OnClosed();
            return;
        }
        OnCloseBegin();
        PlayCloseTween();
    }

    private void PlayCloseTween()
    {
        PlayOpenAnimator(false);
        state = (int)WindowState.Closing;
        WindowAnimationKind kind = (WindowAnimationKind)animationKind;
        if (!HasObject || kind == WindowAnimationKind.None || kind == WindowAnimationKind.LeftInCut
            || kind == WindowAnimationKind.RightInCut)
        {
            OnCloseAnimationDone();
            return;
        }
        if (titleBarTrigger != null)
        {
            titleBarTrigger.SetDirection(false);
            titleBarTrigger.ResetPlayCounters();
            titleBarTrigger.Trigger();
        }
        StartTween(false);
    }

    // The prefab's own open animator runs with the window: forwards as it
    // opens, backwards as it closes.
    private void PlayOpenAnimator(bool forward)
    {
        if (!HasObject || openAnimatorObject == null) return;
        UIPropertyAnimator a = openAnimatorObject.GetComponent<UIPropertyAnimator>();
        if (a != null) a.Play(forward);
    }

    public void OnCloseAnimationDone()
    {
        Log.Debug("windows: " + Name + "'s close ended in state " + (WindowState)state + (destroyOnClose ? ", to be destroyed" : ""));
        // Only the end of a close that is still under way counts: a window
        // opened again since then stays.
        if (state != (int)WindowState.Closing) return;
        OnClosed();
        state = (int)WindowState.Closed;
        if (destroyOnClose)
        {
            if (isPopup) WindowManager.get_Instance().RemovePopup(this);
            if (HasObject && this != null && gameObject != null) Destroy(gameObject);
            else if (!HasObject && !isDestroyed) OnDestroyed();
            return;
        }
        closedByAnimation = true;
        if (HasObject) gameObject.SetActive(false);
        else HandleDisable();
    }

    public virtual void ShowWindow()
    {
        // A window the next one did not hide (opened over it without hiding)
        // is still open where it stands: preparing its slide-in would move
        // its content off the screen with no activation to bring it back.
        keptUnderNext = false;
        if (HasObject && gameObject.activeSelf && state == (int)WindowState.Open)
        {
            hiddenByNext = false;
            return;
        }
        if (!isPopup) animationKind = (int)WindowAnimationKind.LeftInRightOut;
        PrepareOpenAnimation();
        if (!openPending) shownAgain = true;
        hiddenByNext = false;
        // A window whose slide-out has not ended is still active: its
        // activation would not open it again, so it opens here, cutting the
        // slide-out off.
        bool stillShown = HasObject && gameObject.activeSelf && state == (int)WindowState.Closing;
        if (stillShown) BeginOpen();
        else if (HasObject) gameObject.SetActive(true);
        else BeginOpen();
    }

    // Waits, then hides the window; only an open window starts the wait.
    public void CloseAfter(float seconds)
    {
        if (state != (int)WindowState.Open) return;
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(PlayCloseAnimation, seconds));
    }

    public void SetHiddenByNext(bool flag)
    {
        hiddenByNext = flag;
        if (!flag) keptUnderNext = false;
        animationKind = flag ? (int)WindowAnimationKind.RightInLeftOut : (int)WindowAnimationKind.RightInRightOut;
    }

    public void SetPreviousWindow(WindowBase window) { previousWindow = window; }
    public WindowBase GetPreviousWindow() { return previousWindow; }
    public void SetState(int value) { state = value; }
    public int GetState() { return state; }
    public bool IsDestroyed() { return isDestroyed; }
    public bool IsOpenPending() { return openPending; }
    public bool IsOpen { get { return state == (int)WindowState.Open; } }

    // How often the window's begin step ran, the frame after each open: what
    // it builds (tabs, rows) stands once this is above zero.
    [NonSerialized] public int beginsRun;

    public void SetTitle(string text)
    {
        if (titleLabel != null) titleLabel.text = text;
    }

    public void SetTitleSprite(string spriteName, string text)
    {
        if (titleSprite != null)
        {
            titleSprite.gameObject.SetActive(true);
            titleSprite.spriteName = spriteName;
        }
        if (titleLabel != null) titleLabel.text = text;
    }

    public void SetContentPosition(float x, float y)
    {
        if (contentObject == null) return;
        Vector3 p = contentObject.transform.localPosition;
        contentObject.transform.localPosition = new Vector3(x, y, p.z);
    }

    public void SetContentScale(float scale)
    {
        if (contentObject == null) return;
        contentObject.transform.localScale = new Vector3(scale, scale, scale);
    }

    public void SetPanelAlpha(float alpha)
    {
        if (animationKind != (int)WindowAnimationKind.Fade || !HasObject) return;
        if (panel == null) panel = GetComponent<UIPanel>();
        if (panel != null) panel.alpha = alpha;
    }

    // A window under a full-screen announcement is covered: its panel stops
    // drawing until it is uncovered, when the alpha it had comes back.
    // Covering twice keeps the first alpha; a window without an engine
    // object only keeps the flag.
    public void SetPanelCovered(bool on)
    {
        if (on == covered) return;
        covered = on;
        if (!HasObject) return;
        if (panel == null) panel = GetComponent<UIPanel>();
        if (panel == null) return;
        if (on)
        {
            alphaBeforeCover = panel.alpha;
            panel.alpha = 0f;
        }
        else panel.alpha = alphaBeforeCover;
    }

    public bool IsCovered { get { return covered; } }

    public void OnStepContentPosition(Vector2 p) { SetContentPosition(p.x, p.y); }
    public void OnStepContentScale(float s) { SetContentScale(s); }
    public void OnStepPanelAlpha(float a) { SetPanelAlpha(a); }

    protected virtual void HandleDisable()
    {
        if (state == (int)WindowState.Open) state = (int)WindowState.Closed;
        OnDeactivated();
    }

    protected virtual void OnDestroyed() { MarkDestroyed(); }

    private void MarkDestroyed()
    {
        isDestroyed = true;
        OnDestroyHook();
        RunCallbacks(onDestroyCallbacks);
        if (releaseHandleOnDestroy) ReleaseLoadHandle();
    }
}
