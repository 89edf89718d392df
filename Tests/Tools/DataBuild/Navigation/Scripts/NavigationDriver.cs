// Drives the navigation fixture level at 16 frames a second: sends each
// agent on its way at start-up and logs what it does. Walker crosses the L
// corridor in two legs; Rounder crosses the room, then the door is dropped
// into its way and it walks back round it; the crossers take the link one
// after the other; Stranded is sent to a place it cannot reach.
using System.Globalization;
using NuvraEngine;

namespace NuvraNavigationTests
{
    public class NavigationDriver : MonoBehaviour
    {
        private NavMeshAgent walker, rounder, crosser1, crosser2, stranded;
        private NavMeshObstacle door;
        private int walkerLeg = 1, rounderLeg = 1, doorFrame = -1;
        private float rounderMaxZ;
        private bool onLink1, onLink2, strandedLogged;
        private NavMeshAgent doomed;
        private bool returnLogged;

        static string F(float value) { return value.ToString("0.0000", CultureInfo.InvariantCulture); }

        static NavMeshAgent Agent(string name) { return GameObject.Find(name).GetComponent<NavMeshAgent>(); }

        static void Log(string name, string what, NavMeshAgent agent)
        {
            Vector3 p = agent.transform.position;
            Debug.Log(name + " " + what + " frame " + Time.frameCount + " x " + F(p.x) + " y " + F(p.y) + " z " + F(p.z));
        }

        static bool Arrived(NavMeshAgent agent)
        {
            return !agent.pathPending && agent.remainingDistance == 0.0f;
        }

        void Start()
        {
            Time.captureFramerate = 16;
            walker = Agent("Walker");
            rounder = Agent("Rounder");
            crosser1 = Agent("Crosser1");
            crosser2 = Agent("Crosser2");
            stranded = Agent("Stranded");
            door = GameObject.Find("Door").GetComponent<NavMeshObstacle>();
            Debug.Log("Walker sent " + walker.SetDestination(new Vector3(11, 0, 1)));
            Debug.Log("Rounder sent " + rounder.SetDestination(new Vector3(29, 0, 1)));
            Debug.Log("Crosser1 sent " + crosser1.SetDestination(new Vector3(51, 0, 2)));
            Debug.Log("Crosser2 sent " + crosser2.SetDestination(new Vector3(51, 0, 2)));
            Debug.Log("Stranded sent " + stranded.SetDestination(new Vector3(29, 0, 5)));
            CheckBindings();
        }

        // The script side of the bindings: queries, paths, link records,
        // layer indices out of range, a destroyed agent.
        void CheckBindings()
        {
            NavMeshHit hit;
            Debug.Log("Sample " + NavMesh.SamplePosition(new Vector3(1, 0.5f, 1), out hit, 1.0f, -1) + " at " + F(hit.position.x) + " " + F(hit.position.z));
            Debug.Log("Ray blocked " + NavMesh.Raycast(new Vector3(1, 0, 1), new Vector3(1, 0, 5), out hit, -1) + " at z " + F(hit.position.z));
            NavMeshPath path = new NavMeshPath();
            Debug.Log("Path found " + NavMesh.CalculatePath(new Vector3(1, 0, 1), new Vector3(11, 0, 11), -1, path) +
                      " status " + (int)path.status + " corners " + path.corners.Length +
                      " same " + (path.corners == path.corners));
            path.ClearCorners();
            Debug.Log("Cleared path corners " + path.corners.Length);
            NavMesh.AddOffMeshLinks();
            NavMesh.RestoreNavMesh();
            NavMeshAgent nobody = null;
            try
            {
                nobody.SetDestination(Vector3.zero);
            }
            catch (System.NullReferenceException)
            {
                Debug.Log("A null agent raised NullReference");
            }
            Debug.Log("Layer cost 32 is " + NavMesh.GetLayerCost(32));
            NavMesh.SetLayerCost(-1, 3.0f);
            Debug.Log("Agent layer cost 32 is " + walker.GetLayerCost(32));
            Debug.Log("Jump layer " + NavMesh.GetNavMeshLayerFromName("Jump") + " cost " + NavMesh.GetLayerCost(2));
            GameObject spare = new GameObject("Spare");
            doomed = spare.AddComponent<NavMeshAgent>();
            Destroy(doomed);
        }

        void Update()
        {
            int frame = Time.frameCount;
            if (frame == 3)
            {
                try
                {
                    Debug.Log("Destroyed agent speed " + doomed.speed);
                }
                catch (System.NullReferenceException)
                {
                    Debug.Log("Destroyed agent raised NullReference");
                }
                OffMeshLinkData next = crosser1.nextOffMeshLinkData;
                Debug.Log("Crosser1 next link valid " + next.valid + " component " + (next.offMeshLink == null ? "none" : "some") +
                          " from x " + F(next.startPos.x) + " to x " + F(next.endPos.x));
            }
            if (frame == 8 || frame == 9 || frame == 20)
                Log("Walker", "walks", walker);
            if (walkerLeg <= 2 && frame > 2 && Arrived(walker))
            {
                Log("Walker", "reached leg " + walkerLeg, walker);
                if (walkerLeg == 1)
                    walker.SetDestination(new Vector3(11, 0, 11));
                ++walkerLeg;
            }

            rounderMaxZ = Mathf.Max(rounderMaxZ, rounder.transform.position.z);
            if (rounderLeg == 1 && frame > 2 && Arrived(rounder))
            {
                Log("Rounder", "reached leg 1 max z " + F(rounderMaxZ), rounder);
                door.enabled = true;
                doorFrame = frame;
                rounderLeg = 2;
            }
            else if (rounderLeg == 2 && frame == doorFrame + 2)
            {
                rounderMaxZ = 0.0f;
                rounder.SetDestination(new Vector3(21, 0, 1));
                rounderLeg = 3;
            }
            else if (rounderLeg == 3 && frame > doorFrame + 4 && Arrived(rounder))
            {
                Log("Rounder", "reached leg 2 max z " + F(rounderMaxZ), rounder);
                rounderLeg = 4;
            }

            if (crosser1.isOnOffMeshLink != onLink1)
            {
                onLink1 = !onLink1;
                Log("Crosser1", onLink1 ? "link begins" : "link ends", crosser1);
            }
            if (crosser2.isOnOffMeshLink != onLink2)
            {
                onLink2 = !onLink2;
                Log("Crosser2", onLink2 ? "link begins" : "link ends", crosser2);
            }
            if (frame == 60)
                Debug.Log("Crosser1 goes home " + crosser1.SetDestination(new Vector3(41, 0, 1)));
            if (frame > 60 && onLink1 && !returnLogged)
            {
                returnLogged = true;
                OffMeshLinkData link = crosser1.currentOffMeshLinkData;
                Debug.Log("Crosser1 returns over a link with component " + (link.offMeshLink == null ? "none" : link.offMeshLink.name));
            }
            if (frame == 100)
            {
                Log("Crosser1", "ends", crosser1);
                Log("Crosser2", "ends", crosser2);
            }
            if (frame == 110)
            {
                Debug.Log("Loading the bare level");
                Application.LoadLevel(1);
            }

            if (!strandedLogged && frame > 20 && !stranded.pathPending && stranded.velocity == Vector3.zero)
            {
                strandedLogged = true;
                Log("Stranded", "stopped status " + (int)stranded.pathStatus, stranded);
            }
        }
    }
}
