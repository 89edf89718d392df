// One row of the mailbox's list: the mail's title, its state mark and the
// time it has left. A tap on a mail with time left asks the server to open
// it and shows it in the reading window; an expired mail opens nothing.
using System;
using NuvraEngine;

public class MailListItem : ButtonBase
{
    public const string ExpiredTextKey = "mail_expired";
    public const string UnreadSpriteName = "mail_unread";
    public const string ReadSpriteName = "mail_read";
    public const string TakenSpriteName = "mail_taken";

    public UITextLabel titleLabel;
    public UITextLabel timeLabel;
    public UIAtlasSprite stateIcon;
    public GameObject attachmentMark;
    [NonSerialized] public Mail mail;
    // Set once the row's time ran out and its id was queued for removal.
    [NonSerialized] public bool expiryQueued;

    public virtual void Init(Mail value)
    {
        mail = value;
        expiryQueued = false;
        Refresh(value);
    }

    public static string StateSprite(Mail m)
    {
        return m.state == Mail.Unread ? UnreadSpriteName : m.state == Mail.Read ? ReadSpriteName : TakenSpriteName;
    }

    public void Refresh(Mail value)
    {
        mail = value;
        if (mail == null) return;
        if (titleLabel != null) titleLabel.text = mail.title;
        if (stateIcon != null) stateIcon.spriteName = StateSprite(mail);
        if (attachmentMark != null) attachmentMark.SetActive(mail.IsClaimable());
        ShowTimeLeft();
    }

    public int SecondsLeft() { return mail == null ? 0 : mail.expiryTime - GameUtil.GetServerTimeSeconds(); }

    // One countdown step: the label follows, and a mail whose time ran out
    // is queued once; the next tab switch removes it.
    public void ShowTimeLeft()
    {
        int left = Math.Max(0, SecondsLeft());
        if (timeLabel != null) timeLabel.text = DurationText.Format(left);
        if (left == 0 && mail != null && !expiryQueued)
        {
            expiryQueued = true;
            MailManager.GetInstance().QueueRemoval(mail.id);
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
