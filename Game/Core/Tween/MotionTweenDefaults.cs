// The values the tween component takes for an argument a launch leaves out.
using NuvraEngine;

public static class MotionTweenDefaults
{
    public static float duration;
    public static float delay;
    public static int colourTarget;
    public static int loopKind;
    public static int easeKind;
    public static float lookSpeed;
    public static bool localSpace;
    public static int spaceKind;
    public static bool facePath;
    public static Color colour;
    public static float updateFraction;
    public static float updateInterval;
    public static int fadeDepth;
    public static float lookAhead;
    public static bool realTime;
    public static Vector3 upAxis;

    static MotionTweenDefaults()
    {
        duration = 1.0f;
        delay = 0f;
        colourTarget = 0;
        loopKind = 0;
        easeKind = 16;
        lookSpeed = 3.0f;
        localSpace = false;
        spaceKind = 1;
        facePath = false;
        colour = Color.white;
        updateFraction = 0.05f;
        updateInterval = 1.0f * updateFraction;
        fadeDepth = 999999;
        lookAhead = 0.05f;
        realTime = false;
        upAxis = Vector3.up;
    }
}
