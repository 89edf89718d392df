// The mail window: its tabs, its list and its header.
using System.Collections.Generic;
using NuvraEngine;

public class MailWindow : WindowBase
{
    public int tab = -1;
    // The row prefab of the mail list.
    public GameObject itemPrefab;
    public List<Mail> shown;
    public int headerRefreshes;

    public void SelectTab(int t) { tab = t; }
    public void Fill(List<Mail> mails) { shown = mails; }
    public void RefreshHeader(int flag) { headerRefreshes++; }
}
