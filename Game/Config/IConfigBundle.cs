// A loaded configuration bundle. LoadText gives the text asset of that name,
// or null when the bundle holds no such asset.
public interface IConfigBundle
{
    string LoadText(string name);
}
