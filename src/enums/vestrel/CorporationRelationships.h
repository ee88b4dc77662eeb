#pragma once

namespace vestrel {

/// How one association stands to another.
struct CorporationRelationships final {
    static constexpr int Friend = 0;
    static constexpr int Rival = 1;
};

} // namespace vestrel

using vestrel::CorporationRelationships;
