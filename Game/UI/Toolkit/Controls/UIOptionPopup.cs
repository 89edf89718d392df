// The toolkit's drop-down list. Clicked, it builds a list of labels (one per
// item) with a sliced background and a highlight bar next to its own object;
// the player picks with the pointer or the arrow keys, and the picked string
// becomes the value, reported through the change callbacks with the popup as
// current. The list is destroyed when the popup closes.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class UIOptionPopup : UIControlBase
{
    public enum PopupPlacement
    {
        Automatic = 0,
        Above = 1,
        Below = 2,
    }

    public delegate void SelectionChanged(string item);

    private const float AnimationSeconds = 0.15f;
    private const float HighlightSeconds = 0.1f;

    public static UIOptionPopup current;

    public UISpriteSheet spriteSheet;
    public UIFontAsset bitmapFont;
    public Font dynamicFont;
    public string backgroundSpriteName;
    public string highlightSpriteName;
    public List<string> items = new List<string>();
    public List<UIEventCallback> changeCallbacks = new List<UIEventCallback>();
    [SerializeField] protected string selectedItem;
    [System.NonSerialized] protected UIPanel panel;
    [System.NonSerialized] protected GameObject listObject;
    [System.NonSerialized] protected UIAtlasSprite backgroundSprite;
    [System.NonSerialized] protected UIAtlasSprite highlightSprite;
    [System.NonSerialized] protected UITextLabel highlightedLabel;
    [System.NonSerialized] protected List<UITextLabel> labelList = new List<UITextLabel>();
    [SerializeField] protected GameObject legacyReceiver;
    [SerializeField] protected string legacyFunctionName = "OnSelectionChange";
    [SerializeField] protected UIFontAsset legacyFont;
    [SerializeField] protected UITextLabel legacyTextLabel;
    public SelectionChanged selectionChangedHandler;
    public int fontSize = 16;
    public FontStyle fontStyle = FontStyle.Normal;
    public PopupPlacement placement = PopupPlacement.Automatic;
    public Vector2 itemMargin = new Vector2(4f, 4f);
    public Color textColor = Color.white;
    public Color backgroundColor = Color.white;
    public Color highlightColor = new Color(225f / 255f, 200f / 255f, 150f / 255f, 1f);
    public bool isAnimated = true;
    // The items are text keys, shown translated.
    public bool isLocalized;
    [System.NonSerialized] protected float backgroundBorder;
    [SerializeField] protected float legacyTextScale;
    [SerializeField] protected bool useDynamicFont;
    [System.NonSerialized] protected bool isTrackingHighlight;

    public string value
    {
        get { return selectedItem; }
        set
        {
            selectedItem = value;
            if (selectedItem != null) NotifyChange();
        }
    }

    public string selection
    {
        get { return value; }
        set { this.value = value; }
    }

    public Object font
    {
        get
        {
            if (dynamicFont != null) return dynamicFont;
            if (bitmapFont != null) return bitmapFont;
            return legacyFont;
        }
        set
        {
            if (value is Font)
            {
                dynamicFont = (Font)value;
                bitmapFont = null;
                legacyFont = null;
            }
            else if (value is UIFontAsset)
            {
                bitmapFont = (UIFontAsset)value;
                dynamicFont = null;
                legacyFont = null;
            }
        }
    }

    public bool isOpen { get { return listObject != null; } }

    // The popup takes the arrow keys itself unless a navigation stop on its
    // object is enabled.
    public bool handlesKeys
    {
        get
        {
            UIDirectionalFocus focus = GetComponent<UIDirectionalFocus>();
            return focus == null || !focus.enabled;
        }
        set
        {
            UIDirectionalFocus focus = GetComponent<UIDirectionalFocus>();
            if (focus != null) focus.enabled = !value;
        }
    }

    public bool hasFont { get { return bitmapFont != null || dynamicFont != null; } }

    public int activeFontSize
    {
        get { return dynamicFont != null || bitmapFont == null ? fontSize : bitmapFont.defaultSize; }
    }

    public float activeFontScale
    {
        get
        {
            if (dynamicFont != null || bitmapFont == null) return 1f;
            return (float)fontSize / Mathf.Max(1, bitmapFont.defaultSize);
        }
    }

    // Runs the handler and the change callbacks with this popup as current.
    // A change made from inside them is stored but not reported again, and
    // the popup that was current before is current again afterwards, even
    // when a callback throws.
    public void NotifyChange()
    {
        if (current == this) return;
        UIOptionPopup before = current;
        current = this;
        try
        {
            if (selectionChangedHandler != null) selectionChangedHandler(selectedItem);
            if (UIEventCallback.IsValid(changeCallbacks)) UIEventCallback.Execute(changeCallbacks);
            else if (legacyReceiver != null && !string.IsNullOrEmpty(legacyFunctionName))
                legacyReceiver.SendMessage(legacyFunctionName, selectedItem, SendMessageOptions.DontRequireReceiver);
        }
        finally
        {
            current = before;
        }
    }

    // Text keys follow the active language.
    private void OnLanguageChanged()
    {
        if (isLocalized) NotifyChange();
    }

    // Older saved popups named a receiver and a font of their own.
    protected virtual void OnEnable()
    {
        if (UIEventCallback.IsValid(changeCallbacks))
        {
            legacyReceiver = null;
            legacyFunctionName = null;
        }
        if (legacyFont != null)
        {
            if (legacyFont.isDynamic)
            {
                dynamicFont = legacyFont.dynamicFont;
                fontStyle = legacyFont.dynamicFontStyle;
                useDynamicFont = true;
            }
            else if (bitmapFont == null)
            {
                bitmapFont = legacyFont;
                useDynamicFont = false;
            }
            legacyFont = null;
        }
        if (legacyTextScale != 0f)
        {
            fontSize = bitmapFont != null ? Mathf.RoundToInt(bitmapFont.defaultSize * legacyTextScale) : 16;
            legacyTextScale = 0f;
        }
        if (dynamicFont == null && bitmapFont != null && bitmapFont.isDynamic)
        {
            dynamicFont = bitmapFont.dynamicFont;
            bitmapFont = null;
        }
    }

    protected virtual void Start()
    {
        if (legacyTextLabel != null)
        {
            UITextLabel shown = legacyTextLabel;
            UIEventCallback.Add(changeCallbacks, delegate
            {
                if (current == null) return;
                string v = current.value;
                shown.text = current.isLocalized && v != null ? UILanguageTable.Translate(v) : v;
            });
            legacyTextLabel = null;
        }
        if (!Application.isPlaying) return;
        if (string.IsNullOrEmpty(selectedItem))
        {
            if (items.Count > 0) value = items[0];
        }
        else
        {
            string stored = selectedItem;
            selectedItem = null;
            value = stored;
        }
    }

    protected virtual void OnSelect(bool isSelected)
    {
        if (!isSelected) Close();
    }

    protected virtual void OnClick() { Open(); }

    protected virtual void OnKey(KeyCode key)
    {
        if (!enabled || !gameObject.activeInHierarchy || !handlesKeys) return;
        int i = labelList.IndexOf(highlightedLabel);
        if (i < 0) i = 0;
        if (key == KeyCode.UpArrow)
        {
            if (i > 0) SelectLabel(labelList[i - 1], false);
        }
        else if (key == KeyCode.DownArrow)
        {
            if (i + 1 < labelList.Count) SelectLabel(labelList[i + 1], false);
        }
        else if (key == KeyCode.Escape) OnSelect(false);
    }

    private static string RelayItem(GameObject go)
    {
        UIEventRelay relay = go.GetComponent<UIEventRelay>();
        return relay != null ? relay.userData as string : null;
    }

    private void OnItemHover(GameObject go, bool isOver)
    {
        if (isOver) Highlight(go.GetComponent<UITextLabel>(), false);
    }

    private void OnItemPress(GameObject go, bool isPressed)
    {
        if (isPressed) SelectLabel(go.GetComponent<UITextLabel>(), true);
    }

    private void OnItemClick(GameObject go) { Close(); }

    public void SelectLabel(UITextLabel label, bool instant)
    {
        Highlight(label, instant);
        value = label != null ? RelayItem(label.gameObject) : null;
        UISoundTrigger[] sounds = GetComponents<UISoundTrigger>();
        for (int i = 0; i < sounds.Length; ++i)
        {
            if (sounds[i].trigger == UISoundTrigger.SoundTriggerEvent.Click)
                UIToolkitUtil.PlayClip(sounds[i].clip, sounds[i].volume, 1f);
        }
    }

    public void Highlight(UITextLabel label, bool instant)
    {
        if (highlightSprite == null) return;
        highlightedLabel = label;
        if (highlightSprite.spriteData == null) return;
        Vector3 target = GetHighlightPosition();
        if (instant || !isAnimated)
        {
            highlightSprite.cachedTransform.localPosition = target;
            return;
        }
        UIPositionAnimator.Begin(highlightSprite.gameObject, HighlightSeconds, target).easing = UIAnimatorEasing.Decelerate;
        if (!isTrackingHighlight)
        {
            isTrackingHighlight = true;
            StartCoroutine(TrackHighlightRoutine());
        }
    }

    public Vector3 GetHighlightPosition()
    {
        if (highlightedLabel == null || highlightSprite == null) return Vector3.zero;
        UISpriteData hs = highlightSprite.spriteData;
        if (hs == null) return Vector3.zero;
        float s = spriteSheet != null ? spriteSheet.pixelSize : 1f;
        return highlightedLabel.cachedTransform.localPosition + new Vector3(-hs.borderLeft * s, hs.borderTop * s, 1f);
    }

    // The highlight follows a label that is still sliding in.
    private IEnumerator TrackHighlightRoutine()
    {
        try
        {
            if (highlightSprite != null && highlightedLabel != null)
            {
                UIPositionAnimator anim = highlightSprite.GetComponent<UIPositionAnimator>();
                while (anim != null && anim.enabled)
                {
                    anim.to = GetHighlightPosition();
                    yield return null;
                }
            }
        }
        finally
        {
            isTrackingHighlight = false;
        }
    }

    private void FadeInWidget(UIWidget w)
    {
        Color c = w.color;
        w.color = new Color(c.r, c.g, c.b, 0f);
        UIColorAnimator.Begin(w.gameObject, AnimationSeconds, c).easing = UIAnimatorEasing.Decelerate;
    }

    private void SlideInWidget(UIWidget w, bool placeAbove, float bottom)
    {
        Vector3 p = w.cachedTransform.localPosition;
        w.cachedTransform.localPosition = placeAbove ? new Vector3(p.x, bottom, p.z) : new Vector3(p.x, 0f, p.z);
        UIPositionAnimator.Begin(w.gameObject, AnimationSeconds, p).easing = UIAnimatorEasing.Decelerate;
    }

    private void StretchInBackground(UIWidget w, bool placeAbove, float bottom)
    {
        float height = activeFontSize * activeFontScale + backgroundBorder * 2f;
        Transform t = w.cachedTransform;
        t.localScale = new Vector3(1f, height / Mathf.Max(1, w.height), 1f);
        UIScaleAnimator.Begin(w.gameObject, AnimationSeconds, Vector3.one).easing = UIAnimatorEasing.Decelerate;
        if (placeAbove)
        {
            Vector3 p = t.localPosition;
            t.localPosition = new Vector3(p.x, p.y - w.height + height, p.z);
            UIPositionAnimator.Begin(w.gameObject, AnimationSeconds, p).easing = UIAnimatorEasing.Decelerate;
        }
    }

    private void AnimateInWidget(UIWidget w, bool placeAbove, float bottom)
    {
        FadeInWidget(w);
        SlideInWidget(w, placeAbove, bottom);
    }

    public void Open()
    {
        if (!enabled || !gameObject.activeInHierarchy || listObject != null || spriteSheet == null || !hasFont ||
            items.Count == 0)
        {
            OnSelect(false);
            return;
        }
        labelList.Clear();
        if (panel == null)
        {
            panel = UIPanel.FindPanel(transform);
            if (panel == null) return;
        }
        handlesKeys = true;
        Transform t = transform;
        Bounds bounds = UIMathUtil.WidgetBoundsRelativeTo(t.parent, t);

        listObject = new GameObject("Drop-down List");
        listObject.layer = gameObject.layer;
        Transform lt = listObject.transform;
        lt.parent = t.parent;
        lt.localPosition = bounds.min;
        lt.localRotation = Quaternion.identity;
        lt.localScale = Vector3.one;

        backgroundSprite = UIToolkitUtil.CreateAtlasSprite(listObject, spriteSheet, backgroundSpriteName);
        backgroundSprite.pivot = UIWidget.Pivot.TopLeft;
        backgroundSprite.depth = UIToolkitUtil.GetNextWidgetDepth(panel.gameObject);
        backgroundSprite.color = backgroundColor;
        Vector4 b = backgroundSprite.border;
        backgroundBorder = b.y;
        backgroundSprite.cachedTransform.localPosition = new Vector3(0f, b.y, 0f);

        highlightSprite = UIToolkitUtil.CreateAtlasSprite(listObject, spriteSheet, highlightSpriteName);
        highlightSprite.pivot = UIWidget.Pivot.TopLeft;
        highlightSprite.color = highlightColor;
        UISpriteData hs = highlightSprite.spriteData;
        if (hs == null) return;

        float fontHeight = activeFontSize;
        float scale = activeFontScale;
        float lineHeight = fontHeight * scale;
        float width = 0f;
        float y = -itemMargin.y;
        int labelFontSize = bitmapFont != null ? bitmapFont.defaultSize : fontSize;
        float left = b.x + itemMargin.x;

        for (int i = 0; i < items.Count; ++i)
        {
            string s = items[i];
            UITextLabel lbl = UIToolkitUtil.CreateWidget<UITextLabel>(listObject);
            lbl.name = i.ToString(System.Globalization.CultureInfo.InvariantCulture);
            lbl.pivot = UIWidget.Pivot.TopLeft;
            lbl.bitmapFont = bitmapFont;
            lbl.trueTypeFont = dynamicFont;
            lbl.fontSize = labelFontSize;
            lbl.fontStyle = fontStyle;
            lbl.text = isLocalized ? UILanguageTable.Translate(s) : s;
            lbl.color = textColor;
            lbl.cachedTransform.localPosition = new Vector3(left, y, -1f);
            lbl.overflowMode = UITextLabel.Overflow.GrowBoth;
            lbl.MakePixelPerfect();
            if (scale != 1f) lbl.cachedTransform.localScale = Vector3.one * scale;
            y -= lineHeight + itemMargin.y;
            width = Mathf.Max(width, lbl.printedSize.x);
            UIEventRelay relay = UIEventRelay.Get(lbl.gameObject);
            relay.onHoverChanged = OnItemHover;
            relay.onPressChanged = OnItemPress;
            relay.onClicked = OnItemClick;
            relay.userData = s;
            if (s == selectedItem || (i == 0 && string.IsNullOrEmpty(selectedItem))) Highlight(lbl, true);
            labelList.Add(lbl);
        }

        width = Mathf.Max(width, bounds.size.x * scale - left * 2f);
        float cw = width / scale;
        Vector3 centre = new Vector3(cw * 0.5f, -fontHeight * 0.5f, 0f);
        Vector3 size = new Vector3(cw, (lineHeight + itemMargin.y) / scale, 1f);
        for (int i = 0; i < labelList.Count; ++i)
        {
            UITextLabel lbl = labelList[i];
            UIToolkitUtil.AttachWidgetCollider(lbl.gameObject);
            BoxCollider box = lbl.GetComponent<BoxCollider>();
            if (box == null) continue;
            centre.z = box.center.z;
            box.center = centre;
            box.size = size;
        }

        width += left * 2f;
        y -= b.y;
        backgroundSprite.SetDimensions(Mathf.RoundToInt(width), Mathf.RoundToInt(-y + b.y));
        float k = 2f * spriteSheet.pixelSize;
        highlightSprite.SetDimensions(Mathf.RoundToInt(width - left * 2f + hs.borderLeft * k),
                                      Mathf.RoundToInt(lineHeight + hs.borderTop * k));

        bool placeAbove = placement == PopupPlacement.Above;
        if (placement == PopupPlacement.Automatic)
        {
            UICamera cam = UICamera.FindCameraForLayer(gameObject.layer);
            if (cam != null && cam.ownCamera != null) placeAbove = cam.ownCamera.WorldToViewportPoint(t.position).y < 0.5f;
        }
        if (isAnimated)
        {
            float bottom = y + lineHeight;
            AnimateInWidget(highlightSprite, placeAbove, bottom);
            for (int i = 0; i < labelList.Count; ++i) AnimateInWidget(labelList[i], placeAbove, bottom);
            FadeInWidget(backgroundSprite);
            StretchInBackground(backgroundSprite, placeAbove, bottom);
        }
        if (placeAbove) lt.localPosition = new Vector3(bounds.min.x, bounds.max.y - y - b.y, bounds.min.z);
    }

    public void Close()
    {
        if (listObject == null) return;
        labelList.Clear();
        handlesKeys = false;
        if (isAnimated)
        {
            UIWidget[] widgets = listObject.GetComponentsInChildren<UIWidget>();
            for (int i = 0; i < widgets.Length; ++i)
            {
                Color c = widgets[i].color;
                UIColorAnimator.Begin(widgets[i].gameObject, AnimationSeconds, new Color(c.r, c.g, c.b, 0f)).easing =
                    UIAnimatorEasing.Decelerate;
            }
            Collider[] colliders = listObject.GetComponentsInChildren<Collider>();
            for (int i = 0; i < colliders.Length; ++i) colliders[i].enabled = false;
            Destroy(listObject, AnimationSeconds);
        }
        else Destroy(listObject);
        backgroundSprite = null;
        highlightSprite = null;
        listObject = null;
    }
}
