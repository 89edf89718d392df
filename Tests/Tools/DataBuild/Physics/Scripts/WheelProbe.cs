// Built by the mesh probe at its start, far out of view: a floor and a
// 400 kg car on four wheel colliders, all made from code. Once the car has
// settled it logs what its wheels stand on and the share of its weight their
// springs carry; then it drives all four and logs how it moves. Beside it
// hangs a box on a configurable joint that lets it slide half a unit down
// its axis and no further.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class WheelProbe : MonoBehaviour
    {
        private WheelCollider[] wheels = new WheelCollider[4];
        private Rigidbody body;
        private int frames;
        private GameObject slider;

        void Start()
        {
            GameObject floor = new GameObject("WheelFloor");
            floor.transform.position = new Vector3(-150, -0.5f, 0);
            floor.AddComponent<BoxCollider>().size = new Vector3(40, 1, 200);

            GameObject car = new GameObject("Car");
            car.transform.position = new Vector3(-150, 1.2f, -60);
            car.AddComponent<BoxCollider>().size = new Vector3(2, 0.4f, 4);
            body = car.AddComponent<Rigidbody>();
            body.mass = 400;
            Vector3[] corners = { new Vector3(-1, -0.3f, -1.5f), new Vector3(1, -0.3f, -1.5f),
                                  new Vector3(-1, -0.3f, 1.5f), new Vector3(1, -0.3f, 1.5f) };
            for (int i = 0; i < 4; ++i)
            {
                GameObject place = new GameObject("Wheel" + i);
                place.transform.parent = car.transform;
                place.transform.localPosition = corners[i];
                WheelCollider wheel = place.AddComponent<WheelCollider>();
                wheel.radius = 0.4f;
                wheel.suspensionDistance = 0.3f;
                JointSpring spring = new JointSpring();
                spring.spring = 20000;
                spring.damper = 2000;
                wheel.suspensionSpring = spring;
                wheel.mass = 20;
                wheels[i] = wheel;
            }
            Debug.Log("WheelProbe built a car on " + wheels.Length + " wheels");

            slider = new GameObject("Slider");
            slider.transform.position = new Vector3(-170, 5, 0);
            slider.AddComponent<BoxCollider>();
            slider.AddComponent<Rigidbody>();
            ConfigurableJoint joint = slider.AddComponent<ConfigurableJoint>();
            joint.axis = Vector3.up;
            joint.xMotion = ConfigurableJointMotion.Limited;
            joint.yMotion = ConfigurableJointMotion.Locked;
            joint.zMotion = ConfigurableJointMotion.Locked;
            joint.angularXMotion = ConfigurableJointMotion.Locked;
            joint.angularYMotion = ConfigurableJointMotion.Locked;
            joint.angularZMotion = ConfigurableJointMotion.Locked;
            SoftJointLimit limit = new SoftJointLimit();
            limit.limit = 0.5f;
            joint.linearLimit = limit;
        }

        void Update()
        {
            ++frames;
            if (frames == 50)
            {
                float load = 0;
                int grounded = 0;
                string on = "";
                foreach (WheelCollider wheel in wheels)
                {
                    WheelHit hit;
                    if (wheel.isGrounded && wheel.GetGroundHit(out hit))
                    {
                        ++grounded;
                        load += hit.force;
                        on = hit.collider.gameObject.name;
                    }
                }
                Debug.Log("WheelProbe grounded " + grounded + " on " + on + " carrying " +
                          (load / (400 * 9.81f)).ToString("0.00", CultureInfo.InvariantCulture) + " of the weight");
                foreach (WheelCollider wheel in wheels)
                    wheel.motorTorque = 300;
                Debug.Log("WheelProbe motor " + wheels[0].motorTorque.ToString("0", CultureInfo.InvariantCulture));
                Debug.Log("WheelProbe slider dropped " +
                          (5 - slider.transform.position.y).ToString("0.00", CultureInfo.InvariantCulture));
            }
            if (frames == 85)
            {
                Vector3 v = body.velocity;
                Debug.Log("WheelProbe driving " + (v.z > 1 && Mathf.Abs(v.x) < 0.05f ? "straight ahead" : "astray " + v) +
                          ", wheels turning " + (wheels[0].rpm > 0 ? "forward" : "backward"));
            }
        }
    }
}
