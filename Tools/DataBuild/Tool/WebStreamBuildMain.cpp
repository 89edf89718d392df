// webstreambuild: packs files into one web-stream container, the form asset
// bundles are downloaded in.
//
//   webstreambuild <raw|web|file> <out-file> <file>...
//
// Each file becomes one directory entry named after the file's last path
// component, in the order given. "web" writes an LZMA data area, "raw" a
// stored one, "file" an uncompressed bundle file that the player opens from
// disk. Prints the container's CRC (the value a download checks) on
// success. Exit status 0 on success, 1 when a file cannot be read or the
// container cannot be written, 2 for a wrong command line.
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    const bool bundleFile = argc >= 2 && std::strcmp(argv[1], "file") == 0;
    if (argc < 4 || (std::strcmp(argv[1], "raw") != 0 && std::strcmp(argv[1], "web") != 0 && !bundleFile))
    {
        std::fprintf(stderr, "usage: webstreambuild <raw|web|file> <out-file> <file>...\n");
        return 2;
    }
    std::vector<WebStreamContainerFile> files;
    for (int i = 3; i < argc; ++i)
    {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in)
        {
            std::fprintf(stderr, "webstreambuild: cannot read %s\n", argv[i]);
            return 1;
        }
        WebStreamContainerFile file;
        const char* slash = std::strrchr(argv[i], '/');
        file.name = slash != nullptr ? slash + 1 : argv[i];
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        files.push_back(std::move(file));
    }
    WebStreamContainerOptions options = bundleFile ? BundleFileContainerOptions() : WebStreamContainerOptions();
    options.compressed = std::strcmp(argv[1], "web") == 0;
    WebStreamContainer container;
    std::string error;
    if (!WriteWebStreamContainer(files, options, container, error))
    {
        std::fprintf(stderr, "webstreambuild: %s\n", error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(container.bytes.data()), static_cast<std::streamsize>(container.bytes.size()));
    if (!out.flush())
    {
        std::fprintf(stderr, "webstreambuild: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("webstreambuild: wrote %s, crc %u\n", argv[2], container.crc);
    return 0;
}
