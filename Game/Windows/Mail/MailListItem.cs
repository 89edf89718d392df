// One row of the mailbox's list: it keeps its mail; the mailbox owns it.
using NuvraEngine;

public class MailListItem : ButtonBase
{
    public Mail mail;

    public virtual void Init(Mail value) { mail = value; }
}
