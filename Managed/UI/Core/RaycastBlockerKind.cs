namespace NuvraEngine.UI
{
    // Which colliders in front of a canvas may block its graphic hits.
    public enum RaycastBlockerKind
    {
        None = 0,
        Colliders2D = 1,
        Colliders3D = 2,
        AllColliders = 3,
    }
}
