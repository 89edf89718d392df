// Points an opened notice window at the notice that the reply refreshed;
// without one the window shows its first.
public class NoticeTargetCallback
{
    public readonly Notice notice;

    public NoticeTargetCallback(Notice notice) { this.notice = notice; }

    public void Apply(NoticeWindow w)
    {
        w.number = notice == null ? 0 : notice.sid;
    }
}
