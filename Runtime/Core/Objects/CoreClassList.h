// The engine core's classes, one line each: NUVRA_CORE_CLASS(Name) names a
// class whose .cpp has NUVRA_IMPLEMENT_OBJECT_CLASS(Name). RegisterAllClasses
// records their callbacks in this order; the phases then run in ascending
// class id regardless. Object is not listed: it is registered on demand as
// the base of the first class that needs it.
//
// This file is included with NUVRA_CORE_CLASS defined; it has no include guard.
NUVRA_CORE_CLASS(GameManager)
NUVRA_CORE_CLASS(GlobalGameManager)
NUVRA_CORE_CLASS(LevelGameManager)
NUVRA_CORE_CLASS(TimeManager)
NUVRA_CORE_CLASS(DelayedCallManager)
NUVRA_CORE_CLASS(EditorExtension)
NUVRA_CORE_CLASS(GameObject)
NUVRA_CORE_CLASS(Component)
NUVRA_CORE_CLASS(NamedObject)
NUVRA_CORE_CLASS(Behaviour)
NUVRA_CORE_CLASS(Transform)
NUVRA_CORE_CLASS(TagManager)
NUVRA_CORE_CLASS(PlayerSettings)
NUVRA_CORE_CLASS(InputManager)
NUVRA_CORE_CLASS(BuildSettings)
NUVRA_CORE_CLASS(GraphicsSettings)
NUVRA_CORE_CLASS(QualitySettings)
