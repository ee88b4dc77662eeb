/*
 * Keeps the particle renderers of the current map in the order they were added, and passes the
 * position and scale stored by `setPos` to each enabled one just before it draws. Disposing the
 * manager disposes its renderers too, and the next `getInstance` then replaces it.
 */
#include "system/graphics3D/particles/ParticleManager.h"

#include "base/Teardown.h"

#include <utility>

Ref<ParticleManager> ParticleManager::getInstance() {
    if (const Ref<ParticleManager> last = Singleton<ParticleManager>::existing(); last && last->isDisposed())
        Singleton<ParticleManager>::reset();
    return Singleton<ParticleManager>::instance();
}

void ParticleManager::dispose() {
    // The list is emptied before the first disposal, so a renderer that calls back into the
    // manager meanwhile cannot disturb this loop.
    for (const Ref<BaseParticleRender>& renderer : std::exchange(mRenderers, {}))
        renderer->dispose();
    Object::dispose();
}

void ParticleManager::addRenderer(const Ref<BaseParticleRender>& renderer) {
    // The renderer of a map that is gone must not keep the first place from the next map's.
    std::erase_if(mRenderers, [](const Ref<BaseParticleRender>& held) { return held->isDisposed(); });
    mRenderers.push_back(renderer);
}

Ref<BaseParticleRender> ParticleManager::getRenderer(int index) const {
    // An index counts only until the next `addRenderer`, which may drop disposed renderers and
    // shift the rest.
    return index >= 0 && index < getNumRenderer() ? mRenderers[size_t(index)] : nullptr;
}

void ParticleManager::setPos(double x, double y, double scale) {
    mX = x;
    mY = y;
    mScale = scale;
}

void ParticleManager::render() {
    for (const Ref<BaseParticleRender>& renderer : mRenderers) {
        if (!renderer->isEnabled())
            continue;
        renderer->x = mX;
        renderer->y = mY;
        renderer->scale = mScale;
        renderer->render();
    }
}
