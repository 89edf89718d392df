// Writes seed inputs for SerializedFileFuzzer into the folder given as the
// first argument: small well-formed files of the version 9 and version 5
// layouts, with objects of the fuzzer's stored class. The first byte of each
// seed is the fuzzer's option byte.
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <cstdio>
#include <string>

namespace SerializedFileFuzzerSeedsDetail
{
    // The write order and the padding match what FuzzStoredObject::VirtualTransferRead reads back:
    // counted name, align, counted ints, one flag byte, align. "first" with three ints takes 4 + 5
    // + 3 padding, 4 + 12, then 1 + 3 padding, 32 bytes in all; an empty name and list take 12.
    Bytes StoredObject(const std::string& name, std::initializer_list<int> values)
    {
        ByteBuilder b;
        b.I32(static_cast<std::int32_t>(name.size())).Text(name).PadTo(4);
        b.I32(static_cast<std::int32_t>(values.size()));
        for (int value : values)
            b.I32(value);
        b.U8(1).PadTo(4);
        return b.Get();
    }

    void WriteSeed(const std::string& folder, const std::string& name, std::uint8_t optionByte, const Bytes& file)
    {
        Bytes seed;
        // The fuzzer strips this byte before it lays out the file, so it must come first.
        seed.push_back(optionByte);
        seed.insert(seed.end(), file.begin(), file.end());
        std::string path = folder + "/" + name;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr)
            return;
        std::fwrite(seed.data(), 1, seed.size(), out);
        std::fclose(out);
    }
}

int main(int argc, char** argv)
{
    using namespace SerializedFileFuzzerSeedsDetail;
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 1;
    }
    std::string folder = argv[1];

    Bytes a = StoredObject("first", {1, 2, 3});
    Bytes b = StoredObject("", {});
    Bytes data = a;
    data.insert(data.end(), b.begin(), b.end());

    TestMetadata v9;
    // Class 49 is the ID the fuzzer registers its stored class under. The second object starts
    // where the first ends, at byte 32, matching the order in which data was joined.
    v9.objects.push_back(TestObjectRecord{1, 0, static_cast<std::uint32_t>(a.size()), 49, 49, 0});
    v9.objects.push_back(TestObjectRecord{2, static_cast<std::uint32_t>(a.size()), static_cast<std::uint32_t>(b.size()), 49, 49, 0});
    v9.externals.push_back(TestExternalRecord{"", {1, 2, 3, 4}, 3, "sharedassets0.assets"});
    WriteSeed(folder, "v9", 0, BuildTestSerializedFile(v9, data));

    TestMetadata longIDs = v9;
    longIDs.longPathIDs = 1;
    WriteSeed(folder, "v9-long-ids", 0, BuildTestSerializedFile(longIDs, data));

    TestMetadata v5 = v9;
    v5.version = 5;
    // Both starts move by the same amount, to 20 and 52, so the objects stay back to back.
    for (TestObjectRecord& record : v5.objects)
        record.byteStart += 20;
    // Option byte 1 sets only the built-in resources bit; the base offset stays 0.
    WriteSeed(folder, "v5-builtin", 1, BuildTestSerializedFile(v5, data));
    return 0;
}
