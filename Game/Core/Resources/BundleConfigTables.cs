// The configuration tables of the loaded configuration bundle: each table a
// text asset named after it.
using NuvraEngine;

public class BundleConfigTables : IConfigBundle
{
    private readonly AssetBundle bundle;

    public BundleConfigTables(AssetBundle bundle)
    {
        this.bundle = bundle;
    }

    public string LoadText(string name)
    {
        TextAsset table = bundle != null ? bundle.Load(name) as TextAsset : null;
        return table != null ? table.text : null;
    }
}
