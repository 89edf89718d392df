// A loaded prefab as the prefab loader hands it out: the game object, or
// null when nothing usable was found. Windows keep it as their load handle.
// When the prefab was hung under the window root, the object made from it
// is the instance; the loaded prefab itself is left untouched.
using NuvraEngine;

public class passObj
{
    public GameObject prefab;
    public GameObject instance;
    public ResourcesData record;
}
