#pragma once

#include "platform/gpu/ShaderProgram.h"
#include "platform/scene/Geometry3D.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class DirectionalLight;
class GpuMesh;
class GpuTexture;
class Mesh3D;
class Object3D;

/// Draws a scene through an orthographic lens: one instanced call for each run of meshes in view that share triangles,
/// surface and the directions that face the eye, with the back faces of their closed surfaces culled, and without the
/// triangles that face away from the eye in them.
class MeshRenderer {
public:
    MeshRenderer();

    /// Empty buffers with the inputs that the program expects: for each vertex, x, y, z and u, the normal and v, and
    /// the tangent.
    static std::unique_ptr<GpuMesh> makeGpuMesh();

    /// A rectangle of clip space, from its lowest corner to its highest.
    struct ClipArea {
        glm::vec2 low;
        glm::vec2 high;
    };

    /// Leaves out the meshes that lie wholly inside one of `hidden`.
    void render(const Object3D& scene, const glm::mat4& camera, const glm::mat4& projection,
                const std::vector<ClipArea>& hidden = {});

private:
    struct Surface {
        TriangleData* triangles = nullptr;
        const GpuTexture* texture = nullptr;
        const GpuTexture* normalMap = nullptr;
        const DirectionalLight* light = nullptr;
        uint32_t specularColor = 0;
        double specular = 0;
        double gloss = 1;
        /// Whether the instances' placement turns the outside of a surface clockwise on the screen.
        bool clockwiseFront = false;

        bool operator==(const Surface&) const = default;
    };
    struct Instance {
        glm::mat4 transform;
        glm::vec3 tint;
        glm::vec3 ambientColor;
    };
    struct Group {
        Surface surface;
        std::vector<Instance> instances;
    };

    void collect(const Object3D& object, const glm::mat4& parentTransform);
    void addMesh(const Mesh3D& mesh, const glm::mat4& transform);
    bool isInView(const glm::mat4& transform, float radius) const;
    bool isHidden(const glm::mat4& transform, float radius) const;
    void setLight(const Surface& surface, glm::vec3 towardEye);
    /// Which of the surface's facings may face the eye in the instance's placement.
    void findSeenFacings(const Surface& surface, const Instance& instance, std::vector<bool>& seen) const;
    void drawGroup(const Group& group);

    ShaderProgram mProgram;
    glm::mat4 mViewProjection{1};
    glm::vec2 mClipUnitsPerSceneUnit{1};
    const DirectionalLight* mSceneLight = nullptr;
    std::vector<ClipArea> mHidden;
    std::vector<Group> mGroups;
    /// Each set of facings seen in the group being drawn, and where its triangles lie.
    std::vector<std::vector<bool>> mSeenSets;
    std::vector<TriangleData::DrawnRange> mRanges;
    std::vector<bool> mSeen;
};
