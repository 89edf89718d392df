// The mail window: its tabs, its list and its header.
using System.Collections.Generic;

public class MailWindow : WindowBase
{
    public int tab = -1;
    public List<Mail> shown;
    public int headerRefreshes;

    public void SelectTab(int t) { tab = t; }
    public void Fill(List<Mail> mails) { shown = mails; }
    public void RefreshHeader(int flag) { headerRefreshes++; }
}
