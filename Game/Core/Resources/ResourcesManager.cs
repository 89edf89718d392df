// The game's store of loaded asset bundles. Every prefab, effect, sound and
// window comes from a bundle kept here in one of six categories, or, in
// local mode, from the built-in resources. Lists of bundles load in a
// coroutine, the downloaded copy under the persistent data folder winning
// over the one shipped in the streaming assets; the per-category sizes feed
// the controller's memory overlay. Per-target loads go to the bundle loader
// beside it on the same object.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Xml;
using NuvraEngine;

public delegate void ResourceLoadCallback(List<ResourcesData> records);

public class ResourcesManager : BehaviourBase
{
    // The start scene's object that carries this component.
    public const string ObjectName = "ResourceMgr";
    private const string InitLine = "res init";

    public const string PreloadCategory = "boot";
    public const string LoaderCategory = "targets";
    public const string EffectCategory = "effect";
    public const string WindowCategory = "ui";
    public const string SoundCategory = "sound";
    public const string SceneCategory = "battle_scene";
    // The mission road's own resources, released when the road is left.
    public const string MissionRoadCategory = "mission_road";

    private const string ProgressSuffix = "%";
    private const string CardIconSuffix = "h";

    // Bundle names come from tables and server replies: a name is a plain
    // relative name of at most this many folder levels and characters.
    public const int MaxNameSeparators = 4;
    public const int MaxNameLength = 128;

    public Dictionary<string, ResourcesData> preloadRecords;
    public Dictionary<string, ResourcesData> effectRecords;
    public Dictionary<string, ResourcesData> windowRecords;
    public Dictionary<string, ResourcesData> loaderRecords;
    public Dictionary<string, ResourcesData> soundRecords;
    public Dictionary<string, ResourcesData> sceneRecords;
    public Dictionary<string, ResourcesData> missionRoadRecords;
    // Category name to its records, in the order of InitCategories (which a
    // list of pairs keeps; a dictionary's order is not promised).
    private readonly List<KeyValuePair<string, Dictionary<string, ResourcesData>>> categories =
        new List<KeyValuePair<string, Dictionary<string, ResourcesData>>>();
    public BundleLoader bundleLoader;
    public bool useLocalResources = true;
    public float totalSizeKb;
    public float preloadSizeKb;
    public float windowSizeKb;
    public float effectSizeKb;
    public float loaderSizeKb;
    public float soundSizeKb;
    public float sceneSizeKb;
    public float progress;

    // Names whose bundle a loading coroutine is opening now: a second load
    // of one of them waits for that one instead of opening the file twice.
    private readonly HashSet<string> opening = new HashSet<string>();

    private static ResourcesManager instance;
    // Whether the instance has taken over the controller's local switch. The
    // component may wake before the controller does, so the switch is taken
    // on the first look-up that finds a controller, however the instance
    // came to be known.
    private bool settingTaken;

    public static ResourcesManager get_Instance()
    {
        if (instance == null)
        {
            GameObject holder = GameObject.Find(ObjectName);
            if (holder == null) return null;
            instance = holder.GetComponent<ResourcesManager>();
        }
        if (instance != null && !instance.settingTaken && GameController.instance != null)
        {
            instance.useLocalResources = GameController.instance.localResources;
            instance.settingTaken = true;
        }
        return instance;
    }

    // The manager and the bundle loader beside it live for the whole run:
    // the windows of the main scene load their pictures through them after
    // the start scene has gone.
    public void Awake()
    {
        // The start scene loaded again brings a second manager without any
        // of the loaded bundles: the kept one stays the instance.
        if (instance != null && instance != this)
        {
            enabled = false;
            Destroy(gameObject);
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject);
    }

    public void InitCategories()
    {
        EngineLog.Log(InitLine);
        preloadRecords = new Dictionary<string, ResourcesData>();
        loaderRecords = new Dictionary<string, ResourcesData>();
        effectRecords = new Dictionary<string, ResourcesData>();
        windowRecords = new Dictionary<string, ResourcesData>();
        soundRecords = new Dictionary<string, ResourcesData>();
        sceneRecords = new Dictionary<string, ResourcesData>();
        categories.Clear();
        AddCategory(PreloadCategory, preloadRecords);
        AddCategory(LoaderCategory, loaderRecords);
        AddCategory(EffectCategory, effectRecords);
        AddCategory(WindowCategory, windowRecords);
        AddCategory(SoundCategory, soundRecords);
        AddCategory(SceneCategory, sceneRecords);
        missionRoadRecords = new Dictionary<string, ResourcesData>();
        AddCategory(MissionRoadCategory, missionRoadRecords);
    }

    private void AddCategory(string name, Dictionary<string, ResourcesData> records)
    {
        categories.Add(new KeyValuePair<string, Dictionary<string, ResourcesData>>(name, records));
    }

    private Dictionary<string, ResourcesData> Category(string name)
    {
        if (name == null) return null;
        foreach (KeyValuePair<string, Dictionary<string, ResourcesData>> c in categories)
            if (c.Key == name) return c.Value;
        return null;
    }

    // ---- names ----

    // Whether a bundle name from outside (a table, a reply) may become a
    // file location: relative, no "..", no backslash or drive or scheme, and
    // a bounded depth.
    public static bool IsPlainBundleName(string name)
    {
        if (string.IsNullOrEmpty(name) || name.Length > MaxNameLength) return false;
        if (name[0] == '/' || name.IndexOf('\\') >= 0 || name.IndexOf(':') >= 0 || name.IndexOf('\0') >= 0) return false;
        int separators = 0;
        foreach (string part in name.Split('/'))
        {
            if (part.Length == 0 || part == "." || part == "..") return false;
            separators++;
        }
        return separators - 1 <= MaxNameSeparators;
    }

    // ---- lookups ----

    public ResourcesData GetBundleEntry(string name)
    {
        if (name == null) return null;
        foreach (KeyValuePair<string, Dictionary<string, ResourcesData>> c in categories)
        {
            ResourcesData record;
            if (c.Value.TryGetValue(name, out record)) return record;
        }
        return null;
    }

    public static ResourcesData FindSound(string name)
    {
        if (SceneLoader.Instance == null) return null;
        ResourcesManager m = get_Instance();
        if (m == null || m.soundRecords == null || name == null) return null;
        ResourcesData record;
        return m.soundRecords.TryGetValue(name, out record) ? record : null;
    }

    public int GetPreloadCount() { return preloadRecords == null ? 0 : preloadRecords.Count; }

    // ---- loading ----

    public ResourceBatch LoadResource(string name, ResourceLoadCallback callback, string category)
    {
        return LoadResources(new List<string> { name }, callback, category);
    }

    // Names already held by some category are answered at once (before this
    // returns) when nothing is missing; otherwise the missing ones load one
    // per frame and the callback gets the records loaded by that coroutine.
    // The batch returned follows this list alone: several lists may load at
    // once, and the shared progress value tells only that one of them moved.
    public ResourceBatch LoadResources(IList<string> names, ResourceLoadCallback callback, string category)
    {
        ResourceBatch batch = new ResourceBatch();
        List<string> missing = new List<string>();
        List<ResourcesData> found = new List<ResourcesData>();
        foreach (string name in names)
        {
            ResourcesData record = GetBundleEntry(name);
            if (record != null) found.Add(record);
            else missing.Add(name);
        }
        if (missing.Count == 0)
        {
            progress = 1f;
            batch.Finish();
            if (callback != null) callback(found);
            return batch;
        }
        StartCoroutine(LoadResourcesRoutine(missing, callback, category, batch));
        return batch;
    }

    // Where the bundle of a name loads from: the downloaded copy when there
    // is one, else the shipped one unless in local mode (then nothing). The
    // update fills the resource root the SDK names once it has run; a copy
    // there is the newest, ahead of one under the persistent data.
    public string BundleLocation(string name, ResourcesData record)
    {
        string downloaded = UpdatedCopy(name);
        if (downloaded == null)
        {
            downloaded = GameUtil.GetPlatformPathEx(name, false, true);
            if (downloaded.Length == 0 || !File.Exists(downloaded)) downloaded = null;
        }
        if (downloaded != null)
        {
            record.isPackaged = 0;
            return GameUtil.StreamingUrlPrefix + downloaded;
        }
        return useLocalResources ? "" : GameUtil.GetStreamingPath(name);
    }

    // The bundle's file in the update's resource folder, or null when the
    // update brought none (or the root is not a folder on this device).
    private static string UpdatedCopy(string name)
    {
        string root = GameUtil.ResourceRoot;
        if (string.IsNullOrEmpty(root) || root[0] != GameUtil.Separator) return null;
        if (root[root.Length - 1] != GameUtil.Separator) root += GameUtil.Separator;
        string path = root + name + GameUtil.BundleSuffix;
        return File.Exists(path) ? path : null;
    }

    private IEnumerator LoadResourcesRoutine(List<string> names, ResourceLoadCallback callback, string category, ResourceBatch batch)
    {
        List<ResourcesData> results = new List<ResourcesData>();
        int count = names.Count;
        for (int i = 0; i < count; i++)
        {
            bool isLast = i == count - 1;
            progress = (float)((i + 1.0) / count - 0.1);
            batch.progress = progress;
            GameController controller = GameController.instance;
            if (controller != null) controller.ShowLoadingPercent((int)((double)i / count * 100) + ProgressSuffix);
            string name = names[i];
            if (!string.IsNullOrEmpty(name))
            {
                if (!IsPlainBundleName(name))
                {
                    EngineLog.LogError("refused bundle name: " + name);
                }
                else
                {
                    while (opening.Contains(name)) yield return null;
                    ResourcesData loaded = GetBundleEntry(name);
                    if (loaded == null)
                    {
                        opening.Add(name);
                        ResourcesData record = new ResourcesData();
                        string location = BundleLocation(name, record);
                        if (location.Length > 0)
                        {
                            WWW www = new WWW(location);
                            while (!www.isDone) yield return null;
                            AssetBundle bundle = www.error == null ? www.assetBundle : null;
                            if (bundle == null)
                            {
                                EngineLog.LogError("bundle " + name + " did not open from " + location
                                    + (www.error != null ? ": " + www.error : ""));
                            }
                            else
                            {
                                record.bundle = bundle;
                                record.path = location;
                                record.name = name;
                                // The body's length, not a copy of the body: reading bytes
                                // would copy the whole bundle into the script heap for its length.
                                record.sizeKb = (float)(www.size / 1024.0);
                                Dictionary<string, ResourcesData> records = Category(category);
                                if (records != null) records[name] = record;
                                AddCategorySize(category, record.sizeKb);
                                Log.Debug("bundle " + name + " loaded, packaged " + record.isPackaged);
                                loaded = record;
                            }
                            www.Dispose();
                        }
                        opening.Remove(name);
                    }
                    if (loaded != null) results.Add(loaded);
                }
            }
            if (isLast)
            {
                progress = 1f;
                batch.Finish();
                ResourceLoadCallback c = callback;
                callback = null;
                if (c != null) c(results);
            }
        }
    }

    public void LoadBundle(string name, NuvraEngine.Object target)
    {
        LoadBundleEx(name, target, null);
    }

    public void LoadBundleEx(string name, NuvraEngine.Object target, BundleLoadCallback callback)
    {
        if (bundleLoader == null) bundleLoader = GetComponent<BundleLoader>();
        if (bundleLoader != null) bundleLoader.Load(name, target, callback);
    }

    public void LoadCardIcon(string prefix, Card card, NuvraEngine.Object target)
    {
        if (card == null) return;
        string name = prefix + card.GetIconId();
        if (card.GetQuality() >= 2) name += CardIconSuffix;
        LoadBundle(name, target);
    }

    // ---- unloading and accounting ----

    public void AddCategorySize(string category, float deltaKb)
    {
        totalSizeKb += deltaKb;
        switch (category)
        {
            case PreloadCategory: preloadSizeKb += deltaKb; break;
            case WindowCategory: windowSizeKb += deltaKb; break;
            case EffectCategory: effectSizeKb += deltaKb; break;
            case SoundCategory: soundSizeKb += deltaKb; break;
            case SceneCategory: sceneSizeKb += deltaKb; break;
            case LoaderCategory: loaderSizeKb += deltaKb; break;
        }
    }

    public void UnloadByName(string name)
    {
        foreach (KeyValuePair<string, Dictionary<string, ResourcesData>> c in categories)
        {
            ResourcesData record;
            if (name == null || !c.Value.TryGetValue(name, out record)) continue;
            if (record.bundle != null) record.bundle.Unload(true);
            c.Value.Remove(name);
            AddCategorySize(c.Key, -record.sizeKb);
        }
    }

    public void UnloadRecord(ResourcesData record, bool unloadAllLoadedObjects, string category)
    {
        Dictionary<string, ResourcesData> records = Category(category);
        if (records == null) return;
        UnloadOne(record, unloadAllLoadedObjects, category, records);
        FreeMemory();
    }

    public void UnloadRecords(ResourcesData[] list, bool unloadAllLoadedObjects, string category)
    {
        Dictionary<string, ResourcesData> records = Category(category);
        if (records == null) return;
        if (list != null)
            foreach (ResourcesData record in list) UnloadOne(record, unloadAllLoadedObjects, category, records);
        FreeMemory();
    }

    private void UnloadOne(ResourcesData record, bool unloadAll, string category, Dictionary<string, ResourcesData> records)
    {
        ResourcesData held;
        if (record == null || record.name == null || !records.TryGetValue(record.name, out held)) return;
        if (held.bundle != null) held.bundle.Unload(unloadAll);
        records.Remove(record.name);
        AddCategorySize(category, -held.sizeKb);
    }

    public void UnloadCategory(string category, bool unloadAllLoadedObjects)
    {
        Dictionary<string, ResourcesData> records = Category(category);
        if (records == null) return;
        if (category == LoaderCategory && bundleLoader != null) bundleLoader.PurgeExpired();
        foreach (ResourcesData record in new List<ResourcesData>(records.Values))
        {
            if (record.bundle != null) record.bundle.Unload(unloadAllLoadedObjects);
            AddCategorySize(category, -record.sizeKb);
        }
        records.Clear();
        FreeMemory();
    }

    public void ClearSoundAndSceneCategories()
    {
        ClearKeepingObjects(soundRecords);
        totalSizeKb -= soundSizeKb;
        soundSizeKb = 0;
        ClearKeepingObjects(sceneRecords);
        totalSizeKb -= sceneSizeKb;
        sceneSizeKb = 0;
        FreeMemory();
    }

    private static void ClearKeepingObjects(Dictionary<string, ResourcesData> records)
    {
        if (records == null) return;
        foreach (ResourcesData record in records.Values)
            if (record.bundle != null) record.bundle.Unload(false);
        records.Clear();
    }

    public void UnloadList(List<ResourcesData> records)
    {
        if (records == null) return;
        foreach (ResourcesData record in records)
            if (record != null && record.bundle != null) record.bundle.Unload(true);
        records.Clear();
        FreeMemory();
    }

    public void ForgetLoaderRecord(string name)
    {
        if (loaderRecords == null) return;
        foreach (KeyValuePair<string, ResourcesData> pair in loaderRecords)
        {
            if (pair.Value.name != name) continue;
            loaderRecords.Remove(pair.Key);
            AddCategorySize(LoaderCategory, -pair.Value.sizeKb);
            if (pair.Value.asset is Texture2D) Resources.UnloadAsset(pair.Value.asset);
            return;
        }
    }

    public void FreeMemory()
    {
        Resources.UnloadUnusedAssets();
        GC.Collect();
    }

    // ---- XML documents: no document type and nothing fetched from outside ----

    private static XmlReaderSettings SafeXmlSettings()
    {
        XmlReaderSettings settings = new XmlReaderSettings();
        settings.DtdProcessing = DtdProcessing.Prohibit;
        settings.XmlResolver = null;
        return settings;
    }

    private static XmlDocument SafeDocument(TextReader text)
    {
        XmlDocument doc = new XmlDocument();
        doc.XmlResolver = null;
        using (XmlReader reader = XmlReader.Create(text, SafeXmlSettings())) doc.Load(reader);
        return doc;
    }

    public static XmlDocument ParseXml(string text)
    {
        if (text == "") return null;
        return SafeDocument(new StringReader(text));
    }

    public static XmlDocument LoadXmlResource(string path)
    {
        if (path == "") return null;
        TextAsset asset = (TextAsset)Resources.Load(path);
        return asset == null ? null : ParseXml(asset.text);
    }

    // A local file only: a web address is never fetched from here.
    public static XmlDocument LoadXmlFile(string path)
    {
        using (StreamReader reader = new StreamReader(path)) return SafeDocument(reader);
    }
}
