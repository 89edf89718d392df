// A loaded prefab as the prefab loader hands it out: the game object, or
// null when nothing usable was found. Windows keep it as their load handle.
using NuvraEngine;

public class passObj
{
    public GameObject prefab;
}
