/*
 * Packs named models into one binary glTF string and makes the two pictures that go with it. For
 * each model, exportModels merges equal corners into an indexed mesh, then has the writer append
 * its arrays to a single byte buffer and describe them in JSON fragments. Joining those fragments
 * comes last, since it needs the final buffer length. One set of swatches serves the whole export,
 * so its picture is complete only after the last model.
 */
#include "content/kit/Gltf.h"

#include "content/kit/Renderer.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace content::kit {
namespace {

constexpr int TEXTURE_SIDE = 128;
constexpr int SWATCHES_ACROSS = 8;
constexpr int SWATCH_SIDE = TEXTURE_SIDE / SWATCHES_ACROSS;
constexpr Pixel LEVEL_NORMAL = Pixel::opaque(0x8080FF);

constexpr int GLTF_UNSIGNED_SHORT = 5123;
constexpr int GLTF_FLOAT = 5126;

/// Hands out a square of the diffuse picture to each material.
class Swatches {
public:
    // A material's number is the count of those seen before it, read before insertion. The tenth
    // material gets 9, so column 1, row 1, corner (16, 16) and centre (24, 24), which gives 0.1875
    // for both coordinates.
    glm::vec2 coordinatesOf(Material material) {
        const auto [entry, isNew] = mIndexes.try_emplace(material, int(mIndexes.size()));
        if (entry->second >= SWATCHES_ACROSS * SWATCHES_ACROSS)
            throw std::runtime_error("a model has too many materials");
        const glm::ivec2 corner =
            glm::ivec2(entry->second % SWATCHES_ACROSS, entry->second / SWATCHES_ACROSS) * SWATCH_SIDE;
        if (isNew)
            mPicture.draw(Image(SWATCH_SIDE, SWATCH_SIDE, toPixel({material.colour(), 1})), corner.x, corner.y);
        // The centre lies eight pixels from the swatch's edges, so linear filtering at full size
        // does not mix in a neighbouring colour.
        return glm::vec2(corner + SWATCH_SIDE / 2) / float(TEXTURE_SIDE);
    }

    const Image& picture() const { return mPicture; }

private:
    std::map<Material, int> mIndexes;
    Image mPicture{TEXTURE_SIDE, TEXTURE_SIDE, Pixel::opaque(0x808080)};
};

struct IndexedMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> coordinates;
    std::vector<uint16_t> indices;
};

IndexedMesh indexed(const Model& model, Swatches& swatches) {
    IndexedMesh mesh;
    // Keys are positions in steps of 1/256, normals in steps of 1/32, and the material code.
    // Corners at x = 1.0 and 1.001 both round to 256 and can share a vertex, which keeps the exact
    // values of the first. Different materials never share one, because they need different
    // texture coordinates.
    std::map<std::array<long, 7>, uint16_t> known;
    for (const auto& [corners, material] : model.triangles) {
        for (const auto& [position, normal] : corners) {
            const glm::ivec3 place = glm::round(position * 256.0f), facing = glm::round(normal * 32.0f);
            const auto [entry, isNew] = known.try_emplace(
                {place.x, place.y, place.z, facing.x, facing.y, facing.z, material.code}, uint16_t(known.size()));
            if (isNew) {
                mesh.positions.push_back(position);
                mesh.normals.push_back(glm::normalize(normal));
                mesh.coordinates.push_back(swatches.coordinatesOf(material));
            }
            mesh.indices.push_back(entry->second);
        }
    }
    // The 16-bit index wraps in larger models, but this test then discards the whole mesh. An
    // empty one is refused too, because boundsOf reads the first position.
    if (known.empty() || known.size() >= 0xFFFF)
        throw std::runtime_error("a model has no or too many vertices");
    return mesh;
}

std::string boundsOf(const std::vector<glm::vec3>& positions) {
    glm::vec3 low = positions.front(), high = low;
    for (const glm::vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // The leading comma lets addArray splice this text straight after the accessor's type.
    return fmt::format(R"(,"min":[{},{},{}],"max":[{},{},{}])", low.x, low.y, low.z, high.x, high.y, high.z);
}

std::string word(size_t value) {
    // Lowest byte first, as glTF wants: 300 becomes 2C 01 00 00.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string padded(std::string bytes, char filler) {
    // Rounds up to a multiple of four: 5 bytes become 8, while 8 stay 8.
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
    return bytes;
}

class GltfWriter {
public:
    void add(const std::string& name, const IndexedMesh& mesh) {
        const size_t positions = addArray(mesh.positions, GLTF_FLOAT, "VEC3", boundsOf(mesh.positions));
        const size_t normals = addArray(mesh.normals, GLTF_FLOAT, "VEC3");
        const size_t coordinates = addArray(mesh.coordinates, GLTF_FLOAT, "VEC2");
        const size_t indices = addArray(mesh.indices, GLTF_UNSIGNED_SHORT, "SCALAR");
        // Sizes are read before the matching push, so they are the indices of the node and mesh
        // about to be added.
        mRoots.push_back(mNodes.size());
        mNodes.push_back(fmt::format(R"({{"name":"{}","mesh":{}}})", name, mMeshes.size()));
        mMeshes.push_back(fmt::format(
            R"({{"name":"{}","primitives":[{{"attributes":{{"POSITION":{},"NORMAL":{},"TEXCOORD_0":{}}},"indices":{}}}]}})",
            name, positions, normals, coordinates, indices));
    }

    std::string finish() const {
        // Chunk lengths must be multiples of four, and JSON allows trailing spaces. The buffer
        // needs no padding here because addArray has already padded each array.
        const std::string json = padded(
            fmt::format(
                R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[{}]}}],"nodes":[{}],"meshes":[{}],)"
                R"("accessors":[{}],"bufferViews":[{}],"buffers":[{{"byteLength":{}}}]}})",
                fmt::join(mRoots, ","), fmt::join(mNodes, ","), fmt::join(mMeshes, ","), fmt::join(mAccessors, ","),
                fmt::join(mViews, ","), mBuffer.size()),
            ' ');
        // The explicit length 4 keeps the zero byte that ends the chunk type; a plain literal
        // would stop before it.
        const std::string chunks =
            word(json.size()) + "JSON" + json + word(mBuffer.size()) + std::string("BIN\0", 4) + mBuffer;
        constexpr size_t VERSION = 2, HEADER_LENGTH = 12;
        return "glTF" + word(VERSION) + word(HEADER_LENGTH + chunks.size()) + chunks;
    }

private:
    template <typename T>
    size_t addArray(const std::vector<T>& values, int componentType, const char* type, const std::string& bounds = {}) {
        // Copies the memory as it stands, so elements must be tightly packed and the machine
        // little-endian.
        const std::string bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        mAccessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})",
                                         mViews.size(), componentType, values.size(), type, bounds));
        // The view records the length without padding, while the buffer grows by the padded one to
        // keep the next offset aligned. Three indices give a byteLength of 6 but add 8 bytes.
        mViews.push_back(
            fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", mBuffer.size(), bytes.size()));
        mBuffer += padded(bytes, 0);
        // Accessors and views are added in pairs, so this index also fits the view.
        return mAccessors.size() - 1;
    }

    std::string mBuffer;
    std::vector<size_t> mRoots;
    std::vector<std::string> mNodes;
    std::vector<std::string> mMeshes;
    std::vector<std::string> mAccessors;
    std::vector<std::string> mViews;
};

} // namespace

ExportedModels exportModels(const std::vector<NamedModel>& models) {
    Swatches swatches;
    GltfWriter writer;
    for (const auto& [name, model] : models)
        writer.add(name, indexed(model, swatches));
    return {writer.finish(), swatches.picture(), Image(TEXTURE_SIDE, TEXTURE_SIDE, LEVEL_NORMAL)};
}

} // namespace content::kit
