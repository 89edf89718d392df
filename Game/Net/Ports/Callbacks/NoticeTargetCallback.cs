// Points an opened notice window at the notice that the reply refreshed;
// without one the window shows its first.
public class NoticeTargetCallback
{
    public readonly Notice notice;

    public NoticeTargetCallback(Notice notice) { this.notice = notice; }

    // The notice becomes the window's choice: its tab is selected once the
    // strip is built, and its page shown with it.
    public void Apply(NoticeWindow w)
    {
        w.selectedId = notice == null ? 0 : notice.sid;
    }
}
