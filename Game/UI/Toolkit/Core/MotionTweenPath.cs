// A named list of points for the tweens' path movements. Every enabled
// path registers itself under its lower-cased name; tween code asks for a
// path's nodes by name, in order or reversed. The first path of a name
// keeps the entry; disabling any path of that name removes it.
using System.Collections.Generic;
using NuvraEngine;

public class MotionTweenPath : MonoBehaviour
{
    public string pathName = "";
    public List<Vector3> nodes = new List<Vector3> { Vector3.zero, Vector3.zero };
    // Kept for the authoring tools; not read while the game runs.
    public string editorName = "";
    public Color pathColor = new Color(0f, 1f, 1f, 1f);
    public bool editorFoldout = false;
    public bool drawPath = true;

    public static Dictionary<string, MotionTweenPath> namedPaths = new Dictionary<string, MotionTweenPath>();

    private const string NotFoundPrefix = "MotionTweenPath: no path named \"";
    private const string NotFoundSuffix = "\" is registered";

    private void OnEnable()
    {
        string key = Key(pathName);
        if (!namedPaths.ContainsKey(key)) namedPaths.Add(key, this);
    }

    private void OnDisable()
    {
        namedPaths.Remove(Key(pathName));
    }

    private void OnDrawGizmosSelected()
    {
        if (drawPath && nodes != null && nodes.Count > 0) MotionTween.DrawPathInEditor(nodes.ToArray(), pathColor);
    }

    // The nodes of the path registered under the name, in a new array; null,
    // with a log line, when no path of that name is registered.
    public static Vector3[] GetPathNodes(string requestedName)
    {
        MotionTweenPath path;
        if (!namedPaths.TryGetValue(Key(requestedName), out path) || path == null)
        {
            Debug.Log(NotFoundPrefix + requestedName + NotFoundSuffix);
            return null;
        }
        return path.nodes.ToArray();
    }

    // The same nodes in reverse order; the path itself is left as it is.
    public static Vector3[] GetPathNodesReversed(string requestedName)
    {
        Vector3[] found = GetPathNodes(requestedName);
        if (found != null) System.Array.Reverse(found);
        return found;
    }

    private static string Key(string name)
    {
        return (name ?? "").ToLower();
    }
}
