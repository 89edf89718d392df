// Resources kept as "<path>.txt" files below one folder.
using System.IO;

public class FolderConfigResources : IConfigResources, IConfigBundle
{
    public const string Extension = ".txt";

    private readonly string root;

    public FolderConfigResources(string root)
    {
        this.root = Path.GetFullPath(root);
    }

    public string LoadText(string path)
    {
        string file = ConfigAssets.ResolveUnder(root, path + Extension);
        if (file == null || !File.Exists(file)) return null;
        return File.ReadAllText(file);
    }
}
