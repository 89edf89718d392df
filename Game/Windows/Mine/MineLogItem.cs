// One line of the mine log, in the log window or a collected mine's award
// window: who raided or was raided, when, and how it ended.
using System;
using NuvraEngine;

public class MineLogItem : MonoBehaviour
{
    // The server's result of a raid the player won; any other text is a
    // loss.
    public const string WonResult = "won";
    public const string WonSprite = "check";
    public const string LostSprite = "cross";
    public const string WonTextId = "mine_log_won";
    public const string LostTextId = "mine_log_lost";
    public const string DateTextId = "mine_log_date";
    public const string ReportName = "report";

    [NonSerialized] public MineLog log;
    public UITextLabel opponentLabel;
    public UITextLabel dateLabel;
    public UITextLabel resultLabel;
    public UIAtlasSprite resultIcon;
    [NonSerialized] public WindowBase window;

    public static bool IsWon(string resultCode) { return string.Equals(resultCode, WonResult, StringComparison.Ordinal); }

    public void SetLog(MineLog log, WindowBase window)
    {
        this.window = window;
        this.log = log;
        if (log == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        MineTexts.Set(opponentLabel, log.opponent);
        bool won = IsWon(log.resultCode);
        if (resultIcon != null) resultIcon.spriteName = won ? WonSprite : LostSprite;
        MineTexts.Set(resultLabel, texts.GetText(won ? WonTextId : LostTextId));
        MineTexts.Set(dateLabel, TimeKit.FormatDate(log.time, texts.GetText(DateTextId)));
    }

    // The line's fight report: the window showing the line goes, and the
    // report opens over the hub with that window as its way back.
    public void OnReport()
    {
        if (log == null) return;
        MaskWindow.Lock();
        if (window != null) window.PlayCloseAnimation();
        PortRegistry.get_Instance().GetPort<MineSearchPort>().Access(log.reportId, log.time, window);
    }

    // The line whose report button was tapped in a window showing lines.
    public static MineLogItem OfReportButton(GameObject button)
    {
        if (button == null || button.name != ReportName || button.transform.parent == null) return null;
        return button.transform.parent.GetComponent<MineLogItem>();
    }
}
