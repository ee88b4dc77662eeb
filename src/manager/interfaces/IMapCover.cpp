#include "manager/interfaces/IMapCover.h"

#include "base/Installed.h"

namespace {

class NoMapCover final : public IMapCover {
public:
    void setMapSwitch(const Callback<bool>&) override {}
};

using InstalledMapCover = Installed<IMapCover, NoMapCover>;

} // namespace

void IMapCover::install(IMapCover& cover) {
    InstalledMapCover::install(cover);
}

IMapCover& mapCover() {
    return InstalledMapCover::get();
}
