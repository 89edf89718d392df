#include "Tools/TerrainBake/TerrainBaker.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace TerrainBakerDetail
{
bool ReadQuoted(std::istringstream& in, std::string& out)
{
    in >> std::ws;
    if (in.peek() != '"')
        return false;
    in.get();
    std::getline(in, out, '"');
    return !in.fail();
}

std::string JoinPath(const std::string& folder, const std::string& path)
{
    if (path.empty() || path[0] == '/' || folder.empty())
        return path;
    return folder + "/" + path;
}

Object* Produce(int classID)
{
    Object* object = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
    if (object != nullptr && object->GetInstanceID() == 0)
        Object::AllocateAndAssignInstanceID(object);
    return object;
}
}

bool ParseTerrainBakeDescription(const std::string& text, const std::string& baseFolder,
    TerrainBakeDescription& description, std::string& error)
{
    using namespace TerrainBakerDetail;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::string key;
        if (!(in >> key))
            continue;
        bool ok = true;
        if (key == "name")
            ok = ReadQuoted(in, description.name);
        else if (key == "resolution")
            ok = bool(in >> description.resolution);
        else if (key == "size")
            ok = bool(in >> description.size.x >> description.size.y >> description.size.z);
        else if (key == "heights")
        {
            ok = bool(in >> description.heights);
            if (ok && description.heights == "pgm")
            {
                ok = ReadQuoted(in, description.heightsPath);
                description.heightsPath = JoinPath(baseFolder, description.heightsPath);
            }
        }
        else if (key == "alphamap")
            ok = bool(in >> description.alphamapResolution);
        else if (key == "basemap")
            ok = bool(in >> description.basemapResolution);
        else if (key == "weights")
            ok = bool(in >> description.weights);
        else if (key == "layer")
        {
            TerrainBakeLayer layer;
            ok = ReadQuoted(in, layer.texturePath) && bool(in >> layer.tileSize.x >> layer.tileSize.y);
            layer.texturePath = JoinPath(baseFolder, layer.texturePath);
            float x = 0, z = 0;
            if (ok && (in >> x >> z))
                layer.tileOffset = Vector2f(x, z);
            description.layers.push_back(layer);
        }
        else
        {
            error = "line " + std::to_string(number) + ": unknown key \"" + key + "\"";
            return false;
        }
        if (!ok)
        {
            error = "line " + std::to_string(number) + ": cannot read the value of \"" + key + "\"";
            return false;
        }
    }
    return true;
}

bool EvaluateHeightFormula(const std::string& formula, float u, float v, float& height)
{
    const float tau = 6.28318530718f;
    if (formula == "flat")
        height = 0.0f;
    else if (formula == "ramp")
        height = u;
    else if (formula == "hills")
        height = 0.45f + 0.25f * std::sin(tau * 2.0f * u) * std::cos(tau * 1.5f * v)
            + 0.12f * std::sin(tau * 7.0f * (u + 0.7f * v)) + 0.05f * std::cos(tau * 13.0f * v);
    else
        return false;
    return true;
}

bool EvaluateWeightFormula(const std::string& formula, int layers, float u, float v, float* weights)
{
    std::fill(weights, weights + layers, 0.0f);
    if (layers <= 0)
        return true;
    if (formula == "first")
        weights[0] = 1.0f;
    else if (formula == "bands")
        weights[std::clamp(int(u * float(layers)), 0, layers - 1)] = 1.0f;
    else if (formula == "quadrants")
        weights[std::min((u >= 0.5f ? 1 : 0) + (v >= 0.5f ? 2 : 0), layers - 1)] = 1.0f;
    else
        return false;
    return true;
}

bool ReadPGM(const std::string& path, int& width, int& height, std::vector<float>& values, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    if (!in || !(in >> magic >> width >> height >> maximum) || magic != "P5" || width <= 0 || height <= 0
        || width > 4097 || height > 4097 || maximum <= 0 || maximum > 65535)
    {
        error = path + ": not a binary PGM of at most 4097 x 4097 samples";
        return false;
    }
    in.get();
    const int bytes = maximum > 255 ? 2 : 1;
    std::vector<unsigned char> data(size_t(width) * size_t(height) * size_t(bytes));
    if (!in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size())))
    {
        error = path + ": the samples are cut short";
        return false;
    }
    values.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < values.size(); ++i)
    {
        const int sample = bytes == 2 ? (data[2 * i] << 8) | data[2 * i + 1] : data[i];
        values[i] = float(sample) / float(maximum);
    }
    return true;
}

bool BakeTerrain(const TerrainBakeDescription& description, const std::string& outPath, std::string& error)
{
    using namespace TerrainBakerDetail;
    TerrainData* terrain = static_cast<TerrainData*>(Produce(TerrainData::kClassID));
    if (terrain == nullptr)
    {
        error = "the terrain data class is not registered";
        return false;
    }
    // As a script makes one: resolution 0, then awoken as made from code.
    terrain->Reset();
    terrain->SetName(description.name.c_str());
    Heightmap& heightmap = terrain->GetHeightmap();
    heightmap.SetResolution(0);
    terrain->AwakeFromLoad(kAwakeCreatedFromCode);

    heightmap.SetResolution(description.resolution);
    const int side = heightmap.GetWidth();
    std::vector<float> heights(size_t(side) * size_t(side));
    if (description.heights == "pgm")
    {
        int width = 0, height = 0;
        std::vector<float> values;
        if (!ReadPGM(description.heightsPath, width, height, values, error))
            return false;
        if (width != side || height != side)
        {
            error = description.heightsPath + ": " + std::to_string(width) + " x " + std::to_string(height)
                + " samples for a heightmap of " + std::to_string(side) + " x " + std::to_string(side);
            return false;
        }
        heights = values;
    }
    else
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (!EvaluateHeightFormula(description.heights, float(x) / float(side - 1), float(y) / float(side - 1),
                        heights[size_t(y) * size_t(side) + size_t(x)]))
                {
                    error = "unknown height formula \"" + description.heights + "\"";
                    return false;
                }
    heightmap.SetHeights(0, 0, side, side, heights.data(), false);
    heightmap.SetSize(description.size);

    // Layer textures, then the layers with their alphamaps.
    std::vector<Texture2D*> textures;
    std::vector<SplatPrototype> layers;
    for (const TerrainBakeLayer& layer : description.layers)
    {
        std::ifstream in(layer.texturePath, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Texture2D* texture = static_cast<Texture2D*>(Produce(ClassID::Texture2D));
        texture->Reset();
        if (bytes.empty() || !texture->LoadImage(bytes.data(), bytes.size()))
        {
            error = layer.texturePath + ": not a PNG or JPEG image";
            return false;
        }
        std::string name = layer.texturePath.substr(layer.texturePath.find_last_of('/') + 1);
        name = name.substr(0, name.find_last_of('.'));
        texture->SetName(name.c_str());
        textures.push_back(texture);
        SplatPrototype prototype;
        prototype.texture = PPtr<Texture2D>(texture);
        prototype.tileSize = layer.tileSize;
        prototype.tileOffset = layer.tileOffset;
        layers.push_back(prototype);
    }
    SplatDatabase& splats = terrain->GetSplatDatabase();
    splats.SetAlphamapResolution(description.alphamapResolution);
    splats.SetBaseMapResolution(description.basemapResolution);
    splats.SetSplatPrototypes(layers);
    if (!layers.empty())
    {
        const int resolution = splats.GetAlphamapResolution();
        const int n = int(layers.size());
        std::vector<float> weights(size_t(resolution) * size_t(resolution) * size_t(n));
        for (int y = 0; y < resolution; ++y)
            for (int x = 0; x < resolution; ++x)
                if (!EvaluateWeightFormula(description.weights, n, (float(x) + 0.5f) / float(resolution),
                        (float(y) + 0.5f) / float(resolution), &weights[(size_t(y) * size_t(resolution) + size_t(x)) * size_t(n)]))
                {
                    error = "unknown weight formula \"" + description.weights + "\"";
                    return false;
                }
        splats.SetAlphamaps(0, 0, resolution, resolution, weights.data());
    }

    ObjectFileBuilder builder;
    builder.AddObject(*terrain, 1);
    for (size_t i = 0; i < splats.GetAlphaTextures().size(); ++i)
        if (Texture2D* alphamap = splats.GetAlphamapTexture(int(i)))
            builder.AddObject(*alphamap);
    for (Texture2D* texture : textures)
        builder.AddObject(*texture);
    if (!builder.WriteToFile(outPath))
    {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}
