// The modal message box with one, two or three buttons. The clicked
// button's name decides the answer; the answer reaches the box's callback
// 0.1 s after the box has gone, through the controller's message slot.
using System;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class MessageWindow : WindowBase
{
    // Button names: the dismiss button answers 0, the two alternative
    // names and the third button 2, every other name 1.
    public const string DismissName = "dismiss";
    public const string ConfirmName = "confirm";
    public const string AltFirstName = "alt1";
    public const string AltSecondName = "alt2";
    // The one-button layout's button and the third button.
    public const string SingleName = AltFirstName;
    public const string ThirdName = "third";
    public const string TextPrefix = "";
    public const string TextSuffix = "";
    public const string JoinSeparator = "\n";
    public const string NumberSuffix = ". ";
    public const string AltConfirmTextKey = "msg_alt_confirm";
    // What a box says for a server status the game has no words of its own for.
    public const string RefusedTextKey = "msg_request_refused";
    public const int GuideHoldStep = 106007000;
    public const int GuideAltStepA = 106008000;
    public const int GuideAltStepB = 22011000;
    public const int ThirdLayoutShift = 90;
    public const int ThirdLayoutWidth = 150;
    public const int ThirdLayoutHeight = 70;

    public GameObject dismissButton;
    // From the frame's edges to the dismiss button's edges.
    public const int CornerMargin = 8;
    public GameObject confirmButton;
    public GameObject altConfirmButton;
    public GameObject singleButton;
    public GameObject thirdButton;
    public GameObject oneButtonDecoration;
    public UITextLabel messageLabel;
    public UIWidget frame;
    public Transform buttonRow;
    public Transform rowAnchorWithButtons;
    public Transform textAnchorWithButtons;
    public Transform rowAnchorAlone;
    public Transform textAnchorAlone;
    // The full-screen collider under the frame: while the box waits for an
    // answer, no tap beside it reaches the windows below.
    public GameObject blocker;
    [NonSerialized] public MessageHandle handle = new MessageHandle();
    [NonSerialized] public Action<MessageHandle> callback;
    [NonSerialized] public bool alternateStyle;
    public int frameMargin = 55;
    // The dismiss button is the frame's corner cross; a box whose dismiss
    // is a captioned choice (the system box's retry) keeps it in its row.
    public bool dismissInCorner = true;

    // What the layout wrote, readable without the engine.
    [NonSerialized] public int buttonCount;
    [NonSerialized] public string text;
    [NonSerialized] public string firstLabel;
    [NonSerialized] public string secondLabel;

    protected override void Awake()
    {
        handle = new MessageHandle();
        base.Awake();
    }

    public void Init(int count, string first, string second, string message, Action<MessageHandle> result)
    {
        callback = result;
        handle.callback = result;
        SetText(TextPrefix + InGameWords(message) + TextSuffix);
        SetupButtons(count, first, second);
    }

    public void InitAlt(bool alternate, int count, string first, string second, string message, Action<MessageHandle> result)
    {
        alternateStyle = alternate;
        Init(count, first, second, message, result);
    }

    public void SetText(string message)
    {
        text = TextTableManager.TildeToNewline(message ?? "");
        if (messageLabel != null) messageLabel.text = text;
    }

    private GameObject SecondButton { get { return alternateStyle ? altConfirmButton : confirmButton; } }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }

    private static void Label(GameObject button, string caption)
    {
        if (button == null) return;
        UITextLabel l = button.GetComponentInChildren<UITextLabel>();
        if (l != null) l.text = caption ?? "";
    }

    public void SetupButtons(int count, string first, string second)
    {
        buttonCount = count;
        firstLabel = first;
        secondLabel = second;
        Show(alternateStyle ? confirmButton : altConfirmButton, false);
        if (count == 1)
        {
            Show(singleButton, true);
            Label(singleButton, first);
            Show(oneButtonDecoration, true);
            Show(dismissButton, false);
            Show(confirmButton, false);
            Show(altConfirmButton, false);
            ArrangeLayout(false);
            return;
        }
        Show(singleButton, false);
        Show(oneButtonDecoration, false);
        Show(dismissButton, true);
        Show(SecondButton, true);
        if (count == 3)
        {
            Show(thirdButton, true);
            Label(SecondButton, first);
            Label(thirdButton, second);
            if (SecondButton != null)
            {
                Transform t = SecondButton.transform;
                Vector3 p = t.localPosition;
                t.localPosition = new Vector3(p.x - ThirdLayoutShift, p.y, p.z);
                UIWidget back = SecondButton.GetComponentInChildren<UIWidget>();
                if (back != null) { back.width = ThirdLayoutWidth; back.height = ThirdLayoutHeight; }
            }
        }
        else
        {
            Show(thirdButton, false);
            Label(dismissButton, first);
            Label(SecondButton, second);
        }
        ArrangeLayout(true);
    }

    public void ArrangeLayout(bool withButtons)
    {
        if (!HasObject) return;
        Transform row = withButtons ? rowAnchorWithButtons : rowAnchorAlone;
        Transform textAt = withButtons ? textAnchorWithButtons : textAnchorAlone;
        if (buttonRow != null && row != null) buttonRow.localPosition = row.localPosition;
        if (messageLabel != null && textAt != null) messageLabel.transform.localPosition = textAt.localPosition;
        if (frame == null || messageLabel == null) return;
        // The label lays its text out now, so a label that grows with its
        // lines reports the height of this text, not of the last one.
        messageLabel.ProcessText();
        int labelHeight = messageLabel.height;
        frame.height = 2 * ((int)messageLabel.transform.localPosition.y + labelHeight / 2 + frameMargin);
        if (withButtons && dismissInCorner && dismissButton != null && buttonRow != null)
        {
            // The dismiss button sits wholly inside the frame's top right
            // corner, however large its own widget is. It is a child of the
            // button row, so the corner is taken in the row's space: the
            // frame is centred on the content, the row is not.
            Vector3 r = buttonRow.localPosition;
            Vector3 f = frame.transform.localPosition;
            UIWidget look = dismissButton.GetComponent<UIWidget>();
            int insetX = (look != null ? look.width / 2 : 20) + CornerMargin;
            int insetY = (look != null ? look.height / 2 : 20) + CornerMargin;
            dismissButton.transform.localPosition = new Vector3(f.x + frame.width / 2 - insetX - r.x,
                f.y + frame.height / 2 - insetY - r.y, 0f);
        }
    }

    // The answer a button of that name gives: result code and dismissed.
    public static int[] AnswerFor(string buttonName)
    {
        if (buttonName == DismissName) return new[] { 0, 1 };
        if (buttonName == AltFirstName || buttonName == AltSecondName || buttonName == ThirdName) return new[] { 2, 0 };
        return new[] { 1, 0 };
    }

    public override void ButtonClicked(string buttonName)
    {
        GuideManager guide = GuideManager.GetInstance();
        bool holding = guide != null && guide.IsCurrentStep(GuideHoldStep);
        if (buttonName == DismissName && holding) return;
        if (buttonName == AltFirstName && guide != null && (guide.IsCurrentStep(GuideAltStepA) || guide.IsCurrentStep(GuideAltStepB)))
        {
            guide.NextGuideStep();
            guide.ShowGuide();
        }
        bool plain = buttonName != DismissName && buttonName != AltFirstName && buttonName != AltSecondName;
        if (plain && holding)
        {
            guide.NextGuideStep();
            WindowManager.get_Instance().OpenMainWindow();
        }
        int[] answer = AnswerFor(buttonName);
        handle.resultCode = answer[0];
        handle.dismissed = answer[1];
        CloseWindow();
    }

    // The one button, or the confirming one of two or three.
    protected override GameObject DefaultButton() { return buttonCount == 1 ? singleButton : SecondButton; }

    public override void OnBegin()
    {
        GameController c = GameController.instance;
        if (c != null)
        {
            handle.slotEntry = callback == null ? null : (Action<object>)delegate(object r) { callback((MessageHandle)r); };
            c.SetMessageCallback(handle.slotEntry);
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null && guide.IsCurrentStep(GuideHoldStep)) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    // Once answered the box no longer waits: the taps beside it reach the
    // windows below again while it shrinks away.
    public override void OnCloseBegin()
    {
        Show(blocker, false);
        base.OnCloseBegin();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        Deliver();
        Show(dismissButton, false);
        Show(confirmButton, false);
    }

    private bool delivered;

    // The answer goes once, 0.1 s later, on the controller so that it
    // outlives the box.
    private void Deliver()
    {
        if (delivered) return;
        delivered = true;
        GameController c = GameController.instance;
        if (c == null)
        {
            // No controller to wait on: the answer goes at once.
            if (handle.callback != null) handle.callback(handle);
            return;
        }
        if (c.HasObject) c.StartCoroutine(c.InvokeMessageCallbackLater(handle));
        else
        {
            System.Collections.IEnumerator r = c.InvokeMessageCallbackLater(handle);
            while (r.MoveNext()) { }
        }
    }

    protected override void OnDestroyed()
    {
        // A box destroyed without being deactivated first still answers.
        if (!HasObject) Deliver();
        base.OnDestroyed();
    }

    // ---- shortcuts ----

    public static void Show(string text) { ShowWithCallback(text, null); }

    // A server's status shown as a box's text is said in the game's words
    // (StatusWords); any other text is shown as it is.
    public static string InGameWords(string text)
    {
        return IsStatusKey(text) ? StatusWords(text) : text;
    }

    // A feature's general refusal: its first word and this suffix
    // ("arena_refusal" for the statuses "arena_...").
    public const string FeatureRefusalSuffix = "_refusal";

    // The words of a server's status, which never reaches the screen as
    // it is: its own text, else the general refusal of the feature its
    // first word names, else the general refusal.
    public static string StatusWords(string status)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (!string.IsNullOrEmpty(status) && texts.HasText(status)) return texts.GetText(status);
        Log.Warn("a refusal without its own words: " + (string.IsNullOrEmpty(status) ? "no status" : status));
        int cut = status == null ? -1 : status.IndexOf('_');
        string feature = cut > 0 ? status.Substring(0, cut) + FeatureRefusalSuffix : null;
        return feature != null && texts.HasText(feature) ? texts.GetText(feature) : texts.GetText(RefusedTextKey);
    }

    // A status key: lower-case words joined by underscores ("arena_not_registered").
    public static bool IsStatusKey(string text)
    {
        if (string.IsNullOrEmpty(text) || text.IndexOf('_') <= 0) return false;
        foreach (char c in text)
            if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '_') return false;
        return text[0] >= 'a' && text[0] <= 'z' && text[text.Length - 1] != '_';
    }

    public static void ShowWithCallback(string text, Action<MessageHandle> result)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, result);
        });
    }

    public static void ShowConfirm(string text, Action<MessageHandle> result)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), text, result);
        });
    }

    // A shortage the player cannot make up here (this client sells no gems
    // and raises no VIP level): the box says it in the alternate style with
    // one OK, and offers no way on that would lead nowhere.
    public static void ShowAltConfirm(string text)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.InitAlt(true, 1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, null);
        });
    }

    // One confirm box per text, in order; any answer moves on, and the
    // final callback runs once the list is empty.
    public static void ConfirmEach(List<string> texts, Action final)
    {
        if (texts == null || final == null) return;
        if (texts.Count == 0)
        {
            final();
            return;
        }
        WindowManager.get_Instance().ShowConfirm(texts[0], delegate(MessageHandle h)
        {
            texts.RemoveAt(0);
            if (h.resultCode == 0) MaskWindow.Unlock();
            ConfirmEach(texts, final);
        });
    }

    public static string JoinNumbered(IList<object> entries)
    {
        if (entries == null || entries.Count == 0) return null;
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < entries.Count; i++)
        {
            if (i > 0) b.Append(JoinSeparator);
            if (entries.Count > 1) b.Append(i + 1).Append(NumberSuffix);
            b.Append(entries[i]);
        }
        return b.ToString();
    }
}
