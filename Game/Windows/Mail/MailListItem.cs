// One row of the mailbox's list: the mail's state mark, the mark of
// attachments not yet taken, the sender's caption, the title, how long ago
// it was sent and the time it has left in its largest unit. The mailbox's
// list moves every row's time on each second, whatever the time left, so no
// label goes stale between rebuilds. A tap on a mail with time left asks the
// server to open it and shows it in the reading window; an expired mail
// opens nothing.
using System;
using NuvraEngine;

public class MailListItem : ButtonBase
{
    public const string ExpiredTextKey = "mail_expired";
    public const string UnreadSpriteName = "mail_unread";
    public const string ReadSpriteName = "mail_read";
    public const string TakenSpriteName = "mail_taken";
    public const string SenderTextKey = "mail_sender";
    public const string AgeTextKey = "mail_age";
    public const string AgeMinutesKey = "mail_age_minutes";
    public const string AgeHoursKey = "mail_age_hours";
    public const string AgeDaysKey = "mail_age_days";
    public const string RowExpiredTextKey = TempItemRow.ExpiredTextKey;

    public UITextLabel titleLabel;
    public UITextLabel timeLabel;
    public UIAtlasSprite stateIcon;
    public GameObject attachmentMark;
    public UITextLabel senderLabel;
    public UITextLabel ageLabel;
    [NonSerialized] public MailWindow mailWindow;
    [NonSerialized] public Mail mail;
    // Set once the row's time ran out and its id was queued for removal.
    [NonSerialized] public bool expiryQueued;

    public virtual void Init(Mail value)
    {
        mailWindow = ownerWindow as MailWindow;
        mail = value;
        expiryQueued = false;
        Refresh(value);
    }

    // A mail opened here counts as read though the list still holds it as
    // unread.
    public static string StateSprite(Mail m)
    {
        if (m.state == Mail.Unread) return m.done ? ReadSpriteName : UnreadSpriteName;
        return m.state == Mail.Read ? ReadSpriteName : TakenSpriteName;
    }

    // How long ago a mail was sent: minutes under an hour, hours under a
    // day, days after.
    public static string AgeText(long seconds)
    {
        TextTableManager t = TextTableManager.GetInstance();
        long minutes = Math.Max(0, seconds) / 60;
        if (minutes < 60) return t.GetTextWithTwoArgs(AgeTextKey, minutes, t.GetText(AgeMinutesKey));
        if (minutes < 24 * 60) return t.GetTextWithTwoArgs(AgeTextKey, minutes / 60, t.GetText(AgeHoursKey));
        return t.GetTextWithTwoArgs(AgeTextKey, minutes / (24 * 60), t.GetText(AgeDaysKey));
    }

    // The time left in its largest unit, as the storage's rows show theirs;
    // the expired text once it has run out.
    public static string ExpiryText(int secondsLeft)
    {
        if (secondsLeft <= 0) return TextTableManager.GetInstance().GetText(RowExpiredTextKey);
        return TempItemRow.RemainingText(secondsLeft);
    }

    public void Refresh(Mail value)
    {
        mail = value;
        if (mail == null) return;
        if (titleLabel != null) titleLabel.text = mail.title;
        if (stateIcon != null) stateIcon.spriteName = StateSprite(mail);
        if (attachmentMark != null) attachmentMark.SetActive(mail.IsClaimable());
        if (senderLabel != null) senderLabel.text = TextTableManager.GetInstance().GetText(SenderTextKey);
        if (ageLabel != null) ageLabel.text = AgeText((long)GameUtil.GetServerTimeSeconds() - mail.time);
        ShowTimeLeft();
    }

    public int SecondsLeft() { return mail == null ? 0 : mail.expiryTime - GameUtil.GetServerTimeSeconds(); }

    // One countdown step: the label follows, and a mail whose time ran out
    // is queued once and the mailbox's buttons follow; the next tab switch
    // removes it.
    public void ShowTimeLeft()
    {
        int left = Math.Max(0, SecondsLeft());
        if (timeLabel != null) timeLabel.text = ExpiryText(left);
        if (left == 0 && mail != null && !expiryQueued)
        {
            expiryQueued = true;
            MailManager.GetInstance().QueueRemoval(mail.id);
            if (mailWindow != null && !mailWindow.isDestroyed) mailWindow.UpdateButtons(true);
        }
    }

    // The mailbox hands a tap on the row here, under the button's lock.
    public void Open()
    {
        if (mail == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (SecondsLeft() < 1)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ExpiredTextKey));
            return;
        }
        Mail shownMail = mail;
        PortRegistry.get_Instance().GetPort<MailReadPort>().Access(shownMail.id, delegate
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MailInfoWindow>(OnInfoWindowOpened);
        });
    }

    public void OnInfoWindowOpened(MailInfoWindow window)
    {
        window.Init(mail, mail.expiryTime);
        window.SetListItem(this);
        MailWindow owner = ownerWindow as MailWindow;
        if (owner != null) owner.UpdateUnreadCount();
    }
}
