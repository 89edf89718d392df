// The server list before login: the chosen server on a button at the top and
// one item per listed server below. The window restores the server saved on
// the device and keeps its small data file present.
using System;
using System.IO;
using NuvraEngine;

public class ServerSelectWindow : WindowBase
{
    public const string CloseButton = "close";
    public const string SavedServerPrefKey = "last_server";
    public const string DataFileName = "server_data";
    public const string Background = "bg_server";
    public const string ItemPrefab = "Login/serverSelectItem";
    public const int ScrollHintAbove = 8;
    public const int FieldCount = 6;

    public UIControlBase grid;
    public GameObject scrollHint;
    public GameObject listParent;
    public ServerSelectItem currentButton;
    public GameObject itemPrefab;

    [NonSerialized] public int itemCount;

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        SetUpList();
    }

    private void SetUpList()
    {
        BackGroundWindow.ChangeTo(Background);
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (servers.currentServer == null) servers.currentServer = LoadSavedServer();
        ShowServer(servers.currentServer);
        TouchDataFile(DataFileName);
        GameObject prefab = itemPrefab;
        if (prefab == null && HasObject) prefab = LoadPrefab(ItemPrefab).prefab as GameObject;
        itemCount = 0;
        foreach (Json_ServerInfo s in servers.GetServers())
        {
            itemCount++;
            if (prefab == null || listParent == null) continue;
            GameObject item = UIToolkitUtil.AddChild(listParent, prefab);
            item.name = "server" + itemCount;
            ServerSelectItem entry = item.GetComponent<ServerSelectItem>();
            if (entry != null) entry.Setup(s, this);
        }
        if (grid != null) grid.enabled = true;
        GuideManager.GetInstance().CloseGuideView();
        WindowParts.Show(scrollHint, ShowsScrollHint(itemCount));
        MaskWindow.Unlock();
    }

    public static bool ShowsScrollHint(int servers) { return servers > ScrollHintAbove; }

    public Json_ServerInfo LoadSavedServer()
    {
        string text = GamePrefs.GetString(SavedServerPrefKey);
        if (string.IsNullOrEmpty(text)) return null;
        return ParseSavedServer(text);
    }

    // "kept#-#id#host#port#name": six fields and a port in 1..65535, else the
    // saved text is ignored. The server manager keeps field 0 while it has
    // none of its own.
    public Json_ServerInfo ParseSavedServer(string text)
    {
        Json_ServerInfo record = ReadSavedServer(text);
        if (record == null)
        {
            EngineLog.LogWarning("server list: the saved server is not readable, ignored");
            return null;
        }
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (string.IsNullOrEmpty(servers.account)) servers.account = text.Split('#')[0];
        ShowServer(record);
        return record;
    }

    public static Json_ServerInfo ReadSavedServer(string text)
    {
        if (string.IsNullOrEmpty(text)) return null;
        string[] f = text.Split('#');
        if (f.Length != FieldCount) return null;
        int port = GameUtil.ParseInt(f[4]);
        if (port < 1 || port > 65535) return null;
        Json_ServerInfo record = new Json_ServerInfo(f[2], f[3], port, f[5]);
        record.open = true;
        record.enteredMark = true;
        return record;
    }

    public void ShowServer(Json_ServerInfo record)
    {
        if (record == null)
        {
            if (currentButton != null && currentButton.nameLabel != null) currentButton.nameLabel.text = "";
            return;
        }
        if (currentButton != null)
        {
            currentButton.server = record;
            currentButton.ShowName();
        }
        ServerInfoManager.GetInstance().SetCurrentServer(record);
    }

    // The data file exists afterwards with what it held: it is opened
    // without truncation, its folder is made, and a failure is logged.
    public static bool TouchDataFile(string name)
    {
        return TouchFile(GameUtil.GetPlatformPath(name));
    }

    public static bool TouchFile(string path)
    {
        if (string.IsNullOrEmpty(path)) return false;
        try
        {
            string folder = Path.GetDirectoryName(path);
            if (!string.IsNullOrEmpty(folder)) Directory.CreateDirectory(folder);
            using (FileStream f = new FileStream(path, FileMode.OpenOrCreate, FileAccess.Write))
                f.Seek(0, SeekOrigin.Begin);
            return true;
        }
        catch (Exception e)
        {
            EngineLog.LogWarning("server list: the data file " + Path.GetFileName(path) + " could not be made: " + e.Message);
            return false;
        }
    }

    public static string SavedServerText(string kept, Json_ServerInfo s)
    {
        return (kept ?? "") + "#-#" + s.serverId + "#" + s.host + "#" + s.port + "#" + s.name;
    }

    public void OnServerChosen(Json_ServerInfo record)
    {
        ShowServer(record);
        string text = SavedServerText(ServerInfoManager.GetInstance().account, record);
        // A field holding the separator would not read back: not saved.
        if (ReadSavedServer(text) != null) GamePrefs.SetString(SavedServerPrefKey, text);
        BackToLogin();
    }

    // Back to the login screen: the one stacked below, else a new one.
    private void BackToLogin()
    {
        if (WindowManager.get_Instance().FindWindow<GameLoginWindow>() != null) CloseWindow();
        else WindowManager.get_Instance().OpenWindow<GameLoginWindow>();
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) BackToLogin();
        else MaskWindow.Unlock();
    }
}
