// Managed callers of the Physics API, so native tests reach the bound queries
// the way scripts do.
using NuvraEngine;

namespace NuvraTests
{
    public static class PhysicsCalls
    {
        // A 1 m box body at the position, with the given mass and velocity.
        public static Rigidbody MakeBody(string name, Vector3 position, float mass, Vector3 velocity)
        {
            GameObject go = new GameObject(name);
            go.transform.position = position;
            go.AddComponent<BoxCollider>();
            Rigidbody body = go.AddComponent<Rigidbody>();
            body.mass = mass;
            body.velocity = velocity;
            body.interpolation = RigidbodyInterpolation.Interpolate;
            return body;
        }

        // A body moving along x and turning about z: its velocity one unit
        // along world x from its centre, and one unit along its own y; then
        // an upward push at the first point.
        public static string PointVelocities(Rigidbody body)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            body.velocity = new Vector3(1, 0, 0);
            body.angularVelocity = new Vector3(0, 0, 2);
            Vector3 a = body.GetPointVelocity(body.position + new Vector3(1, 0, 0));
            Vector3 b = body.GetRelativePointVelocity(new Vector3(0, 1, 0));
            body.AddForceAtPosition(new Vector3(0, 1, 0), body.position + new Vector3(1, 0, 0), ForceMode.Impulse);
            return a.x.ToString("0.##", c) + " " + a.y.ToString("0.##", c) + " " + b.x.ToString("0.##", c) + " " +
                   b.y.ToString("0.##", c);
        }

        // What a script reads of a body after a step.
        public static string BodyState(Rigidbody body)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            return body.mass.ToString("0.##", c) + " " + body.velocity.x.ToString("0.###", c) + " " +
                   body.velocity.y.ToString("0.###", c) + " " + body.position.x.ToString("0.###", c) + " " +
                   body.interpolation + " " + body.IsSleeping();
        }

        public static void Push(Rigidbody body, Vector3 impulse) { body.AddForce(impulse, ForceMode.Impulse); }

        // A body hung from the world by a hinge about world Z through a point
        // one unit to its left, stopped 20 degrees either way.
        public static HingeJoint MakeHinge(string name, Vector3 position)
        {
            Rigidbody body = MakeBody(name, position, 2, Vector3.zero);
            HingeJoint hinge = body.gameObject.AddComponent<HingeJoint>();
            hinge.anchor = new Vector3(-1, 0, 0);
            hinge.axis = new Vector3(0, 0, 1);
            JointLimits limits = hinge.limits;
            limits.min = -20;
            limits.max = 20;
            hinge.limits = limits;
            hinge.useLimits = true;
            return hinge;
        }

        // The body's settings members read back what was set; a zero inertia
        // tensor is refused; its bounds' nearest point, its density's mass,
        // and an explosion behind it along z.
        public static Rigidbody MakeBoxBody(string name, Vector3 position)
        {
            GameObject go = new GameObject(name);
            go.transform.position = position;
            Rigidbody body = go.AddComponent<Rigidbody>();
            go.AddComponent<BoxCollider>();
            return body;
        }

        public static string BodyMembers(Rigidbody body)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            string text = "";
            body.freezeRotation = true;
            text += body.freezeRotation + " " + (int)body.constraints + " ";
            body.freezeRotation = false;
            text += (int)body.constraints + " ";
            text += body.detectCollisions + " " + body.useConeFriction + " ";
            body.detectCollisions = false;
            body.useConeFriction = false;
            text += body.detectCollisions + " " + body.useConeFriction + " ";
            body.detectCollisions = true;
            body.solverIterationCount = 12;
            body.sleepVelocity = 0.25f;
            body.sleepAngularVelocity = 0.5f;
            body.maxAngularVelocity = 20;
            text += body.solverIterationCount + " " + body.sleepVelocity.ToString(c) + " " +
                    body.sleepAngularVelocity.ToString(c) + " " + body.maxAngularVelocity.ToString(c) + " ";
            body.inertiaTensor = new Vector3(1, 2, 3);
            body.inertiaTensor = Vector3.zero;
            text += body.inertiaTensor.z.ToString(c) + " ";
            body.inertiaTensorRotation = new Quaternion(0, 0.70710677f, 0, 0.70710677f);
            text += body.inertiaTensorRotation.y.ToString("0.000", c) + " ";
            text += body.worldCenterOfMass.y.ToString("0.##", c) + " ";
            text += body.ClosestPointOnBounds(body.position + new Vector3(0, 0, 5)).z.ToString("0.##", c) + " ";
            body.SetDensity(3);
            text += body.mass.ToString("0.##", c);
            body.velocity = Vector3.zero;
            body.AddExplosionForce(100, body.position - new Vector3(0, 0, 2), 0);
            return text;
        }

        public static string VelocityZ(Rigidbody body)
        {
            return body.velocity.z.ToString("0.000", System.Globalization.CultureInfo.InvariantCulture);
        }

        // A spring joint added by a script takes its reset values; its four
        // members read back what was set.
        public static SpringJoint MakeSpring(string name, Vector3 position)
        {
            Rigidbody body = MakeBody(name, position, 2, Vector3.zero);
            SpringJoint joint = body.gameObject.AddComponent<SpringJoint>();
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            Debug.Log("spring defaults " + joint.minDistance.ToString(c) + " " + joint.maxDistance.ToString(c) + " " +
                      joint.spring.ToString(c) + " " + joint.damper.ToString(c));
            joint.spring = 100;
            joint.damper = 20;
            joint.maxDistance = 1;
            joint.minDistance = 0.25f;
            return joint;
        }

        public static string SpringState(SpringJoint joint)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            return joint.spring.ToString(c) + " " + joint.damper.ToString(c) + " " + joint.minDistance.ToString(c) + " " +
                   joint.maxDistance.ToString(c) + " " + joint.transform.position.y.ToString("0.00", c);
        }

        // A hinge about the vertical whose spring turns it to 45 degrees.
        public static HingeJoint MakeSprungHinge(string name, Vector3 position)
        {
            Rigidbody body = MakeBody(name, position, 2, Vector3.zero);
            HingeJoint hinge = body.gameObject.AddComponent<HingeJoint>();
            hinge.anchor = new Vector3(-1, 0, 0);
            hinge.axis = new Vector3(0, 1, 0);
            JointSpring spring = hinge.spring;
            spring.spring = 50;
            spring.damper = 10;
            spring.targetPosition = 45;
            hinge.spring = spring;
            hinge.useSpring = true;
            return hinge;
        }

        public static string SprungHingeState(HingeJoint hinge)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            return hinge.useSpring + " " + hinge.spring.spring.ToString(c) + " " + hinge.spring.damper.ToString(c) + " " +
                   hinge.spring.targetPosition.ToString(c) + " " + Mathf.Abs(hinge.angle).ToString("0", c);
        }

        // A character joint added by a script: its reset limits and drive, and
        // the limits and swing axis it is given.
        public static string CharacterMembers(string name, Vector3 position)
        {
            Rigidbody body = MakeBoxBody(name, position);
            CharacterJoint joint = body.gameObject.AddComponent<CharacterJoint>();
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            string text = joint.lowTwistLimit.limit.ToString(c) + " " + joint.highTwistLimit.limit.ToString(c) + " " +
                          joint.swing1Limit.limit.ToString(c) + " " + joint.swing2Limit.limit.ToString(c) + " " +
                          joint.rotationDrive.positionSpring.ToString(c) + " " + joint.rotationDrive.maximumForce.ToString(c);
            SoftJointLimit swing = joint.swing1Limit;
            swing.limit = 30;
            joint.swing1Limit = swing;
            joint.swingAxis = new Vector3(0, 0, 1);
            return text + " | " + joint.swing1Limit.limit.ToString(c) + " " + joint.swingAxis.z.ToString(c);
        }

        public static string HingeState(HingeJoint hinge)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            return Mathf.Abs(hinge.angle).ToString("0", c) + " " + hinge.limits.max.ToString("0", c) + " " +
                   hinge.useLimits + " " + (hinge.connectedBody == null) + " " + hinge.breakForce;
        }

        public static void Weaken(Joint joint) { joint.breakForce = 1; }

        // Frees the hinge of its limits and drives it at 90 degrees a second.
        public static void Drive(HingeJoint hinge)
        {
            hinge.useLimits = false;
            JointMotor motor = hinge.motor;
            motor.targetVelocity = 90;
            motor.force = 1000;
            hinge.motor = motor;
            hinge.useMotor = true;
        }

        public static string Rate(HingeJoint hinge)
        {
            return hinge.velocity.ToString("0", System.Globalization.CultureInfo.InvariantCulture) + " " +
                   hinge.motor.targetVelocity + " " + hinge.useMotor;
        }

        // A sphere resized and moved up its object by a script, then hit from above.
        public static string SphereMembers(Vector3 position)
        {
            GameObject go = new GameObject("Ball");
            go.transform.position = position;
            SphereCollider sphere = go.AddComponent<SphereCollider>();
            sphere.radius = 2;
            sphere.center = new Vector3(0, 1, 0);
            RaycastHit hit;
            bool found = Physics.Raycast(position + new Vector3(0, 10, 0), Vector3.down, out hit, 100);
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            string text = sphere.radius.ToString("0.##", c) + " " + sphere.center.y.ToString("0.##", c) + " " + found + " " +
                          hit.distance.ToString("0.###", c);
            Object.DestroyImmediate(go);
            return text;
        }

        // A wheel on a body high in the air: its stored values and its
        // commands read back (steering in degrees), it touches nothing and
        // leaves the caller's hit as it was; a wheel without a body keeps no
        // command; a destroyed wheel raises.
        public static string WheelMembers(Vector3 position)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            GameObject car = new GameObject("WheelCar");
            car.transform.position = position;
            car.AddComponent<Rigidbody>();
            WheelCollider wheel = car.AddComponent<WheelCollider>();
            wheel.radius = 0.5f;
            wheel.suspensionDistance = 0.2f;
            JointSpring spring = new JointSpring();
            spring.spring = 3000;
            spring.damper = 50;
            wheel.suspensionSpring = spring;
            WheelFrictionCurve curve = wheel.forwardFriction;
            curve.stiffnessFactor = 0.5f;
            wheel.forwardFriction = curve;
            wheel.mass = 0;
            wheel.steerAngle = 90;
            wheel.motorTorque = 12;
            wheel.brakeTorque = 3;
            WheelHit hit = new WheelHit();
            hit.force = 7;
            bool grounded = wheel.GetGroundHit(out hit);
            string text = wheel.radius.ToString("0.##", c) + " " + wheel.suspensionDistance.ToString("0.##", c) + " " +
                          wheel.suspensionSpring.spring + "/" + wheel.suspensionSpring.damper + " " +
                          wheel.forwardFriction.extremumValue + "*" + wheel.forwardFriction.stiffnessFactor.ToString("0.##", c) + " " +
                          wheel.sidewaysFriction.asymptoteSlip + " " + wheel.mass.ToString("0.#####", c) + " " +
                          wheel.steerAngle.ToString("0.###", c) + " " + wheel.motorTorque + " " + wheel.brakeTorque + " " +
                          wheel.isGrounded + " " + grounded + " " + hit.force + " " + wheel.rpm;
            GameObject alone = new GameObject("WheelAlone");
            alone.transform.position = position + new Vector3(10, 0, 0);
            WheelCollider idle = alone.AddComponent<WheelCollider>();
            idle.motorTorque = 5;
            text += " | " + idle.motorTorque + " " + idle.isGrounded;
            Object.DestroyImmediate(alone);
            try
            {
                float r = idle.radius;
                text += " | no error " + r;
            }
            catch (System.NullReferenceException)
            {
                text += " | NullReferenceException";
            }
            Object.DestroyImmediate(car);
            return text;
        }

        // A mesh collider given a mesh by a script: the mesh reads back, a
        // ray meets it and reads its texture coordinate, the convex flag
        // reads back, and without a mesh the ray goes through.
        public static string MeshColliderMembers(Vector3 position)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            GameObject go = new GameObject("MeshFloor");
            go.transform.position = position;
            Mesh mesh = new Mesh();
            mesh.name = "Patch";
            mesh.vertices = new Vector3[] { new Vector3(0, 0, 0), new Vector3(0, 0, 2), new Vector3(2, 0, 0) };
            mesh.uv = new Vector2[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 0) };
            mesh.triangles = new int[] { 0, 1, 2 };
            MeshCollider collider = go.AddComponent<MeshCollider>();
            collider.sharedMesh = mesh;
            RaycastHit hit;
            bool found = Physics.Raycast(position + new Vector3(0.5f, 5, 0.5f), Vector3.down, out hit, 10);
            string text = collider.sharedMesh.name + " " + found + " " + hit.distance.ToString("0.###", c) + " " +
                          hit.texCoord.x.ToString("0.###", c) + "," + hit.texCoord.y.ToString("0.###", c) + " " +
                          hit.barycentricCoordinate.y.ToString("0.###", c) + "," + hit.barycentricCoordinate.z.ToString("0.###", c);
            collider.convex = true;
            collider.smoothSphereCollisions = true;
            text += " " + collider.convex + " " + collider.smoothSphereCollisions;
            collider.sharedMesh = null;
            text += " " + (collider.sharedMesh == null) + " " + Physics.Raycast(position + new Vector3(0.5f, 5, 0.5f), Vector3.down, out hit, 10);
            // A box's hit has no texture coordinate.
            BoxCollider box = go.AddComponent<BoxCollider>();
            Physics.Raycast(position + new Vector3(0, 5, 0), Vector3.down, out hit, 10);
            text += " " + hit.collider.GetType().Name + " " + hit.texCoord.x + "," + hit.texCoord.y;
            Object.DestroyImmediate(go);
            return text;
        }

        public static string ConfigurableJointMembers(Vector3 position)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            GameObject go = new GameObject("Configured");
            go.transform.position = position;
            go.AddComponent<BoxCollider>();
            go.AddComponent<Rigidbody>();
            ConfigurableJoint joint = go.AddComponent<ConfigurableJoint>();
            string text = joint.xMotion + " " + joint.angularZMotion + " " + joint.projectionDistance.ToString("0.##", c) +
                          " " + joint.projectionAngle + " " + joint.rotationDriveMode;
            joint.xMotion = ConfigurableJointMotion.Limited;
            joint.yMotion = ConfigurableJointMotion.Locked;
            joint.zMotion = ConfigurableJointMotion.Locked;
            joint.angularXMotion = ConfigurableJointMotion.Locked;
            joint.angularYMotion = ConfigurableJointMotion.Locked;
            joint.angularZMotion = ConfigurableJointMotion.Locked;
            SoftJointLimit limit = new SoftJointLimit();
            limit.limit = 0.5f;
            joint.linearLimit = limit;
            limit.limit = -30;
            joint.lowAngularXLimit = limit;
            joint.rotationDriveMode = RotationDriveMode.Slerp;
            JointDrive drive = new JointDrive();
            drive.positionSpring = 7;
            joint.slerpDrive = drive;
            joint.targetVelocity = new Vector3(0, 0, 2);
            joint.targetRotation = new Quaternion(0, 0, 0, 2);
            joint.projectionMode = JointProjectionMode.PointMinimumDistance;
            joint.swapBodies = true;
            joint.configuredInWorldSpace = true;
            Vector3 v = joint.targetVelocity;
            Quaternion q = joint.targetRotation;
            text += " | " + joint.xMotion + " " + joint.yMotion + " " + joint.linearLimit.limit.ToString("0.##", c) + " " +
                    joint.lowAngularXLimit.limit + " " + joint.rotationDriveMode + " " + joint.slerpDrive.positionSpring + " " +
                    v.x + "," + v.y + "," + v.z + " " + q.x + "," + q.y + "," + q.z + "," + q.w + " " + joint.projectionMode +
                    " " + joint.swapBodies + " " + joint.configuredInWorldSpace + " " + (joint.connectedBody == null);
            text += " | " + (joint.slerpDrive.maximumForce > 1e38f);
            Object.DestroyImmediate(go);
            return text;
        }

        // Segments and sphere sweeps against a wall 4 units ahead (its face at
        // z = 3.5 + offset): Linecast(p, p) finds nothing and leaves the
        // collider null; a sphere of radius 0.5 touches the face after 3.
        public static string SegmentsAndSpheres(Vector3 at)
        {
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            GameObject wall = new GameObject("SegmentWall");
            wall.transform.position = at + new Vector3(0, 0, 4);
            wall.AddComponent<BoxCollider>();
            RaycastHit hit;
            bool same = Physics.Linecast(at, at, out hit);
            string text = same + " " + (hit.collider == null) + " " + Physics.Linecast(at, at + new Vector3(0, 0, 3)) + " " +
                          Physics.Linecast(at, at + new Vector3(0, 0, 10), out hit) + " " + hit.distance.ToString("0.###", c);
            bool swept = Physics.SphereCast(at, 0.5f, Vector3.forward, out hit);
            text += " " + swept + " " + hit.distance.ToString("0.###", c) + " " +
                    Physics.SphereCast(new Ray(at, Vector3.forward), 0.5f, 2.5f) + " " +
                    Physics.SphereCastAll(new Ray(at, Vector3.forward), 0.5f).Length + " " +
                    Physics.CapsuleCast(at, at + new Vector3(0, 1, 0), 0.5f, Vector3.forward);
            Object.DestroyImmediate(wall);
            return text;
        }

        public static bool Gone(Joint joint) { return joint == null; }

        // The material setters' repairs and the combine numbering, read back.
        public static string MaterialSetters(string name)
        {
            PhysicMaterial m = new PhysicMaterial(name);
            m.dynamicFriction = -1.0f;
            m.bounciness = 1.5f;
            m.frictionCombine = PhysicMaterialCombine.Multiply;
            return m.name + " " + m.dynamicFriction + " " + m.bounciness + " " + m.frictionCombine;
        }

        // A collider's own material: made once from the shared one, then the same.
        public static string Instancing(BoxCollider shared, BoxCollider bare)
        {
            PhysicMaterial m = new PhysicMaterial("Felt");
            shared.sharedMaterial = m;
            PhysicMaterial a = shared.material;
            PhysicMaterial b = shared.material;
            return a.name + " " + (a == b) + " " + (shared.sharedMaterial == a) + " " + m.name + " " +
                   bare.material.name + " " + (bare.sharedMaterial != null);
        }

        // A box collider of the given size on a new game object.
        public static BoxCollider MakeBox(string name, Vector3 position, Vector3 size)
        {
            GameObject go = new GameObject(name);
            go.transform.position = position;
            BoxCollider box = go.AddComponent<BoxCollider>();
            box.size = size;
            return box;
        }

        // The names of what RaycastAll hit, in its order, and the distances.
        public static string Hits(Vector3 origin, Vector3 direction, float distance)
        {
            RaycastHit[] hits = Physics.RaycastAll(origin, direction, distance);
            if (hits == null)
                return "null";
            string text = "";
            foreach (RaycastHit hit in hits)
                text += (text.Length == 0 ? "" : ",") + hit.collider.name + "@" + hit.distance.ToString("0.##", System.Globalization.CultureInfo.InvariantCulture);
            return text;
        }

        // The nearest hit's distance, or -1 when the ray hit nothing; the
        // hit's collider must be null then.
        public static float NearestDistance(Vector3 origin, Vector3 direction, float distance)
        {
            RaycastHit hit;
            if (!Physics.Raycast(origin, direction, out hit, distance))
                return hit.collider == null ? -1.0f : -2.0f;
            return hit.distance;
        }

        public static bool Test(Vector3 origin, Vector3 direction, float distance)
        {
            return Physics.Raycast(origin, direction, distance);
        }

        // Two calls hand out two arrays; misses hand out empty ones.
        public static string Arrays(Vector3 origin, Vector3 direction)
        {
            RaycastHit[] first = Physics.RaycastAll(origin, direction);
            RaycastHit[] second = Physics.RaycastAll(origin, direction);
            RaycastHit[] none = Physics.RaycastAll(origin, -direction);
            Collider[] nothing = Physics.OverlapSphere(origin, 0.001f);
            return (ReferenceEquals(first, second) ? "same" : "distinct") + " " + first.Length + " " +
                   (none == null ? "null" : none.Length.ToString()) + " " +
                   (nothing == null ? "null" : nothing.Length.ToString());
        }

        public static string IgnoreWithNull(Collider collider)
        {
            string first = ApiOutcome.Of(() => Physics.IgnoreCollision(null, collider));
            string second = ApiOutcome.Of(() => Physics.IgnoreCollision(collider, null));
            return first + " | " + second;
        }

        public static string LayerRefusal()
        {
            Physics.IgnoreLayerCollision(4, 40);
            return Physics.GetIgnoreLayerCollision(4, 40) + " " + Physics.GetIgnoreLayerCollision(4, 4);
        }

        public static string Members(BoxCollider box)
        {
            box.center = new Vector3(0, 0, 1);
            box.isTrigger = true;
            Rigidbody body = box.attachedRigidbody;
            return box.center.z + " " + box.size.x + " " + box.isTrigger + " " + box.enabled + " " + (body == null ? "none" : "body");
        }

        // The box's world bounds, the point of them nearest the origin, a ray
        // against this box alone (a nearer box in the way is not seen) and
        // the collider the hit names; a ray collider's length and centre.
        public static string ColliderQueries()
        {
            BoxCollider far = MakeBox("Far", new Vector3(0, 0, 5), new Vector3(2, 2, 2));
            BoxCollider near = MakeBox("Near", new Vector3(0, 0, 2), new Vector3(1, 1, 1));
            System.Globalization.CultureInfo c = System.Globalization.CultureInfo.InvariantCulture;
            Bounds b = far.bounds;
            Vector3 closest = far.ClosestPointOnBounds(Vector3.zero);
            RaycastHit hit;
            bool found = far.Raycast(new Ray(Vector3.zero, Vector3.forward), out hit, 100);
            bool same = object.ReferenceEquals(hit.collider, far);
            RaycastHit miss;
            bool short_ = far.Raycast(new Ray(Vector3.zero, Vector3.forward), out miss, 3);
            GameObject feelerObject = new GameObject("Feeler");
            RaycastCollider feeler = feelerObject.AddComponent<RaycastCollider>();
            feeler.length = 3;
            feeler.center = new Vector3(0, 1, 0);
            string text = b.center.z.ToString("0.##", c) + " " + b.extents.x.ToString("0.##", c) + " " +
                          closest.z.ToString("0.##", c) + " " + found + " " + hit.distance.ToString("0.###", c) + " " +
                          same + " " + short_ + " " + (miss.collider == null) + " " + feeler.length.ToString("0.##", c) +
                          " " + feeler.center.y.ToString("0.##", c);
            Object.DestroyImmediate(far.gameObject);
            Object.DestroyImmediate(near.gameObject);
            Object.DestroyImmediate(feelerObject);
            return text;
        }

        public static void Destroy(Object target) { Object.DestroyImmediate(target); }
    }
}
