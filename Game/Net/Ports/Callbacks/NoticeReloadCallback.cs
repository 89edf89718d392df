// Replaces the notice table with the text the server pushed. With the notice
// window open the change is announced by a message line and the window
// rebuilds its content; without it only the table is reloaded.
public class NoticeReloadCallback
{
    public readonly string text;
    public readonly NoticeWindow noticeWindow;

    public NoticeReloadCallback(string text, NoticeWindow noticeWindow)
    {
        this.text = text;
        this.noticeWindow = noticeWindow;
    }

    public void Apply(MessageLineWindow w)
    {
        MessageLineWindow.AddMessage(w, TextTableManager.GetInstance().GetText(ProtocolLiterals.NoticeReloadTextId));
        Reload();
        if (noticeWindow != null) noticeWindow.Rebuild(1);
    }

    public void Reload()
    {
        NoticeSampleManager.GetInstance().Reload(text);
    }
}
