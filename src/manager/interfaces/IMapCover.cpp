#include "manager/interfaces/IMapCover.h"

#include "base/Teardown.h"

namespace {

class NoMapCover final : public IMapCover {
public:
    void setMapSwitch(const Callback<bool>&) override {}
};

NoMapCover sNoMapCover;
IMapCover* sCover = &sNoMapCover;

} // namespace

void IMapCover::install(IMapCover& cover) {
    sCover = &cover;
    atTeardown([] { sCover = &sNoMapCover; });
}

IMapCover& mapCover() {
    return *sCover;
}
