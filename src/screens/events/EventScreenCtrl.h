#pragma once

#include "system/basic/RootObject.h"

#include <functional>
#include <map>
#include <typeinfo>

class FXScreen;

/// Opens the screens of seasonal events, whose templates and pictures live in a library of their own: it loads the
/// library on demand and unloads it once no screen that needs it is open any more.
class EventScreenCtrl final : public RootObject {
public:
    /// The library of every seasonal screen.
    static constexpr const char* SEASON_LIBRARY = "shared/LibraryChristmasEvent.xml";

    using Create = std::function<Ref<FXScreen>()>;

    /// Builds a `T` in the HUD, with `parameter` as its only argument when one is given.
    template <class T> void openScreen(const std::string& library, const Value& parameter = {}) {
        openScreen(typeid(T).name(), library, [parameter]() -> Ref<FXScreen> {
            if constexpr (std::is_constructible_v<T, const Value&>) {
                if (!parameter.isNone())
                    return make<T>(parameter);
            }
            if constexpr (std::is_default_constructible_v<T>)
                return make<T>();
            else
                return make<T>(parameter);
        });
    }
    /// `screenClass` names what `create` builds. A later call before the library is in replaces this one.
    void openScreen(const std::string& screenClass, const std::string& library, Create create);
    /// Keeps the library loaded for as long as `screen`, which is shown some other way, is open.
    void holdLibrary(const Ref<FXScreen>& screen, const std::string& library);

    void init() {}
    void dispose() override;

private:
    void build();
    void onScreenDisposed(const std::string& library);

    Ref<FXScreen> mActiveScreen;
    std::string mScreenClass;
    Create mCreate;
    /// By screen class.
    std::map<std::string, std::string> mLibraries;
    /// By library: its screens that are open.
    std::map<std::string, int> mOpenScreens;
};
