// A button that asks first, in a two-button box showing the player's
// counter, and then sends the notice action; a cancel sends nothing.
using System;
using NuvraEngine;

public class NoticeActionButton : ButtonBase
{
    public const string ConfirmCaptionTextKey = "na_ok";
    public const string CancelCaptionTextKey = "na_no";
    public const string QuestionTextKey = "notice_action_ask";
    public const string DoneTextKey = "notice_action_done";

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(FillMessage);
    }

    public static void FillMessage(MessageWindow w)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        w.Init(2, texts.GetText(CancelCaptionTextKey), texts.GetText(ConfirmCaptionTextKey),
            texts.GetTextWithOneArg(QuestionTextKey, PlayerManager.GetInstance().player.statusValue), OnConfirm);
    }

    // The confirm button (result 1) sends the first of the notice counters.
    public static void OnConfirm(MessageHandle answer)
    {
        if (answer == null || answer.resultCode != 1) return;
        int[] counters = NoticeManager.GetInstance().GetCounters();
        PortRegistry.get_Instance().GetPort<NoticeActionPort>().Access(counters != null && counters.Length > 0 ? counters[0] : 0, OnReply);
    }

    public static void OnReply()
    {
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(DoneTextKey));
    }
}
