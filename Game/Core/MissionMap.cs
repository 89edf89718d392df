// The mission map screen as the map walkers see it: its static instance
// while a map is shown, the camera that films it, and the node records of
// the map's missions.
using NuvraEngine;

public class MissionMap : BehaviourBase
{
    // Null while no map is shown.
    public static MissionMap instance;

    public Camera mapCamera;

    public const string FilmedLine = "mission map: filmed by ";

    // The map's camera carries it: the map is shown while its scene is.
    public void Awake()
    {
        instance = this;
        Log.Debug(FilmedLine + (mapCamera == null ? "no camera" : mapCamera.name));
    }

    public void OnDestroy()
    {
        if (instance == this) instance = null;
    }

    // The camera that films the map's figures: this map's, else the
    // mission road's.
    public static Camera SceneCamera()
    {
        if (instance != null && instance.mapCamera != null) return instance.mapCamera;
        MissionSceneController road = MissionSceneController.instance;
        return road == null ? null : road.SceneCamera();
    }
}

// One mission's place on the map.
public class MissionMapNode
{
    public const int StateLeft = 3;

    public int missionId;
    public Vector3 mapPoint;
    // The next mission's node along the road; null at its end.
    public MissionMapNode next;
    public int state;
    // 1 when a ladder opponent stands on the node.
    public int ladderFlag;
    public MapWalker walker;
}
