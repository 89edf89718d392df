// The reading window of one mail: its heading and text in a scrolling area,
// its attachments four to a page, and the take and delete buttons. It
// watches the mail's expiry every second, and resends a take or delete that
// a lost connection left without its reply.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MailInfoWindow : WindowBase
{
    public const string TakeName = "take";
    public const string DeleteName = "delete";
    public const string CloseName = "close";
    public const string HeadingTextKey = "mail_heading";
    public const string BodyTextKey = "mail_body";
    public const string SenderLineTextKey = "mail_sender_line";
    public const string AlreadyTakenTextKey = "mail_already_taken";
    public const string CannotTakeTextKey = "mail_cannot_take";
    public const string AttachmentsTakenTextKey = "mail_attachments_taken";
    public const string HeroRoadTextKey = "mail_hero_road_card";
    public const string DeleteWarningTextKey = "mail_delete_with_attachments";
    public const string DeleteQuestionTextKey = "mail_delete_question";
    public const string MailExpiredTextKey = "mail_expired_while_reading";
    public const int TakeSoundId = 600050;
    public const int DeleteSoundId = 600057;
    public const long ExpiryTickMs = 1000;

    // The scroll area: smaller above the attachments while they can be
    // taken, the whole window otherwise.
    public static readonly Vector3 AttachmentAreaSize = new Vector3(500, 157, 0);
    public static readonly Vector3 AttachmentAreaCentre = new Vector3(0, 81, 0);
    public static readonly Vector4 AttachmentClip = new Vector4(0, 62, 507, 158);
    public static readonly Vector3 FullAreaSize = new Vector3(500, 310, 0);
    public static readonly Vector3 FullAreaCentre = new Vector3(0, 4, 0);
    public static readonly Vector4 FullClip = new Vector4(0, -10, 507, 303);

    // The order in which an attachment's slots are looked at for the one
    // prize it shows.
    public static readonly int[] PrizeSlotOrder = { 0, 2, 5, 3, 4, 1, 6, 7, 8, 9 };

    public UITextLabel headingLabel;
    // Who sent the mail and how long ago, as the mailbox's row says it.
    public UITextLabel senderLabel;
    public UITextLabel bodyLabel;
    public UIPanel textPanel;
    public GameObject dragArea;
    public MailAwardPageView attachmentView;
    public ButtonBase deleteButton;
    public ButtonBase takeButton;
    [NonSerialized] public Mail mail;
    [NonSerialized] public Timer expiryTimer;
    [NonSerialized] public MailListItem listItem;
    [NonSerialized] public int expireTime;
    [NonSerialized] public bool deletePending;
    [NonSerialized] public bool takePending;
    // The clip region the text panel was given, also without a bound panel.
    [NonSerialized] public Vector4 clipRegion;
    [NonSerialized] public readonly List<PrizeSample> shownPrizes = new List<PrizeSample>();
    [NonSerialized] public string headingText;
    [NonSerialized] public string bodyText;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void Init(Mail value, int expiry)
    {
        if (deleteButton != null) deleteButton.SetDisabled(false);
        bool takeable = value.HasAttachments() && value.state != Mail.Done;
        if (takeButton != null) takeButton.SetDisabled(!takeable);
        SetScrollArea(takeable ? AttachmentAreaSize : FullAreaSize, takeable ? AttachmentAreaCentre : FullAreaCentre,
            takeable ? AttachmentClip : FullClip);
        mail = value;
        expireTime = expiry;
        Log.Debug("mail " + value.id + " expires at " + expiry);
        if (value.state == Mail.Unread) MailManager.GetInstance().MarkRead(value.id);
        ShowMail();
    }

    private void SetScrollArea(Vector3 size, Vector3 centre, Vector4 clip)
    {
        clipRegion = clip;
        if (dragArea != null)
        {
            BoxCollider box = dragArea.GetComponent<BoxCollider>();
            if (box != null)
            {
                box.size = size;
                box.center = centre;
            }
        }
        if (textPanel != null) textPanel.clipRegion = clip;
    }

    public void SetListItem(MailListItem row) { listItem = row; }

    public void ShowMail()
    {
        headingText = Texts.GetTextWithOneArg(HeadingTextKey, mail.title);
        bodyText = Texts.GetTextWithOneArg(BodyTextKey, mail.text);
        if (headingLabel != null) headingLabel.text = headingText;
        if (bodyLabel != null) bodyLabel.text = bodyText;
        if (senderLabel != null)
            senderLabel.text = Texts.GetTextWithTwoArgs(SenderLineTextKey, Texts.GetText(MailListItem.SenderTextKey),
                MailListItem.AgeText((long)GameUtil.GetServerTimeSeconds() - mail.time));
        shownPrizes.Clear();
        if (mail.state == Mail.Done)
        {
            if (attachmentView != null) attachmentView.gameObject.SetActive(false);
            return;
        }
        if (mail.attachments == null) return;
        foreach (PortRecordA bundle in mail.attachments)
        {
            PrizeSample prize = GetFirstPrize(bundle);
            if (prize != null) shownPrizes.Add(prize);
        }
        if (attachmentView == null) return;
        attachmentView.gameObject.SetActive(true);
        attachmentView.Setup(this, mail, expireTime);
        // A window shown again for another mail lays its pages out anew.
        if (attachmentView.initialised) attachmentView.Reset(attachmentView.awards.Count);
        else attachmentView.Init(attachmentView.awards.Count);
    }

    public static PrizeSample GetFirstPrize(PortRecordA bundle)
    {
        if (bundle == null) return null;
        foreach (int slot in PrizeSlotOrder)
            if (bundle.prizes[slot] != null) return bundle.prizes[slot];
        return null;
    }

    public override void OnBegin()
    {
        if (expiryTimer == null)
        {
            expiryTimer = TimerManager.get_Instance().CreateTimer(ExpiryTickMs);
            expiryTimer.SetOnTick(OnExpiryTick);
        }
        expiryTimer.Start();
        MaskWindow.Unlock();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (expiryTimer != null) expiryTimer.Stop();
    }

    public override void OnDestroyHook()
    {
        if (expiryTimer == null) return;
        TimerManager.get_Instance().RemoveTimer(expiryTimer);
        expiryTimer = null;
    }

    // A tick that outlives its window, or comes while it is hidden, does
    // nothing.
    public bool IsAliveAndActive()
    {
        if (isDestroyed || closeRequested) return false;
        return !HasObject || gameObject.activeInHierarchy;
    }

    public void OnExpiryTick()
    {
        if (!IsAliveAndActive()) return;
        if (expireTime - GameUtil.GetServerTimeSeconds() > 0) return;
        if (expiryTimer != null) expiryTimer.Stop();
        MessageWindow.ShowWithCallback(Texts.GetText(MailExpiredTextKey), OnExpiredMessageClosed);
    }

    public void OnExpiredMessageClosed(MessageHandle h)
    {
        MailManager.MailListChanged = true;
        CloseWindow();
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case TakeName: Take(); break;
            case DeleteName: AskDelete(); break;
            case CloseName:
                if (listItem != null)
                {
                    mail.done = true;
                    listItem.Refresh(mail);
                    listItem = null;
                }
                CloseWindow();
                break;
        }
    }

    private void Take()
    {
        if (mail.state == Mail.Done)
        {
            MessageWindow.Show(Texts.GetText(AlreadyTakenTextKey));
            return;
        }
        MailManager mails = MailManager.GetInstance();
        if (!mails.CheckAttachmentsFit(mail))
        {
            MessageWindow.Show(mails.GetLastError() + Texts.GetText(CannotTakeTextKey));
            return;
        }
        SendTake();
    }

    public void SendTake()
    {
        takePending = true;
        PortRegistry.get_Instance().GetPort<MailTakeAttachmentPort>().Access(mail.id, OnTakeReply);
    }

    public void OnTakeReply()
    {
        PlaySound(TakeSoundId);
        WindowManager windows = WindowManager.get_Instance();
        windows.ShowMessageLine(Texts.GetText(AttachmentsTakenTextKey));
        foreach (string line in HeroRoadNotices(mail)) windows.ShowMessageLine(line);
        FinishTake();
    }

    // One notice for each unit of a card attachment that gives the hero
    // road a new record.
    public static List<string> HeroRoadNotices(Mail m)
    {
        List<string> lines = new List<string>();
        if (m.attachments == null) return lines;
        HeroRoadManager road = HeroRoadManager.GetInstance();
        foreach (PortRecordA bundle in m.attachments)
        {
            PrizeSample prize = GetFirstPrize(bundle);
            if (prize == null || prize.type != PrizeSample.TypeCard) continue;
            Card card = CardManager.GetInstance().CreateCardBySid(prize.sid);
            for (int i = 0; i < prize.num; i++)
                if (road.AddCard(card)) lines.Add(Texts.GetTextWithOneArg(HeroRoadTextKey, card.GetName()));
        }
        return lines;
    }

    public void FinishTake()
    {
        MailManager.MailListChanged = true;
        MailManager.GetInstance().MarkDone(mail.id);
        if (listItem != null)
        {
            mail.done = true;
            mail.state = Mail.Done;
            listItem.Refresh(mail);
            listItem = null;
        }
        CloseWindow();
    }

    private void AskDelete()
    {
        string text = Texts.GetText(mail.state != Mail.Done && mail.HasAttachments() ? DeleteWarningTextKey : DeleteQuestionTextKey);
        MessageWindow.ShowConfirm(text, OnDeleteConfirmed);
    }

    public void OnDeleteConfirmed(MessageHandle h)
    {
        if (h.resultCode == 0) return;
        SendDelete();
    }

    private void SendDelete()
    {
        deletePending = true;
        PortRegistry.get_Instance().GetPort<MailDeletePort>().Access(mail.id, OnDeleteReply);
    }

    public void OnDeleteReply()
    {
        PlaySound(DeleteSoundId);
        MailManager.MailListChanged = true;
        MailManager.GetInstance().RemoveMail(mail.id);
        MailWindow box = WindowManager.get_Instance().FindWindow<MailWindow>();
        if (box != null) box.RefillMailList();
        CloseWindow();
    }

    // After a reconnection: a delete or take whose reply was lost is sent
    // again, or finished when the server already did it.
    public override void Refresh()
    {
        MailManager mails = MailManager.GetInstance();
        if (deletePending)
        {
            if (mails.FindMail(mail.id) == null)
            {
                MailManager.MailListChanged = true;
                CloseWindow();
            }
            else SendDelete();
        }
        else if (takePending)
        {
            if (mails.HasAttachments(mail.id)) SendTake();
            else OnTakeReply();
        }
    }

    private static void PlaySound(int id)
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(id);
    }
}
