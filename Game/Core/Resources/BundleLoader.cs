// Delivers one asset, named by its bundle, to display targets: a texture
// widget, a game object whose renderer's material shows the picture, or a
// transform under which the prefab is instantiated. Each name
// has one entry shared by every request: loaded once (from a bundle through
// the resource manager, or from an https address as a picture), handed to
// every waiting target, kept while objects show it, and purged 3000 ms after
// its last request once nothing shows it.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public delegate void BundleLoadCallback(NuvraEngine.Object applied);

public class BundleLoader : BehaviourBase
{
    public const long ExpiryMs = 3000;
    // Only an absolute https address is a web picture; anything else is a
    // bundle name and must be a plain relative one.
    public const string WebPrefix = "https://";
    // A web picture larger than this is not used.
    public const int MaxDownloadBytes = 4 << 20;
    private const string BrokenPrefix = "lost ";
    private const string PurgePrefix = "bundle entry expired ";
    private const string DownloadPrefix = "picture download: ";
    private const char LocalSeparator = '/';

    public static BundleLoader instance;
    internal static Dictionary<string, BundleEntry> entries;
    internal static List<BundleEntry> entryList;

    public void Awake()
    {
        // The kept loader and its entries stay when the start scene loads
        // again.
        if (instance != null && instance != this) return;
        instance = this;
    }

    public static bool IsWebAddress(string name)
    {
        if (name == null || name.Length <= WebPrefix.Length - 1 || !name.StartsWith(WebPrefix, StringComparison.Ordinal)) return false;
        Uri uri;
        return Uri.TryCreate(name, UriKind.Absolute, out uri) && uri.Scheme == "https" && uri.Host.Length > 0;
    }

    public void Load(string name, NuvraEngine.Object target, BundleLoadCallback callback)
    {
        if (string.IsNullOrEmpty(name)) return;
        bool web = IsWebAddress(name);
        if (!web && !ResourcesManager.IsPlainBundleName(name))
        {
            Log.Error("refused bundle name: " + name, null);
            return;
        }
        if (entries == null)
        {
            entries = new Dictionary<string, BundleEntry>();
            entryList = new List<BundleEntry>();
        }
        DropBrokenEntry(name);
        // A target shows the bundle last asked for it: a load still on its
        // way for an earlier one no longer applies to it.
        if (target != null) ForgetTarget(target);
        BundleEntry entry;
        if (entries.TryGetValue(name, out entry))
        {
            entry.AddTarget(target, callback);
            if (entry.isLoaded)
            {
                entry.Apply(target);
                ForgetTarget(target);
            }
            entry.lastUseMs = GameUtil.GetServerTimeMs();
            return;
        }
        entry = new BundleEntry(name);
        entry.lastUseMs = GameUtil.GetServerTimeMs();
        entry.AddTarget(target, callback);
        entries[name] = entry;
        entryList.Add(entry);
        if (web) StartCoroutine(DownloadRoutine(name, entry));
        else
        {
            ResourcesManager manager = ResourcesManager.get_Instance();
            if (manager != null) manager.LoadResource(name, entry.OnLoaded, ResourcesManager.LoaderCategory);
        }
    }

    // A loaded entry whose asset has gone (the bundle came without a main
    // asset, or it was destroyed) is dropped so the next request loads anew.
    private static void DropBrokenEntry(string name)
    {
        BundleEntry entry;
        if (!entries.TryGetValue(name, out entry) || !entry.isLoaded || entry.data == null) return;
        if (entry.data.asset != null || entry.data.presetAsset != null || entry.data.bundle != null) return;
        Log.Error(BrokenPrefix + name, null);
        entries.Remove(name);
        int at = entryList.FindIndex(delegate(BundleEntry e) { return e.name == name; });
        if (at < 0) return;
        BundleEntry listed = entryList[at];
        if (listed.targets != null) listed.targets.Clear();
        ResourcesManager manager = ResourcesManager.get_Instance();
        if (manager != null) manager.ForgetLoaderRecord(name);
        if (listed.data != null && listed.data.bundle != null) listed.data.bundle.Unload(true);
        entryList.RemoveAt(at);
    }

    // Bundles asked for whose load has not come back yet.
    public static int loadsPending
    {
        get
        {
            int pending = 0;
            if (entryList != null)
                foreach (BundleEntry e in entryList)
                    if (!e.isLoaded) pending++;
            return pending;
        }
    }

    // Whether a load of the name was asked for and has not come back yet.
    public static bool IsLoading(string name)
    {
        BundleEntry entry;
        return name != null && entries != null && entries.TryGetValue(name, out entry) && !entry.isLoaded;
    }

    public static void ForgetTarget(NuvraEngine.Object target)
    {
        if (entryList == null) return;
        foreach (BundleEntry e in entryList)
            if (e.targets != null) e.targets.Remove(target);
    }

    public static void RemoveUserEverywhere(GameObject user)
    {
        if (entryList == null) return;
        foreach (BundleEntry e in entryList) e.RemoveUser(user);
    }

    // An object that shows a loaded picture it did not load itself (a copy
    // of a figure) holds it as the objects the picture was delivered to do:
    // it counts as a user of the picture's entry, so the picture is not
    // unloaded while the object shows it. It gives it back with
    // RemoveUserEverywhere, or by being destroyed. False when no entry holds
    // the picture (it came from elsewhere and is not the loader's to keep).
    public static bool HoldShown(NuvraEngine.Object picture, GameObject user)
    {
        if (picture == null || user == null || entryList == null) return false;
        foreach (BundleEntry e in entryList)
        {
            if (e.data == null || (e.data.asset != picture && e.data.presetAsset != picture)) continue;
            e.AddUser(user);
            return true;
        }
        return false;
    }

    internal static bool IsExpired(BundleEntry entry)
    {
        if (entry.CountLiveUsers() > 0) return false;
        if (entry.targets != null && entry.targets.Count > 0) return false;
        return GameUtil.GetServerTimeMs() > entry.lastUseMs + ExpiryMs;
    }

    public void PurgeExpired()
    {
        PurgeExpiredEntries();
    }

    public static void PurgeExpiredEntries()
    {
        if (entryList == null) return;
        ResourcesManager manager = ResourcesManager.get_Instance();
        int i = 0;
        while (i < entryList.Count)
        {
            BundleEntry e = entryList[i];
            if (!IsExpired(e)) { i++; continue; }
            if (e.targets != null) e.targets.Clear();
            if (manager != null) manager.ForgetLoaderRecord(e.name);
            Log.Debug(PurgePrefix + e.name);
            entries.Remove(e.name);
            if (e.data != null && e.data.bundle != null) e.data.bundle.Unload(true);
            entryList.RemoveAt(i);
        }
    }

    private IEnumerator DownloadRoutine(string url, BundleEntry entry)
    {
        Log.Debug(DownloadPrefix + url);
        WWW www = new WWW(url);
        while (!www.isDone) yield return null;
        Texture2D texture = null;
        if (www.error == null && www.bytesDownloaded <= MaxDownloadBytes) texture = www.texture;
        if (texture != null) entry.SetDownloaded(url, texture);
        else
        {
            Log.Debug("picture not loaded");
            Log.Debug("bytes: " + www.bytesDownloaded);
            Log.Debug("progress: " + www.progress);
            Log.Debug("error: " + www.error);
        }
        www.Dispose();
    }

    internal static bool LocalMode()
    {
        ResourcesManager manager = ResourcesManager.get_Instance();
        return manager != null && manager.useLocalResources;
    }

    internal static GameObject LoadLocalPrefab(string name)
    {
        GameObject prefab = Resources.Load(name) as GameObject;
        if (prefab == null) prefab = Resources.Load(name + LocalSeparator + GameUtil.GetFileName(name)) as GameObject;
        return prefab;
    }
}

// One bundle name's shared state: the loaded record, the targets waiting
// for it and the objects that show its asset.
public class BundleEntry
{
    public string name;
    public ResourcesData data;
    public Dictionary<NuvraEngine.Object, BundleLoadCallback> targets;
    public List<GameObject> users;
    public bool isLoaded;
    public long lastUseMs;

    public BundleEntry(string name)
    {
        this.name = name;
    }

    public void AddTarget(NuvraEngine.Object target, BundleLoadCallback callback)
    {
        if (targets == null)
        {
            targets = new Dictionary<NuvraEngine.Object, BundleLoadCallback>();
            users = new List<GameObject>();
        }
        if (target != null) targets[target] = callback;
    }

    public void AddUser(GameObject user)
    {
        BundleLoader.RemoveUserEverywhere(user);
        if (users == null) users = new List<GameObject>();
        if (!users.Contains(user)) users.Add(user);
    }

    public void RemoveUser(GameObject user) { if (users != null) users.Remove(user); }
    public bool HasUser(GameObject user) { return users != null && users.Contains(user); }

    public int CountLiveUsers()
    {
        if (users == null) return 0;
        int live = 0;
        foreach (GameObject u in users) if (u != null) live++;
        return live;
    }

    public void NotifyTarget(NuvraEngine.Object target, NuvraEngine.Object applied)
    {
        BundleLoadCallback callback;
        if (targets != null && targets.TryGetValue(target, out callback) && callback != null) callback(applied);
    }

    public void Apply(NuvraEngine.Object target)
    {
        if (data == null)
        {
            if (BundleLoader.LocalMode()) ApplyLocal(target);
            return;
        }
        if (data.presetAsset != null) data.asset = data.presetAsset;
        else if (data.bundle != null)
        {
            data.asset = data.bundle.mainAsset;
            data.bundle.Unload(false);
            data.bundle = null;
        }
        if (target == null) return;
        Type kind = target.GetType();
        if (kind == typeof(UITextureImage))
        {
            UITextureImage widget = (UITextureImage)target;
            widget.mainTexture = data.asset as Texture2D;
            widget.gameObject.SetActive(true);
            AddUser(widget.gameObject);
            NotifyTarget(target, widget);
        }
        else if (kind == typeof(GameObject))
        {
            GameObject shown = (GameObject)target;
            if (ShowOnMaterial(shown, data.asset as Texture2D)) AddUser(shown);
            NotifyTarget(target, target);
        }
        else if (kind == typeof(Transform))
        {
            Transform parent = (Transform)target;
            GameObject instance = Instantiate(data.asset, parent);
            if (instance != null) AddUser(parent.gameObject);
            NotifyTarget(target, instance);
        }
    }

    public void ApplyLocal(NuvraEngine.Object target)
    {
        if (target == null) return;
        Type kind = target.GetType();
        if (kind == typeof(UITextureImage))
        {
            UITextureImage widget = (UITextureImage)target;
            Texture2D texture = Resources.Load(name) as Texture2D;
            if (widget.mainTexture != texture) widget.mainTexture = texture;
            widget.gameObject.SetActive(true);
            NotifyTarget(target, widget);
        }
        else if (kind == typeof(GameObject))
        {
            ShowOnMaterial((GameObject)target, Resources.Load(name) as Texture2D);
            NotifyTarget(target, target);
        }
        else if (kind == typeof(Transform))
            NotifyTarget(target, Instantiate(BundleLoader.LoadLocalPrefab(name), (Transform)target));
    }

    // Puts the picture on the object's renderer's material; false when the
    // object has no renderer or the renderer no material. An asset that is
    // no picture leaves the material as it was: its texture is not dropped.
    private static bool ShowOnMaterial(GameObject shown, Texture2D texture)
    {
        Renderer renderer = shown.GetComponent<Renderer>();
        Material material = renderer != null ? renderer.material : null;
        if (material == null) return false;
        if (texture != null) material.mainTexture = texture;
        return true;
    }

    // The prefab's instance under the parent at scale 1 and the origin; none
    // for a missing asset or one that is no game object.
    private static GameObject Instantiate(NuvraEngine.Object asset, Transform parent)
    {
        if (!(asset is GameObject)) return null;
        GameObject instance = NuvraEngine.Object.Instantiate(asset) as GameObject;
        if (instance == null) return null;
        instance.transform.parent = parent;
        instance.transform.localScale = Vector3.one;
        instance.transform.localPosition = Vector3.zero;
        return instance;
    }

    public void SetDownloaded(string path, NuvraEngine.Object asset)
    {
        isLoaded = true;
        data = new ResourcesData();
        data.presetAsset = asset;
        data.path = path;
        if (targets != null)
            foreach (NuvraEngine.Object t in new List<NuvraEngine.Object>(targets.Keys)) Apply(t);
        BundleLoader.PurgeExpiredEntries();
    }

    public void OnLoaded(List<ResourcesData> records)
    {
        isLoaded = true;
        if (records == null || records.Count == 0)
        {
            if (BundleLoader.LocalMode() && targets != null)
                foreach (NuvraEngine.Object t in new List<NuvraEngine.Object>(targets.Keys)) ApplyLocal(t);
            return;
        }
        // A record the resource manager already held may have given up its
        // bundle to an earlier delivery: its asset, taken out then, is what
        // this name shows. Only a record with neither has nothing to show.
        if (records[0].bundle == null && records[0].asset == null && records[0].presetAsset == null) return;
        data = records[0];
        if (targets == null || targets.Count == 0)
        {
            // No one waits any more (the window that asked has gone): the
            // asset is taken out before the bundle goes, so the next asker
            // of the name is shown it, not nothing.
            Apply(null);
        }
        else
        {
            foreach (NuvraEngine.Object t in new List<NuvraEngine.Object>(targets.Keys)) Apply(t);
        }
        if (targets != null) targets.Clear();
        BundleLoader.PurgeExpiredEntries();
    }
}
