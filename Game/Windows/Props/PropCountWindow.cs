// Chooses how many of one prop a use takes: the count between the fewest
// and the most the caller allows, moved by the minus, plus, min and max
// buttons or the slider, over the prop's icon and a title that names the
// prop and what the use is for. The confirm checks the holding: more than
// the bag holds is told in a line and the window stays; otherwise the
// caller gets the choice and the window closes. Get-more leads to where
// the prop comes from.
using System;
using System.Globalization;
using NuvraEngine;

public class PropCountWindow : WindowBase
{
    public const string CloseName = "close";
    public const string CrossName = "closeTop";
    public const string MinName = "min";
    public const string MaxName = "max";
    public const string PlusName = "add";
    public const string MinusName = "reduce";
    public const string ConfirmName = "confirm";
    public const string GetMoreName = "getMoreBt";

    public const string TitleTextId = "prop_count_title";
    public const string PurposeTextId = "prop_count_purpose";
    public const string TooFewTextId = "prop_count_too_few";
    public const string EventClosedTextId = "prop_box_get_more_closed";

    // The prop whose source is the key event, and that event's notice.
    public const int EventPropSid = 71203;
    public const int EventNoticeSid = 70150000;

    public UITextLabel countLabel;
    public UIProgressMeter slider;
    public GoodsIconButton iconButton;
    public UITextLabel titleLabel;
    // What one of the props does, under the title.
    public UITextLabel effectLabel;
    // The get-more button with the two rows it shares the line with.
    public GameObject[] getMoreObjects = new GameObject[0];

    [NonSerialized] public int maximum = 1;
    [NonSerialized] public int minimum = 1;
    [NonSerialized] public int step = 1;
    [NonSerialized] public int current = 1;
    [NonSerialized] public Prop prop;
    [NonSerialized] public Prop stored;
    [NonSerialized] public string purpose = "";
    [NonSerialized] public Action<TwoUseprop> callback;
    [NonSerialized] public TwoUseprop result;
    [NonSerialized] private bool sliderHooked;
    [NonSerialized] private bool settingSlider;

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The prop, the most the caller allows, what the use is for (shown in
    // the title and the refusal), the fewest, and who takes the choice.
    public void Init(Prop used, int most, string usePurpose, int fewest, Action<TwoUseprop> onChosen)
    {
        prop = used;
        maximum = Math.Max(1, most);
        minimum = Math.Max(1, Math.Min(fewest, maximum));
        purpose = usePurpose ?? "";
        callback = onChosen;
        current = minimum;
        stored = used == null ? null : StorageManager.GetInstance().GetProp(used.sid);
        if (iconButton != null && used != null)
        {
            iconButton.ownerWindow = this;
            iconButton.SetProp(used);
        }
        if (slider != null && !sliderHooked)
        {
            sliderHooked = true;
            slider.changeCallbacks.Add(new UIEventCallback(OnSliderChanged));
        }
        result = new TwoUseprop { count = current, usedProp = used, keyProp = stored };
        if (titleLabel != null) titleLabel.text = Title(stored, purpose);
        if (effectLabel != null) effectLabel.text = Effect(used);
        ShowCount();
        UpdateSlider();
    }

    public void SetGetMoreVisible(bool shown)
    {
        foreach (GameObject o in getMoreObjects) if (o != null) o.SetActive(shown);
    }

    // The prop's name with the purpose when the bag holds it, else the
    // purpose alone.
    public static string Title(Prop held, string purpose)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return held != null ? texts.GetTextWithTwoArgs(TitleTextId, held.GetName(), purpose) : texts.GetTextWithOneArg(PurposeTextId, purpose);
    }

    public static string Effect(Prop used)
    {
        PropSample sample = used == null ? null : used.GetSample();
        return sample == null ? "" : sample.description ?? "";
    }

    // A slider position from 0 to 1 onto the counts, rounding up, never
    // outside the caller's range.
    public static int CountOfSlider(float value, int fewest, int most)
    {
        int v = Mathf.CeilToInt(value * most);
        return v < fewest ? fewest : v > most ? most : v;
    }

    // Whether the bag holds the count chosen (no prop in the bag holds 0).
    public static bool Holds(Prop held, int count) { return (held == null ? 0 : held.count) >= count; }

    public void OnSliderChanged()
    {
        if (settingSlider || slider == null) return;
        current = CountOfSlider(slider.value, minimum, maximum);
        ShowCount();
    }

    private void ShowCount()
    {
        if (countLabel != null) countLabel.text = current.ToString(CultureInfo.InvariantCulture);
    }

    // With nothing to choose between the slider hides; otherwise it stands
    // at the count's share of the most. Setting it reports a change, which
    // is not taken back.
    private void UpdateSlider()
    {
        if (slider == null) return;
        if (maximum == minimum)
        {
            slider.gameObject.SetActive(false);
            return;
        }
        settingSlider = true;
        try { slider.value = (float)current / maximum; }
        finally { settingSlider = false; }
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
            case CrossName:
                CloseWindow();
                break;
            case PlusName:
                if (current < maximum) current += step;
                Moved();
                break;
            case MinusName:
                if (minimum < current) current -= step;
                Moved();
                break;
            case MinName:
                current = minimum;
                Moved();
                break;
            case MaxName:
                current = maximum;
                Moved();
                break;
            case ConfirmName:
                Confirm();
                break;
            case GetMoreName:
                GetMore();
                break;
        }
        MaskWindow.Unlock();
    }

    private void Moved()
    {
        ShowCount();
        UpdateSlider();
    }

    private void Confirm()
    {
        if (!Holds(stored, current))
        {
            string line = TextTableManager.GetInstance().GetTextWithTwoArgs(TooFewTextId, purpose, current.ToString(CultureInfo.InvariantCulture));
            WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessage(line); });
            return;
        }
        if (callback == null) return;
        Action<TwoUseprop> chosen = callback;
        callback = null;
        result.count = current;
        TwoUseprop choice = result;
        CloseWindow();
        chosen(choice);
    }

    // The key event's prop leads to the event while it runs; any other prop
    // to the exchange, where props are had for other things.
    private void GetMore()
    {
        if (prop != null && prop.sid == EventPropSid)
        {
            Notice notice = NoticeManager.GetInstance().FindNotice(EventNoticeSid);
            if (notice != null && notice.IsOpen())
            {
                WindowManager.get_Instance().OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.number = EventNoticeSid; });
                CloseWindow();
                return;
            }
            string line = TextTableManager.GetInstance().GetText(EventClosedTextId);
            WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w) { w.AddMessage(line); });
            return;
        }
        if (prop == null) return;
        WindowManager.get_Instance().OpenWindowWithCallback<ExChangeWindow>(delegate(ExChangeWindow w) { w.tabIndex = 0; });
        CloseWindow();
    }
}
