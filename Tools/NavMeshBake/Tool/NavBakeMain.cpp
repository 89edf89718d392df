// navbake: bakes a navigation mesh description into a set blob, the bytes a
// NavMesh asset's m_MeshData carries (a data description takes them with
// m_MeshData = file "name").
//
//   navbake <description.txt> <out-file>
//
// Exit status 0 on success, 1 when the description cannot be read or baked,
// 2 for a wrong command line.
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: navbake <description.txt> <out-file>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "navbake: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    NavBakeDescription description;
    std::string error;
    std::vector<uint8_t> blob;
    if (!ParseNavBakeDescription(text.str(), description, error) || !BakeNavMeshSet(description, blob, error))
    {
        std::fprintf(stderr, "navbake: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
    if (!out)
    {
        std::fprintf(stderr, "navbake: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("navbake: wrote %s (%zu bytes)\n", argv[2], blob.size());
    return 0;
}
