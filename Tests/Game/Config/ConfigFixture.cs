// A fresh table world for each test: every table class forgets its instance,
// the resources and the cache copies live in a temporary folder, and no
// configuration bundle is loaded.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;

public class MemoryBundle : IConfigBundle
{
    public readonly Dictionary<string, string> assets = new Dictionary<string, string>();

    public string LoadText(string name)
    {
        string text;
        return assets.TryGetValue(name, out text) ? text : null;
    }
}

public static class ConfigFixture
{
    public static string root;

    public static string ResourcesDir { get { return Path.Combine(root, "res"); } }
    public static string CacheDir { get { return Path.Combine(root, "cache"); } }

    public static void Reset()
    {
        // A test that resets twice (a fresh world inside its own) would
        // otherwise leave the first folder behind.
        if (root != null && Directory.Exists(root)) Directory.Delete(root, true);
        TestWorld.Reset();
        ResetTables(typeof(ConfigManagerBase).Assembly);
        ResetTables(typeof(ConfigFixture).Assembly);
        root = Path.Combine(Path.GetTempPath(), "cfgtest-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(ResourcesDir, "config"));
        ConfigAssets.resources = new FolderConfigResources(ResourcesDir);
        ConfigAssets.cacheRoot = CacheDir;
        ConfigAssets.bundle = null;
        ConfigAssets.localResources = false;
    }

    // Leaves no table source behind for the tests of other fixtures.
    public static void Cleanup()
    {
        if (root != null && Directory.Exists(root)) Directory.Delete(root, true);
        root = null;
        ConfigAssets.resources = null;
        ConfigAssets.cacheRoot = null;
        ConfigAssets.bundle = null;
        ConfigAssets.localResources = false;
    }

    // The resources that the build generated from Tools/ConfigGen/Data.
    public static string GeneratedDir
    {
        get
        {
            string build = Environment.GetEnvironmentVariable("NUVRA_BUILD_DIR");
            if (build == null) throw new InvalidOperationException("NUVRA_BUILD_DIR names the build folder");
            return Path.Combine(build, "bundle", "Data", "Resources");
        }
    }

    // Reads every table from the generated data.
    public static void UseGeneratedTables()
    {
        ConfigAssets.resources = new FolderConfigResources(GeneratedDir);
    }

    // Puts the generated table beside the tables a test writes.
    public static void CopyGenerated(string table)
    {
        string name = table + ".txt";
        File.Copy(Path.Combine(GeneratedDir, "config", name), Path.Combine(ResourcesDir, "config", name), true);
    }

    // Writes a table file into the resources.
    public static void Write(string table, string text)
    {
        File.WriteAllText(Path.Combine(ResourcesDir, "config", table + ".txt"), text);
    }

    private static void ResetTables(Assembly assembly)
    {
        foreach (Type t in assembly.GetTypes())
        {
            if (!typeof(ConfigManagerBase).IsAssignableFrom(t)) continue;
            FieldInfo f = t.GetField("instance", BindingFlags.Static | BindingFlags.NonPublic);
            if (f != null) f.SetValue(null, null);
        }
    }
}
