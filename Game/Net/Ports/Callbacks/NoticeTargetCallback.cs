// Points an opened notice window at the notice that the reply refreshed.
public class NoticeTargetCallback
{
    public readonly Notice notice;

    public NoticeTargetCallback(Notice notice) { this.notice = notice; }

    public void Apply(NoticeWindow w)
    {
        if (notice != null) w.number = notice.sid;
    }
}
