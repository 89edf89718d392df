// Where the configuration tables come from: the "config" asset bundle once it
// has been loaded, otherwise the tables built into the application's
// resources; and the folder that receives a cache copy of the tables read
// from the resources. Start-up points these at the engine's folders; tests
// point them at their own.
using System;
using System.IO;

public static class ConfigAssets
{
    // The entry name of the configuration bundle.
    public const string BundleName = "config";

    // The configuration bundle, null until it has been loaded.
    public static IConfigBundle bundle;

    // When on, tables come from the resources even if the bundle is loaded.
    public static bool localResources;

    // The built-in resources; null reads every table as empty.
    public static IConfigResources resources;

    // The persistent data folder that receives the cache copies; null writes
    // none.
    public static string cacheRoot;

    // The engine's folders: resources below Data/Resources, cache copies in
    // the persistent data folder.
    public static void UseEngineFolders()
    {
        resources = new FolderConfigResources(Path.Combine(NuvraEngine.Application.dataPath, "Resources"));
        cacheRoot = NuvraEngine.Application.persistentDataPath;
    }

    // The bundle has arrived: tables created from now on read it, and the
    // text table reads its texts again from it.
    public static void OnBundleLoaded(IConfigBundle loaded)
    {
        bundle = loaded;
        TextTableManager.ReloadIfCreated();
    }

    // The full path of relative below root, or null when it would leave
    // root (a leading separator, "..", a rooted name).
    public static string ResolveUnder(string root, string relative)
    {
        if (root == null || relative == null) return null;
        string trimmed = relative.TrimStart('/', '\\');
        if (trimmed.Length == 0 || Path.IsPathRooted(trimmed)) return null;
        string full = Path.GetFullPath(Path.Combine(root, trimmed));
        string rootFull = Path.GetFullPath(root).TrimEnd(Path.DirectorySeparatorChar) + Path.DirectorySeparatorChar;
        return full.StartsWith(rootFull, StringComparison.Ordinal) ? full : null;
    }
}
