// The built-in resources. LoadText takes a resource path without extension
// and gives its text, or null when there is none.
public interface IConfigResources
{
    string LoadText(string path);
}
