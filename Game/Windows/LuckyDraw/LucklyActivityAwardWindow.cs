// The award tables of a lucky-draw activity on two pages. A caller's close
// callback takes the place of the first close; the next close closes.
using System;
using NuvraEngine;

public class LucklyActivityAwardWindow : WindowBase
{
    public const string CloseName = "close";

    [NonSerialized] public Action closeCallback;
    [NonSerialized] public int page;
    [NonSerialized] public int noticeSid;
    [NonSerialized] public int value;

    public void Init(int sid, int second)
    {
        noticeSid = sid;
        value = second;
    }

    public void InitOnPage(int sid, int second, int shownPage)
    {
        page = shownPage;
        Init(sid, second);
    }

    public void SetCloseCallback(Action callback) { closeCallback = callback; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            Action c = closeCallback;
            closeCallback = null;
            if (c != null) c();
            else CloseWindow();
        }
        MaskWindow.Unlock();
    }
}
