#include "platform/scene/MeshRenderer.h"

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/scene/DirectionalLight.h"
#include "platform/scene/Mesh3D.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <span>

namespace {

// The texture coordinates ride in the fourth place of the position and the normal, and go on in that of the normal and
// the tangent: the renderer fetches, stores and interpolates whole groups of four, whatever a group carries.
constexpr const char* MESH_VERTEX_SHADER = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec4 positionAndU;
layout(location = 1) in vec4 normalAndV;
layout(location = 2) in vec3 vertexTangent;
layout(location = 3) in mat4 model;
layout(location = 7) in vec3 instanceTint;
layout(location = 8) in vec3 instanceAmbient;
out vec4 normalAndU;
out vec4 tangentAndV;
flat out vec3 tint;
flat out vec3 ambientColor;
void main() {
    normalAndU = vec4(mat3(model) * normalAndV.xyz, positionAndU.w);
    tangentAndV = vec4(mat3(model) * vertexTangent, normalAndV.w);
    tint = instanceTint;
    ambientColor = instanceAmbient;
    vec4 clip = viewProjection * (model * vec4(positionAndU.xyz, 1.0));
    gl_Position = vec4(clip.xy, 2.0 * clip.z - clip.w, clip.w);
})";

constexpr const char* MESH_FRAGMENT_SHADER = R"(
uniform sampler2D diffuseMap;
uniform sampler2D normalMap;
uniform vec4 hasMap;      // x: diffuse, y: normal
uniform vec4 towardLight; // w: diffuse strength
uniform vec4 halfway;     // w: ambient strength
uniform vec4 highlight;   // w: gloss
in vec4 normalAndU;
in vec4 tangentAndV;
flat in vec3 tint;
flat in vec3 ambientColor;
out vec4 result;
void main() {
    vec3 normal = normalAndU.xyz;
    vec3 tangent = tangentAndV.xyz;
    vec2 uv = vec2(normalAndU.w, tangentAndV.w);
    vec4 texel = mix(vec4(0.6, 0.6, 0.6, 1.0), texture(diffuseMap, uv), hasMap.x);
    vec3 bump = mix(vec3(0.0, 0.0, 1.0), texture(normalMap, uv).xyz * 2.0 - 1.0, hasMap.y);
    if (texel.a < 0.5)
        discard;
    vec3 facing = normalize(tangent * bump.x + cross(normalize(normal), tangent) * bump.y + normal * bump.z);
    vec3 light = ambientColor * halfway.w + max(dot(facing, towardLight.xyz), 0.0) * towardLight.w;
    vec3 shine = highlight.rgb * pow(max(dot(facing, halfway.xyz), 0.001), highlight.w);
    result = vec4((texel.rgb / texel.a * light + shine) * tint, 1.0);
})";

/// A triangle is left out of a draw only when it faces away from the eye by at least this cosine in every placement,
/// far from where rounding in the renderer could turn its sense.
constexpr float FACING_AWAY = -0.25f;

glm::vec3 channelsOf(uint32_t rgb) {
    return glm::vec3(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0f;
}

const GpuTexture* ifResident(const Ref<GpuTexture>& texture) {
    return texture && texture->handle() ? texture.get() : nullptr;
}

} // namespace

MeshRenderer::MeshRenderer() : mProgram(MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER) {
    mProgram.setSampler("diffuseMap", 0);
    mProgram.setSampler("normalMap", 1);
}

std::unique_ptr<GpuMesh> MeshRenderer::makeGpuMesh() {
    return std::make_unique<GpuMesh>(std::vector{4, 4, 3}, std::vector{4, 4, 4, 4, 3, 3});
}

void MeshRenderer::render(const Object3D& scene, const glm::mat4& camera, const glm::mat4& projection,
                          const std::vector<ClipArea>& hidden) {
    mViewProjection = projection * glm::inverse(camera);
    mHidden = hidden;
    mClipUnitsPerSceneUnit = {projection[0][0], projection[1][1]};
    mSceneLight = nullptr;
    for (Group& group : mGroups)
        group.instances.clear();
    collect(scene, glm::mat4(1));
    std::erase_if(mGroups, [](const Group& group) { return group.instances.empty(); });
    if (mGroups.empty())
        return;

    GpuContext& gpu = GpuContext::current();
    gpu.clearDepth();
    gpu.setDepthTest(true);
    gpu.setBlendMode(BlendMode::NONE);
    mProgram.setMatrix("viewProjection", std::span<const float, 16>(&mViewProjection[0][0], 16));
    for (const Group& group : mGroups) {
        setLight(group.surface, -glm::normalize(glm::vec3(camera[2])));
        drawGroup(group);
    }
    gpu.setCulling(false);
    gpu.setDepthTest(false);
}

void MeshRenderer::collect(const Object3D& object, const glm::mat4& parentTransform) {
    if (!object.visible())
        return;
    const glm::mat4 transform = parentTransform * object.transform();
    if (const auto* mesh = dynamic_cast<const Mesh3D*>(&object))
        addMesh(*mesh, transform);
    else if (const auto* light = dynamic_cast<const DirectionalLight*>(&object))
        mSceneLight = light;
    for (const Ref<Object3D>& child : object.children())
        collect(*child, transform);
}

void MeshRenderer::addMesh(const Mesh3D& mesh, const glm::mat4& transform) {
    Surface surface{mesh.geometry() ? mesh.geometry()->triangles() : nullptr};
    if (!surface.triangles)
        return;
    Instance instance{transform * mesh.geometry()->transform(), glm::vec3(1), glm::vec3(1)};
    if (!isInView(instance.transform, surface.triangles->radius()) ||
        isHidden(instance.transform, surface.triangles->radius()))
        return;
    if (const TextureMaterial* material = mesh.material().get()) {
        surface.texture = ifResident(material->texture);
        surface.normalMap = ifResident(material->normalMap);
        surface.light = material->lightPicker ? material->lightPicker->light().get() : nullptr;
        surface.specularColor = material->specularColor;
        surface.specular = material->specular;
        surface.gloss = material->gloss;
        instance.tint = channelsOf(material->tint);
        instance.ambientColor = channelsOf(material->ambientColor);
    }
    // Depth grows away from the eye, so a placement that keeps the sense of the scene's axes shows the outside of a
    // surface clockwise.
    surface.clockwiseFront = glm::determinant(glm::mat3(mViewProjection * instance.transform)) > 0;
    const auto group = std::ranges::find(mGroups, surface, &Group::surface);
    if (group == mGroups.end())
        mGroups.push_back({surface, {instance}});
    else
        group->instances.push_back(instance);
}

bool MeshRenderer::isInView(const glm::mat4& transform, float radius) const {
    const glm::vec4 center = mViewProjection * transform[3];
    const glm::vec2 reach = 1.0f + mClipUnitsPerSceneUnit * radius * glm::length(glm::vec3(transform[0]));
    return std::abs(center.x) <= reach.x && std::abs(center.y) <= reach.y;
}

bool MeshRenderer::isHidden(const glm::mat4& transform, float radius) const {
    if (mHidden.empty())
        return false;
    const glm::vec2 center = glm::vec2(mViewProjection * transform[3]);
    const glm::vec2 reach = mClipUnitsPerSceneUnit * radius * glm::length(glm::vec3(transform[0]));
    return std::ranges::any_of(mHidden, [&](const ClipArea& area) {
        return glm::all(glm::greaterThanEqual(center - reach, area.low)) &&
               glm::all(glm::lessThanEqual(center + reach, area.high));
    });
}

void MeshRenderer::setLight(const Surface& surface, glm::vec3 towardEye) {
    const DirectionalLight* light = surface.light ? surface.light : mSceneLight;
    const glm::vec3 towardLight = light ? -glm::normalize(light->direction) : towardEye;
    const glm::vec3 halfway = glm::normalize(towardLight + towardEye);
    const glm::vec3 highlight =
        channelsOf(surface.specularColor) * float(light ? light->specular * surface.specular : 0);
    mProgram.setVector("towardLight", towardLight.x, towardLight.y, towardLight.z, light ? light->diffuse : 0);
    mProgram.setVector("halfway", halfway.x, halfway.y, halfway.z, light ? light->ambient : 1);
    mProgram.setVector("highlight", highlight.r, highlight.g, highlight.b, surface.gloss);
}

void MeshRenderer::findSeenFacings(const Surface& surface, const Instance& instance, std::vector<bool>& seen) const {
    const std::vector<glm::vec3>& facings = surface.triangles->facings();
    const glm::mat4 toClip = mViewProjection * instance.transform;
    // Through a lens that divides by depth, which side faces the eye depends on the place as well.
    if (toClip[0][3] != 0 || toClip[1][3] != 0 || toClip[2][3] != 0) {
        seen.assign(facings.size(), true);
        return;
    }
    // The area on the screen of a triangle with sides p and q is cross(p, q) . cross(across, up), for the rows
    // `across` and `up` of the placement into clip space; it faces the eye where it turns in the front's sense.
    const glm::vec3 across(toClip[0][0], toClip[1][0], toClip[2][0]);
    const glm::vec3 up(toClip[0][1], toClip[1][1], toClip[2][1]);
    const glm::vec3 towardEye = glm::cross(across, up) * (surface.clockwiseFront ? -1.0f : 1.0f);
    const float length = glm::length(towardEye);
    if (!(length > 0)) {
        seen.assign(facings.size(), true);
        return;
    }
    const glm::vec3 eye = towardEye / length;
    seen.resize(facings.size());
    for (size_t facing = 0; facing < facings.size(); ++facing)
        seen[facing] = glm::dot(facings[facing], eye) > FACING_AWAY;
}

void MeshRenderer::drawGroup(const Group& group) {
    const Surface& surface = group.surface;
    GpuContext& gpu = GpuContext::current();
    gpu.bindTexture(0, surface.texture);
    gpu.bindTexture(1, surface.normalMap);
    mProgram.setVector("hasMap", surface.texture != nullptr, surface.normalMap != nullptr);
    gpu.setCulling(true, surface.clockwiseFront);

    // Each run of instances that see the same facings is a call of its own, so that no placement is sent the
    // triangles that face away from the eye in it, which culling would throw away after working out their corners.
    // The instances keep their order.
    struct Run {
        size_t first;
        size_t end;
        size_t seenSet;
    };
    std::vector<Run> runs;
    mSeenSets.clear();
    for (size_t instance = 0; instance < group.instances.size(); ++instance) {
        findSeenFacings(surface, group.instances[instance], mSeen);
        if (!runs.empty() && mSeenSets[runs.back().seenSet] == mSeen) {
            runs.back().end = instance + 1;
            continue;
        }
        const auto known = std::ranges::find(mSeenSets, mSeen);
        runs.push_back({instance, instance + 1, size_t(known - mSeenSets.begin())});
        if (known == mSeenSets.end())
            mSeenSets.push_back(mSeen);
    }
    GpuMesh& mesh = surface.triangles->gpuMesh(mSeenSets, mRanges);
    for (const Run& run : runs) {
        const std::span<const Instance> instances(group.instances.data() + run.first, run.end - run.first);
        mesh.setInstances({reinterpret_cast<const float*>(instances.data()), instances.size_bytes() / sizeof(float)});
        const TriangleData::DrawnRange& range = mRanges[run.seenSet];
        mesh.drawRange(range.first, range.triangles, int(instances.size()));
    }
}
