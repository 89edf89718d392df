// Holds bundles back in the running game's resource manager: their names
// are marked as opening, so a list that asks for one of them waits at it
// until the mark goes, while every other load goes on. A run holds a
// scene's own batch this way to let another load end first.
using System.Collections.Generic;
using System.Reflection;

public class HeldBundles
{
    private readonly HashSet<string> opening;
    private readonly List<string> held = new List<string>();

    // Names the manager is really opening are left to it.
    public HeldBundles(IEnumerable<string> names)
    {
        opening = (HashSet<string>)typeof(ResourcesManager)
            .GetField("opening", BindingFlags.NonPublic | BindingFlags.Instance)
            .GetValue(ResourcesManager.get_Instance());
        foreach (string n in names)
            if (opening.Add(n)) held.Add(n);
    }

    public void Release()
    {
        foreach (string n in held) opening.Remove(n);
        held.Clear();
    }
}
