// One loaded asset bundle as the resource manager keeps it: where it came
// from, the bundle itself (or an asset handed over directly, such as a
// downloaded picture), and its size for the memory account.
using NuvraEngine;

public class ResourcesData
{
    public string path;
    public string name;
    public AssetBundle bundle;
    public Object presetAsset;
    public Object asset;
    // 1 when the bundle was shipped with the application, 0 when it is the
    // downloaded copy under the persistent data folder.
    public int isPackaged;
    public float sizeKb;

    public ResourcesData()
    {
        isPackaged = 1;
    }

    public float GetSizeKb() { return sizeKb; }
    public void SetSizeBytes(long bytes) { sizeKb = bytes / 1024f; }
    public int GetIsPackaged() { return isPackaged; }
}

// One list of bundles asked for together, as it loads: how far this list
// alone has come (0 to 1), and whether its callback's turn has come.
public class ResourceBatch
{
    public float progress;
    public bool done;

    public void Finish()
    {
        progress = 1f;
        done = true;
    }
}
