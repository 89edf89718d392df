// Uses a prop that takes a key prop each time, such as a box opened with a
// key: the prop, the key and how many keys are held, a line saying what the
// use takes, and the count chosen with the slider and the min, minus, plus
// and max buttons (never past the caller's maximum or the keys held). The
// confirm hands the prop, the key and the count to the caller's callback
// and closes; with too few keys it tells so and stays. For the two props
// whose keys an event gives, a further button leads to that event.
using System;
using System.Globalization;
using NuvraEngine;

public class TwoUsePropWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MinName = "min";
    public const string MaxName = "max";
    public const string PlusName = "add";
    public const string MinusName = "reduce";
    public const string ConfirmName = "openConfirm";
    public const string GetMoreName = "getMoreBt";
    public const string CrossName = "closeTop";

    // Each count's two-character prefix brings the space that parts it from
    // the words before it, so a count reads "x1" as it does everywhere else.
    public const string CountPrefix = " x";
    public const string OwnedPrefix = " x";

    public const string HeldTextId = "prop_box_held";
    public const string UsesTextId = "prop_box_uses";
    public const string TakesKeyTextId = "prop_box_takes_key";
    public const string NoKeyTextId = "prop_box_no_key";
    public const string TooFewKeysTextId = "prop_box_too_few_keys";
    public const string GetMoreClosedTextId = "prop_box_get_more_closed";

    // The props whose keys the key event gives, the event's notice, and the
    // list position the event's window is opened at.
    public const int EventKeyBoxSid = 71203;
    public const int NoticedKeyBoxSid = 71233;
    public const int KeyEventNoticeSid = 70150000;
    public const int KeyEventSelection = 9999998;

    public UIProgressMeter slider;
    public UITextLabel countLabel;
    public UITextLabel countCaption;
    public UITextLabel ownedCaption;
    public UITextLabel descriptionLabel;
    // The prop used, the key, and the key again on the no-key side.
    public GoodsIconButton[] icons = new GoodsIconButton[0];
    // The key-held side (the key and the count row) and the no-key side.
    public GameObject[] modeObjects = new GameObject[0];
    public UITextLabel nameLabel;
    public UITextLabel noticeLabel;
    public UITextLabel getMoreLabel;
    public GameObject getMoreButton;

    [NonSerialized] public Action<TwoUseprop> callback;
    [NonSerialized] public PropSample target;
    [NonSerialized] public Prop keyProp;
    [NonSerialized] public Prop usedProp;
    [NonSerialized] public TwoUseprop result;
    [NonSerialized] public readonly TwoUseCount counter = new TwoUseCount();
    [NonSerialized] public bool keyMissing;
    [NonSerialized] private bool sliderHooked;
    [NonSerialized] private bool settingSlider;

    public int count { get { return counter.count; } }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // True shows the key held and the count row, false the no-key side.
    public void SetMode(bool keyHeld)
    {
        for (int i = 0; i < modeObjects.Length; i++)
            if (modeObjects[i] != null) modeObjects[i].SetActive(i < 2 ? keyHeld : !keyHeld);
    }

    public void SetKeyMissing(bool missing)
    {
        keyMissing = missing;
        SetMode(!missing);
    }

    // The box's name for the bag's use button.
    public void Setup(Prop prop, int held, PropSample key, int minimum, Action<TwoUseprop> onConfirm)
    {
        Init(prop, held, key, minimum, onConfirm);
    }

    // The prop used, the most uses the caller allows, the record whose name
    // the texts quote (the key's sample for a box), the fewest uses, and
    // who takes the choice.
    public void Init(Prop used, int maximum, PropSample quoted, int minimum, Action<TwoUseprop> onConfirm)
    {
        usedProp = used;
        target = quoted;
        callback = onConfirm;
        int keySid = used == null ? 0 : used.GetKeySid();
        keyProp = keySid == 0 ? null : StorageManager.GetInstance().GetProp(keySid);
        if (keyProp == null && keySid != 0) keyProp = PropManager.GetInstance().CreatePropBySid(keySid);
        int owned = keyProp == null ? 0 : keyProp.count;
        counter.Reset(maximum, minimum, owned);
        UpdateLabels();
        // Each prop says its name and its count once, beside its icon: the
        // icons themselves carry no count.
        SetLabel(ownedCaption, NamedCount(keyProp, OwnedPrefix + Number(owned)));
        if (nameLabel != null && used != null)
            nameLabel.text = NamedCount(used, Texts.GetTextWithOneArg(HeldTextId, Number(used.count)));
        Prop[] shown = { used, keyProp, keyProp };
        for (int i = 0; i < icons.Length && i < shown.Length; i++)
        {
            if (icons[i] == null) continue;
            icons[i].ownerWindow = this;
            icons[i].labelMode = GoodsIconButton.LabelHidden;
            if (shown[i] != null) icons[i].SetProp(shown[i]);
        }
        if (slider != null && !sliderHooked)
        {
            sliderHooked = true;
            slider.changeCallbacks.Add(new UIEventCallback(OnSliderChanged));
        }
        result = new TwoUseprop { count = 1 };
        result.count = counter.count;
        result.keyProp = keyProp;
        result.usedProp = used;
        SetLabel(descriptionLabel, Description(used, keyProp, owned, target));
        if (getMoreButton != null) getMoreButton.SetActive(HasGetMore(used));
        UpdateSlider();
    }

    // A prop's name in its quality's colour, one space, then its count.
    public static string NamedCount(Prop prop, string count)
    {
        if (prop == null) return count.TrimStart(' ');
        return QualityManager.GetQualityColorTag(prop.GetQuality()) + prop.GetName() + "[-] " + count.TrimStart(' ');
    }

    public static bool HasGetMore(Prop used)
    {
        return used != null && (used.sid == EventKeyBoxSid || used.sid == NoticedKeyBoxSid);
    }

    // What the use takes: each use one key while keys are held, else that
    // no key is held.
    public static string Description(Prop used, Prop key, int owned, PropSample quoted)
    {
        TextTableManager texts = Texts;
        string quotedName = quoted == null ? "" : quoted.name;
        if (key == null) return texts.GetTextWithOneArg(NoKeyTextId, quotedName);
        if (owned > 0) return texts.GetTextWithTwoArgs(TakesKeyTextId, used == null ? "" : used.GetName(), quotedName);
        return texts.GetTextWithTwoArgs(NoKeyTextId, key.GetName(), quotedName);
    }

    public void OnSliderChanged()
    {
        if (settingSlider || slider == null) return;
        counter.Clamp(counter.OfSlider(slider.value));
        UpdateLabels();
    }

    public void UpdateLabels()
    {
        SetLabel(countLabel, Number(counter.count));
        SetLabel(countCaption, Texts.GetTextWithOneArg(UsesTextId, CountPrefix + Number(counter.count)));
    }

    public void UpdateSlider()
    {
        if (slider == null) return;
        if (!counter.SliderShown)
        {
            slider.gameObject.SetActive(false);
            return;
        }
        // Setting the value reports a change; read back, a count over the
        // range would round up to the next, so the report is not taken.
        settingSlider = true;
        try { slider.value = counter.SliderValue; }
        finally { settingSlider = false; }
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                CloseWindow();
                break;
            case MinName:
                counter.ToMinimum();
                UpdateLabels();
                UpdateSlider();
                break;
            case MaxName:
                counter.ToMaximum();
                UpdateLabels();
                UpdateSlider();
                break;
            case PlusName:
                counter.Increase();
                UpdateLabels();
                UpdateSlider();
                break;
            case MinusName:
                counter.Decrease();
                UpdateLabels();
                UpdateSlider();
                break;
            case ConfirmName:
                if (Confirm()) return;
                break;
            case GetMoreName:
                GetMore();
                break;
            case CrossName:
                CloseWindow();
                break;
        }
        MaskWindow.Unlock();
    }

    // True when the choice went to the caller, whose work frees the screen.
    private bool Confirm()
    {
        int n = counter.count;
        if (keyProp == null || keyProp.count < n)
        {
            string quoted = target == null ? "" : target.name;
            string line = Texts.GetTextWithTwoArgs(TooFewKeysTextId, quoted, Number(n));
            WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessage(line); });
            return false;
        }
        if (callback == null) return false;
        Action<TwoUseprop> chosen = callback;
        callback = null;
        result.count = n;
        TwoUseprop choice = result;
        // Closed first: the caller's work opens the windows that follow.
        CloseWindow();
        chosen(choice);
        return true;
    }

    private void GetMore()
    {
        if (!HasGetMore(usedProp)) return;
        Notice notice = NoticeManager.GetInstance().FindNotice(KeyEventNoticeSid);
        if (notice != null && notice.IsOpen())
        {
            WindowManager.get_Instance().OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w)
            {
                w.number = KeyEventNoticeSid;
                w.preferredPosition = KeyEventSelection;
            });
            CloseWindow();
            return;
        }
        string line = Texts.GetText(GetMoreClosedTextId);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessage(line); });
    }

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    private static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

    private static void SetLabel(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }
}
