// The notices the server defines by a record. They are asked for once a
// session: a refresh that finds some already held goes on at once.
using System;

public class NoticeRecordManager
{
    public static NoticeRecordManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("NoticeRecordManager") as NoticeRecordManager;
    }

    public bool HasRecords()
    {
        foreach (Notice n in NoticeManager.GetInstance().serverNotices)
        {
            NoticeSample s = n.GetSample();
            if (s != null && s.noticeType == NoticeRecordPort.ServerNoticeType) return true;
        }
        return false;
    }

    public void LoadUnlessLoaded(Action callback)
    {
        if (HasRecords())
        {
            if (callback != null) callback();
            return;
        }
        PortRegistry.get_Instance().GetPort<NoticeRecordPort>().Access(callback);
    }
}
