// A small drop flourish: after a second's wait its object pops up, arcs to
// one side, turns at a height of 200 and falls away faster sideways; two and
// a half seconds after it starts the object is gone, wherever it is. It
// moves by whole steps a frame; only its two timers follow the clock.
using NuvraEngine;

public class FloatingDrop : BehaviourBase
{
    public const float Lifetime = 2.5f;
    public const float Delay = 1.0f;
    public const float TurningHeight = 200f;
    public const float FallingExtraX = 0.5f;

    public GameObject target;
    [System.NonSerialized] public Motion motion = new Motion();

    // The drop's course without its object, so a frame's step can be told
    // apart from the engine that calls it.
    public class Motion
    {
        public int direction;
        public float lifetime = Lifetime;
        public bool falling;
        public float delay = Delay;
        public float speedX = 3f;
        public float speedY = 3f;

        public void Choose() { Choose(GameRandom.Range(0, 2), GameRandom.Range(3, 5), GameRandom.Range(3, 5)); }

        public void Choose(int side, int sideways, int vertical)
        {
            direction = side;
            speedX = sideways;
            speedY = vertical;
        }

        // One frame: whether the object has begun to move (and is to be
        // shown), its new place, and whether its time is up.
        public bool Step(float frameTime, ref Vector3 place, out bool gone)
        {
            lifetime -= frameTime;
            bool moved = false;
            if (delay >= 0f) delay -= frameTime;
            else
            {
                moved = true;
                float side = direction == 0 ? -1f : 1f;
                if (place.y >= TurningHeight || falling) falling = true;
                else place = new Vector3(place.x + side * speedX / 10f, place.y + speedY, 0f);
                if (falling) place = new Vector3(place.x + side * (speedX / 10f + FallingExtraX), place.y - speedY, 0f);
            }
            gone = lifetime <= 0f;
            return moved;
        }
    }

    public void Start() { motion.Choose(); }

    public void Update()
    {
        Vector3 place = transform.localPosition;
        bool gone;
        if (motion.Step(Time.deltaTime, ref place, out gone))
        {
            if (target != null && !target.activeSelf) target.SetActive(true);
            transform.localPosition = place;
        }
        if (gone) Object.Destroy(gameObject);
    }
}
