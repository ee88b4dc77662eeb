/*
 * Turns the bytes of a binary glTF file into geometries, one for each mesh. The library parses the
 * container, a bounds-checked reader then walks the accessors, and the triangle primitives of a
 * mesh are joined into one vertex list and one index list. Malformed data surfaces as
 * std::out_of_range, which ends the parsing with an empty result.
 */
#include "platform/scene/ModelFile.h"

#include "platform/scene/Geometry3D.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

namespace {

/// The elements of an accessor, checked to lie inside their buffer. Throws when they do not.
class AccessorReader {
public:
    AccessorReader(const tinygltf::Model& model, int index) : mAccessor(model.accessors.at(size_t(index))) {
        const tinygltf::BufferView& view = model.bufferViews.at(size_t(mAccessor.bufferView));
        const std::vector<unsigned char>& buffer = model.buffers.at(size_t(view.buffer)).data;
        const int stride = mAccessor.ByteStride(view);
        // The view's offset is tested first, so that the subtraction after it cannot wrap below
        // zero. With a buffer of 100 bytes and a view at 60, the accessor's own offset may be at
        // most 40.
        if (stride <= 0 || view.byteOffset > buffer.size() || mAccessor.byteOffset > buffer.size() - view.byteOffset ||
            mAccessor.count > buffer.size())
            throw std::out_of_range("accessor");
        mStride = size_t(stride);
        mBytes = std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
                     .substr(view.byteOffset + mAccessor.byteOffset);
    }

    size_t count() const { return mAccessor.count; }

    template <class Vector> Vector vectorAt(size_t index) const {
        if (mAccessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
            throw std::out_of_range("component type");
        return elementAt<Vector>(index);
    }

    uint32_t indexAt(size_t index) const {
        switch (mAccessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return elementAt<uint8_t>(index);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return elementAt<uint16_t>(index);
        default:
            return elementAt<uint32_t>(index);
        }
    }

private:
    template <class T> T elementAt(size_t index) const {
        // With a stride of 32, element 2 of a 12-byte vector takes bytes 64 to 75, so at least 76
        // must be there.
        if (index >= count() || index * mStride + sizeof(T) > mBytes.size())
            throw std::out_of_range("element");
        T element;
        // Copied rather than cast, since the bytes need not be aligned for T.
        std::memcpy(&element, mBytes.data() + index * mStride, sizeof element);
        return element;
    }

    // Both this and the bytes below are borrowed from the model, which must outlive the reader.
    const tinygltf::Accessor& mAccessor;
    std::string_view mBytes;
    size_t mStride = 0;
};

std::shared_ptr<TriangleData> readTriangles(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
    std::vector<TriangleData::Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            continue;
        // A missing attribute throws in `at`, and so does a primitive without indices, whose index
        // of -1 becomes a huge size_t.
        const AccessorReader positions(model, primitive.attributes.at("POSITION"));
        const AccessorReader normals(model, primitive.attributes.at("NORMAL"));
        const AccessorReader uvs(model, primitive.attributes.at("TEXCOORD_0"));
        const AccessorReader corners(model, primitive.indices);
        for (size_t i = 0; i < corners.count(); ++i) {
            if (corners.indexAt(i) >= positions.count())
                throw std::out_of_range("index");
            // The primitive's own vertices are appended after this loop, so the size is still the
            // place of its first one: after a primitive of 4 vertices, corner 2 of the next
            // becomes 6.
            indices.push_back(uint32_t(vertices.size()) + corners.indexAt(i));
        }
        for (size_t i = 0; i < positions.count(); ++i)
            vertices.push_back(
                {positions.vectorAt<glm::vec3>(i), normals.vectorAt<glm::vec3>(i), uvs.vectorAt<glm::vec2>(i)});
    }
    return std::make_shared<TriangleData>(std::move(vertices), std::move(indices));
}

} // namespace

std::vector<Ref<Geometry3D>> parseModelFile(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({}); // a model may not name other files
    loader.RemoveImageLoader();
    tinygltf::Model model;
    std::string error;
    std::string warning;
    std::vector<Ref<Geometry3D>> geometries;
    try {
        if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         unsigned(bytes.size())))
            return {};
        for (const tinygltf::Mesh& mesh : model.meshes)
            geometries.push_back(make<Geometry3D>(mesh.name, readTriangles(model, mesh)));
    } catch (const std::out_of_range&) {
        // One bad mesh also drops the geometries read before it.
        return {};
    }
    return geometries;
}
