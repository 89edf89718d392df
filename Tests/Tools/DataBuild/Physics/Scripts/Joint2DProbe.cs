// In the 2D level, far to the side: hangs a chain of three hinged boxes from
// a fixed point (limits of ±40 degrees, started off to one side so that it
// swings), a rope and a spring, and logs the joints' settings as they read
// back, then the largest hinge angle seen and whether the chain held
// together. Nothing here is drawn.
using System;
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class Joint2DProbe : MonoBehaviour
    {
        private HingeJoint2D[] chain = new HingeJoint2D[3];
        private Rigidbody2D[] links = new Rigidbody2D[3];
        private Rigidbody2D ropeEnd;
        private float largestAngle;
        private float largestGap;
        private int frame;

        static string F(float v) { return Math.Round(v, 4).ToString("0.####", CultureInfo.InvariantCulture); }
        static void Log(string name, string value) { Debug.Log("Joint2DProbe " + name + " " + value); }

        static Rigidbody2D Link(string name, Vector2 at)
        {
            GameObject go = new GameObject(name);
            go.transform.position = new Vector3(at.x, at.y, 0.0f);
            Rigidbody2D body = go.AddComponent<Rigidbody2D>();
            BoxCollider2D box = go.AddComponent<BoxCollider2D>();
            box.size = new Vector2(0.2f, 1.0f);
            return body;
        }

        void Start()
        {
            // Links hang down from (200, 10), each 1 long; the chain starts
            // tilted 30 degrees to the right of straight down.
            Vector2 pivot = new Vector2(200.0f, 10.0f);
            Vector2 step = new Vector2(0.5f, -0.866f);
            for (int i = 0; i < 3; ++i)
            {
                links[i] = Link("Probe2DLink" + i, pivot + step * (i + 0.5f));
                links[i].rotation = 30.0f;
                HingeJoint2D hinge = links[i].gameObject.AddComponent<HingeJoint2D>();
                hinge.anchor = new Vector2(0.0f, 0.5f);
                if (i == 0)
                    hinge.connectedAnchor = pivot;
                else
                {
                    hinge.connectedBody = links[i - 1];
                    hinge.connectedAnchor = new Vector2(0.0f, -0.5f);
                }
                JointAngleLimits2D limits = new JointAngleLimits2D();
                limits.lowerAngle = -40.0f;
                limits.upperAngle = 40.0f;
                hinge.limits = limits;
                chain[i] = hinge;
            }
            // The first link's limits are about the world; the chain starts at
            // 30 degrees, inside them.
            Log("chain", "useLimits " + chain[0].useLimits + " limits " + F(chain[0].limits.lowerAngle) + " " +
                F(chain[0].limits.upperAngle) + " connected " + (chain[1].connectedBody == links[0]) +
                " ground " + (chain[0].connectedBody == null));

            HingeJoint2D fresh = Link("Probe2DFreshHinge", new Vector2(210.0f, 0.0f)).gameObject.AddComponent<HingeJoint2D>();
            Log("hinge defaults", "limits " + F(fresh.limits.lowerAngle) + " " + F(fresh.limits.upperAngle) + " motor " +
                F(fresh.motor.motorSpeed) + " " + F(fresh.motor.maximumMotorForce) + " useMotor " + fresh.useMotor +
                " useLimits " + fresh.useLimits);
            JointAngleLimits2D reversed = new JointAngleLimits2D();
            reversed.lowerAngle = 90.0f;
            reversed.upperAngle = -90.0f;
            fresh.limits = reversed;
            Log("hinge limits (90, -90)", F(fresh.limits.lowerAngle) + " " + F(fresh.limits.upperAngle) + " state " +
                (int)fresh.limitState);
            JointMotor2D motor = new JointMotor2D();
            motor.motorSpeed = 2000000.0f;
            motor.maximumMotorForce = -5.0f;
            fresh.motor = motor;
            Log("hinge motor", F(fresh.motor.motorSpeed) + " " + F(fresh.motor.maximumMotorForce) + " useMotor " +
                fresh.useMotor);
            Log("readouts at step 0", F(fresh.GetReactionForce(0.0f).x) + " " + F(fresh.GetReactionTorque(0.0f)) + " " +
                F(fresh.GetMotorTorque(0.00005f)));
            fresh.connectedBody = fresh.GetComponent<Rigidbody2D>();
            Log("self connection", "angle " + F(fresh.jointAngle) + " state " + (int)fresh.limitState);

            Rigidbody2D ropeTop = Link("Probe2DRopeTop", new Vector2(220.0f, 10.0f));
            ropeTop.isKinematic = true;
            ropeEnd = Link("Probe2DRopeEnd", new Vector2(220.0f, 9.0f));
            DistanceJoint2D rope = ropeEnd.gameObject.AddComponent<DistanceJoint2D>();
            rope.connectedBody = ropeTop;
            rope.distance = 2000000.0f;
            Log("distance 2e6", F(rope.distance));
            rope.distance = 2.0f;
            rope.maxDistanceOnly = true;
            Log("rope", F(rope.distance) + " maxOnly " + rope.maxDistanceOnly);

            SpringJoint2D spring = Link("Probe2DSpring", new Vector2(230.0f, 0.0f)).gameObject.AddComponent<SpringJoint2D>();
            spring.connectedAnchor = new Vector2(230.0f, 1.0f);
            spring.dampingRatio = 1.5f;
            spring.frequency = -1.0f;
            SliderAndWheel();
            SliderAndWheel();
            Log("spring", "damping " + F(spring.dampingRatio) + " frequency " + F(spring.frequency) + " distance " +
                F(spring.distance));
        }

        private SliderJoint2D slider;

        void SliderAndWheel()
        {
            Rigidbody2D rail = Link("Probe2DRail", new Vector2(240.0f, 10.0f));
            rail.isKinematic = true;
            Rigidbody2D car = Link("Probe2DCar", new Vector2(240.0f, 10.0f));
            slider = car.gameObject.AddComponent<SliderJoint2D>();
            slider.connectedBody = rail;
            slider.angle = 90.0f;
            JointTranslationLimits2D limits = new JointTranslationLimits2D();
            limits.lowerTranslation = 5.0f;
            limits.upperTranslation = 2.0f;
            slider.limits = limits;
            Log("slider limits (5, 2)", F(slider.limits.lowerTranslation) + " " + F(slider.limits.upperTranslation));
            limits.lowerTranslation = -2000000.0f;
            limits.upperTranslation = 3.0f;
            slider.limits = limits;
            Log("slider limits (-2e6, 3)", F(slider.limits.lowerTranslation) + " " + F(slider.limits.upperTranslation) +
                " useLimits " + slider.useLimits + " angle " + F(slider.angle));

            Rigidbody2D chassis = Link("Probe2DChassis", new Vector2(250.0f, 10.0f));
            chassis.isKinematic = true;
            WheelJoint2D wheel = Link("Probe2DWheel", new Vector2(250.0f, 9.0f)).gameObject.AddComponent<WheelJoint2D>();
            Log("wheel defaults", F(wheel.suspension.dampingRatio) + " " + F(wheel.suspension.frequency) + " " +
                F(wheel.suspension.angle) + " force " + F(wheel.motor.maximumMotorForce));
            JointMotor2D motor = new JointMotor2D();
            motor.motorSpeed = 90.0f;
            motor.maximumMotorForce = -5.0f;
            wheel.motor = motor;
            Log("wheel motor -5", F(wheel.motor.maximumMotorForce) + " useMotor " + wheel.useMotor + " torque " +
                F(wheel.GetMotorTorque(0.00005f)));
            wheel.connectedBody = chassis;
            wheel.connectedAnchor = new Vector2(0.0f, -1.0f);
        }

        void FixedUpdate()
        {
            if (chain[0] == null)
                return;
            ++frame;
            for (int i = 0; i < 3; ++i)
                largestAngle = Math.Max(largestAngle, Math.Abs(chain[i].jointAngle));
            // The gap between each link's top and the point it hangs from.
            Vector2 top = new Vector2(200.0f, 10.0f);
            for (int i = 0; i < 3; ++i)
            {
                Vector2 linkTop = links[i].GetRelativePoint(new Vector2(0.0f, 0.5f));
                largestGap = Math.Max(largestGap, Vector2.Distance(linkTop, top));
                top = links[i].GetRelativePoint(new Vector2(0.0f, -0.5f));
            }
            if (frame == 60)
            {
                // The library lets a loaded limit be passed by up to twice its
                // angular slop (2 degrees) before it pushes back.
                Log("chain after 60 steps", "within limits " + (largestAngle <= 44.0f) + " swung " +
                    (largestAngle > 5.0f) + " held " + (largestGap < 0.05f));
                // Gravity pulls the car down its vertical rail; it never
                // leaves the rail's line.
                Log("slider after 60 steps", "along y " + (Math.Abs(slider.transform.position.x - 240.0f) < 0.01f) +
                    " fell " + (slider.transform.position.y < 9.0f));
                Log("rope after 60 steps", "within " + (Vector2.Distance(ropeEnd.position, new Vector2(220.0f, 10.0f)) <= 2.05f) +
                    " fell " + (ropeEnd.position.y < 9.0f));
            }
        }
    }
}
