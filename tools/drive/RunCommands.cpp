#include "drive/Commands.h"

#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuTexture.h"

#include <fmt/core.h>

namespace drive {
namespace {

void shotCommand(Driver& driver, Arguments& arguments) {
    const std::filesystem::path file = arguments.word();
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!driver.screenshot().savePng(file))
        throw std::runtime_error("cannot write the picture");
}

void statsCommand(Driver& driver, Arguments&) {
    driver.runFrame(Stage::Drawing::ALWAYS);
    driver.settle();
    Object::collect();
    fmt::print("live_objects {}\ntextures {}\ndraw_calls {}\n", Object::liveCount(), GpuTexture::residentCount(),
               GpuContext::current().drawCalls());
}

} // namespace

void addRunCommands(CommandTable& commands) {
    commands["wait"] = [](Driver& driver, Arguments& arguments) { driver.wait(arguments.number()); };
    commands["skip"] = [](Driver& driver, Arguments& arguments) { driver.skip(arguments.number()); };
    commands["relaunch"] = [](Driver& driver, Arguments&) { driver.relaunch(); };
    commands["shot"] = shotCommand;
    commands["stats"] = statsCommand;
}

} // namespace drive
